#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the web page's WOFF2 subset of one face of PT Sans.

The subset keeps the characters that the program writes and that a learner
may type: Latin and Cyrillic letters, digits, the punctuation and signs of
the texts and workings. Its licence forbids shipping a changed face under
the original name, so the subset's name table carries a name of its own
(the page still asks for it as "PT Sans", the face it was made from).

Usage: subset_font.py SOURCE.ttf OUTPUT.woff2 STYLE"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Zadacha2 Web Sans"

# Basic Latin, Latin-1, the Cyrillic letters, dashes, quotes, ellipsis,
# number sign, minus and the relation signs.
# Latin-1's signs but not its accented letters, and the Russian alphabet
# with the Cyrillic і that the help's "P(Hі)" is written with: letters of
# other languages a learner might type come from the browser's own faces.
UNICODES = [
    *range(0x0020, 0x007F),
    *range(0x00A0, 0x00C0),
    0x00D7, 0x00F7,
    0x0401, *range(0x0410, 0x0450), 0x0451, 0x0456,
    *range(0x2010, 0x2028),
    0x2116, 0x2212, 0x2248, 0x2260, 0x2264, 0x2265,
]


def rename(font, style):
    """Gives every name of the face the subset's own family name."""
    postscript = FAMILY.replace(" ", "") + "-" + style.replace(" ", "")
    names = {1: FAMILY, 3: f"{postscript};subset", 4: f"{FAMILY} {style}", 6: postscript,
             16: FAMILY}
    table = font["name"]
    for record in table.names:
        if record.nameID in names:
            record.string = names[record.nameID]


def main():
    source, output, style = sys.argv[1:4]
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern", "liga", "locl", "mark", "mkmk", "ccmp"]
    options.name_IDs = [0, 1, 2, 3, 4, 6, 13, 14, 16, 17]
    # The faces' TrueType instructions are three quarters of their size;
    # browsers hint small text themselves (or not at all) and mostly ignore
    # them.
    options.hinting = False
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=UNICODES)
    subsetter.subset(font)
    rename(font, style)
    font.flavor = "woff2"
    font.save(output)


if __name__ == "__main__":
    main()
