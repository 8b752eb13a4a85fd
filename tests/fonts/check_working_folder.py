#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole session of the program under strace, started in a folder that
holds a font where a relative name would find it (":/non-existent", a copy
of PT Sans): no file name the program passes to the kernel may be relative,
so nothing of the working folder is ever read.

    check_working_folder.py PROGRAM --out DIR

The session on a private virtual X display with the accessibility bus:
start-up, typing a digit and a Greek letter, the help window, the
information box, back, closing.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import traceback

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from drive_program import HELP_TITLE, MAIN_TITLE, ABOUT_TITLE  # noqa: E402
from virtualdesktop import STEP_TIMEOUT, Failure, VirtualDesktop, limit_whole_run, wait_for  # noqa: E402

WHOLE_RUN_TIMEOUT = 240
START_TIMEOUT = 90  # seconds for the first window: strace slows the start-up down
PLANTED_FACE = "/usr/share/fonts/truetype/paratype/PTS55F.ttf"
HELP_BUTTON = (272, 160)  # the main window's Справка, client pixels
ABOUT_BUTTON = (252, 268)  # the help window's О программе
BACK_BUTTON = (140, 268)  # the help window's Назад

# A traced call and its arguments: "PID name(arguments) = result".
CALL = re.compile(r'^(\d+) +([a-z0-9_]+)\((.*)\) += ')
FIRST_STRING = re.compile(r'"((?:[^"\\]|\\.)*)"')


def relative_names(log):
    """The traced calls that named a file relative to the working folder."""
    found = []
    for line in log.splitlines():
        call = CALL.match(line)
        if not call:
            continue
        name, arguments = call.group(2), call.group(3)
        if name.endswith(("at", "at2")) or name == "statx":
            # The name counts from the folder of the first argument; only
            # AT_FDCWD is the working folder ("" with AT_EMPTY_PATH is the
            # descriptor itself).
            if not arguments.startswith("AT_FDCWD, "):
                continue
            arguments = arguments[len("AT_FDCWD, "):]
        path = FIRST_STRING.match(arguments)
        if path and not path.group(1).startswith("/"):
            found.append(line)
    return found


class Windows:
    """The top-level windows of the display, which is the program's alone."""

    def __init__(self, display_name):
        from Xlib import X, display
        self._X = X
        self._display = display.Display(display_name)
        atom = self._display.intern_atom
        self._name, self._utf8 = atom("_NET_WM_NAME"), atom("UTF8_STRING")
        self._protocols, self._delete = atom("WM_PROTOCOLS"), atom("WM_DELETE_WINDOW")

    def shown(self, title):
        """The shown window of that title, None when there is none, False
        when a window went away while they were read (ask again)."""
        from Xlib.error import BadWindow
        try:
            for window in self._display.screen().root.query_tree().children:
                name = window.get_full_property(self._name, self._utf8)
                if (name and name.value.decode() == title
                        and window.get_attributes().map_state == self._X.IsViewable):
                    return window
        except BadWindow:
            return False
        return None

    def request_close(self, window):
        """Asks the window to close, as a window manager's close button does."""
        from Xlib.protocol import event
        message = event.ClientMessage(window=window, client_type=self._protocols,
                                      data=(32, [self._delete, self._X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=self._X.NoEventMask)
        self._display.sync()


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=STEP_TIMEOUT)


def click(window, point):
    xdotool("mousemove", "--window", str(window.id), str(point[0]), str(point[1]), "click", "1")


def session(desktop, program_path, folder, log_path, output_path):
    home = os.path.join(folder, "home")  # no setting of the machine's user
    os.mkdir(home)
    env = dict(desktop.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"))
    # In the sanitizer build: LeakSanitizer cannot work under ptrace, and
    # the end-to-end sessions look for leaks without it.
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    with open(output_path, "wb") as output:
        strace = subprocess.Popen(
            ["strace", "-f", "-qq", "-e", "trace=%file", "-o", log_path, program_path],
            cwd=folder, env=env, stdin=subprocess.DEVNULL, stdout=output, stderr=output,
            start_new_session=True)
    try:
        x = Windows(desktop.display)
        main = wait_for("the main window", lambda: x.shown(MAIN_TITLE), timeout=START_TIMEOUT)
        xdotool("windowfocus", "--sync", str(main.id))
        xdotool("type", "--delay", "30", "1")
        xdotool("key", "--delay", "30", "Tab")
        xdotool("type", "--delay", "30", "λ")
        click(main, HELP_BUTTON)
        help_window = wait_for("the help window", lambda: x.shown(HELP_TITLE))
        click(help_window, ABOUT_BUTTON)
        about = wait_for("the information box", lambda: x.shown(ABOUT_TITLE))
        x.request_close(about)
        wait_for("the information box closed", lambda: x.shown(ABOUT_TITLE) is None)
        click(help_window, BACK_BUTTON)
        wait_for("the main window back", lambda: x.shown(MAIN_TITLE))
        x.request_close(main)
        status = strace.wait(timeout=STEP_TIMEOUT)
        if status != 0:
            with open(output_path, encoding="utf-8", errors="replace") as output:
                raise Failure(f"the program ended with status {status}:\n{output.read()}")
    finally:
        if strace.poll() is None:
            os.killpg(strace.pid, signal.SIGKILL)
            strace.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--out", default=".")
    args = parser.parse_args()
    out_dir = os.path.abspath(args.out)
    os.makedirs(out_dir, exist_ok=True)
    log_path = os.path.join(out_dir, "working-folder.strace")
    output_path = os.path.join(out_dir, "program.log")

    limit_whole_run(WHOLE_RUN_TIMEOUT)

    try:
        with tempfile.TemporaryDirectory(prefix="urn-folder-") as folder:
            os.mkdir(os.path.join(folder, ":"))
            shutil.copy(PLANTED_FACE, os.path.join(folder, ":", "non-existent"))
            with VirtualDesktop(out_dir) as desktop:
                desktop.adopt_environment()  # xdotool and Xlib talk to its display
                session(desktop, os.path.abspath(args.program), folder, log_path, output_path)
        with open(log_path, encoding="utf-8", errors="replace") as log:
            trace = log.read()
        if "/usr/share/fonts/truetype/paratype/" not in trace:
            raise Failure("the trace shows no PT Sans file opened: it missed the session")
        relative = relative_names(trace)
        if relative:
            raise Failure("relative file names:\n" + "\n".join(relative[:20]))
    except Exception as failure:  # a failed check or a broken step alike
        print(f"not ok - {failure}", flush=True)
        if not isinstance(failure, Failure):
            traceback.print_exc()
        return 1
    calls = sum(1 for line in trace.splitlines() if CALL.match(line))
    print(f"ok - {calls} file calls traced over the session, none with a relative name",
          flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
