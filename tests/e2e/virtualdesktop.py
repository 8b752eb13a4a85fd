# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private desktop for driving the program as a user would: its own
virtual X display, its own D-Bus session bus and the accessibility bus with
its registry, so that nothing touches the machine's real session.

Every process is started in a process group of its own and is ended, with
everything it spawned, by that group's id when the desktop closes.
"""

import ctypes
import os
import signal
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "common"))
from steps import STEP_TIMEOUT, Failure, end_process_group, limit_whole_run, wait_for  # noqa: E402,F401
from virtualdisplay import read_reported_line, start_xvfb  # noqa: E402


def _become_subreaper():
    """Servers that detach themselves (the accessibility bus's own
    dbus-daemon) become children of this process instead of init, so that
    they are ended and reaped here."""
    PR_SET_CHILD_SUBREAPER = 36
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), "prctl(PR_SET_CHILD_SUBREAPER)")


def _orphans():
    """The ids of this process's children that it did not start itself."""
    me = str(os.getpid())
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if fields[1] == me and fields[0] != "Z":
            yield int(entry)


def _reap_orphans():
    """Collects the children that have ended and were not waited for."""
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


_SESSION_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={runtime}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class VirtualDesktop:
    """Xvfb, a session bus and AT-SPI; a context manager that cleans up."""

    def __init__(self, log_dir, width=1280, height=1024):
        self._log_dir = log_dir
        self._size = (width, height)
        self._processes = []   # (name, Popen), in the order of starting
        self._logs = []
        self._runtime = None
        self.env = None        # the environment for clients of this desktop

    # -- processes --------------------------------------------------------

    def start(self, name, argv, env=None, pass_fds=()):
        """Starts a process in its own group, its output in a log file."""
        log = open(os.path.join(self._log_dir, f"{name}.log"), "wb")
        self._logs.append(log)
        process = subprocess.Popen(argv, env=env if env is not None else self.env,
                                   stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                   pass_fds=pass_fds, start_new_session=True)
        self._processes.append((name, process))
        return process

    def log_text(self, name):
        with open(os.path.join(self._log_dir, f"{name}.log"), "rb") as log:
            return log.read().decode(errors="replace")

    def _end_all(self):
        """Ends every group started here, the last started first, then any
        process that a server left behind when it detached itself."""
        for _, process in reversed(self._processes):
            end_process_group(process)
        self._processes.clear()
        for pid in list(_orphans()):
            try:
                os.kill(pid, signal.SIGKILL)
                os.waitpid(pid, 0)  # a killed process ends at once
            except (ProcessLookupError, ChildProcessError):
                pass
        _reap_orphans()
        for log in self._logs:
            log.close()

    # -- setting up -------------------------------------------------------

    def __enter__(self):
        _become_subreaper()
        try:
            self._runtime = tempfile.TemporaryDirectory(prefix="urn-e2e-")
            os.chmod(self._runtime.name, 0o700)
            self.env = {key: value for key, value in os.environ.items()
                        if not key.startswith(("AT_SPI_", "QT_", "DBUS_", "WAYLAND_",
                                               "XDG_SESSION", "LC_", "LANG"))}
            self.env["XDG_RUNTIME_DIR"] = self._runtime.name
            self.env["LANG"] = "C.UTF-8"
            self._start_display()
            self._start_session_bus()
            self._start_accessibility()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        self._end_all()
        if self._runtime:
            self._runtime.cleanup()
        return False

    def _start_display(self):
        width, height = self._size
        _, self.display = start_xvfb(
            width, height, lambda argv, fds: self.start("xvfb", argv, pass_fds=fds), STEP_TIMEOUT)
        self.env["DISPLAY"] = self.display

    def _start_session_bus(self):
        config = os.path.join(self._runtime.name, "session.conf")
        with open(config, "w") as out:
            out.write(_SESSION_BUS_CONFIG.format(runtime=self._runtime.name))
        read_end, write_end = os.pipe()
        try:
            self.start("dbus", ["dbus-daemon", "--nofork", f"--config-file={config}",
                                f"--print-address={write_end}"], pass_fds=(write_end,))
            os.close(write_end)
            write_end = -1
            self.env["DBUS_SESSION_BUS_ADDRESS"] = read_reported_line(read_end, "dbus-daemon", STEP_TIMEOUT)
        finally:
            os.close(read_end)
            if write_end >= 0:
                os.close(write_end)

    def _name_has_owner(self, name):
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
            env=self.env, capture_output=True, text=True, timeout=STEP_TIMEOUT)
        return reply.returncode == 0 and reply.stdout.split()[-1:] == ["true"]

    def _start_accessibility(self):
        self.start("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher",
                                           "--launch-immediately", "--a11y=1"])
        wait_for("the accessibility bus", lambda: self._name_has_owner("org.a11y.Bus"))
        self.start("at-spi2-registryd", ["/usr/libexec/at-spi2-registryd"])

    # -- for the test -----------------------------------------------------

    def adopt_environment(self):
        """Makes this process a client of the desktop (before using AT-SPI:
        libatspi keeps the first bus it finds for the life of a process)."""
        for key in [key for key in os.environ if key not in self.env]:
            del os.environ[key]
        os.environ.update(self.env)


def run_on_desktop(program_path, log_dir, locale, scenario):
    """Starts the program on a private desktop under that LC_ALL and runs
    scenario(desktop, program) against it, within the whole run's time
    limit. Returns the exit status of the test: 1 after a failed check or a
    broken step, with the program's output, 0 when every step held."""
    started = time.monotonic()
    with VirtualDesktop(log_dir) as desktop:
        desktop.adopt_environment()
        env = dict(desktop.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LC_ALL=locale)
        program = desktop.start("program", [os.path.abspath(program_path)], env=env)
        try:
            scenario(desktop, program)
        except Exception as failure:  # a failed check or a broken step alike
            print(f"not ok - {failure}", flush=True)
            if not isinstance(failure, Failure):
                traceback.print_exc()
            print(f"# program output:\n{desktop.log_text('program')}", flush=True)
            return 1
    print(f"# {time.monotonic() - started:.1f} s", flush=True)
    return 0
