#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program keeps no files: in a session without XDG_RUNTIME_DIR and
without a working session bus (su, ssh without a login session, a
container), it creates no file or folder that is still there when it has
ended, and prints no warning about it.

    leaves_nothing.py PROGRAM --out DIR

strace follows every call that can create a path (mkdir, creat, open with
O_CREAT, link, symlink, rename, mknod) in the program and its threads; the
program shows its window, takes a digit, opens the help window and goes
back, and is closed. HOME, TMPDIR and the working folder are private and
empty, and must stay so.
"""

import os
import re
import tempfile

from baredesktop import (MAIN_TITLE, STEP_TIMEOUT, BareDesktop, Failure, run_test,
                         test_arguments, traced_program, wait_exit)

CREATING_CALLS = ("mkdir", "mkdirat", "creat", "open", "openat", "link", "linkat",
                  "symlink", "symlinkat", "rename", "renameat", "renameat2", "mknod", "mknodat")
CALL = re.compile(r"^\d+\s+(\w+)\((.*)\)\s+=\s+(-?\d+)")
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')


def created_paths(trace, cwd):
    """The paths that calls in the strace log created, in order."""
    for line in trace.splitlines():
        match = CALL.match(line)
        if not match or int(match.group(3)) < 0:
            continue
        call, args = match.group(1), match.group(2)
        if call not in CREATING_CALLS:
            continue
        if call.startswith("open") and "O_CREAT" not in args:
            continue
        paths = QUOTED.findall(args)
        # link, symlink and rename create their second path.
        path = paths[-1] if call.startswith(("link", "symlink", "rename")) else paths[0]
        yield os.path.join(cwd, path.encode().decode("unicode_escape"))


def main():
    args = test_arguments(__doc__)

    with tempfile.TemporaryDirectory(prefix="urn-leftovers-") as root, \
            BareDesktop(args.out) as desk:
        folders = {name: os.path.join(root, name) for name in ("home", "tmp", "cwd")}
        for folder in folders.values():
            os.mkdir(folder)
        env = dict(desk.env, HOME=folders["home"], TMPDIR=folders["tmp"], LANG="C.UTF-8")
        env.pop("XDG_RUNTIME_DIR", None)
        # No session bus named either: the program starts none.
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        # LeakSanitizer cannot stop the threads of a traced process; the
        # run without a session bus looks for leaks.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        trace_log = os.path.join(args.out, "leftovers-strace.log")
        # With seccomp-bpf only the calls followed stop the program.
        tracer = desk.start("program", ["strace", "-f", "--seccomp-bpf", "-qq", "-o", trace_log,
                                        "-e",
                                        "trace=" + ",".join(CREATING_CALLS),
                                        os.path.abspath(args.program)],
                            env=env, cwd=folders["cwd"])
        pid = traced_program(tracer, os.path.abspath(args.program))

        # The sanitizer build under strace, among the other tests, is slow
        # to start.
        main_window = desk.window_titled(pid, MAIN_TITLE, timeout=3 * STEP_TIMEOUT)
        desk.xdotool("windowfocus", "--sync", str(main_window.id))
        desk.xdotool("key", "--window", str(main_window.id), "5")
        # "Справка", then back through the help window's frame.
        desk.xdotool("mousemove", "--window", str(main_window.id), "272", "160", "click", "1")
        help_window = desk.window_titled(pid, "Справка")
        desk.close(help_window)
        desk.window_titled(pid, MAIN_TITLE)
        desk.close(main_window)
        status = wait_exit(tracer)

        output = desk.log_text("program")
        with open(trace_log) as trace:
            created = list(created_paths(trace.read(), folders["cwd"]))
        left = [path for path in created if os.path.lexists(path)]
        for name, folder in folders.items():
            left += [os.path.join(folder, entry) for entry in os.listdir(folder)]
        print(f"figure: {len(created)} paths created during the session, {len(left)} left after it")
        for path in created:
            print("created:", path)
        if status != 0:
            raise Failure(f"the program ended with status {status}: {output}")
        if "XDG_RUNTIME_DIR" in output or "QStandardPaths" in output:
            raise Failure(f"the program warned: {output}")
        if left:
            raise Failure(f"left behind: {sorted(set(left))}")


if __name__ == "__main__":
    run_test(main)
