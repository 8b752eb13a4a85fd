# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What every real-display test's steps share: the failure of a check, a
bounded wait for a condition, a time limit for the whole run, and ending a
process group that the test started."""

import os
import signal
import subprocess
import sys
import time
import traceback

STEP_TIMEOUT = 20.0  # seconds; no single wait may take longer


class Failure(Exception):
    """A check of the test did not hold."""


PAUSE = 2.0  # seconds; a longer gap between two probes is the machine stopping


def wait_for(what, probe, timeout=STEP_TIMEOUT, interval=0.05):
    """Calls probe every interval seconds until it returns something true,
    and returns that; fails after timeout seconds. A gap of more than PAUSE
    between two probes counts as PAUSE: when a virtual machine is paused
    (for a snapshot, say), its clock jumps on, but nothing ran meanwhile."""
    waited, last = 0.0, time.monotonic()
    while True:
        value = probe()
        if value:
            return value
        now = time.monotonic()
        waited += min(now - last, PAUSE)
        last = now
        if waited > timeout:
            raise Failure(f"gave up after {timeout:g} s waiting for {what}")
        time.sleep(interval)


def limit_whole_run(seconds):
    """Fails the run after that many seconds, and ends it at SIGTERM, by
    exceptions in the main thread: the run's `with` blocks still end every
    process it started."""
    def out_of_time(*_):
        raise Failure(f"the whole run took longer than {seconds} s")
    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("ended by SIGTERM"))
    signal.alarm(seconds)


def end_process_group(process, grace=5):
    """Ends a process started in a session of its own, with everything it
    spawned: SIGTERM to its group, then SIGKILL after grace seconds."""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            pass  # the group is gone already
        try:
            process.wait(timeout=grace)
            return
        except subprocess.TimeoutExpired:
            continue


def run_test(main):
    """Runs a test's main() and exits 1 if it fails: a failed check says
    FAIL and why, anything else prints its traceback."""
    try:
        main()
    except Failure as failure:
        print(f"FAIL: {failure}")
        sys.exit(1)
    except Exception:
        traceback.print_exc()
        sys.exit(1)
