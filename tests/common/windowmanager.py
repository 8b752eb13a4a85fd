# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Starting openbox on a private display and waiting until it manages
windows.

openbox claims the screen (and sets _NET_SUPPORTING_WM_CHECK) well before
it has finished starting; a window mapped in between may stay unmapped for
good. Its --startup command runs only once it is running, so that command
leaves a file to wait for.
"""

import os
import shlex

import steps


def start_openbox(start, ready_file, timeout=steps.STEP_TIMEOUT):
    """Starts openbox with start(argv), a caller's way of starting a
    process, and returns its process once it is running."""
    try:
        os.remove(ready_file)
    except FileNotFoundError:
        pass
    process = start(["openbox", "--sm-disable", "--startup", f"touch {shlex.quote(ready_file)}"])
    steps.wait_for("openbox to finish starting",
                   lambda: process.poll() is not None or os.path.exists(ready_file), timeout)
    if process.poll() is not None:
        raise steps.Failure(f"openbox ended with status {process.returncode} as it started")
    return process
