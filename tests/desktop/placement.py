#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The main window stays on its screen, at its exact size, at every scale
factor: on small screens, with and without a window manager, as
"Проверить>" widens it and "<- Стянуть" narrows it again.

    placement.py PROGRAM --out DIR

For each case the program starts on a fresh Xvfb screen, and its client
area and frame are read with the X protocol after each step:
- the window lies on the screen (its top-left corner always, its right and
  bottom edges wherever the window fits);
- widened past the right edge it moves left just enough, and narrowed again
  it moves back (to the device pixel; a frame of one device pixel at scale 2
  is half a pixel of the program's);
- its client area is exactly the layout's size times the scale factor.
"""

import os
import time

from baredesktop import MAIN_TITLE, BareDesktop, Failure, run_test, test_arguments, wait_exit, wait_for
from Xlib import X
from Xlib.ext import xtest

COLLAPSED = (314, 298)
EXPANDED = (512, 298)
COMMAND6 = (268, 276)  # "Проверить>": 3480, 3960, 1095 x 375 twips, its centre
COMMAND3 = (356, 276)  # "<- Стянуть": 4800, 3960, 1095 x 375 twips

# (name, screen width, height, scale factor, window manager, switches)
CASES = [
    ("640x480 at scale 1", 640, 480, "1", False, 2),
    ("640x480 at scale 1, openbox", 640, 480, "1", True, 2),
    ("640x480 at scale 2", 640, 480, "2", False, 0),
    ("1280x1024 at scale 2", 1280, 1024, "2", False, 2),
    ("1280x1024 at scale 1.5, openbox", 1280, 1024, "1.5", True, 5),
]


class Window:
    def __init__(self, desk, window, scale):
        self.desk, self.window, self.scale = desk, window, float(scale)

    def client(self):
        return self.desk.client_geometry(self.window)

    def frame(self):
        x, y, width, height = self.client()
        left, right, top, bottom = self.desk.frame_extents(self.window)
        return (x - left, y - top, width + left + right, height + top + bottom)

    def click(self, point):
        x, y, _, _ = self.client()
        xtest.fake_input(self.desk.x, X.MotionNotify, x=x + round(point[0] * self.scale),
                         y=y + round(point[1] * self.scale))
        xtest.fake_input(self.desk.x, X.ButtonPress, 1)
        xtest.fake_input(self.desk.x, X.ButtonRelease, 1)
        self.desk.x.sync()

    def native(self, size):
        return tuple(round(value * self.scale) for value in size)

    def wait_size(self, size):
        wanted = self.native(size)
        wait_for(f"the client size {wanted}", lambda: self.client()[2:] == wanted, timeout=5)
        time.sleep(0.1)  # a window manager's move follows its resize
        return self.client()


def check_on_screen(step, frame, screen):
    x, y, width, height = frame
    problems = []
    if x < 0 or y < 0:
        problems.append(f"top-left corner {x}, {y} off the screen")
    if width <= screen[0] and x + width > screen[0]:
        problems.append(f"right edge {x + width} past {screen[0]}")
    if height <= screen[1] and y + height > screen[1]:
        problems.append(f"bottom edge {y + height} past {screen[1]}")
    if problems:
        raise Failure(f"{step}: frame {frame}: " + "; ".join(problems))


def run_case(out, program, name, width, height, scale, window_manager, switches):
    with BareDesktop(out, width, height, window_manager=window_manager) as desk:
        env = dict(desk.env, QT_SCALE_FACTOR=scale, LANG="C.UTF-8",
                   XDG_RUNTIME_DIR=os.path.join(out, "runtime"))
        log_name = "program-" + name.replace(" ", "_").replace(",", "")
        process = desk.start(log_name, [program], env=env)
        try:
            return check_case(desk, process, scale, (width, height), switches)
        except Failure as failure:
            logs = [f"{log}.log:\n{desk.log_text(log)}" for log in
                    (log_name, "openbox") if log != "openbox" or window_manager]
            raise Failure("\n".join([str(failure), *logs])) from None


def check_case(desk, process, scale, screen, switches):
    width, height = screen
    window = Window(desk, desk.window_titled(process.pid, MAIN_TITLE), scale)
    start = window.wait_size(COLLAPSED)
    check_on_screen("shown", window.frame(), screen)
    for switch in range(switches):
        window.click(COMMAND6)
        window.wait_size(EXPANDED)
        frame = window.frame()
        check_on_screen(f"widened ({switch + 1})", frame, screen)
        # Moved left just enough, or not at all.
        start_frame_x = start[0] - desk.frame_extents(window.window)[0]
        if frame[2] <= width and start_frame_x + frame[2] > width:
            if abs(frame[0] + frame[2] - width) > 1:
                raise Failure(f"widened ({switch + 1}): right edge at "
                              f"{frame[0] + frame[2]}, not at the screen's {width}")
        elif frame[2] <= width and abs(frame[0] - start_frame_x) > 1:
            raise Failure(f"widened ({switch + 1}): moved from {start_frame_x} to {frame[0]}")
        window.click(COMMAND3)
        back = window.wait_size(COLLAPSED)
        check_on_screen(f"narrowed ({switch + 1})", window.frame(), screen)
        if abs(back[0] - start[0]) > 1 or back[1] != start[1]:
            raise Failure(f"narrowed ({switch + 1}): at {back[:2]}, not back at {start[:2]}")
    desk.close(window.window)
    if wait_exit(process) != 0:
        raise Failure("the program did not end with status 0")
    return start


def main():
    args = test_arguments(__doc__)
    os.makedirs(os.path.join(args.out, "runtime"), mode=0o700, exist_ok=True)
    failures = []
    for case in CASES:
        try:
            run_case(args.out, args.program, *case)
            print(f"ok: {case[0]}")
        except Failure as failure:
            failures.append(f"{case[0]}: {failure}")
            print(f"FAIL: {case[0]}: {failure}")
    if failures:
        raise Failure(f"{len(failures)} of {len(CASES)} cases")


if __name__ == "__main__":
    run_test(main)
