#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's look under desktop themes, on a private virtual X display.

    desktop_themes.py PROGRAM --out DIR [--scale FACTOR] [--themes NAME,...]

The program is run once per theme: with no desktop at all, under GNOME with
Qt's GTK 3 platform theme and the Adwaita theme, light and dark, and under
KDE with a dark colour scheme. Each run types the same counts, presses the
same buttons and takes pictures of the main window, the help window and
the information box. The pictures of every theme must be the same, pixel for
pixel, and the pictures themselves must be legible: text against its
background, the outlines of text boxes, buttons and frames against the
window, and each frame's caption set into its top border with the frame's
controls inside.

What the checks measure is printed on '# measured:' lines.
"""

import argparse
import math
import os
import subprocess
import sys
import tempfile
import time
import traceback

from drive_program import (ABOUT, ABOUT_TITLE, BACK, COMMAND1, COMMAND2, COMMAND4, COMMAND5,
                           COMMAND6, HELP_TITLE, MAIN_TITLE, TEXT, Control, XWindows)
from virtualdesktop import STEP_TIMEOUT, Failure, VirtualDesktop, limit_whole_run, wait_for

WHOLE_RUN_TIMEOUT = 240  # seconds; below CTest's limit, so that cleaning up still runs
WINDOW_GREEN = (0xC0, 0xFF, 0xC0)

FRAME1 = Control("Frame1", "panel", 120, 2640, 2535, 1215)
FRAME2 = Control("Frame2", "panel", 2760, 2640, 1815, 1215)
# Every control that the table puts inside a frame, in window coordinates.
FRAMED = {
    FRAME1: [COMMAND1, TEXT[7], TEXT[8], TEXT[9],
             Control("Label2", "label", 1200, 2880, 615, 255),
             Control("Label3", "label", 1200, 3120, 615, 255),
             Control("Label6", "label", 1200, 3360, 615, 255)],
    FRAME2: [COMMAND2, TEXT[10]],
}
# The statement's lines above the input rows, whose boxes lie over it.
STATEMENT = Control("Label4", "label", 120, 240, 4455, 945)
RESULTS = [TEXT[n] for n in (7, 8, 9, 10, 14)]
MAIN_BUTTONS = [COMMAND1, COMMAND2, COMMAND4, COMMAND5, COMMAND6,
                Control("Command3", "push button", 4800, 3960, 1095, 375)]
INPUTS = [TEXT[n] for n in range(1, 7)]


def visible_box(control):
    """The part of a control's box that shows: Text8 lies over the lowest
    rows of Text7, Text9 over those of Text8, so the lower one's top
    outline is the upper one's lower edge."""
    left, top, width, height = control.box
    above = {TEXT[7]: TEXT[8], TEXT[8]: TEXT[9]}.get(control)
    if above is not None:
        height = above.box[1] - top + 1
    return (left, top, width, height)


# What tells a program which desktop it runs on; only the theme's own are set.
DESKTOP_VARIABLES = ("XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "GTK_THEME", "KDE_FULL_SESSION",
                     "KDE_SESSION_VERSION", "HOME", "XDG_CONFIG_HOME")

KDE_DARK_COLOURS = """[General]
ColorScheme=BreezeDark

[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:View]
BackgroundNormal=35,38,41
ForegroundNormal=239,240,241

[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=239,240,241

[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
"""


class Checks:
    """Prints one line per check, in the manner of TAP, and goes on after
    a failed one, so that every figure of a run is seen."""

    def __init__(self):
        self.count = 0
        self.failed = 0

    def check(self, condition, what, detail=""):
        self.count += 1
        if condition:
            print(f"ok {self.count} - {what}", flush=True)
        else:
            self.failed += 1
            print(f"not ok {self.count} - {what}: {detail}", flush=True)


def theme_home(root, name):
    """A private home whose desktop settings make the theme."""
    home = os.path.join(root, name)
    config = os.path.join(home, ".config")
    os.makedirs(os.path.join(config, "gtk-3.0"))
    if name == "gnome-dark":
        with open(os.path.join(config, "gtk-3.0", "settings.ini"), "w") as out:
            out.write("[Settings]\ngtk-application-prefer-dark-theme=1\n")
    if name == "kde-dark":
        with open(os.path.join(config, "kdeglobals"), "w") as out:
            out.write(KDE_DARK_COLOURS)
    return home


def theme_environment(root, name):
    home = theme_home(root, name)
    env = {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config")}
    if name.startswith("gnome-"):
        # The library log shows that Qt's GTK 3 theme was really loaded.
        env.update(XDG_CURRENT_DESKTOP="GNOME", QT_QPA_PLATFORMTHEME="gtk3",
                   GTK_THEME="Adwaita:dark" if name.endswith("dark") else "Adwaita",
                   QT_LOGGING_RULES="qt.core.library=true")
    elif name.startswith("kde-"):
        env.update(XDG_CURRENT_DESKTOP="KDE", KDE_FULL_SESSION="true", KDE_SESSION_VERSION="5")
    return env


# -- measuring pictures ------------------------------------------------------

def luminance(rgb):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    """The WCAG 2 contrast ratio of two colours."""
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def box_pixels(picture, box, inset=0):
    left, top, width, height = box
    return [picture.getpixel((x, y))
            for y in range(top + inset, top + height - inset)
            for x in range(left + inset, left + width - inset)]


def text_contrast(picture, box, inset):
    """(ratio, ink, background) of the text in a box: the most common
    colour is the background, the colour furthest from it the ink."""
    pixels = box_pixels(picture, box, inset)
    background = max(set(pixels), key=pixels.count)
    ink = max(pixels, key=lambda pixel: contrast(pixel, background))
    return contrast(ink, background), ink, background


def outline_contrast(picture, box, against=WINDOW_GREEN, corner=3):
    """The weakest contrast against the window along the control's edge:
    at each place of each side the better of its two outermost pixels."""
    left, top, width, height = box
    right, bottom = left + width - 1, top + height - 1
    weakest = None
    sides = [[((x, top), (x, top + 1)) for x in range(left + corner, right - corner + 1)],
             [((x, bottom), (x, bottom - 1)) for x in range(left + corner, right - corner + 1)],
             [((left, y), (left + 1, y)) for y in range(top + corner, bottom - corner + 1)],
             [((right, y), (right - 1, y)) for y in range(top + corner, bottom - corner + 1)]]
    for side in sides:
        for pair in side:
            best = max(contrast(picture.getpixel(p), against) for p in pair)
            weakest = best if weakest is None else min(weakest, best)
    return weakest


def frame_figures(picture, frame, scale):
    """Where a frame's top border and caption lie, in window pixels.

    The border is the first row, from the frame's top, that is not window
    green in a column near the frame's right edge (clear of the caption);
    the caption's ink is what is not window green in the frame's top strip,
    above its controls and left of that column, outside the border rows."""
    left, top, width, height = [round(v * scale) for v in frame.box]
    column = left + width - round(6 * scale)
    border = next((y for y in range(top, top + height)
                   if contrast(picture.getpixel((column, y)), WINDOW_GREEN) > 1.1), None)
    if border is None:
        raise Failure(f"{frame}: no top border in column {column}")
    border_rows = [border]
    while contrast(picture.getpixel((column, border_rows[-1] + 1)), WINDOW_GREEN) > 1.1:
        border_rows.append(border_rows[-1] + 1)
    below = min(round(control.box[1] * scale) for control in FRAMED[frame])
    ink_rows = [y for y in range(top, below)
                if y not in border_rows and
                any(picture.getpixel((x, y)) != WINDOW_GREEN
                    for x in range(left + 1, column - round(10 * scale)))]
    return {"border": border, "border_rows": border_rows,
            "ink_top": min(ink_rows), "ink_bottom": max(ink_rows),
            "box": (left, top, width, height)}


def frame_interior_colours(picture, frame, figures, inside, scale):
    """The colours inside a frame's border where none of its controls lie."""
    left, top, width, height = figures["box"]
    first_row = max(figures["border_rows"]) + 1
    edge = round(2 * scale)
    # At a fractional scale a control's edge can fall inside a pixel, which
    # then blends it with the window; that pixel counts as the control's.
    taken = []
    for control in inside:
        cl, ct, cw, ch = control.box
        x0, y0 = math.floor(cl * scale), math.floor(ct * scale)
        x1, y1 = math.ceil((cl + cw) * scale), math.ceil((ct + ch) * scale)
        taken.append((x0, y0, x1 - x0, y1 - y0))
    colours = set()
    for y in range(max(first_row, figures["ink_bottom"] + 1), top + height - edge):
        for x in range(left + edge, left + width - edge):
            if not any(cl <= x < cl + cw and ct <= y < ct + ch for cl, ct, cw, ch in taken):
                colours.add(picture.getpixel((x, y)))
    return colours


# -- driving the program -----------------------------------------------------

class ThemeRun:
    """One run of the program under one theme: its pictures."""

    def __init__(self, desktop, program, theme, out_dir, scale):
        self.x = XWindows(desktop.display, program.pid)
        self.scale = scale
        self.program = program
        self.theme = theme
        self.out_dir = out_dir

    def click(self, window, control):
        x, y, width, height = control.box
        subprocess.run(["xdotool", "mousemove", "--window", str(window.id),
                        str(round((x + width / 2) * self.scale)),
                        str(round((y + height / 2) * self.scale)), "click", "1"],
                       check=True, timeout=STEP_TIMEOUT)

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True,
                       timeout=STEP_TIMEOUT)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "30", text], check=True,
                       timeout=STEP_TIMEOUT)

    def settled_shot(self, window, name):
        """The window's picture once two pictures in a row are the same."""
        path = os.path.join(self.out_dir, f"themes-{self.theme}-{name}.png")
        previous = None

        def same_twice():
            nonlocal previous
            picture = self.x.screenshot(window, path)
            if previous is not None and picture.tobytes() == previous.tobytes():
                return picture
            previous = picture
            time.sleep(0.15)
            return None
        return wait_for(f"a still picture of {name}", same_twice)

    def run(self):
        main = wait_for("the main window", lambda: self.x.shown(MAIN_TITLE))
        pictures = {}
        # Section 2 holds two white balls and one black one.
        self.click(main, TEXT[3])
        self.type("2")
        self.click(main, TEXT[4])
        self.type("1")
        for button in (COMMAND1, COMMAND2, COMMAND6):
            self.click(main, button)
        wait_for("the wide window", lambda: self.x.geometry(main)[2] == round(512 * self.scale))
        self.click(main, COMMAND4)
        pictures["form1"] = self.settled_shot(main, "form1")

        self.click(main, COMMAND5)
        help_window = wait_for("the help window", lambda: self.x.shown(HELP_TITLE))
        pictures["form2"] = self.settled_shot(help_window, "form2")
        self.click(help_window, ABOUT)
        about = wait_for("the information box", lambda: self.x.shown(ABOUT_TITLE))
        pictures["about"] = self.settled_shot(about, "about")
        self.key("Return")
        wait_for("the information box closed", lambda: self.x.shown(ABOUT_TITLE) is None)
        # Under heavy load a click right after the information box closed
        # was once seen to go unanswered; while the help window still shows,
        # Назад is clicked again (over the main window it would hit a label).
        for attempt in range(3):
            if self.x.shown(HELP_TITLE) is None:
                break
            self.click(help_window, BACK)
            try:
                wait_for("the main window back", lambda: self.x.viewable(main),
                         timeout=STEP_TIMEOUT / 3)
                break
            except Failure:
                if attempt == 2:
                    raise
        wait_for("the main window back", lambda: self.x.viewable(main))
        self.x.request_close(main)
        self.program.wait(timeout=STEP_TIMEOUT)
        return pictures


def measured(text):
    print(f"# measured: {text}", flush=True)


def check_pictures(report, pictures, scale):
    """The legibility checks on one theme's pictures."""
    form1, form2 = pictures["form1"], pictures["form2"]
    s = lambda box: tuple(round(v * scale) for v in box)

    ratio, ink, background = text_contrast(form1, s(STATEMENT.box), 0)
    measured(f"statement text {ink} on {background}: {ratio:.2f} : 1")
    report.check(ratio >= 4.5, "statement text at least 4.5 : 1", f"{ratio:.2f}")

    for box in RESULTS:
        ratio, ink, background = text_contrast(form1, s(box.box), round(3 * scale))
        measured(f"{box} result text {ink} on {background}: {ratio:.2f} : 1")
        report.check(ratio >= 4.5, f"{box} result text at least 4.5 : 1", f"{ratio:.2f}")

    for control in INPUTS + RESULTS + MAIN_BUTTONS:
        ratio = outline_contrast(form1, s(visible_box(control)), corner=round(3 * scale))
        measured(f"{control} outline against C0FFC0: {ratio:.2f} : 1")
        report.check(ratio >= 3, f"{control} outline at least 3 : 1", f"{ratio:.2f}")
    for button in (BACK, ABOUT):
        ratio = outline_contrast(form2, s(button.box), against=(0xFF, 0xC0, 0xFF),
                                 corner=round(3 * scale))
        measured(f"{button} outline against FFC0FF: {ratio:.2f} : 1")
        report.check(ratio >= 3, f"{button} outline at least 3 : 1", f"{ratio:.2f}")

    for frame, inside in FRAMED.items():
        figures = frame_figures(form1, frame, scale)
        border = figures["border"]
        colour = form1.getpixel((figures["box"][0] + figures["box"][2] - round(6 * scale),
                                 border))
        ratio = contrast(colour, WINDOW_GREEN)
        measured(f"{frame} top border at y {border} (rows {figures['border_rows']}), colour "
               f"{colour}, {ratio:.2f} : 1; caption ink rows {figures['ink_top']} to "
               f"{figures['ink_bottom']}")
        report.check(ratio >= 3, f"{frame} border at least 3 : 1", f"{ratio:.2f}")
        report.check(figures["ink_top"] < border < figures["ink_bottom"],
                     f"{frame} top border runs through its caption",
                     f"border {border}, caption {figures['ink_top']}..{figures['ink_bottom']}")
        above = [c for c in inside if round(c.box[1] * scale) <= max(figures["border_rows"])]
        report.check(not above, f"{frame}: its controls lie below the top border",
                     f"{above} reach up to the border")
        colours = frame_interior_colours(form1, frame, figures, inside, scale)
        measured(f"{frame} inside: {sorted(colours)}")
        report.check(colours == {WINDOW_GREEN}, f"{frame} inside is C0FFC0", repr(colours))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--out", default=".", help="where pictures and logs go")
    parser.add_argument("--scale", default="1", help="QT_SCALE_FACTOR for the program")
    parser.add_argument("--themes", default="none,gnome-light,gnome-dark,kde-dark")
    args = parser.parse_args()
    out_dir = os.path.abspath(args.out)
    log_dir = os.path.join(out_dir, f"themes-logs-{args.scale}")
    os.makedirs(log_dir, exist_ok=True)
    scale = float(args.scale)

    limit_whole_run(WHOLE_RUN_TIMEOUT)

    report = Checks()
    themes = args.themes.split(",")
    # A screen as large, in device-independent pixels, at every scale, so
    # that the wide window lies on it whole.
    screen = (round(1280 * scale), round(1024 * scale))
    with VirtualDesktop(log_dir, *screen) as desktop, tempfile.TemporaryDirectory() as homes:
        desktop.adopt_environment()
        try:
            pictures = {}
            for theme in themes:
                env = {key: value for key, value in desktop.env.items()
                       if key not in DESKTOP_VARIABLES}
                env.update(QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8", QT_SCALE_FACTOR=args.scale,
                           **theme_environment(homes, theme))
                program = desktop.start(f"program-{theme}", [os.path.abspath(args.program)],
                                        env=env)
                pictures[theme] = ThemeRun(desktop, program, theme, out_dir, scale).run()
                if theme.startswith("gnome-"):
                    report.check('libqgtk3.so" loaded library' in
                                 desktop.log_text(f"program-{theme}"),
                                 f"{theme}: Qt's GTK 3 platform theme loaded",
                                 "see the program's log; is qt6-gtk-platformtheme installed?")
                print(f"# {theme}: pictures taken", flush=True)
            reference = themes[0]
            for theme in themes[1:]:
                for name, picture in pictures[theme].items():
                    other = pictures[reference][name]
                    same = picture.size == other.size and picture.tobytes() == other.tobytes()
                    if not same and picture.size == other.size:
                        differing = sum(a != b for a, b in zip(picture.getdata(), other.getdata()))
                        detail = f"{differing} pixels differ"
                    else:
                        detail = f"{picture.size} against {other.size}"
                    report.check(same, f"{name} under {theme} as under {reference}", detail)
            for theme in themes:
                print(f"# checks on the pictures under {theme}", flush=True)
                check_pictures(report, pictures[theme], scale)
        except Exception as failure:
            print(f"not ok - {failure}", flush=True)
            if not isinstance(failure, Failure):
                traceback.print_exc()
            return 1
    print(f"1..{report.count}")
    return 1 if report.failed else 0


if __name__ == "__main__":
    sys.exit(main())
