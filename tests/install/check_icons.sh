#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The committed PNG icons are what assets/icons/render.sh makes of the SVG
# sources, at their nominal sizes, and the two window icons (16 and 32
# pixels) keep to 16 colours.
# Usage: check_icons.sh ICON_SOURCE_DIR OUT_DIR
set -euo pipefail
icons=$1 out=$2

source "$(dirname "${BASH_SOURCE[0]}")/../common/checks.sh"

rm -rf "$out"
mkdir -p "$out"
"$icons/render.sh" "$out"

for size in 16 32 48; do
    committed=$icons/zadacha2-$size.png
    got=$(identify -format '%wx%h' "$committed")
    [[ $got == "${size}x${size}" ]] || fail "zadacha2-$size.png is $got"
    # compare prints the number of differing pixels on stderr.
    differing=$(compare -metric AE "$committed" "$out/zadacha2-$size.png" null: 2>&1 || true)
    [[ $differing == 0 ]] || fail "zadacha2-$size.png differs from a fresh rendering in $differing pixels; run render.sh"
    colours=$(convert "$committed" txt:- | awk 'NR > 1 { print $3 }' | sort -u | wc -l)
    echo "zadacha2-$size.png: $got, $colours colours (transparent included)"
    if ((size <= 32 && colours > 16)); then
        fail "zadacha2-$size.png has $colours colours, more than 16"
    fi
done

end_if_failed
