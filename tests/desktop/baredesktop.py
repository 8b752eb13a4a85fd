# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A bare private X display for the program: Xvfb, optionally the openbox
window manager, and nothing else (no session bus, no accessibility bus),
as on a minimal desktop or over a plain remote X connection.

Every process is started in a session of its own and is ended by its group
id when the desktop closes; every wait is bounded.
"""

import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
import steps  # noqa: E402
from steps import STEP_TIMEOUT, Failure, run_test  # noqa: E402,F401 (for the tests)
from virtualdisplay import start_xvfb  # noqa: E402
from windowmanager import start_openbox  # noqa: E402

from Xlib import X, Xatom, display, error, protocol  # noqa: E402

MAIN_TITLE = "Задача2"


def test_arguments(doc):
    """The command line of every bare-desktop test, PROGRAM --out FOLDER,
    described by the first line of the test's doc; the folder is made."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    return args


def wait_for(what, probe, timeout=STEP_TIMEOUT):
    """steps.wait_for, looking every 10 ms."""
    return steps.wait_for(what, probe, timeout, interval=0.01)


class BareDesktop:
    """A context manager: the display, its window manager if asked for, and
    the processes started on it, all ended on leaving."""

    def __init__(self, log_dir, width=1280, height=1024, window_manager=False):
        self._log_dir = log_dir
        self._size = (width, height)
        self._window_manager = window_manager
        self._processes = []
        self._logs = []
        self.env = None
        self.x = None  # a python-xlib connection to the display

    def __enter__(self):
        try:
            self.env = {key: value for key, value in os.environ.items()
                        if not key.startswith(("QT_", "DBUS_", "AT_SPI_", "WAYLAND_",
                                               "XDG_SESSION", "DISPLAY"))}
            _, self.display = start_xvfb(*self._size, start=self._start_server)
            self.env["DISPLAY"] = self.display
            self.x = display.Display(self.display)
            if self._window_manager:
                start_openbox(lambda argv: self.start("openbox", argv),
                              os.path.join(self._log_dir, "openbox-ready"))
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        if self.x is not None:
            self.x.close()
            self.x = None
        for process in reversed(self._processes):
            steps.end_process_group(process)
        self._processes.clear()
        for log in self._logs:
            log.close()
        return False

    def _start_server(self, argv, pass_fds):
        return self.start("xvfb", argv, pass_fds=pass_fds, env=dict(os.environ))

    def start(self, name, argv, env=None, pass_fds=(), cwd=None):
        """Starts a process in a session of its own, its output in NAME.log."""
        log = open(os.path.join(self._log_dir, f"{name}.log"), "wb")
        self._logs.append(log)
        process = subprocess.Popen(argv, env=env if env is not None else self.env,
                                   stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                   pass_fds=pass_fds, cwd=cwd, start_new_session=True)
        self._processes.append(process)
        return process

    def log_text(self, name):
        with open(os.path.join(self._log_dir, f"{name}.log"), "rb") as log:
            return log.read().decode(errors="replace")

    # -- windows ------------------------------------------------------------

    def _client_windows(self, window=None):
        window = window or self.x.screen().root
        try:
            children = window.query_tree().children
        except error.XError:  # a window that went away meanwhile
            return
        for child in children:
            yield child
            yield from self._client_windows(child)

    def windows_of(self, pid, mapped_only=True):
        """The program's top-level client windows (also those inside a
        window manager's frames), by _NET_WM_PID."""
        pid_atom = self.x.intern_atom("_NET_WM_PID")
        found = []
        for window in self._client_windows():
            try:
                value = window.get_full_property(pid_atom, Xatom.CARDINAL)
                if not value or value.value[0] != pid:
                    continue
                if mapped_only and window.get_attributes().map_state != X.IsViewable:
                    continue
            except error.XError:  # a window that went away meanwhile
                continue
            found.append(window)
        return found

    def window_titled(self, pid, title, timeout=STEP_TIMEOUT):
        def probe():
            for window in self.windows_of(pid):
                try:
                    name = window.get_full_property(self.x.intern_atom("_NET_WM_NAME"),
                                                    self.x.intern_atom("UTF8_STRING"))
                except error.XError:
                    continue
                if name and name.value.decode() == title:
                    return window
            return None
        try:
            return wait_for(f"the window {title!r}", probe, timeout)
        except Failure as failure:
            raise Failure(f"{failure}; {self.describe_windows(pid)}") from None

    def describe_windows(self, pid):
        """What a failed wait for a window saw: the process's state and each
        window it has, mapped or not, with its title."""
        try:
            with open(f"/proc/{pid}/stat") as stat:
                state = stat.read().rsplit(")", 1)[1].split()[0]
            with open(f"/proc/{pid}/wchan") as wchan:
                state += f" (waiting in {wchan.read() or 'nothing'})"
        except OSError:
            state = "gone"
        names = []
        for window in self.windows_of(pid, mapped_only=False):
            try:
                name = window.get_full_property(self.x.intern_atom("_NET_WM_NAME"),
                                                self.x.intern_atom("UTF8_STRING"))
                mapped = window.get_attributes().map_state
            except error.XError:
                continue
            names.append(f"{name.value.decode() if name else None!r} (map state {mapped})")
        return f"process {pid} in state {state}, its windows: {', '.join(names) or 'none'}"

    def client_geometry(self, window):
        """(x, y, width, height) of a window's client area on the screen."""
        geometry = window.get_geometry()
        origin = window.translate_coords(self.x.screen().root, 0, 0)
        return (-origin.x, -origin.y, geometry.width, geometry.height)

    def frame_extents(self, window):
        """(left, right, top, bottom) of the window manager's frame."""
        value = window.get_full_property(self.x.intern_atom("_NET_FRAME_EXTENTS"),
                                         Xatom.CARDINAL)
        return tuple(value.value) if value else (0, 0, 0, 0)

    def close(self, window):
        """Asks the window to close, as a frame's close button does."""
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event)
        self.x.sync()

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True, timeout=STEP_TIMEOUT,
                       stdout=subprocess.DEVNULL)


def wait_exit(process, timeout=STEP_TIMEOUT):
    try:
        return process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        raise Failure(f"the program did not end within {timeout:g} s") from None


def traced_program(tracer, program):
    """The pid of the program that strace started. strace also forks
    short-lived children of its own at its start (to probe what the kernel
    offers), so its child counts only once it runs the program."""
    def child():
        if tracer.poll() is not None:
            raise Failure(f"strace ended with status {tracer.returncode}")
        try:
            with open(f"/proc/{tracer.pid}/task/{tracer.pid}/children") as children:
                pids = children.read().split()
        except OSError:
            return None
        for pid in pids:
            try:
                if os.path.samefile(f"/proc/{pid}/exe", program):
                    return int(pid)
            except OSError:  # gone, or not yet the program
                continue
        return None
    return wait_for("the traced program", child)
