#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives the built program on a private virtual X display as a person
would, and reads what it shows back through the accessibility bus, as a
screen reader does.

    drive_program.py PROGRAM --locale LC_ALL --out DIR

The program runs on the xcb platform. Keys and clicks are real X input
events (XTEST, through xdotool); the window is closed with the window
manager's close request. Controls are identified by where the layout puts
them, so that the check of their place and the lookup are one.
"""

import argparse
import os
import subprocess
import sys

from virtualdesktop import STEP_TIMEOUT, Failure, run_on_desktop, limit_whole_run, wait_for

TWIPS_PER_PIXEL = 15
WHOLE_RUN_TIMEOUT = 240  # seconds; below CTest's limit, so that cleaning up still runs


def px(*twips):
    return tuple((value + TWIPS_PER_PIXEL // 2) // TWIPS_PER_PIXEL for value in twips)


class Control:
    """A control of the layout: its accessible role and its box in twips,
    from the top-left corner of the window's client area."""

    def __init__(self, name, role, left, top, width, height):
        self.name = name
        self.role = role
        self.box = px(left, top, width, height)

    def __repr__(self):
        return self.name


MAIN_TITLE = "Задача2"
HELP_TITLE = "Справка"
ABOUT_TITLE = "О программе"

# The main window's controls that the test uses (window coordinates).
TEXT = {n: Control(f"Text{n}", "text", left, top, 495, 285) for n, (left, top) in {
    1: (480, 1200), 2: (1680, 1200), 3: (480, 1560),
    4: (1680, 1560), 5: (480, 1920), 6: (1680, 1920)}.items()}
TEXT[7] = Control("Text7", "text", 1800, 2880, 735, 285)
TEXT[8] = Control("Text8", "text", 1800, 3120, 735, 285)
TEXT[9] = Control("Text9", "text", 1800, 3360, 735, 285)
TEXT[10] = Control("Text10", "text", 3000, 3360, 1335, 285)
TEXT[14] = Control("Text14", "text", 6000, 1920, 1575, 405)
COMMAND1 = Control("Command1", "push button", 240, 3000, 855, 375)
COMMAND2 = Control("Command2", "push button", 3120, 2880, 1100, 375)
COMMAND3 = Control("Command3", "push button", 4800, 3960, 1095, 375)
COMMAND4 = Control("Command4", "push button", 4800, 1920, 1100, 375)
COMMAND5 = Control("Command5", "push button", 3600, 2280, 975, 255)
COMMAND6 = Control("Command6", "push button", 3480, 3960, 1095, 375)
FRAME1 = Control("Frame1", "panel", 120, 2640, 2535, 1215)
FRAME2 = Control("Frame2", "panel", 2760, 2640, 1815, 1215)
LABEL5 = Control("Label5", "label", 1560, 0, 1455, 255)
LABEL9 = Control("Label9", "label", 1560, 2280, 1455, 255)
LABEL20 = Control("Label20", "label", 1080, 1560, 615, 255)
LABEL22 = Control("Label22", "label", 2280, 1560, 1095, 255)
# The help window's buttons.
BACK = Control("Command1 (Form2)", "push button", 1320, 3840, 1575, 375)
ABOUT = Control("Command2 (Form2)", "push button", 3000, 3840, 1575, 375)

# Tab from Text6 visits these and comes back to Text6.
TAB_ORDER = [TEXT[6], TEXT[5], TEXT[4], TEXT[3], TEXT[2], TEXT[1], COMMAND2, COMMAND1,
             COMMAND5, COMMAND6, COMMAND3, COMMAND4]

COLLAPSED = (314, 298)
EXPANDED = (512, 298)
HELP_SIZE = (315, 289)


class Report:
    """Prints one line per check, in the manner of TAP."""

    def __init__(self):
        self.count = 0

    def check(self, condition, what, detail=""):
        self.count += 1
        if not condition:
            raise Failure(f"{what}: {detail}" if detail else what)
        print(f"ok {self.count} - {what}", flush=True)

    def equal(self, actual, expected, what):
        self.check(actual == expected, what, f"got {actual!r}, expected {expected!r}")


class XWindows:
    """The program's top-level windows as the X server sees them."""

    def __init__(self, display_name, pid):
        from Xlib import X, display
        self._X = X
        self._display = display.Display(display_name)
        self._pid = pid
        atom = self._display.intern_atom
        self._net_wm_name = atom("_NET_WM_NAME")
        self._net_wm_pid = atom("_NET_WM_PID")
        self._utf8 = atom("UTF8_STRING")
        self._wm_protocols = atom("WM_PROTOCOLS")
        self._wm_delete = atom("WM_DELETE_WINDOW")

    def _title(self, window):
        prop = window.get_full_property(self._net_wm_name, self._utf8)
        return prop.value.decode() if prop else None

    def windows(self, title):
        """All top-level windows of the program with this title."""
        found = []
        for window in self._display.screen().root.query_tree().children:
            pid = window.get_full_property(self._net_wm_pid, self._X.AnyPropertyType)
            if pid and pid.value[0] == self._pid and self._title(window) == title:
                found.append(window)
        return found

    def viewable(self, window):
        return window.get_attributes().map_state == self._X.IsViewable

    def shown(self, title):
        """The one shown window of this title, or None."""
        shown = [window for window in self.windows(title) if self.viewable(window)]
        if len(shown) > 1:
            raise Failure(f"{len(shown)} windows titled {title!r} are shown")
        return shown[0] if shown else None

    def geometry(self, window):
        """(x, y, width, height) of the client area, on the screen."""
        geometry = window.get_geometry()
        origin = window.translate_coords(self._display.screen().root, 0, 0)
        return (-origin.x, -origin.y, geometry.width, geometry.height)

    def request_close(self, window):
        """Asks the window to close, as a window manager's close button does."""
        from Xlib.protocol import event
        message = event.ClientMessage(window=window, client_type=self._wm_protocols,
                                      data=(32, [self._wm_delete, self._X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=self._X.NoEventMask)
        self._display.sync()

    def screen_size(self):
        screen = self._display.screen()
        return (screen.width_in_pixels, screen.height_in_pixels)

    def screenshot(self, window, path):
        """Writes the window's picture to path and returns it as an RGB
        image."""
        subprocess.run(["import", "-window", str(window.id), f"png:{path}"],
                       check=True, timeout=STEP_TIMEOUT)
        from PIL import Image
        with Image.open(path) as image:
            return image.convert("RGB")


class AccessibleApp:
    """The program as a screen reader sees it on the accessibility bus."""

    def __init__(self, pid):
        import pyatspi
        from gi.repository import Atspi
        self._pyatspi = pyatspi
        desktop = pyatspi.Registry.getDesktop(0)

        def program():
            for app in desktop:
                if app is not None and app.get_process_id() == pid:
                    return app
            return None

        self.app = wait_for("the program on the accessibility bus", program)
        # Ask the program every time rather than trust a cache that only
        # events would keep fresh: this process runs no event loop.
        self.app.set_cache_mask(Atspi.Cache.NONE)

    def window(self, title):
        def find():
            for window in self.app:
                if window is not None and window.name == title:
                    return window
            return None
        return wait_for(f"window {title!r} on the accessibility bus", find)

    def descendants(self, root):
        for child in root:
            if child is None:
                continue
            yield child
            yield from self.descendants(child)

    def extents(self, obj):
        box = obj.queryComponent().getExtents(self._pyatspi.DESKTOP_COORDS)
        return (box.x, box.y, box.width, box.height)

    def find(self, window, control, origin):
        """The one object of the control's role at the control's place."""
        expected = (origin[0] + control.box[0], origin[1] + control.box[1],
                    control.box[2], control.box[3])
        matches = [obj for obj in self.descendants(window)
                   if obj.getRoleName() == control.role and self.extents(obj) == expected]
        if len(matches) != 1:
            raise Failure(f"{control}: {len(matches)} objects of role {control.role!r} "
                          f"at {expected} (screen) instead of one")
        return matches[0]

    def text(self, obj):
        return obj.queryText().getText(0, -1)

    def has_state(self, obj, state):
        return obj.getState().contains(getattr(self._pyatspi, f"STATE_{state.upper()}"))

    def focused(self, window):
        return [obj for obj in self.descendants(window) if self.has_state(obj, "focused")]

    def shown_tooltip_text(self):
        """The text of the program's tooltip while it shows, or None. A
        tooltip that closes while it is asked about counts as gone: its
        object leaves the bus, and asking it then fails."""
        from gi.repository import GLib
        try:
            for window in self.app:
                if (window is not None and window.getRoleName() == "tool tip"
                        and self.has_state(window, "showing")):
                    return window.name
        except GLib.Error:
            pass
        return None


class User:
    """Real X input: XTEST key presses and pointer clicks."""

    def __init__(self, accessible):
        self._accessible = accessible

    @staticmethod
    def _xdotool(*args):
        subprocess.run(["xdotool", *args], check=True, timeout=STEP_TIMEOUT)

    def focus_window(self, window):
        self._xdotool("windowfocus", "--sync", str(window.id))

    def key(self, *keys):
        self._xdotool("key", "--delay", "30", *keys)

    def type(self, text):
        self._xdotool("type", "--delay", "30", text)

    def click(self, obj):
        self.point_at(obj, "click", "1")

    def point_at(self, obj, *then):
        x, y, width, height = self._accessible.extents(obj)
        # No --sync: it can hang when the pointer is already there.
        self._xdotool("mousemove", str(x + width // 2), str(y + height // 2), *then)


class Scenario:
    def __init__(self, desktop, program, out_dir, locale):
        self.desktop = desktop
        self.program = program
        self.out_dir = out_dir
        self.locale = locale
        self.separator = "," if locale.startswith("ru_") else "."
        self.report = Report()
        self.x = XWindows(desktop.display, program.pid)
        self.a11y = AccessibleApp(program.pid)
        self.user = User(self.a11y)
        self.screen_width, self.screen_height = self.x.screen_size()

    def shot(self, window, name):
        path = os.path.join(self.out_dir, f"e2e-{self.locale}-{name}.png")
        print(f"# screenshot {path}", flush=True)
        return self.x.screenshot(window, path)

    def wait_shown(self, title):
        return wait_for(f"window {title!r} shown", lambda: self.x.shown(title))

    def wait_text(self, obj, expected, what):
        try:
            wait_for(f"{what} to read {expected!r}", lambda: self.a11y.text(obj) == expected,
                     timeout=5)
        except Failure:
            pass
        self.report.equal(self.a11y.text(obj), expected, what)

    def number(self, text):
        return text.replace(".", self.separator)

    def run(self):
        check, equal = self.report.check, self.report.equal

        # Start-up: the narrow window, centred, focus in Text6.
        main = self.wait_shown(MAIN_TITLE)
        x, y, width, height = self.x.geometry(main)
        equal((width, height), COLLAPSED, "main window client size, collapsed")
        centre_x = [(self.screen_width - w) // 2 for w in (COLLAPSED[0], EXPANDED[0])]
        centre_y = (self.screen_height - height) // 2
        check(any(abs(x - cx) <= 1 for cx in centre_x) and abs(y - centre_y) <= 1,
              "main window centred on the screen", f"at {(x, y)}")
        origin = (x, y)
        window = self.a11y.window(MAIN_TITLE)
        find = lambda control: self.a11y.find(window, control, origin)
        boxes = {n: find(control) for n, control in TEXT.items()}

        names = [obj.name for obj in boxes.values()]
        check(all(any("а" <= c.lower() <= "я" or c in "ёЁ" for c in name) for name in names),
              "every input and result box has a Russian accessible name", repr(names))
        check(len(set(names)) == len(names), "accessible names of the boxes are unique",
              repr(names))
        check(all(self.a11y.text(obj) == "" for obj in boxes.values()), "every box starts empty")
        equal(boxes[10].description,
              "Р(А) появится после нажатия кнопки «Расчет» в рамке Р(А), а ход решения — вверху окна.",
              "Text10 says before its first calculation what it will show")
        captions = {COMMAND1: "Расчет", COMMAND2: "Расчет", COMMAND4: "Расчет",
                    COMMAND3: "<- Стянуть", COMMAND5: "Справка", COMMAND6: "Проверить>",
                    FRAME1: "Р(А|Н)", FRAME2: "Р(А)", LABEL5: "Задача 2", LABEL9: "Решение:",
                    LABEL20: "белых", LABEL22: "черных шаров"}
        equal({control.name: find(control).name for control in captions},
              {control.name: caption for control, caption in captions.items()},
              "buttons, frames and labels carry their captions as names")
        check(not self.a11y.has_state(boxes[7], "enabled") and
              self.a11y.has_state(boxes[1], "editable"),
              "result boxes disabled, input boxes editable")

        self.user.focus_window(main)
        focus_order = [find(control) for control in TAB_ORDER]
        wait_for("the first focus", lambda: self.a11y.focused(window))
        equal([obj.name for obj in self.a11y.focused(window)], [boxes[6].name],
              "first focus in Text6")
        visited = []
        for _ in focus_order:
            self.user.key("Tab")
            wait_for("the focus to move", lambda: self.a11y.focused(window))
            visited.append(self.a11y.focused(window)[0])
        equal([focus_order.index(obj) if obj in focus_order else obj.name for obj in visited],
              list(range(1, len(focus_order))) + [0],
              "Tab visits the window's tab order on the accessibility bus and wraps")

        # The Overview's typical event, typed with real keys.
        self.user.key("Tab", "Tab", "Tab")  # Text6 -> Text3
        equal(self.a11y.focused(window), [boxes[3]], "three Tabs from Text6 reach Text3")
        self.user.type("23")
        self.wait_text(boxes[3], "2", "Text3 keeps one typed character")
        self.user.key("shift+Tab")
        self.user.type("1")
        self.wait_text(boxes[4], "1", "Shift+Tab goes back to Text4, which takes the '1'")
        equal(find(LABEL20).name, "белых", "Label20 after '2'")
        equal(find(LABEL22).name, "черный шар", "Label22 after '1'")

        self.user.click(find(COMMAND1))
        self.wait_text(boxes[8], self.number("0.666666666666667"), "Text8 after Frame1's Расчет")
        equal((self.a11y.text(boxes[7]), self.a11y.text(boxes[9])), ("0", "0"),
              "Text7 and Text9 for the empty sections")
        self.user.click(find(COMMAND2))
        self.wait_text(boxes[10], self.number("0.222222"), "Text10 after Frame2's Расчет")
        picture = self.shot(main, "form1-collapsed")
        # Text8 holds more than it can show, and shows its beginning: its
        # first two characters look as in Text10, which starts the same.
        def first_characters(control):
            left, top = control.box[:2]
            return list(picture.crop((left + 2, top + 2, left + 11, top + 16)).getdata())
        check(first_characters(TEXT[8]) == first_characters(TEXT[10]),
              "Text8 shows the beginning of its text, as Text10 does")

        # The pointer resting on the disabled Text10 brings up its working,
        # which a screen reader also gets as the box's description.
        working = self.number("Р(А) = Р(Н1)·Р(А|Н1) + Р(Н2)·Р(А|Н2) + Р(Н3)·Р(А|Н3) = "
                              "1/3 · (0 + 2/3 + 0) = 1/3 · 2/3 = 2/9 ≈ 0.222222222222222 "
                              "(секции 1 и 3 пусты, поэтому Р(А|Н1) = Р(А|Н3) = 0)")
        self.user.point_at(boxes[10])
        tooltip = wait_for("a tooltip over Text10", self.a11y.shown_tooltip_text)
        equal(tooltip, working, "Text10's tooltip after Расчет is its working")
        equal(boxes[10].description, working, "Text10's description is the same working")
        self.user.point_at(find(LABEL9))  # away, so that the tooltip covers no button
        wait_for("the tooltip gone", lambda: self.a11y.shown_tooltip_text() is None)

        # "Проверить>" widens the window; the right panel's "Расчет".
        self.user.click(find(COMMAND6))
        wait_for("the wide window", lambda: self.x.geometry(main)[2:] == EXPANDED)
        equal(self.x.geometry(main)[2:], EXPANDED, "client size after Проверить>")
        self.user.click(find(COMMAND4))
        self.wait_text(boxes[14], self.number("0.666666"), "Text14 after the right panel's Расчет")
        self.shot(main, "form1-expanded")

        # "Справка" swaps the windows; "О программе"; "Назад" swaps back.
        self.user.click(find(COMMAND5))
        help_window = self.wait_shown(HELP_TITLE)
        wait_for("the main window hidden", lambda: not self.x.viewable(main))
        check(not self.a11y.has_state(window, "showing"),
              "main window hidden, also on the accessibility bus")
        hx, hy, hwidth, hheight = self.x.geometry(help_window)
        equal((hwidth, hheight), HELP_SIZE, "help window client size")
        check(abs(hx - (self.screen_width - hwidth) // 2) <= 1 and
              abs(hy - (self.screen_height - hheight) // 2) <= 1,
              "help window centred on the screen", f"at {(hx, hy)}")
        help_tree = self.a11y.window(HELP_TITLE)
        back = self.a11y.find(help_tree, BACK, (hx, hy))
        about = self.a11y.find(help_tree, ABOUT, (hx, hy))
        equal((back.name, about.name), ("Назад", "О программе"), "help window's buttons")
        self.user.focus_window(help_window)
        wait_for("the help window's first focus", lambda: self.a11y.focused(help_tree))
        equal(self.a11y.focused(help_tree), [back], "first focus of the help window on Назад")
        self.shot(help_window, "form2")

        self.user.click(about)
        box = self.a11y.window(ABOUT_TITLE)
        equal(box.getRoleName(), "alert", "information box is an alert")
        texts = [obj.name for obj in self.a11y.descendants(box) if obj.getRoleName() == "label"]
        check("Разработчик: Ольвестин\nКуратор проекта: Кемберов" in texts,
              "information box's two lines", repr(texts))
        buttons = [obj for obj in self.a11y.descendants(box) if obj.getRoleName() == "push button"]
        equal([obj.name for obj in buttons], ["ОК"], "information box's one button, in Russian")
        about_window = self.wait_shown(ABOUT_TITLE)
        self.shot(about_window, "about")
        self.user.click(buttons[0])
        wait_for("the information box closed", lambda: self.x.shown(ABOUT_TITLE) is None)

        self.user.click(back)
        wait_for("the main window back", lambda: self.x.viewable(main))
        wait_for("the help window hidden", lambda: self.x.shown(HELP_TITLE) is None)
        equal(self.x.geometry(main)[2:], EXPANDED, "main window back as it was left: wide")
        equal([self.a11y.text(boxes[n]) for n in (3, 4, 8, 10, 14)],
              ["2", "1"] + [self.number(t) for t in ("0.666666666666667", "0.222222", "0.666666")],
              "main window back with its inputs and results")

        # A second "Справка" shows the same help window; closing it through
        # the frame acts as "Назад".
        self.user.click(find(COMMAND5))
        self.wait_shown(HELP_TITLE)
        equal(len(self.x.windows(HELP_TITLE)), 1, "one help window after a second Справка")
        self.x.request_close(self.x.shown(HELP_TITLE))
        wait_for("the main window back after closing help", lambda: self.x.viewable(main))
        check(self.x.shown(HELP_TITLE) is None, "closing the help window brings the main back")

        # Closing the main window through the frame ends the program.
        self.x.request_close(main)
        try:
            status = self.program.wait(timeout=STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end after the close request")
        equal(status, 0, "exit status after closing the main window")
        print(f"1..{self.report.count}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--locale", default="C", help="LC_ALL for the program")
    parser.add_argument("--out", default=".", help="where screenshots and logs go")
    args = parser.parse_args()
    out_dir = os.path.abspath(args.out)
    log_dir = os.path.join(out_dir, f"e2e-{args.locale}-logs")
    os.makedirs(log_dir, exist_ok=True)

    limit_whole_run(WHOLE_RUN_TIMEOUT)

    return run_on_desktop(
        args.program, log_dir, args.locale,
        lambda desktop, program: Scenario(desktop, program, out_dir, args.locale).run())


if __name__ == "__main__":
    sys.exit(main())
