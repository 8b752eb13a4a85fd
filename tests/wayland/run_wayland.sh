#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program on Wayland: a private headless weston (software rendering, so
# that it can take screenshots) and the program with the toolkit's wayland
# platform plugin and no X display. It must map its fixed-size window, paint
# it, stay up, and end by itself when the compositor goes away.
# Usage: run_wayland.sh PROGRAM OUT_DIR
set -euo pipefail
program=$1 out=$2

client_area=314x298 # Form1 collapsed, as it first shows
background='#C0FFC0'
title='Задача2'

rm -rf "$out"
mkdir -p "$out"
runtime=$(mktemp -d) # private (0700), as XDG_RUNTIME_DIR must be
socket=urn-wayland
weston_pid='' program_pid=''

stop() { # stop PID...: TERM, then wait at most 5 s, then KILL
    local pid
    for pid in "$@"; do kill "$pid" 2>/dev/null || true; done
    for pid in "$@"; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null || true
    done
}
cleanup() {
    # shellcheck disable=SC2086
    stop $program_pid $weston_pid
    wait 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../common/checks.sh"
# wait_for SECONDS COMMAND...: true as soon as COMMAND succeeds
wait_for() {
    local tenths=$(($1 * 10))
    shift
    for _ in $(seq "$tenths"); do "$@" && return 0; sleep 0.1; done
    return 1
}

# No panel, no clock, no on-screen keyboard: only the program on black.
cat >"$runtime/weston.ini" <<INI
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff000000
[input-method]
path=
INI
export XDG_RUNTIME_DIR=$runtime
# --debug lets weston-screenshooter read the screen.
timeout 60 weston --config="$runtime/weston.ini" --backend=headless-backend.so \
    --use-pixman --width=1024 --height=768 --socket=$socket --idle-time=0 --debug \
    --log="$out/weston.log" 2>"$out/weston.stderr" &
weston_pid=$!
if ! wait_for 10 test -S "$runtime/$socket"; then
    echo "FAIL: weston did not open its socket"
    cat "$out/weston.log" "$out/weston.stderr"
    exit 1
fi

# The toolkit's protocol log (WAYLAND_DEBUG) shows what the program asks for.
env -u DISPLAY WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    timeout 60 "$program" 2>"$out/program.log" &
program_pid=$!
mapped() { grep -Eq 'wl_surface@[0-9]+\.attach\(wl_buffer@' "$out/program.log"; }
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
mapped_or_ended() { mapped || program_ended; }
if ! wait_for 15 mapped_or_ended || ! mapped; then
    echo "FAIL: no window was drawn; the program said:"
    grep -v '^\[' "$out/program.log" || true
    exit 1
fi
sleep 2
kill -0 "$program_pid" 2>/dev/null || fail "the program ended within 2 s of showing its window"

requests() { grep -Ec -- "-> xdg_toplevel@[0-9]+\.$1" "$out/program.log" || true; }
(($(requests "set_title\(\"$title\"\)") > 0)) || fail "the window's title is not \"$title\""
size=${client_area/x/, }
(($(requests "set_min_size\($size\)") > 0 && $(requests "set_max_size\($size\)") > 0)) \
    || fail "the window is not fixed at $client_area"

(cd "$out" && WAYLAND_DISPLAY=$socket timeout 10 weston-screenshooter) \
    || fail "weston-screenshooter failed"
shot=$(find "$out" -name 'wayland-screenshot-*.png' | head -n 1)
if [[ -n $shot ]]; then
    mv "$shot" "$out/screen.png"
    # The client area is the window's background colour out to its edges.
    box=$(convert "$out/screen.png" -fill black +opaque "$background" -trim -format '%wx%h' info:)
    echo "the $background area on the screen: $box"
    [[ $box == "$client_area" ]] || fail "the window's client area on the screen is $box, not $client_area"
else
    fail "no screenshot"
fi

# Ending the compositor ends the session: the program must go by itself.
stop "$weston_pid"
wait "$weston_pid" 2>/dev/null || true
weston_pid=''
if wait_for 5 program_ended; then
    status=0
    wait "$program_pid" || status=$?
    echo "with the compositor gone the program ended with status $status"
    ((status != 124 && status < 128)) || fail "the program was killed (status $status)"
    program_pid=''
else
    fail "the program kept running after the compositor ended"
fi

end_if_failed
echo "ran on Wayland: window mapped at $client_area, up for 2 s, ended with the compositor"
