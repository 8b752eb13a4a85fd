#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its control fields and
# contents: the files in their standard places under /usr, and dependencies
# that bring the toolkit with both of its platform plugins (X11 and Wayland).
# Usage: check_deb.sh BUILD_DIR OUT_DIR PACKAGE VERSION APP_ID PROGRAM
set -euo pipefail
build=$1 out=$2 package=$3 version=$4 id=$5 program=$6

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

rm -rf "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$out/${package}_${version}_$(dpkg --print-architecture).deb
if [[ ! -f $deb ]]; then
    echo "FAIL: no $deb; made: $(ls "$out")"
    exit 1
fi
echo "$(basename "$deb"), $(stat -c %s "$deb") bytes"
dpkg-deb --field "$deb" Package Version Section Depends | sed 's/^/  /'

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == "$package" ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ $(field Section) == education ]] || fail "Section: $(field Section)"
[[ -n $(field Maintainer) ]] || fail "no Maintainer"
# The plugins Qt loads at run time, then what dpkg-shlibdeps found.
depends=$(field Depends)
for need in qt6-qpa-plugins qt6-wayland libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
    grep -Eq "(^|, )$need( |,|$)" <<<"$depends" || fail "Depends lacks $need"
done

expected=(
    "usr/bin/$program"
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/16x16/apps/$id.png"
    "usr/share/icons/hicolor/32x32/apps/$id.png"
    "usr/share/icons/hicolor/48x48/apps/$id.png"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    "usr/share/doc/$package/PTSans-LICENSE"
)
if ! diff -u --label expected --label packaged \
    <(printf '%s\n' "${expected[@]}" | sort) \
    <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort); then
    fail "the package does not hold the expected files"
fi
if dpkg-deb --contents "$deb" | awk '{ print $2 }' | grep -v '^root/root$'; then
    fail "files not owned by root"
fi

if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "package complete: ${#expected[@]} files"
