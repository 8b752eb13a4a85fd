#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""debian-packages.txt (what ./run and ./test install) and debian/control
(what the package builds with and asks for) name the same packages: the
"build" and "web" groups are the Build-Depends (the package holds the web
edition in one file too), with the packages of the "run" group that the
build reads as well (the faces); the "run" group is the binary package's
own Depends and Recommends (the libraries come from dpkg-shlibdeps).

Usage: check_package_lists.py SOURCE_DIR"""

import re
import sys
from pathlib import Path

# dpkg-buildpackage assumes build-essential; debhelper-compat is the
# versioned name debhelper provides for its compatibility level.
ASSUMED_BY_DPKG = {"build-essential"}
DEBHELPER_LEVEL = "debhelper-compat"


def groups(path):
    """Package names of debian-packages.txt by group, and the names that
    stand on more than one line (each package is named once)."""
    found, seen, repeated = {}, set(), []
    for line in path.read_text(encoding="utf-8").splitlines():
        words = line.split("#", 1)[0].split()
        if words:
            package, group = words
            if package in seen:
                repeated.append(package)
            seen.add(package)
            found.setdefault(group, set()).add(package)
    return found, repeated


def paragraphs(path):
    """The paragraphs of a deb822 file: field name to folded value."""
    result, fields, name = [], {}, None
    for line in path.read_text(encoding="utf-8").splitlines() + [""]:
        if line.startswith("#"):
            continue
        if not line.strip():
            if fields:
                result.append(fields)
            fields, name = {}, None
        elif line[0].isspace():
            fields[name] += " " + line.strip()
        else:
            name, value = line.split(":", 1)
            fields[name] = value.strip()
    return result


def names(relations):
    """The package names of a relation field, substitution variables left out."""
    return {re.split(r"[\s(\[:]", part.strip())[0]
            for part in relations.split(",")
            if part.strip() and not part.strip().startswith("${")}


def main():
    source = Path(sys.argv[1])
    listed, repeated = groups(source / "debian-packages.txt")
    source_paragraph, *binaries = paragraphs(source / "debian" / "control")

    failures = [f"debian-packages.txt names {package} more than once" for package in repeated]

    def compare(what, in_list, in_control):
        if in_list != in_control:
            failures.append(f"{what}: only in debian-packages.txt: {sorted(in_list - in_control)}; "
                            f"only in debian/control: {sorted(in_control - in_list)}")

    build_depends = names(source_paragraph["Build-Depends"])
    if DEBHELPER_LEVEL not in build_depends:
        failures.append(f"Build-Depends lacks {DEBHELPER_LEVEL}")
    compare("build and web", (listed.get("build", set()) | listed.get("web", set())) - ASSUMED_BY_DPKG,
            build_depends - {DEBHELPER_LEVEL} - listed.get("run", set()))
    wanted = set()
    for binary in binaries:
        wanted |= names(binary.get("Depends", "")) | names(binary.get("Recommends", ""))
    compare("run", listed.get("run", set()), wanted)

    for failure in failures:
        print("FAIL:", failure)
    if failures:
        return 1
    print(f"one list: {len(build_depends)} build dependencies, {len(wanted)} run dependencies")
    return 0


if __name__ == "__main__":
    sys.exit(main())
