#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the build into an empty staging tree under /usr, as a package
# does, and checks that a desktop would find the program there: the files
# in their standard places, the menu entry and the AppStream metadata valid
# and pointing at the installed program and icon.
# Usage: check_install.sh BUILD_DIR STAGE_DIR APP_ID PROGRAM
set -euo pipefail
build=$1 stage=$2 id=$3 program=$4

source "$(dirname "${BASH_SOURCE[0]}")/../common/checks.sh"

rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
usr=$stage/usr

expected=(
    "bin/$program"
    "share/man/man1/$program.1"
    "share/man/ru/man1/$program.1"
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/16x16/apps/$id.png"
    "share/icons/hicolor/32x32/apps/$id.png"
    "share/icons/hicolor/48x48/apps/$id.png"
    "share/icons/hicolor/scalable/apps/$id.svg"
)
[[ $(ls -A "$stage") == usr ]] || fail "something was installed outside the prefix: $(ls -A "$stage")"
if ! diff -u --label expected --label installed \
    <(printf '%s\n' "${expected[@]}" | sort) \
    <(cd "$usr" && find . ! -type d | sed 's|^\./||' | sort); then
    fail "the installed files are not the expected ones"
fi

[[ -x $usr/bin/$program ]] || fail "bin/$program is not executable"
if readelf -d "$usr/bin/$program" | grep -E 'RPATH|RUNPATH'; then
    fail "the installed program carries a run path"
fi

for size in 16 32 48; do
    icon=$usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    [[ -f $icon ]] || continue
    got=$(identify -format '%wx%h' "$icon")
    [[ $got == "${size}x${size}" ]] || fail "$icon is $got"
done

desktop=$usr/share/applications/$id.desktop
metainfo=$usr/share/metainfo/$id.metainfo.xml
if [[ -f $desktop ]]; then
    # It exits 0 after warnings; it must say nothing at all.
    said=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate rejects $desktop"
    [[ -z $said ]] || fail "desktop-file-validate: $said"
    # A key of the entry's own group, or of one of its actions.
    key() { sed -n "/^\[${2:-Desktop Entry}\]/,/^\[/s/^$1=//p" "$desktop"; }
    [[ $(key Icon) == "$id" ]] || fail "Icon=$(key Icon), not $id"
    # The menu starts the first word of Exec= from PATH: the installed program.
    exec_program=$(key Exec | cut -d' ' -f1)
    [[ $exec_program == "$program" && -x $usr/bin/$exec_program ]] \
        || fail "Exec=$(key Exec) does not start bin/$program"
    [[ $(key TryExec) == "$program" ]] || fail "TryExec=$(key TryExec)"
    [[ $(key Name) == 'Zadacha 2' ]] || fail "Name=$(key Name)"
    [[ $(key 'Name\[ru\]') == 'Задача 2' ]] || fail "Name[ru]=$(key 'Name\[ru\]')"
    panels='Desktop Action panels'
    [[ $(key Actions) == 'panels;' ]] || fail "Actions=$(key Actions)"
    [[ $(key Exec "$panels") == "$program --panels" ]] || fail "the panels' Exec=$(key Exec "$panels")"
    [[ $(key 'Name\[ru\]' "$panels") == 'Задача 2 с учебными панелями' ]] \
        || fail "the panels' Name[ru]=$(key 'Name\[ru\]' "$panels")"
fi
if [[ -f $metainfo ]]; then
    echo "appstreamcli validate --no-net:"
    appstreamcli validate --no-color --no-net --pedantic "$metainfo" | tee "$stage.appstream" \
        || fail "appstreamcli rejects $metainfo"
    # Infos and pedantic notes pass; a warning or an error does not.
    if grep -E '^[WE]: ' "$stage.appstream"; then fail "appstreamcli warns about $metainfo"; fi
    # The tree check also looks for the launchable desktop entry beside it.
    echo "appstreamcli validate-tree --no-net:"
    appstreamcli validate-tree --no-color --no-net "$stage" || fail "appstreamcli rejects the installed tree"
    grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
        || fail "the metadata does not launch $id.desktop"
    grep -q "<binary>$program</binary>" "$metainfo" || fail "the metadata does not provide $program"
fi

# The manual pages: groff and man find nothing to warn about, they name
# the program's version, and they describe every option its --help lists,
# spelt as --help spells it (with one dash or two) and never the other way.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY)
version=$("${no_display[@]}" "$usr/bin/$program" --version | cut -d' ' -f2)
"${no_display[@]}" "$usr/bin/$program" --help >"$stage.help"
options=$(grep -oE -- '(^| )--?[a-z]+' "$stage.help" | sed 's/^ *//')
for page in "$usr/share/man/man1/$program.1" "$usr/share/man/ru/man1/$program.1"; do
    [[ -f $page ]] || continue
    said=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [[ -z $said ]] || fail "man --warnings $page: $said"
    grep -q "^\\.TH ZADACHA2 1 [0-9-]* \"zadacha2 $version\"" "$page" \
        || fail "$page: title line $(grep '^\.TH' "$page"), version $version"
    for option in $options; do
        name=${option##*-}
        # Roff writes the dash of an option as \-.
        if [[ $option == --* ]]; then
            spelt="\\\\-\\\\-$name\\b" other="(^|[^-])\\\\-$name\\b"
        else
            spelt="(^|[^-])\\\\-$name\\b" other="\\\\-\\\\-$name\\b"
        fi
        grep -qE -- "$spelt" "$page" || fail "$page does not describe $option"
        if grep -nE -- "$other" "$page"; then fail "$page spells $option otherwise"; fi
    done
done

# One word for a section in every text installed and in --help.
/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/check_words.py" "$usr" "$stage.help" \
    || fail "another word for a section"

end_if_failed
echo "installed and valid: ${#expected[@]} files under $usr"
