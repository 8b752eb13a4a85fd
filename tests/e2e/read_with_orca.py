#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The learner's whole path through the program from the keyboard, with
Orca running: what Orca says at each step, against what a learner who
cannot see the screen must hear.

    read_with_orca.py PROGRAM --out DIR

Orca, speech-dispatcher and a window manager run on a private
VirtualDesktop; see screenreader.py for what Orca needs there. Keys are real
X input (XTEST, through xdotool), sent to whichever window the window
manager has made active, as for a person at the keyboard. Each step waits
for Orca's words about it before the next key goes out, and reports how
long Orca took. Exits with 77 (a skip for CTest) only when Orca cannot
start here.
"""

import argparse
import os
import shutil
import subprocess
import sys
import time
import traceback

from screenreader import OrcaDidNotStart, ScreenReader, orca_available
from virtualdesktop import STEP_TIMEOUT, Failure, VirtualDesktop, limit_whole_run
from windowmanager import start_openbox

WHOLE_RUN_TIMEOUT = 240  # seconds; below CTest's limit, so that cleaning up still runs
SKIP = 77

# Orca's words for the roles, in Russian.
TEXT = "текст"
BUTTON = "нажимаемая кнопка"
FRAME = "рамка"
ALERT = "тревога"
NOTIFICATION = "уведомление."

# The keys that press the focused button; the path uses both.
SPACE, ENTER = "space", "Return"


def box(name):
    return [f"{name} {TEXT}."]


def button(caption, description=None):
    return [f"{caption} {BUTTON}."] + ([description] if description else [])


# The main window's focus table, from the first focus on: what Orca says
# when each control takes the focus.
FOCUS_TABLE = [
    ("Text6", box("Черные шары, секция 3")),
    ("Text5", box("Белые шары, секция 3")),
    ("Text4", box("Черные шары, секция 2")),
    ("Text3", box("Белые шары, секция 2")),
    ("Text2", box("Черные шары, секция 1")),
    ("Text1", box("Белые шары, секция 1")),
    ("Command2", button("Расчет", "Рассчитать Р(А) по формуле полной вероятности.")),
    ("Command1", button("Расчет", "Рассчитать Р(А|Н1), Р(А|Н2), Р(А|Н3)")),
    ("Command5", button("Справка")),
    ("Command6", button("Проверить>")),
    ("Command3", button("<- Стянуть")),
    ("Command4", button("Расчет", "Рассчитать вероятность без перегородок.")),
]


# The window of learning panels, its key and the first panel's fields.
PANELS_TITLE = "Учебные панели"
PANELS_KEY = "F6"
ANSWER1 = "Ваш ответ: Р(А|Н1)"
ANSWER2 = "Ваш ответ: Р(А|Н2)"

# Shown with each result in a balloon that Orca finds on the screen, but
# must not read out after the results' announcement.
WORKING_HEADING = "Ход решения:"

# How long after a step's last expected words Orca is given to say more
# before the step is judged for what it must not say.
SETTLE = 0.3  # seconds


class Step:
    def __init__(self, what, keys, expected, unsaid=(), once=()):
        self.what = what
        self.keys = keys  # xdotool key names, pressed one after the other
        self.expected = expected  # Orca's utterances, in this order
        self.unsaid = unsaid  # words that no utterance of the step may hold
        self.once = once  # utterances of the step that Orca must not repeat


def tabs(start, stop, key="Tab"):
    """One step per Tab (or Shift+Tab, going back) from the control start
    to the control stop, round the focus table."""
    names = [name for name, _ in FOCUS_TABLE]
    direction, shown = (-1, "Shift+Tab") if key == "shift+Tab" else (1, "Tab")
    steps, here = [], names.index(start)
    while True:
        here = (here + direction) % len(names)
        name, said = FOCUS_TABLE[here]
        steps.append(Step(f"{shown} to {name}", [key], said))
        if name == stop:
            return steps


def learner_path():
    """From the first focus to the main window back from the help window,
    then to the learning panels and back. Section 3 holds 1 white and 1
    black ball, the others nothing."""
    return [
        # "Flat review: read the current line", KP_8 of the desktop layout
        # (KP_Up without NumLock), reads the whole input row with the
        # captions beside the boxes.
        Step("type 1 into Text6, then read its row", ["1", "KP_Up"],
             ["1 ", "Белые шары, секция 3 белых 1 черный шар"]),
        *tabs("Text6", "Text5"),
        Step("type 1 into Text5, then read its row", ["1", "KP_Up"],
             ["1 ", "1 белый 1 черный шар"]),
        # Tab round: every focusable control in the order of the focus table.
        *tabs("Text5", "Text5"),
        *tabs("Text5", "Command2"),
        Step("press Расчет of Р(А) with Enter", [ENTER],
             [NOTIFICATION, "Р(А), полная вероятность: одна шестая, в поле 0,166666."],
             unsaid=[WORKING_HEADING]),
        *tabs("Command2", "Command1"),
        Step("press Расчет of Р(А|Н) with Space", [SPACE],
             [NOTIFICATION, "Р(А при Н1), секция 1: 0. Р(А при Н2), секция 2: 0. "
                            "Р(А при Н3), секция 3: одна вторая, в поле 0,5."],
             unsaid=[WORKING_HEADING]),
        # The right panel's Расчет, out of sight in the narrow window but
        # in the focus table.
        *tabs("Command1", "Command4"),
        Step("press Расчет without partitions with Enter", [ENTER],
             [NOTIFICATION, "Вероятность без перегородок: одна вторая, в поле 0,5."],
             unsaid=[WORKING_HEADING]),
        *tabs("Command4", "Command5", key="shift+Tab"),
        Step("press Справка with Enter", [ENTER], [f"Справка {FRAME}.", *button("Назад")]),
        Step("Tab to О программе", ["Tab"], button("О программе")),
        Step("press О программе with Space", [SPACE],
             [f"{ALERT} О программе.", "Разработчик: Ольвестин\nКуратор проекта: Кемберов.",
              *button("ОК")]),
        Step("press ОК with Enter", [ENTER], [f"Справка {FRAME}.", *button("О программе")]),
        Step("Shift+Tab to Назад", ["shift+Tab"], button("Назад")),
        # The last results are not announced again as the window comes back.
        Step("press Назад with Space", [SPACE], [f"Задача2 {FRAME}.", *button("Справка")],
             unsaid=[NOTIFICATION]),
        # The learning panels beside the window, by their key: an answer
        # typed and checked with Enter, its verdict read with its field.
        Step("F6 opens the learning panels", [PANELS_KEY],
             [f"{PANELS_TITLE} {FRAME}.", *box(ANSWER1)]),
        Step("type 0 into the first answer", ["0"], ["0 "]),
        Step("check with Enter", [ENTER], [NOTIFICATION, "Верно 1 из 1."],
             once=["Верно 1 из 1."]),
        Step("Tab to the next answer", ["Tab"], box(ANSWER2)),
        Step("Shift+Tab back to the first answer, with its verdict", ["shift+Tab"],
             [*box(ANSWER1), "Верно."]),
        Step("F6 goes back to the window", [PANELS_KEY], [f"Задача2 {FRAME}.", *button("Справка")]),
    ]


class Report:
    """One line per step, in the manner of TAP, with Orca's words and how
    long after the keys Orca said the last of them."""

    def __init__(self):
        self.count = 0

    def ok(self, what, seconds, utterances):
        self.count += 1
        words = " | ".join(repr(u.text) for u in utterances)
        print(f"ok {self.count} - {what} ({seconds:.2f} s): {words}", flush=True)


def press(keys):
    for key in keys:
        subprocess.run(["xdotool", "key", key], check=True, timeout=STEP_TIMEOUT)


def walk(reader, report, program_argv, desktop_env):
    output = reader.output
    report.ok("Orca started", reader.startup.when - reader.started_at, [reader.startup])

    mark, started = output.mark(), time.monotonic()
    env = dict(desktop_env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               LC_ALL="ru_RU.UTF-8")
    reader.desktop.start("program", program_argv, env=env)
    said = output.wait_for([f"Задача2 {FRAME}.", *FOCUS_TABLE[0][1]], mark)
    report.ok("start: the window and its first focus, Text6", said[-1].when - started, said)

    for step in learner_path():
        mark, started = output.mark(), time.monotonic()
        press(step.keys)
        try:
            said = output.wait_for(step.expected, mark)
        except Failure:
            reader.check_running()
            raise
        if step.unsaid or step.once:
            time.sleep(SETTLE)
            extra = [text for text in output.said_since(mark)
                     if any(words in text for words in step.unsaid)]
            if extra:
                raise Failure(f"{step.what}: Orca also said {extra!r}")
            repeated = [text for text in step.once if output.said_since(mark).count(text) > 1]
            if repeated:
                raise Failure(f"{step.what}: Orca said {repeated!r} more than once")
        report.ok(step.what, said[-1].when - started, said)


def run(desktop, program_argv, out_dir):
    report = Report()
    openbox_env = dict(desktop.env, HOME=os.path.join(out_dir, "openbox-home"))
    start_openbox(lambda argv: desktop.start("openbox", argv, env=openbox_env),
                  os.path.join(out_dir, "openbox-ready"))
    try:
        with ScreenReader(desktop, out_dir) as reader:
            walk(reader, report, program_argv, desktop.env)
    except OrcaDidNotStart as failure:
        print(f"# SKIP: Orca cannot start here: {failure}", flush=True)
        return SKIP
    print(f"1..{report.count}")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--out", default=".", help="where Orca's debug output and logs go")
    args = parser.parse_args()
    out_dir = os.path.join(os.path.abspath(args.out), "orca")
    shutil.rmtree(out_dir, ignore_errors=True)
    os.makedirs(out_dir)

    missing = orca_available()
    if missing:
        print(f"# SKIP: Orca cannot start here: {missing}", flush=True)
        return SKIP

    limit_whole_run(WHOLE_RUN_TIMEOUT)

    started = time.monotonic()
    with VirtualDesktop(out_dir) as desktop:
        desktop.adopt_environment()  # xdotool's display
        try:
            status = run(desktop, [os.path.abspath(args.program)], out_dir)
        except Exception as failure:  # a failed check or a broken step alike
            print(f"not ok - {failure}", flush=True)
            if not isinstance(failure, Failure):
                traceback.print_exc()
            if os.path.exists(os.path.join(out_dir, "program.log")):
                print(f"# program output:\n{desktop.log_text('program')}", flush=True)
            print(f"# Orca's debug output: {os.path.join(out_dir, 'orca-debug.txt')}")
            return 1
    print(f"# {time.monotonic() - started:.1f} s", flush=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
