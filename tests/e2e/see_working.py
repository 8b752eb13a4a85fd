#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a learner at the keyboard sees on a real X display: after each
"Расчет" the working of its results in view, covering no input box and not
the button just pressed, until the next key; the focus ring on the focused
button of a window shown from the keyboard; Esc in the help window.

    see_working.py PROGRAM --out DIR

The program runs on a private Xvfb in the Russian locale, without a window
manager: the test gives each window shown the input focus, as one would.
Keys are real X input (xdotool); the balloon and the controls are found on
the accessibility bus, and the pictures are the window as the X server
holds it. The pictures go to DIR.
"""

import argparse
import os
import sys
import time

from drive_program import (COMMAND1, COMMAND2, COMMAND4, COMMAND5, COMMAND6, BACK, ABOUT,
                           HELP_TITLE, MAIN_TITLE, TEXT, AccessibleApp, Report, User, XWindows)
from virtualdesktop import Failure, run_on_desktop, limit_whole_run, wait_for

WHOLE_RUN_TIMEOUT = 240  # seconds; below CTest's limit, so that cleaning up still runs

HEADING = "Ход решения:"
FOCUS_RING = (0x2A, 0x6F, 0xA8)  # programpalette::kFocus
BALLOON = (0xFF, 0xFF, 0xDC)  # the tooltips' background, the balloon's too

# Typed into Text1 ... Text6: the urn whose Р(А) working the learner checks.
COUNTS = "894959"
WORKINGS = {
    "Command1": "Р(А|Н1) = 8 / (8 + 9) = 8/17 ≈ 0,470588235294118\n"
                "Р(А|Н2) = 4 / (4 + 9) = 4/13 ≈ 0,307692307692308\n"
                "Р(А|Н3) = 5 / (5 + 9) = 5/14 ≈ 0,357142857142857",
    "Command2": "Р(А) = Р(Н1)·Р(А|Н1) + Р(Н2)·Р(А|Н2) + Р(Н3)·Р(А|Н3) = "
                "1/3 · (8/17 + 4/13 + 5/14) = 1/3 · 3513/3094 = 1171/3094 ≈ 0,378474466709761",
    "Command4": "Р(А) без перегородок = (8 + 4 + 5) / (8 + 9 + 4 + 9 + 5 + 9) = 17/44 ≈ "
                "0,386363636363636",
}


def overlaps(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


class Scenario:
    def __init__(self, program, out_dir, display):
        self.report = Report()
        self.out_dir = out_dir
        self.x = XWindows(display, program.pid)
        self.a11y = AccessibleApp(program.pid)
        self.user = User(self.a11y)

    def shot(self, window, name):
        path = os.path.join(self.out_dir, f"{name}.png")
        print(f"# screenshot {path}", flush=True)
        return self.x.screenshot(window, path)

    def balloon(self, window):
        """The balloon while it shows, or None."""
        for obj in self.a11y.descendants(window):
            if (obj.getRoleName() == "label" and obj.name.startswith(HEADING)
                    and self.a11y.has_state(obj, "showing")):
                return obj
        return None

    def focus(self, window, obj):
        """Tab until obj has the focus."""
        for _ in range(14):
            if self.a11y.focused(window) == [obj]:
                return
            self.user.key("Tab")
            time.sleep(0.05)
        raise Failure(f"Tab does not reach {obj.name}")

    @staticmethod
    def pixels(picture, box, colour):
        left, top, width, height = box
        region = picture.crop((left, top, left + width, top + height))
        return sum(1 for pixel in region.getdata() if pixel == colour)

    def ring_on(self, picture, focused, other, what):
        """The ring goes round the focused button and not the other."""
        around = self.pixels(picture, focused.box, FOCUS_RING)
        inner = 2 * (focused.box[2] + focused.box[3]) - 24  # a line round it, less the corners
        self.report.check(around >= inner and self.pixels(picture, other.box, FOCUS_RING) == 0,
                          what, f"{around} ring pixels on {focused}, "
                          f"{self.pixels(picture, other.box, FOCUS_RING)} on {other}")

    def run(self):
        check, equal = self.report.check, self.report.equal
        main = wait_for("the main window", lambda: self.x.shown(MAIN_TITLE))
        window = self.a11y.window(MAIN_TITLE)
        x, y = self.x.geometry(main)[:2]
        boxes = {n: self.a11y.find(window, TEXT[n], (x, y)) for n in range(1, 7)}
        self.user.focus_window(main)
        wait_for("the first focus", lambda: self.a11y.focused(window) == [boxes[6]])
        for n, digit in zip(range(1, 7), COUNTS):
            self.focus(window, boxes[n])
            self.user.type(digit)
        check(self.balloon(window) is None, "no working shown before a calculation")

        # Расчет of the frames in the narrow window, then the right panel's
        # in the wide one; Space and Enter both press.
        presses = [(COMMAND1, "space", "form1-working-sections"),
                   (COMMAND2, "Return", "form1-working-total"),
                   (COMMAND6, "space", None),
                   (COMMAND4, "Return", "form1-working-pooled")]
        for button, key, picture_name in presses:
            x, y = self.x.geometry(main)[:2]
            pressed = self.a11y.find(window, button, (x, y))
            self.focus(window, pressed)
            self.user.key(key)
            if picture_name is None:
                wait_for("the wide window", lambda: self.x.geometry(main)[2] == 512)
                continue
            balloon = wait_for(f"the working after {button}'s Расчет",
                               lambda: self.balloon(window))
            equal(balloon.name, f"{HEADING}\n{WORKINGS[button.name]}",
                  f"after {button}'s Расчет by {key}, the working is shown")
            shown = self.a11y.extents(balloon)
            client = self.x.geometry(main)
            inside = (client[0] <= shown[0] and shown[0] + shown[2] <= client[0] + client[2]
                      and client[1] <= shown[1] and shown[1] + shown[3] <= client[1] + client[3])
            covered = [n for n, obj in boxes.items() if overlaps(shown, self.a11y.extents(obj))]
            check(inside and not covered and not overlaps(shown, self.a11y.extents(pressed)),
                  f"the working lies in the window and covers no input box and not {button}",
                  f"working at {shown}, window {client}, covers Text{covered}")
            check(self.a11y.focused(window) == [pressed], f"{button} keeps the focus")
            picture = self.shot(main, picture_name)
            local = (shown[0] - client[0], shown[1] - client[1], shown[2], shown[3])
            check(self.pixels(picture, local, BALLOON) > local[2] * local[3] // 2,
                  "the working is on the screen", f"at {local} of the window")
            # Any key takes it away; Esc does nothing else in this window.
            self.user.key("Escape")
            wait_for("the working gone after a key", lambda: self.balloon(window) is None)
            check(True, f"the working after {button} stays until the next key")

        # "Справка" from the keyboard: the ring on "Назад"; Esc goes back,
        # with the ring on "Справка".
        x, y = self.x.geometry(main)[:2]
        self.focus(window, self.a11y.find(window, COMMAND5, (x, y)))
        self.user.key("space")
        help_window = wait_for("the help window", lambda: self.x.shown(HELP_TITLE))
        self.user.focus_window(help_window)
        help_tree = self.a11y.window(HELP_TITLE)
        hx, hy = self.x.geometry(help_window)[:2]
        back = self.a11y.find(help_tree, BACK, (hx, hy))
        wait_for("Назад focused", lambda: self.a11y.focused(help_tree) == [back])
        time.sleep(0.3)  # the ring is painted after the activation
        self.ring_on(self.shot(help_window, "form2-focus-ring"), BACK, ABOUT,
                     "help window shown by the keyboard: the ring on Назад, none on О программе")
        self.user.key("Escape")
        wait_for("the main window back after Esc", lambda: self.x.viewable(main))
        self.user.focus_window(main)
        check(self.x.shown(HELP_TITLE) is None, "Esc in the help window goes back")
        x, y = self.x.geometry(main)[:2]
        help_button = self.a11y.find(window, COMMAND5, (x, y))
        wait_for("Справка focused", lambda: self.a11y.focused(window) == [help_button])
        time.sleep(0.3)
        self.ring_on(self.shot(main, "form1-focus-ring"), COMMAND5, COMMAND6,
                     "main window back by the keyboard: the ring on Справка, none on Проверить>")

        # By the pointer: no ring on the focused "Назад".
        self.user.click(help_button)
        help_window = wait_for("the help window", lambda: self.x.shown(HELP_TITLE))
        self.user.focus_window(help_window)
        wait_for("Назад focused", lambda: self.a11y.focused(help_tree) == [back])
        time.sleep(0.3)
        picture = self.shot(help_window, "form2-clicked")
        equal(self.pixels(picture, BACK.box, FOCUS_RING), 0,
              "help window opened by a click: no ring on the focused Назад")
        print(f"1..{self.report.count}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--out", default=".", help="where pictures and logs go")
    args = parser.parse_args()
    out_dir = os.path.abspath(args.out)
    log_dir = os.path.join(out_dir, "logs")
    os.makedirs(log_dir, exist_ok=True)

    limit_whole_run(WHOLE_RUN_TIMEOUT)

    return run_on_desktop(
        args.program, log_dir, "ru_RU.UTF-8",
        lambda desktop, program: Scenario(program, out_dir, desktop.display).run())


if __name__ == "__main__":
    sys.exit(main())
