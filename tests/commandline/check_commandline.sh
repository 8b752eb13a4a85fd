#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The command line with no display at all: help and version print and exit
# 0, mistakes give one line on stderr and exit 1, and with no display to
# reach the program says so in one line and exits 1 instead of aborting.
# Then the toolkit's --display option, as --help spells it, still takes the
# program to its display.
# Any other fatal start shows the toolkit's reason and also exits 1.
# Usage: check_commandline.sh PROGRAM VERSION OUT_DIR SINGLE_FILE
# (SINGLE_FILE: where the installed single file lies from the program's
# folder)
set -euo pipefail
program=$1 version=$2 out=$3 single_file=$4

rm -rf "$out"
mkdir -p "$out"
# An abort is a failure to see, not a core to keep.
ulimit -c 0
source "$(dirname "${BASH_SOURCE[0]}")/../common/checks.sh"

# run_case NAME STATUS ENV... -- ARGS...: runs the program with no display
# (bounded, so an opened window fails instead of hanging) and checks status.
run_case() {
    local name=$1 want=$2 env=() status=0
    shift 2
    while [[ $1 != -- ]]; do env+=("$1"); shift; done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${env[@]}" \
        timeout 20 "$program" "$@" >"$out/$name.out" 2>"$out/$name.err" || status=$?
    [[ $status == "$want" ]] || fail "$name: exit status $status, not $want; stderr: $(cat "$out/$name.err")"
}
# lines FILE: the number of lines in FILE
lines() { wc -l <"$1"; }

for help in --help -h; do
    run_case "help$help" 0 -- "$help"
    [[ $(head -n 1 "$out/help$help.out") == "Использование: $program [параметры] [адрес]" ]] \
        || fail "$help: first line $(head -n 1 "$out/help$help.out")"
    for option in '-h, --help' '-v, --version' '--urn <W1-B1-W2-B2-W3-B3>' '--panels' \
        '--platform <модуль>' '--display <дисплей>'; do
        grep -qF -- "$option" "$out/help$help.out" || fail "$help does not list $option"
    done
    [[ ! -s $out/help$help.err ]] || fail "$help wrote to stderr: $(cat "$out/help$help.err")"
done
cat "$out/help--help.out"

# The single file is named only where it is installed beside the program;
# a build that has not installed it says how to build it.
grep -qF 'build-web/zadacha2.html' "$out/help--help.out" \
    && ! grep -qF 'share/zadacha2/zadacha2.html' "$out/help--help.out" \
    || fail "--help of a build names a single file: $(cat "$out/help--help.out")"
grep -qF 'пресет web' "$out/help--help.out" || fail "--help does not say how to build the single file"
installed="$out/в папке с пробелами/bin"
mkdir -p "$installed"
cp "$program" "$installed/zadacha2"
mkdir -p "$(dirname "$installed/$single_file")"
touch "$installed/$single_file"
program="$installed/zadacha2" run_case help-installed 0 -- --help
single_file_path=$(realpath -m "$installed/$single_file")
grep -qxF "  $single_file_path" "$out/help-installed.out" \
    || fail "--help of an installed program does not name $single_file_path: $(cat "$out/help-installed.out")"
! grep -qF 'пресет web' "$out/help-installed.out" || fail "--help of an installed program says how to build"

for flag in --version -v; do
    run_case "version$flag" 0 -- "$flag"
    [[ $(cat "$out/version$flag.out") == "zadacha2 $version" ]] \
        || fail "$flag printed: $(cat "$out/version$flag.out")"
done

# The toolkit's window-system options pass, with their values; the session
# manager restarts a program with -session.
run_case toolkit-options 0 -- -platform xcb -display :0 -platformtheme gtk3 \
    -platformpluginpath /usr/lib -plugin evdevtouch -session 1234_5678 --version
[[ $(cat "$out/toolkit-options.out") == "zadacha2 $version" ]] \
    || fail "with the toolkit's options, --version printed: $(cat "$out/toolkit-options.out")"

# Mistakes: what the stderr line must say. The toolkit's -reverse and
# -stylesheet would mirror the window and move its controls: refused.
mistakes=(
    'bogus|Неизвестный параметр «--bogus».|--bogus'
    'reverse|Неизвестный параметр «-reverse».|-reverse'
    'stylesheet|Неизвестный параметр «-stylesheet».|-stylesheet|/dev/null'
    'style|Неизвестный параметр «-style».|-style=Windows'
    'positional|Лишний аргумент «urn.txt» — программа принимает только ссылку на урну.|urn.txt'
    'urn-short|Неверная ссылка на урну «1-2-3»: нужны шесть цифр через дефис — белые и черные шары секции 1, затем 2 и 3 (например 2-1-3-0-4-5) — или адрес с #urn=….|--urn|1-2-3'
    'urn-two-digits|Неверная ссылка на урну «10-2-3-4-5-6»: нужны шесть цифр через дефис — белые и черные шары секции 1, затем 2 и 3 (например 2-1-3-0-4-5) — или адрес с #urn=….|--urn|10-2-3-4-5-6'
    'urn-bad-seed|Неверная ссылка на урну «https://example.org/#urn=1-2-3-4-5-6&seed=x»: нужны шесть цифр через дефис — белые и черные шары секции 1, затем 2 и 3 (например 2-1-3-0-4-5) — или адрес с #urn=….|--urn|https://example.org/#urn=1-2-3-4-5-6&seed=x'
    'address-broken|Неверная ссылка на урну «https://example.org/#urn=1-2»: нужны шесть цифр через дефис — белые и черные шары секции 1, затем 2 и 3 (например 2-1-3-0-4-5) — или адрес с #urn=….|https://example.org/#urn=1-2'
    'urn-missing|Отсутствует значение после «--urn».|--urn'
    'urn-and-more|Лишний аргумент «more» — программа принимает только ссылку на урну.|--urn|1-2-3-4-5-6|more'
    'urn-twice|Параметр «--urn» дан дважды — «1-2-3-4-5-6» и «6-5-4-3-2-1»: программа открывает одну урну.|--urn|1-2-3-4-5-6|--urn|6-5-4-3-2-1'
    'urn-twice-joined|Параметр «--urn» дан дважды — «1-2-3-4-5-6» и «1-2-3-4-5-6»: программа открывает одну урну.|--urn=1-2-3-4-5-6|--urn|1-2-3-4-5-6'
    'two-addresses|Лишний аргумент «#urn=6-5-4-3-2-1» — программа принимает только ссылку на урну.|#urn=1-2-3-4-5-6|#urn=6-5-4-3-2-1'
    'missing-value|Отсутствует значение после «-platform».|-platform'
    'joined-value|Значение параметра пишется через пробел — «-platform offscreen», а не «-platform=offscreen».|-platform=offscreen'
    'joined-long|Значение параметра пишется через пробел — «--display :0», а не «--display=:0».|--display=:0'
)
for mistake in "${mistakes[@]}"; do
    IFS='|' read -r name message args <<<"$mistake"
    IFS='|' read -r -a args <<<"$args"
    run_case "$name" 1 -- "${args[@]}"
    [[ $(cat "$out/$name.err") == "zadacha2: $message" ]] \
        || fail "$name (${args[*]}): stderr $(cat "$out/$name.err")"
    [[ ! -s $out/$name.out ]] || fail "$name wrote to stdout"
done

# Control characters in an argument come out as escapes, on one line.
escapes=(
    'escaped|Лишний аргумент «a\nb\e[31m\a\u200F\\» — программа принимает только ссылку на урну.'
    'escaped-option|Неизвестный параметр «--x\ty\r».'
)
run_case escaped 1 -- $'a\nb\e[31m\a\u200f\\'
run_case escaped-option 1 -- $'--x\ty\r=1'
for escape in "${escapes[@]}"; do
    name=${escape%%|*} message=${escape#*|}
    [[ $(cat "$out/$name.err") == "zadacha2: $message" && $(wc -l <"$out/$name.err") == 1 ]] \
        || fail "$name: stderr $(cat -A "$out/$name.err")"
done

# A pasted page as the value: the line shows its first 80 characters.
long_value=$(printf '7%.0s' $(seq 131000))
run_case long-value 1 -- --urn "$long_value"
long_line="zadacha2: Неверная ссылка на урну «${long_value:0:80}…»: нужны шесть цифр через дефис — белые и черные шары секции 1, затем 2 и 3 (например 2-1-3-0-4-5) — или адрес с #urn=…."
[[ $(cat "$out/long-value.err") == "$long_line" ]] \
    || fail "a 131,000-character value: $(wc -c <"$out/long-value.err") bytes on stderr: $(head -c 300 "$out/long-value.err")"
run_case long-argument 1 -- "x$long_value"
[[ $(cat "$out/long-argument.err") == "zadacha2: Лишний аргумент «x${long_value:0:79}…» — программа принимает только ссылку на урну." ]] \
    || fail "a 131,001-character argument: $(wc -c <"$out/long-argument.err") bytes on stderr"

# No display: none named, and one named where no server listens. A good
# link to an urn goes as far as the display too.
no_display='zadacha2: Нет доступа к графическому дисплею (X11 или Wayland) — запустите программу в графическом сеансе.'
run_case no-display 1 --
run_case dead-display 1 DISPLAY=127.0.0.1:5987 --
run_case dead-display-option 1 -- -display 127.0.0.1:5987
run_case no-wayland 1 -u XDG_RUNTIME_DIR -- -platform wayland
run_case urn-counts 1 -- --urn 2-1-3-0-4-5
run_case urn-address 1 -- --urn 'https://example.org/zadacha2/#urn=2-1-3-0-4-5&seed=77'
run_case address-argument 1 -- 'file:///media/usb/zadacha2.html#urn=9-0-0-9-5-5'
for name in no-display dead-display dead-display-option no-wayland urn-counts urn-address \
    address-argument; do
    [[ $(cat "$out/$name.err") == "$no_display" ]] || fail "$name: stderr $(cat "$out/$name.err")"
done

# Any other fatal failure of the start shows the toolkit's own reason, not
# the line about the display.
run_case no-such-plugin 1 -- -platform nosuchplugin
grep -qF 'Could not find the Qt platform plugin "nosuchplugin"' "$out/no-such-plugin.err" \
    || fail "-platform nosuchplugin: stderr $(cat "$out/no-such-plugin.err")"
! grep -qF "$no_display" "$out/no-such-plugin.err" || fail "-platform nosuchplugin: the no-display line"
# QT_FATAL_WARNINGS asks the toolkit to stop at the first warning: it does
# (SIGABRT, no core here), once the warning is printed.
run_case fatal-warnings 134 QT_FATAL_WARNINGS=1 --
grep -q 'could not connect to display' "$out/fatal-warnings.err" \
    || fail "QT_FATAL_WARNINGS=1: stderr $(cat "$out/fatal-warnings.err")"

# --display reaches a real display: the window maps there.
xvfb_pid='' program_pid=''
cleanup() { # the program first, so that it does not see its display die
    local pid
    for pid in $program_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT
Xvfb -displayfd 1 -nolisten tcp -screen 0 800x600x24 >"$out/display" 2>"$out/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $out/display ]] && break; sleep 0.1; done
display=:$(head -n 1 "$out/display")
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$program" --platform xcb --display "$display" \
    --urn 2-1-3-0-4-5 >"$out/display.out" 2>"$out/display.err" &
program_pid=$!
mapped=no
for _ in $(seq 300); do
    if DISPLAY=$display xwininfo -root -tree 2>/dev/null | grep -q '"Задача2"'; then
        mapped=yes
        break
    fi
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
[[ $mapped == yes ]] || fail "--display $display: no window; stderr: $(cat "$out/display.err")"

# Plugins that load beside a display but cannot start here (no framebuffer,
# no DRM device): status 1, no abort, the toolkit's reason in at most three
# lines, and nothing left in TMPDIR or the working folder (the lent runtime
# folder is given back on that path too).
for platform in linuxfb eglfs; do
    name=plugin-$platform
    mkdir -p "$out/$name-tmp" "$out/$name-cwd"
    cd "$out/$name-cwd"
    run_case "$name" 1 -u XDG_RUNTIME_DIR DISPLAY="$display" TMPDIR="$out/$name-tmp" \
        -- -platform "$platform"
    cd - >/dev/null
    lines=$(wc -l <"$out/$name.err")
    ((lines >= 1 && lines <= 3)) || fail "-platform $platform: $lines lines: $(cat "$out/$name.err")"
    ! grep -qF "$no_display" "$out/$name.err" || fail "-platform $platform: the no-display line"
    left=$(ls -A "$out/$name-tmp" "$out/$name-cwd")
    [[ -z $(ls -A "$out/$name-tmp") && -z $(ls -A "$out/$name-cwd") ]] \
        || fail "-platform $platform left: $left"
    echo "-platform $platform: $(tr '\n' '|' <"$out/$name.err")"
done

end_if_failed
echo "command line: help, version, ${#mistakes[@]} mistakes, 4 ways without a display, 4 failed plugins, -display"
