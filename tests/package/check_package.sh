#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian source and binary packages the way a distribution does
# (dpkg-buildpackage) from two scratch copies of the source in different
# folders, at once, with the same SOURCE_DATE_EPOCH. Then: lintian reports
# no error and no warning on the source nor on the binary packages,
# the relations are what the program needs, the package holds its files in
# the standard places, and the two builds are byte for byte the same.
# Usage: check_package.sh SOURCE_DIR OUT_DIR JOBS
set -euo pipefail
source_dir=$1 out=$2 jobs=$3

source "$(dirname "${BASH_SOURCE[0]}")/../common/checks.sh"

rm -rf "$out"
mkdir -p "$out"
# The two builds go to a scratch folder of their own, wherever the checkout
# lies: Debian's tools take a build folder's path apart at its spaces (the
# compilers' path maps, lintian).
builds=$(mktemp -d "${TMPDIR:-/tmp}/zadacha2-package-XXXXXX")
trap 'rm -rf "$builds"' EXIT
# The tracked files as they are in the work tree (no build folders).
copy_source() {
    mkdir -p "$1"
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard \
        | (cd "$source_dir" && xargs -0 tar --create --no-recursion --ignore-failed-read -f -) \
        | tar --extract -C "$1" -f -
}
copy_source "$builds/first/zadacha2"
copy_source "$builds/second/other-folder/zadacha2"

SOURCE_DATE_EPOCH=$(dpkg-parsechangelog --file "$source_dir/debian/changelog" --show-field Timestamp)
export SOURCE_DATE_EPOCH
build() { # build COPY: the source and binary packages, next to COPY
    (cd "$1" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc) >"$1.log" 2>&1
}
build "$builds/first/zadacha2" &
first=$!
build "$builds/second/other-folder/zadacha2" &
second=$!
status=0
wait "$first" || status=1
wait "$second" || status=1
if ((status)); then
    tail -n 40 "$builds/first/zadacha2.log" "$builds/second/other-folder/zadacha2.log"
    echo "FAIL: dpkg-buildpackage"
    exit 1
fi

arch=$(dpkg --print-architecture)
version=$(dpkg-parsechangelog --file "$source_dir/debian/changelog" --show-field Version)
deb=$builds/first/zadacha2_${version}_$arch.deb
changes=$builds/first/zadacha2_${version}_$arch.changes
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Package Version Architecture Installed-Size Depends Recommends Built-Using \
    | sed 's/^/  /'

echo "lintian --pedantic --info:"
lintian_status=0
lintian --pedantic --info --tag-display-limit 0 "$changes" >"$out/lintian.txt" 2>"$out/lintian.err" \
    || lintian_status=$?
sed 's/^/  /' "$out/lintian.txt"
# It warns on stderr when run as root, as ./test may be.
grep -v 'running with root privileges' "$out/lintian.err" | sed 's/^/  /' || true
if ((lintian_status)) || grep -qE '^[EW]: ' "$out/lintian.txt"; then
    fail "lintian reports errors or warnings (exit status $lintian_status)"
fi
echo "lintian: $(grep -cE '^[A-Z]: ' "$out/lintian.txt" || true) tags"

# Relations: the libraries from dpkg-shlibdeps, the face the program asks
# fontconfig for, Wayland as an option. Qt's X11 plugin is in libqt6gui6.
field() { dpkg-deb --field "$deb" "$1"; }
has() { # has RELATIONS NAME: NAME is one of the packages RELATIONS names
    sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$1" | grep -qxF "$2"
}
depends=$(field Depends)
for need in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-paratype; do
    has "$depends" "$need" || fail "Depends lacks $need: $depends"
done
for needless in qt6-qpa-plugins qt6-wayland; do
    ! has "$depends" "$needless" || fail "Depends has $needless: $depends"
done
[[ $(field Recommends) == qt6-wayland ]] || fail "Recommends: $(field Recommends)"
# The sources of what the program and the single file embed, as dpkg sorts them.
[[ $(field Built-Using) =~ ^fonts-paratype\ \(=\ [^\)]+\),\ qt6-translations\ \(=\ [^\)]+\)$ ]] \
    || fail "Built-Using: $(field Built-Using)"
[[ $(field Section) == education ]] || fail "Section: $(field Section)"

id=local.zadacha2.Zadacha2
expected=(
    usr/bin/zadacha2
    usr/share/applications/$id.desktop
    usr/share/metainfo/$id.metainfo.xml
    usr/share/icons/hicolor/16x16/apps/$id.png
    usr/share/icons/hicolor/32x32/apps/$id.png
    usr/share/icons/hicolor/48x48/apps/$id.png
    usr/share/icons/hicolor/scalable/apps/$id.svg
    usr/share/man/man1/zadacha2.1.gz
    usr/share/man/ru/man1/zadacha2.1.gz
    usr/share/doc/zadacha2/changelog.gz
    usr/share/doc/zadacha2/copyright
    usr/share/zadacha2/zadacha2.html
    usr/share/zadacha2/zadacha2-scorm12.zip
    usr/share/zadacha2/zadacha2-scorm2004.zip
)
if ! diff -u --label expected --label packaged \
    <(printf '%s\n' "${expected[@]}" | sort) \
    <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort); then
    fail "the package does not hold the expected files"
fi
cmp -s "$source_dir/debian/copyright" <(dpkg-deb --fsys-tarfile "$deb" \
    | tar -xO ./usr/share/doc/zadacha2/copyright) || fail "the packaged copyright is not debian/copyright"
# One word for a section in every text the package ships.
dpkg-deb --extract "$deb" "$out/contents"
/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/../install/check_words.py" "$out/contents" \
    || fail "the package uses another word for a section"

# Reproducible: every package of the two builds is the same file.
for made in "$builds"/first/*.deb; do
    other=$builds/second/other-folder/$(basename "$made")
    if cmp "$made" "$other"; then
        echo "reproducible: $(basename "$made") ($(sha256sum <"$made" | cut -c1-16)…)"
    else
        fail "$(basename "$made") differs between the two builds"
    fi
done

end_if_failed
echo "package built twice, identical, lintian clean"
