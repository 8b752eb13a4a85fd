# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the kernel tells about a running process: CPU time, context
switches, thread states and memory, summed over its threads."""

import os
import time


def _tasks(pid):
    try:
        return os.listdir(f"/proc/{pid}/task")
    except FileNotFoundError:
        return []


def _read(path):
    try:
        with open(path, encoding="ascii", errors="replace") as file:
            return file.read()
    except OSError:  # gone, or not ours to read
        return ""


class Counters:
    """A snapshot: CPU nanoseconds, context switches (voluntary ones are
    wake-ups after sleeping) and the threads' states."""

    def __init__(self, pid):
        self.cpu_ns = 0
        self.voluntary = 0
        self.involuntary = 0
        self.states = []
        for task in _tasks(pid):
            base = f"/proc/{pid}/task/{task}"
            schedstat = _read(f"{base}/schedstat").split()
            if schedstat:
                self.cpu_ns += int(schedstat[0])
            for line in _read(f"{base}/status").splitlines():
                if line.startswith("State:"):
                    self.states.append(line.split()[1])
                elif line.startswith("voluntary_ctxt_switches:"):
                    self.voluntary += int(line.split()[1])
                elif line.startswith("nonvoluntary_ctxt_switches:"):
                    self.involuntary += int(line.split()[1])

    @property
    def switches(self):
        return self.voluntary + self.involuntary

    @property
    def sleeping(self):
        return bool(self.states) and all(state == "S" for state in self.states)


def wait_until_idle(pid, quiet=0.3, deadline=None, interval=0.01):
    """Waits until every thread sleeps and none has run for `quiet` seconds.
    Returns the time the process last ran, or None at the deadline."""
    last = Counters(pid)
    last_change = time.monotonic()
    while deadline is None or time.monotonic() < deadline:
        time.sleep(interval)
        now = Counters(pid)
        if not now.states:
            return None
        if now.cpu_ns != last.cpu_ns or not now.sleeping:
            last, last_change = now, time.monotonic()
        elif time.monotonic() - last_change >= quiet:
            return last_change
    return None


def memory_kib(pid):
    """(RSS, PSS) in KiB."""
    values = {}
    for line in _read(f"/proc/{pid}/smaps_rollup").splitlines():
        fields = line.split()
        if fields and fields[0] in ("Rss:", "Pss:"):
            values[fields[0]] = int(fields[1])
    return values.get("Rss:"), values.get("Pss:")


def other_processes_mapping(pid, library):
    """How many other processes map a file whose name contains `library`:
    they share its pages, and each one lowers this process's PSS."""
    count = 0
    for entry in os.listdir("/proc"):
        if entry.isdigit() and int(entry) != pid and library in _read(f"/proc/{entry}/maps"):
            count += 1
    return count
