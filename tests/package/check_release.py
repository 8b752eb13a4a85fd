#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The metadata's newest release is the newest entry of debian/changelog,
which the build takes its version and date from: same version, same date.

Usage: check_release.py METAINFO VERSION DATE"""

import sys
import xml.etree.ElementTree as ElementTree


def main():
    metainfo, version, date = sys.argv[1:]
    releases = ElementTree.parse(metainfo).getroot().findall("releases/release")
    if not releases:
        print("FAIL: the metadata lists no release")
        return 1
    newest = releases[0].attrib
    got = (newest.get("version"), newest.get("date"))
    if got != (version, date):
        print(f"FAIL: the metadata's newest release is {got}, debian/changelog's {(version, date)}")
        return 1
    print(f"release {version} of {date} everywhere")
    return 0


if __name__ == "__main__":
    sys.exit(main())
