# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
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

# The browser tests' npm packages, as tests/web/package-lock.json pins them
# (Playwright without a browser of its own: the tests use Debian's
# chromium), installed again whenever the lock file changes.
urn_install_web_test_packages() {
    local folder=$urn_root/tests/web
    local installed=$folder/node_modules/.package-lock.json
    [[ -f $installed && ! $folder/package-lock.json -nt $installed ]] && return 0
    if ! command -v npm >/dev/null; then
        echo "npm is missing: it comes with Node.js (on a bare Debian, the package npm)" >&2
        return 1
    fi
    echo "Installing the browser tests' npm packages (npm ci)"
    (cd "$folder" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
}

# urn_build BUILD_DIR [cmake options...]
urn_build() {
    local dir=$1
    shift
    cmake -S "$urn_root" -B "$dir" "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}

# urn_build_preset NAME: configure and build with a preset of CMakePresets.json.
urn_build_preset() {
    (cd "$urn_root" && cmake --preset "$1" >/dev/null && cmake --build --preset "$1" --parallel "$(nproc)")
}

# urn_print_figures BUILD_DIR: the lines of the last test run that give the
# size of a run (actions, locales, fuzzing executions), collected at the end.
urn_print_figures() {
    local log=$1/Testing/Temporary/LastTest.log
    [[ -f $log ]] || return 0
    echo "== Figures"
    grep -h -o 'figure: .*' "$log" || true
}
