#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A clipboard owner that never answers: another client owns CLIPBOARD and
PRIMARY and lets every request for their contents go unanswered. A right
click on an input box opens its context menu at once, without asking the
clipboard (within 0.5 s; the toolkit's waits for an owner are three times
5 s). Ctrl+V has to ask it; how long the window then waits is measured and
reported, and it must come back.

    silent_clipboard.py PROGRAM --out DIR
"""

import tempfile
import time

from baredesktop import MAIN_TITLE, BareDesktop, Failure, run_test, test_arguments, wait_exit, wait_for
from Xlib import X, Xatom, display
from Xlib.ext import xtest

MENU_LIMIT = 0.5  # seconds from the click to the menu on the screen
TEXT1_CENTRE = (48, 89)  # Text1: 480, 1200, 495 x 285 twips


class SilentOwner:
    """Owns both selections on its own connection and never reads it."""

    def __init__(self, name):
        self.x = display.Display(name)
        root = self.x.screen().root
        self.window = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        self.selections = [self.x.intern_atom("CLIPBOARD"), Xatom.PRIMARY]
        for selection in self.selections:
            self.window.set_selection_owner(selection, X.CurrentTime)
        self.x.sync()
        for selection in self.selections:
            if self.x.get_selection_owner(selection) != self.window:
                raise Failure("could not take the selection")

    def requests(self):
        """The number of requests for the selections received so far."""
        count = 0
        while self.x.pending_events():
            if self.x.next_event().type == X.SelectionRequest:
                count += 1
        return count

    def close(self):
        self.x.close()


def menus(desk, pid):
    """The program's mapped popup windows."""
    found = []
    for window in desk.windows_of(pid):
        try:
            if window.get_attributes().override_redirect:
                found.append(window)
        except Exception:
            continue
    return found


def right_click_to_menu(desk, pid, window, timeout):
    """Seconds from a right click on Text1 (real X input, through XTEST)
    until its menu is on the screen."""
    left, top, _, _ = desk.client_geometry(window)
    xtest.fake_input(desk.x, X.MotionNotify, x=left + TEXT1_CENTRE[0], y=top + TEXT1_CENTRE[1])
    desk.x.sync()
    start = time.monotonic()
    xtest.fake_input(desk.x, X.ButtonPress, 3)
    xtest.fake_input(desk.x, X.ButtonRelease, 3)
    desk.x.sync()
    wait_for("the context menu", lambda: menus(desk, pid), timeout=timeout)
    elapsed = time.monotonic() - start
    desk.xdotool("key", "Escape")
    wait_for("the menu to close", lambda: not menus(desk, pid))
    return elapsed


def seconds_until_answering(desk, pid, window, start, timeout=40):
    """Seconds from start until a right click opens the menu again. A click
    made while the window waits for the clipboard is lost, so one is made
    every second."""
    while time.monotonic() - start < timeout:
        clicked = time.monotonic()
        try:
            right_click_to_menu(desk, pid, window, timeout=MENU_LIMIT)
            return clicked - start
        except Failure:
            time.sleep(max(0.0, 1.0 - (time.monotonic() - clicked)))
    raise Failure(f"the window did not answer within {timeout} s of Ctrl+V")


def main():
    args = test_arguments(__doc__)

    with tempfile.TemporaryDirectory(prefix="urn-clipboard-") as runtime, \
            BareDesktop(args.out) as desk:
        owner = SilentOwner(desk.display)
        try:
            env = dict(desk.env, XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8")
            program = desk.start("program", [args.program], env=env)
            window = desk.window_titled(program.pid, MAIN_TITLE)

            menu_seconds = right_click_to_menu(desk, program.pid, window, timeout=30)
            asked_by_menu = owner.requests()
            print(f"figure: right click to menu {menu_seconds * 1000:.0f} ms with a silent "
                  f"clipboard owner ({asked_by_menu} requests to it)", flush=True)

            # Ctrl+V asks the owner, and the window waits for it.
            desk.xdotool("windowfocus", "--sync", str(window.id))
            start = time.monotonic()
            desk.xdotool("key", "ctrl+v")
            paste_seconds = seconds_until_answering(desk, program.pid, window, start)
            asked_by_paste = owner.requests()

            print(f"figure: Ctrl+V held the window about {paste_seconds:.0f} s "
                  f"({asked_by_paste} requests to the silent owner)")
            desk.close(window)
            status = wait_exit(program)
        finally:
            owner.close()
        if asked_by_menu:
            raise Failure(f"the right click asked the clipboard {asked_by_menu} times")
        if menu_seconds > MENU_LIMIT:
            raise Failure(f"the menu took {menu_seconds:.2f} s")
        if not asked_by_paste:
            raise Failure("Ctrl+V did not ask the clipboard: the owner was not tried")
        if status != 0:
            raise Failure(f"the program ended with status {status}")


if __name__ == "__main__":
    run_test(main)
