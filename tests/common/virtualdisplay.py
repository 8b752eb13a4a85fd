# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Starting a private virtual X display (Xvfb) on a free display number.

Xvfb picks the number itself and writes it to a pipe (-displayfd), so that
parallel runs never race for one; every wait for it is bounded.
"""

import os
import select
import subprocess
import time

START_TIMEOUT = 20.0  # seconds


class ServerDidNotStart(RuntimeError):
    """A server did not report that it is ready."""


def read_reported_line(fd, what, timeout=START_TIMEOUT):
    """Reads the one line that a starting server writes to the pipe fd."""
    data = b""
    deadline = time.monotonic() + timeout
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise ServerDidNotStart(f"{what} did not report within {timeout:g} s")
        chunk = os.read(fd, 256)
        if not chunk:
            raise ServerDidNotStart(f"{what} ended before reporting")
        data += chunk
    return data.decode().strip()


def _popen_quietly(argv, pass_fds):
    return subprocess.Popen(argv, pass_fds=pass_fds, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def start_xvfb(width=1280, height=1024, start=_popen_quietly, timeout=START_TIMEOUT):
    """Starts Xvfb with one screen of that size at 96 dpi and returns
    (process, display name such as ":5"). start(argv, pass_fds) launches the
    process and returns its Popen, for a caller that keeps its own logs and
    process groups. An Xvfb that does not report in time is ended."""
    read_end, write_end = os.pipe()
    process = None
    try:
        process = start(["Xvfb", "-displayfd", str(write_end),
                         "-screen", "0", f"{width}x{height}x24", "-dpi", "96",
                         "-nolisten", "tcp", "-noreset"], (write_end,))
        os.close(write_end)
        write_end = -1
        return process, ":" + read_reported_line(read_end, "Xvfb", timeout)
    except BaseException:
        if process is not None:
            process.kill()
            process.wait()
        raise
    finally:
        os.close(read_end)
        if write_end >= 0:
            os.close(write_end)
