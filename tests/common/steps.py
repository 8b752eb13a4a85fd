# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What every real-display test's steps share: the failure of a check, and
a bounded wait for a condition."""

import time

STEP_TIMEOUT = 20.0  # seconds; no single wait may take longer


class Failure(Exception):
    """A check of the test did not hold."""


def wait_for(what, probe, timeout=STEP_TIMEOUT, interval=0.05):
    """Calls probe every interval seconds until it returns something true,
    and returns that; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"gave up after {timeout:g} s waiting for {what}")
        time.sleep(interval)
