#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program speaks of a section of the urn with one word, "секция": no
other word for it ("отделение", "часть", in any of their forms) in any text
it ships, looked for
in every file of the trees given: texts as they are, gzip-compressed ones
(manual pages, changelog) unpacked, and the program's own strings in its
binary, which the compiler keeps as UTF-8 or UTF-16. (The toolkit's Russian catalogue
embedded there says "частично", partly, which is no word for a section.)

    check_words.py PATH...
"""

import gzip
import os
import re
import sys

# Every form of "отделение" and of the noun "часть".
OTHER_WORDS = re.compile(r"отделени\w*|\bчаст(?:ь|и|ей|ью|ям|ями|ях)\b")


def texts(data):
    """The ways a file may hold text: UTF-8, and UTF-16 at both alignments."""
    yield "UTF-8", data.decode("utf-8", errors="replace")
    if b"\0" in data:
        for offset in (0, 1):
            yield "UTF-16", data[offset:].decode("utf-16-le", errors="replace")


def files(paths):
    for path in paths:
        if os.path.isdir(path):
            for folder, _, names in os.walk(path):
                for name in sorted(names):
                    yield os.path.join(folder, name)
        else:
            yield path


def main():
    found = []
    count = 0
    for path in files(sys.argv[1:]):
        if os.path.islink(path):
            continue
        with open(path, "rb") as file:
            data = file.read()
        if path.endswith(".gz"):
            data = gzip.decompress(data)
        count += 1
        for encoding, text in texts(data):
            for match in OTHER_WORDS.finditer(text.lower()):
                at = match.start()
                context = text[max(0, at - 30):at + 30].replace("\n", " ")
                found.append(f"{path} ({encoding}): «{match.group()}» in …{context}…")
    for line in found:
        print("FAIL:", line)
    if found:
        sys.exit(1)
    print(f"one word for a section: {count} files, none says отделение or часть")


if __name__ == "__main__":
    main()
