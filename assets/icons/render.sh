#!/bin/sh
# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Re-renders the committed PNG icons from their SVG sources; run it after
# changing an SVG and commit the PNGs. The build only embeds the PNGs.
# Needs rsvg-convert (Debian librsvg2-bin) and ImageMagick's convert.
# Usage: render.sh [OUTPUT_DIR]   (by default, next to the sources)
#
#   zadacha2.svg    -> zadacha2-48.png, and zadacha2-32.png kept to 16 colours
#                      (the window icon), mapped onto the palette below
#   zadacha2-16.svg -> zadacha2-16.png, drawn pixel by pixel (9 colours)
set -eu
out=$(realpath "${1:-$(dirname "$0")}")
cd "$(dirname "$0")"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# No time stamps or text chunks, so an unchanged picture gives the same bytes.
png_options="-strip -define png:exclude-chunks=date,time"

rsvg-convert -w 48 -h 48 zadacha2.svg -o "$work/48.png"
# shellcheck disable=SC2086
convert "$work/48.png" $png_options PNG32:"$out/zadacha2-48.png"

# The 16 colours of the 32-pixel icon: the drawing's own colours, the outline
# at three strengths for its smooth edges, and the blends where two meet.
convert -size 1x1 \
    xc:'#00000000' xc:'#3d1c0bff' xc:'#3d1c0bc0' xc:'#3d1c0b80' xc:'#3d1c0b40' \
    xc:'#d9803f' xc:'#b85f2a' xc:'#8b4e25' xc:'#7a3e1a' \
    xc:'#ffffff' xc:'#ecc09f' xc:'#141414' xc:'#76492a' xc:'#2a1810' \
    xc:'#c46d34' xc:'#5c2e14' \
    +append "$work/palette.png"
rsvg-convert -w 32 -h 32 zadacha2.svg -o "$work/32.png"
# shellcheck disable=SC2086
convert "$work/32.png" +dither -remap "$work/palette.png" $png_options "$out/zadacha2-32.png"

rsvg-convert -w 16 -h 16 zadacha2-16.svg -o "$work/16.png"
# shellcheck disable=SC2086
convert "$work/16.png" $png_options "$out/zadacha2-16.png"
