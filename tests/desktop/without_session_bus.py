#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program without a D-Bus session bus: none named at all, and one
named whose socket is gone. It shows both windows and the information box,
is closed, and ends with status 0 and without a message; in the sanitizer
build that also means without a leak report at exit.

With none named, it runs no other program: libdbus would autolaunch a bus
with dbus-launch, found by a PATH search that, with the empty entry of
PATH=:/usr/bin:/bin, looks in the working folder first. There a planted
dbus-launch waits; strace follows every execve of the program and its
children, and the program's own must be the only one.

    without_session_bus.py PROGRAM --out DIR
"""

import codecs
import os
import re
import tempfile

from baredesktop import (MAIN_TITLE, STEP_TIMEOUT, BareDesktop, Failure, run_test,
                         test_arguments, traced_program, wait_exit)

GONE_BUS = "unix:path=/nonexistent/zadacha2-test/bus"
EXECVE = re.compile(r"^\d+\s+(execve|execveat)\((.*)$", re.MULTILINE)

PLANTED = """#!/bin/sh
# Stands in for an autolaunched bus: leaves a mark and fails.
touch "$(dirname "$0")/dbus-launch-ran"
exit 1
"""


def drive(desk, pid):
    """Both windows and the information box, each closed through its frame."""
    main_window = desk.window_titled(pid, MAIN_TITLE, timeout=3 * STEP_TIMEOUT)
    desk.xdotool("windowfocus", "--sync", str(main_window.id))
    desk.xdotool("key", "--window", str(main_window.id), "3")
    # "Справка", there "О программе"; the information box and the help
    # window are closed through their frames.
    desk.xdotool("mousemove", "--window", str(main_window.id), "272", "160", "click", "1")
    help_window = desk.window_titled(pid, "Справка")
    desk.xdotool("mousemove", "--window", str(help_window.id), "252", "268", "click", "1")
    desk.close(desk.window_titled(pid, "О программе"))
    desk.close(help_window)
    desk.window_titled(pid, MAIN_TITLE)
    desk.close(main_window)


def check_ended(desk, process, log_name):
    status = wait_exit(process)
    output = desk.log_text(log_name).strip()
    if status != 0 or output:
        raise Failure(f"status {status}, output:\n{output}")


def run_once(desk, program, bus, runtime, log_name):
    env = dict(desk.env, XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8")
    if bus:
        env["DBUS_SESSION_BUS_ADDRESS"] = bus
    process = desk.start(log_name, [program], env=env)
    drive(desk, process.pid)
    check_ended(desk, process, log_name)


def traced_path(arguments):
    """The path an execve traced by strace ran, its escapes read back (strace
    writes the bytes beyond ASCII as octal escapes)."""
    quoted = re.match(r'"((?:[^"\\]|\\.)*)"', arguments)
    if not quoted:
        return None
    return codecs.escape_decode(quoted.group(1).encode("ascii"))[0].decode("utf-8")


def run_with_planted_launcher(desk, program, runtime, out):
    with tempfile.TemporaryDirectory(prefix="urn-nobus-cwd-") as cwd:
        planted = os.path.join(cwd, "dbus-launch")
        with open(planted, "w") as script:
            script.write(PLANTED)
        os.chmod(planted, 0o755)
        env = dict(desk.env, XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8", PATH=":/usr/bin:/bin")
        # LeakSanitizer cannot stop the threads of a traced process; the
        # untraced runs look for leaks.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        trace_log = os.path.join(out, "execve-strace.log")
        program = os.path.abspath(program)
        tracer = desk.start("program-planted",
                            ["/usr/bin/strace", "-f", "--seccomp-bpf", "-qq", "-o", trace_log,
                             "-e", "trace=execve,execveat", program],
                            env=env, cwd=cwd)
        drive(desk, traced_program(tracer, program))
        check_ended(desk, tracer, "program-planted")
        with open(trace_log) as trace:
            calls = EXECVE.findall(trace.read())
        ran = os.path.exists(os.path.join(cwd, "dbus-launch-ran"))
    print(f"figure: {len(calls)} execve calls traced without a session bus")
    if ran:
        raise Failure("the dbus-launch planted in the working folder ran")
    if len(calls) != 1 or traced_path(calls[0][1]) != program:
        raise Failure("the program ran other programs:\n"
                      + "\n".join(f"{call}({args}" for call, args in calls))


def main():
    args = test_arguments(__doc__)

    cases = {
        "no session bus": lambda desk, runtime: run_once(desk, args.program, None, runtime,
                                                         "program-nobus"),
        "a session bus that is gone": lambda desk, runtime: run_once(
            desk, args.program, GONE_BUS, runtime, "program-gone"),
        "no session bus, dbus-launch planted": lambda desk, runtime: run_with_planted_launcher(
            desk, args.program, runtime, args.out),
    }
    failures = []
    with tempfile.TemporaryDirectory(prefix="urn-nobus-") as runtime, \
            BareDesktop(args.out) as desk:
        for name, case in cases.items():
            try:
                case(desk, runtime)
                print(f"ok: {name}")
            except Failure as failure:
                failures.append(f"{name}: {failure}")
    if failures:
        raise Failure("\n".join(failures))


if __name__ == "__main__":
    run_test(main)
