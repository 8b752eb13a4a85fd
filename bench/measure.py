# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Measures the program against two yardsticks, the baseline window and
an empty window, from outside the processes, in interleaved runs, and
prints the medians and ranges.

Three phases, each treating the three alike:
  1. timed runs, one process at a time on one shared display, the three
     taking turns: exec to first frame, memory once idle, key to screen (the
     two with a text box), the help window's first opening and the way back
     (the program);
  2. idling, every run on a display of its own and all at once (CPU time and
     wake-ups do not depend on the machine's load): 10 s without the focus,
     then 10 s with the caret in Text1;
  3. instructions to first idle under callgrind, several at once, each
     ended by SIGTERM once it idles (callgrind writes its totals then).
"""

import argparse
import concurrent.futures
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

import callgrind_profile
import procstat
from display import VirtualDisplay

BACKGROUND = (0xC0, 0xFF, 0xC0)  # the program's and the baseline's windows
EMPTY_BACKGROUND = (0xEF, 0xEF, 0xEF)  # the toolkit's own window colour
HELP_BACKGROUND = (0xFF, 0xC0, 0xFF)
BACKGROUND_SHARE = 0.02  # of the client area, so a frame has been painted
TEXT1 = (32, 80, 33, 19)  # the first input box, client pixels
LABEL18 = (72, 80, 41, 17)  # its count caption
HELP_BUTTON = (240 + 32, 152 + 8)  # the middle of the main window's Справка
BACK_BUTTON = (88 + 52, 256 + 12)  # the middle of the help window's Назад
IDLE_SECONDS = 10.0
SETTLE_SECONDS = 1.0


class Subject:
    def __init__(self, name, executable, background, text_box, help_window):
        self.name = name
        self.executable = executable
        self.background = background
        self.text_box = text_box  # has Text1 where the program has it
        self.help_window = help_window  # Справка opens a help window


class Runner:
    """Starts measured processes with one environment and ends them all."""

    def __init__(self, scratch):
        self.home = os.path.join(scratch, "home")
        self.runtime = os.path.join(scratch, "runtime")
        os.makedirs(self.home)
        os.makedirs(self.runtime, mode=0o700)
        self.logs = os.path.join(scratch, "logs")
        os.makedirs(self.logs)
        self._processes = []

    def environment(self, display):
        return {
            "PATH": "/usr/bin:/bin",
            "HOME": self.home,
            "DISPLAY": display.name,
            "XDG_RUNTIME_DIR": self.runtime,
            "QT_QPA_PLATFORM": "xcb",
            "LANG": "C.UTF-8",
            # No session bus: the same for both, and nothing started on demand.
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(self.runtime, "no-bus"),
        }

    def start(self, command, display, log_name):
        with open(os.path.join(self.logs, log_name), "wb") as log:
            process = subprocess.Popen(command, env=self.environment(display),
                                       stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        self._processes.append(process)
        return process

    @staticmethod
    def stop(process, timeout=30):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=timeout)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def stop_all(self):
        for process in list(self._processes):
            if process.poll() is None:
                process.kill()
                process.wait()


def ms(seconds):
    return None if seconds is None else seconds * 1000.0


def show_window(runner, display, command, background, log_name, timeout):
    """Starts a process and waits for its first painted frame.
    Returns (process, window, seconds from exec to frame)."""
    display.discard_events()
    display.unfocus()
    started = time.monotonic()
    process = runner.start(command, display, log_name)
    deadline = started + timeout

    def alive():
        return process.poll() is None

    window = display.wait_for_mapped_window(deadline, alive)
    if window is None:
        raise RuntimeError(f"{log_name}: no window within {timeout} s")
    painted = display.wait_for_colour(window, background, BACKGROUND_SHARE, deadline, alive)
    if painted is None:
        raise RuntimeError(f"{log_name}: the window never showed its background")
    return process, window, painted - started


def settle(process, timeout=10.0, quiet=0.3):
    if procstat.wait_until_idle(process.pid, quiet, time.monotonic() + timeout) is None:
        raise RuntimeError(f"process {process.pid} did not idle within {timeout} s")


def key_to_screen(display, window, process, key):
    """Presses a key into the focused Text1 and returns the seconds until
    Text1 and until Label18 look different from every picture they showed
    while idle (the caret blinks); None for a region that did not change."""
    regions = (TEXT1, LABEL18)
    idle_pictures = [set() for _ in regions]
    # The caret turns on or off every half second: any 0.6 s shows both.
    sample_until = time.monotonic() + 0.6
    while time.monotonic() < sample_until:
        for pictures, region in zip(idle_pictures, regions):
            pictures.add(display.image(window, *region))
        time.sleep(0.02)
    code = display.keycode(key)
    pressed = time.monotonic()
    display.press(code)
    changed = [None] * len(regions)
    deadline = pressed + 1.0
    while time.monotonic() < deadline and None in changed:
        for index, region in enumerate(regions):
            if changed[index] is None and display.image(window, *region) not in idle_pictures[index]:
                changed[index] = time.monotonic() - pressed
        first = min((c for c in changed if c is not None), default=None)
        if first is not None and time.monotonic() - pressed - first > 0.2:
            break  # a region the key does not change
    display.release(code)
    settle(process)
    return changed


def click_to_window(display, window, process, point, background, what):
    """Clicks a button and returns the seconds from the button's release
    until a window is mapped and shows its background: (window, seconds).
    The press comes first and is let settle, so that only the click's own
    work is timed, not the button's pressed look."""
    display.move_pointer_into(window, *point)
    display.button(True)
    settle(process)
    display.discard_events()
    released = time.monotonic()
    display.button(False)
    deadline = released + 10

    def alive():
        return process.poll() is None

    shown = display.wait_for_mapped_window(deadline, alive)
    painted = shown and display.wait_for_colour(shown, background, BACKGROUND_SHARE, deadline, alive)
    if not painted:
        raise RuntimeError(f"{what}: no window with its background within 10 s")
    settle(process)
    return shown, painted - released


def help_round_trip(display, window, process):
    """The help window's first opening from Справка and the way back from
    its Назад: seconds from each click until the other window is painted."""
    help_window, opening = click_to_window(
        display, window, process, HELP_BUTTON, HELP_BACKGROUND, "Справка")
    _, back = click_to_window(display, help_window, process, BACK_BUTTON, BACKGROUND, "Назад")
    return opening, back


def timed_run(runner, display, subject, index):
    process, window, startup = show_window(runner, display, [subject.executable],
                                           subject.background,
                                           f"timed-{subject.name}-{index}.log", 30)
    figures = {"startup_ms": ms(startup)}
    try:
        settle(process)
        rss, pss = procstat.memory_kib(process.pid)
        figures.update({
            "rss_mib": rss / 1024,
            "pss_mib": pss / 1024,
            "pss_sharers": procstat.other_processes_mapping(process.pid, "libQt6Core.so"),
        })
        if subject.text_box:
            display.focus(window)
            display.click(window, TEXT1[0] + TEXT1[2] // 2, TEXT1[1] + TEXT1[3] // 2)
            settle(process)
            # "1" changes the program's caption of Text1 too ("белых" to
            # "белый"), and BackSpace changes it back.
            first = key_to_screen(display, window, process, "1")
            later = [key_to_screen(display, window, process, key)
                     for key in ("BackSpace", "1", "BackSpace")]
            figures.update({
                "key_first_text_ms": ms(first[0]),
                "key_first_caption_ms": ms(first[1]),
                "key_later_text_ms": [ms(text) for text, _ in later],
                "key_later_caption_ms": [ms(caption) for _, caption in later],
            })
        if subject.help_window:
            opening, back = help_round_trip(display, window, process)
            figures.update({"help_open_ms": ms(opening), "help_back_ms": ms(back)})
    finally:
        Runner.stop(process)
    return figures


def idle_phase(runner, order):
    """Every run on its own display, all at once; see the module's notes."""
    displays, shown = [], []
    try:
        for _ in order:
            displays.append(VirtualDisplay())
        for index, (subject, display) in enumerate(zip(order, displays)):
            process, window, _ = show_window(runner, display, [subject.executable],
                                             subject.background,
                                             f"idle-{subject.name}-{index}.log", 60)
            shown.append((subject, display, process, window))
        for _, _, process, _ in shown:
            settle(process, timeout=30)

        def over_idle_seconds():
            time.sleep(SETTLE_SECONDS)
            before = [procstat.Counters(p.pid) for _, _, p, _ in shown]
            time.sleep(IDLE_SECONDS)
            after = [procstat.Counters(p.pid) for _, _, p, _ in shown]
            return [(a.cpu_ns - b.cpu_ns, a.switches - b.switches, a.voluntary - b.voluntary)
                    for b, a in zip(before, after)]

        for _, display, _, _ in shown:
            display.unfocus()
        unfocused = over_idle_seconds()
        for _, display, _, window in shown:
            display.focus(window)
            display.click(window, TEXT1[0] + TEXT1[2] // 2, TEXT1[1] + TEXT1[3] // 2)
        focused = over_idle_seconds()
        results = []
        for (subject, _, _, _), quiet, busy in zip(shown, unfocused, focused):
            results.append((subject, {
                "idle_unfocused_cpu_ms": quiet[0] / 1e6,
                "idle_unfocused_switches": quiet[1],
                "idle_unfocused_wakeups": quiet[2],
                "idle_focused_cpu_ms": busy[0] / 1e6,
                "idle_focused_switches": busy[1],
                "idle_focused_wakeups": busy[2],
            }))
        return results
    finally:
        for _, _, process, _ in shown:
            Runner.stop(process)
        for display in displays:
            display.stop()


def callgrind_run(runner, scratch, subject, index):
    out_file = os.path.join(scratch, f"callgrind.{subject.name}.{index}.out")
    command = ["valgrind", "-q", "--tool=callgrind", "--callgrind-out-file=" + out_file,
               "--dump-instr=no", "--dump-line=no", subject.executable]
    display = VirtualDisplay()
    try:
        process, _, _ = show_window(runner, display, command, subject.background,
                                    f"callgrind-{subject.name}-{index}.log", 180)
        try:
            settle(process, timeout=60, quiet=0.5)
        finally:
            process.send_signal(signal.SIGTERM)
            Runner.stop(process, timeout=60)
    finally:
        display.stop()
    total, per_object = callgrind_profile.read_profile(out_file)
    return subject, {"instructions_m": total / 1e6}, (total, per_object)


def summary(values):
    """Median, min and max; a run may give a list of samples."""
    values = [v for value in values for v in (value if isinstance(value, list) else [value])
              if v is not None]
    if not values:
        return None
    return statistics.median(values), min(values), max(values)


FIGURES = [
    # key, label, unit format, ratio shown
    ("startup_ms", "1. exec to first frame, ms", "{:.1f}", True),
    ("rss_mib", "2. RSS once idle, MiB", "{:.1f}", True),
    ("pss_mib", "2. PSS once idle, MiB", "{:.1f}", True),
    ("idle_unfocused_cpu_ms", "3. CPU, 10 s idle unfocused, ms", "{:.2f}", False),
    ("idle_unfocused_switches", "3. context switches, 10 s unfocused", "{:.0f}", False),
    ("idle_focused_cpu_ms", "3. CPU, 10 s idle focused (caret), ms", "{:.2f}", False),
    ("idle_focused_switches", "3. context switches, 10 s focused", "{:.0f}", False),
    ("key_first_text_ms", "4. first key to Text1 on screen, ms", "{:.2f}", False),
    ("key_first_caption_ms", "4. first key to Label18 on screen, ms", "{:.2f}", False),
    ("key_later_text_ms", "4. later keys to Text1 on screen, ms", "{:.2f}", False),
    ("key_later_caption_ms", "4. later keys to Label18 on screen, ms", "{:.2f}", False),
    ("instructions_m", "5. instructions to first idle, millions", "{:.1f}", True),
    ("help_open_ms", "6. help window, first opening, ms", "{:.2f}", False),
    ("help_back_ms", "6. help window, way back, ms", "{:.2f}", False),
]
YARDSTICKS = ("baseline", "empty")


def cell(stats, fmt):
    if stats is None:
        return "-"
    median, low, high = stats
    return f"{fmt.format(median)} [{fmt.format(low)}–{fmt.format(high)}]"


def report(results, profiles, rounds, command_line, load):
    stats = {name: {key: summary([r.get(key) for r in runs]) for key, *_ in FIGURES}
             for name, runs in results.items()}
    rows = []
    for key, label, fmt, with_ratio in FIGURES:
        program = stats["program"][key]
        others = [stats[name][key] for name in YARDSTICKS]
        if program is None and not any(others):
            continue
        ratios = [f"{program[0] / other[0]:.2f}x" if with_ratio and program and other else ""
                  for other in others]
        rows.append((label, cell(program, fmt), *(cell(other, fmt) for other in others), *ratios))
    lines = [f"`{command_line}`: {rounds} runs of each; median [min–max]; load average"
             f" {load[0]:.1f} before, {load[1]:.1f} after", "",
             "| figure | program | baseline | empty window | program / baseline"
             " | program / empty |",
             "|---|---|---|---|---|---|"]
    lines += [f"| {' | '.join(row)} |" for row in rows]
    lines.append("")
    for name in ("program", *YARDSTICKS):
        total, per_object = profiles[name]
        shares = ", ".join(f"{os.path.basename(obj)} {cost / total:.0%}"
                           for obj, cost in per_object.most_common(6))
        lines.append(f"{name}, callgrind self cost by object (median run): {shares}")
    lines.append("")
    sharers = max(r["pss_sharers"] for runs in results.values() for r in runs)
    if sharers:
        lines += [f"note: up to {sharers} other processes mapped the Qt libraries while PSS was read;"
                  " they share those pages and lower PSS", ""]
    lines += verdicts(stats)
    return "\n".join(lines)


def verdicts(stats):
    program, baseline, empty = stats["program"], stats["baseline"], stats["empty"]
    out = []

    def check(what, ok, detail):
        out.append(f"{'met ' if ok else 'MISSED'} {what}: {detail}")

    for key, what in (("startup_ms", "start-up time <= 1.10x the baseline"),
                      ("instructions_m", "start-up instructions <= 1.10x the baseline"),
                      ("rss_mib", "RSS <= 1.10x the baseline"),
                      ("pss_mib", "PSS <= 1.10x the baseline")):
        ratio = program[key][0] / baseline[key][0]
        check(what, ratio <= 1.10, f"{ratio:.2f}x")
    for key, what, limit in (("instructions_m", "start-up instructions <= 0.92x the empty window",
                              0.92),
                             ("rss_mib", "RSS <= 1.05x the empty window", 1.05),
                             ("pss_mib", "PSS <= 1.05x the empty window", 1.05)):
        ratio = program[key][0] / empty[key][0]
        check(what, ratio <= limit, f"{ratio:.3f}x")
    for key, what in (("help_open_ms", "help window's first opening < 10 ms"),
                      ("help_back_ms", "way back from the help window < 10 ms")):
        check(what, program[key][0] < 10, f"{program[key][0]:.2f} ms (median)")
    cpu, switches = program["idle_unfocused_cpu_ms"], program["idle_unfocused_switches"]
    check("unfocused idle: no CPU, no wake-ups", cpu[2] == 0 and switches[2] == 0,
          f"max {cpu[2]:.3f} ms CPU, max {switches[2]:.0f} switches")
    # The baseline's figures are the caret's blink alone; the program's
    # median has to lie within their range.
    mine_switches, their_switches = program["idle_focused_switches"], baseline["idle_focused_switches"]
    mine_cpu, their_cpu = program["idle_focused_cpu_ms"], baseline["idle_focused_cpu_ms"]
    check("focused idle: nothing beyond the caret's blink (within the baseline's range)",
          mine_switches[0] <= their_switches[2] and mine_cpu[0] <= their_cpu[2],
          f"{mine_switches[0]:.0f} switches and {mine_cpu[0]:.2f} ms CPU (median) vs at most"
          f" {their_switches[2]:.0f} and {their_cpu[2]:.2f} ms")
    for moment in ("first", "later"):
        mine = max(v[0] for v in (program[f"key_{moment}_text_ms"],
                                  program[f"key_{moment}_caption_ms"]) if v)
        theirs = baseline[f"key_{moment}_text_ms"][0]
        check(f"{moment} key to screen <= baseline and < 16 ms", mine <= theirs and mine < 16,
              f"{mine:.2f} ms vs {theirs:.2f} ms (median)")
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--baseline", required=True)
    parser.add_argument("--empty", required=True)
    parser.add_argument("--rounds", type=int, default=15,
                        help="runs of each of the three, interleaved (default %(default)s)")
    parser.add_argument("--results", help="also write the table to this file")
    parser.add_argument("--keep", help="keep the callgrind files and logs in this directory")
    parser.add_argument("--time-limit", type=int, default=1200,
                        help="seconds after which the bench gives up (default %(default)s)")
    arguments = parser.parse_args()
    subjects = [
        Subject("program", os.path.abspath(arguments.program), BACKGROUND, True, True),
        Subject("baseline", os.path.abspath(arguments.baseline), BACKGROUND, True, False),
        Subject("empty", os.path.abspath(arguments.empty), EMPTY_BACKGROUND, False, False),
    ]
    order = [subject for _ in range(arguments.rounds) for subject in subjects]

    scratch = tempfile.mkdtemp(prefix="zadacha2-bench-")
    runner = Runner(scratch)

    def interrupted(*_):
        # Ending the measured processes first lets every wait return at once;
        # each display is then stopped by the code that started it.
        runner.stop_all()
        raise KeyboardInterrupt

    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGALRM):
        signal.signal(number, interrupted)
    signal.alarm(arguments.time_limit)
    results = {s.name: [] for s in subjects}
    callgrind_totals = {s.name: [] for s in subjects}
    began = time.monotonic()
    load_before = os.getloadavg()[0]
    try:
        display = VirtualDisplay()
        try:
            for subject in subjects:  # warm the caches; not counted
                timed_run(runner, display, subject, "warm-up")
            for index, subject in enumerate(order):
                print(f"\rtimed runs {index + 1}/{len(order)}", end="", file=sys.stderr, flush=True)
                results[subject.name].append(
                    timed_run(runner, display, subject, index // len(subjects)))
        finally:
            display.stop()
        print("\nidling 2 x 10 s, all runs at once", file=sys.stderr, flush=True)
        idle = idle_phase(runner, order)
        for (subject, figures), timed in zip(idle, [r for one_round in zip(*results.values())
                                                    for r in one_round]):
            timed.update(figures)
        workers = max(1, min(len(order), (os.cpu_count() or 2) // 2))
        print(f"callgrind, {workers} at a time", file=sys.stderr, flush=True)
        with concurrent.futures.ThreadPoolExecutor(workers) as pool:
            jobs = [pool.submit(callgrind_run, runner, scratch, subject, index // len(subjects))
                    for index, subject in enumerate(order)]
            counters = {s.name: 0 for s in subjects}
            for job in jobs:
                subject, figures, profile = job.result()
                results[subject.name][counters[subject.name]].update(figures)
                counters[subject.name] += 1
                callgrind_totals[subject.name].append(profile)
        profiles = {}
        for name, runs in callgrind_totals.items():
            runs.sort(key=lambda run: run[0])
            profiles[name] = runs[len(runs) // 2]
        text = report(results, profiles, arguments.rounds, "bench/run",
                      (load_before, os.getloadavg()[0]))
        print(text)
        print(f"(measured in {time.monotonic() - began:.0f} s)", file=sys.stderr)
        if arguments.results:
            with open(arguments.results, "w", encoding="utf-8") as file:
                file.write(text + "\n")
    except KeyboardInterrupt:
        print("\ninterrupted", file=sys.stderr)
        return 130
    finally:
        runner.stop_all()
        if arguments.keep:
            shutil.copytree(scratch, arguments.keep, dirs_exist_ok=True)
        shutil.rmtree(scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
