# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reading callgrind's output: total instructions and the share of each
shared object (self cost, so the shares add up to the total)."""

import collections
import re

_NAME = re.compile(r"^\((\d+)\)(?: (.*))?$")


class _Names:
    """callgrind compresses repeated names as "(id) name", then "(id"")"."""

    def __init__(self):
        self._by_id = {}

    def resolve(self, text):
        match = _NAME.match(text.strip())
        if not match:
            return text.strip()
        key, name = match.groups()
        if name is not None:
            self._by_id[key] = name
        return self._by_id.get(key, text)


def read_profile(path):
    """Returns (total instructions, {object: self instructions})."""
    objects = _Names()
    per_object = collections.Counter()
    total = None
    current = "?"
    skip_next_cost = False
    with open(path, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            if line[:1].isdigit() or line[:1] in "+-*":
                if skip_next_cost:  # the inclusive cost of a call, not self cost
                    skip_next_cost = False
                    continue
                fields = line.split()
                if len(fields) >= 2:
                    per_object[current] += int(fields[1])
            elif line.startswith("ob="):
                current = objects.resolve(line[3:])
            elif line.startswith(("cob=", "cfi=", "cfl=", "cfn=")):
                if line.startswith("cob="):
                    objects.resolve(line[4:])
            elif line.startswith("calls="):
                skip_next_cost = True
            elif line.startswith(("summary:", "totals:")):
                total = int(line.split()[1])
    if total is None:
        total = sum(per_object.values())
    return total, per_object
