# Shared by ./run and ./test: install what is missing, then configure and
# build. Sourced, not run; expects URN_PACKAGE_GROUPS (e.g. "build run").

set -euo pipefail

urn_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

urn_missing_packages() {
    local group pkg need
    while read -r pkg need; do
        [[ -z $pkg || $pkg == \#* ]] && continue
        for group in $URN_PACKAGE_GROUPS; do
            if [[ $need == "$group" ]]; then
                dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q '^install ok installed' \
                    || echo "$pkg"
            fi
        done
    done < "$urn_root/debian-packages.txt"
}

urn_install_packages() {
    local missing
    missing=$(urn_missing_packages | sort -u | tr '\n' ' ')
    [[ -z ${missing// /} ]] && return 0
    echo "Installing: $missing"
    local sudo=()
    [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq $missing
}

# urn_build BUILD_DIR [cmake options...]
urn_build() {
    local dir=$1
    shift
    cmake -S "$urn_root" -B "$dir" "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}
