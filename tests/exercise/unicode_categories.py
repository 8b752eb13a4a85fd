#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Python's Unicode version, then every code point of category Cc or Cf,
one hexadecimal number a line: the input of test_unicodetext --categories."""

import sys
import unicodedata

print(unicodedata.unidata_version)
sys.stdout.writelines(f"{code:x}\n" for code in range(0x110000)
                      if unicodedata.category(chr(code)) in ("Cc", "Cf"))
