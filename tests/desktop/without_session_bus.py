#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program without a D-Bus session bus: none named at all, and one
named whose socket is gone. It shows both windows and the information box,
is closed, and ends with status 0 and without a message; in the sanitizer
build that also means without a leak report at exit.

    without_session_bus.py PROGRAM --out DIR
"""

import tempfile

from baredesktop import MAIN_TITLE, BareDesktop, Failure, run_test, test_arguments, wait_exit

BUSES = {
    "no session bus": None,
    "a session bus that is gone": "unix:path=/nonexistent/zadacha2-test/bus",
}


def run_once(desk, program, bus, runtime, log_name):
    env = dict(desk.env, XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8")
    if bus:
        env["DBUS_SESSION_BUS_ADDRESS"] = bus
    process = desk.start(log_name, [program], env=env)
    main_window = desk.window_titled(process.pid, MAIN_TITLE)
    desk.xdotool("windowfocus", "--sync", str(main_window.id))
    desk.xdotool("key", "--window", str(main_window.id), "3")
    # "Справка", there "О программе"; the information box and the help
    # window are closed through their frames.
    desk.xdotool("mousemove", "--window", str(main_window.id), "272", "160", "click", "1")
    help_window = desk.window_titled(process.pid, "Справка")
    desk.xdotool("mousemove", "--window", str(help_window.id), "252", "268", "click", "1")
    desk.close(desk.window_titled(process.pid, "О программе"))
    desk.close(help_window)
    desk.window_titled(process.pid, MAIN_TITLE)
    desk.close(main_window)
    status = wait_exit(process)
    output = desk.log_text(log_name).strip()
    if status != 0 or output:
        raise Failure(f"status {status}, output:\n{output}")


def main():
    args = test_arguments(__doc__)

    failures = []
    with tempfile.TemporaryDirectory(prefix="urn-nobus-") as runtime, \
            BareDesktop(args.out) as desk:
        for index, (name, bus) in enumerate(BUSES.items()):
            try:
                run_once(desk, args.program, bus, runtime, f"program-{index}")
                print(f"ok: {name}")
            except Failure as failure:
                failures.append(f"{name}: {failure}")
    if failures:
        raise Failure("\n".join(failures))


if __name__ == "__main__":
    run_test(main)
