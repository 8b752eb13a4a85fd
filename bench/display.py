# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private virtual X display and what the bench does on it from outside
the measured process: noticing its window, reading pixels, sending real
X input events through XTEST."""

import os
import select
import subprocess
import sys
import time

from Xlib import X, XK, display, error
from Xlib.ext import xtest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "common"))
from virtualdisplay import start_xvfb  # noqa: E402


class VirtualDisplay:
    """An Xvfb on a free display number, ended by stop()."""

    def __init__(self):
        self._process, self.name = start_xvfb(1280, 1024, timeout=30)
        self.x = display.Display(self.name)
        self.root = self.x.screen().root
        # Top-level windows that get mapped are reported to us.
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.x.sync()

    def stop(self):
        if getattr(self, "x", None) is not None:
            try:
                self.x.close()
            except Exception:
                pass
            self.x = None
        if self._process.poll() is None:
            self._process.terminate()
            try:
                self._process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait()

    def discard_events(self):
        while self.x.pending_events():
            self.x.next_event()

    def wait_for_mapped_window(self, deadline, alive=lambda: True):
        """The next top-level window mapped on this display, or None at the
        deadline or once `alive()` turns false."""
        while time.monotonic() < deadline and alive():
            while self.x.pending_events():
                event = self.x.next_event()
                if event.type == X.MapNotify and not event.override:
                    return event.window
            select.select([self.x.fileno()], [], [], max(0.0, min(0.05, deadline - time.monotonic())))
        return None

    def image(self, window, x, y, width, height):
        """The pixels of a rectangle of the window as shown, as bytes."""
        return window.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data

    def size(self, window):
        geometry = window.get_geometry()
        return geometry.width, geometry.height

    def wait_for_colour(self, window, colour, share, deadline, alive=lambda: True,
                        interval=0.001):
        """Polls the window's client area until at least `share` of it shows
        the colour (r, g, b); returns the time it was first seen, or None."""
        width, height = self.size(window)
        pattern = bytes((colour[2], colour[1], colour[0]))  # BGRX in memory
        needed = share * width * height
        while time.monotonic() < deadline and alive():
            try:
                data = self.image(window, 0, 0, width, height)
            except error.XError:
                data = b""
            seen = time.monotonic()
            if data.count(pattern) >= needed:
                return seen
            time.sleep(interval)
        return None

    def focus(self, window):
        """Gives the window the keyboard focus, as a window manager would."""
        self.x.set_input_focus(window, X.RevertToParent, X.CurrentTime)
        self.x.sync()

    def unfocus(self):
        """No window has the focus; the pointer rests outside every window."""
        self.move_pointer(0, 0)
        self.x.set_input_focus(X.NONE, X.RevertToNone, X.CurrentTime)
        self.x.sync()

    def move_pointer(self, x, y):
        xtest.fake_input(self.x, X.MotionNotify, x=x, y=y)
        self.x.sync()

    def move_pointer_into(self, window, x, y):
        """Moves the pointer to a point of the window's client area."""
        origin = window.translate_coords(self.root, 0, 0)
        self.move_pointer(x - origin.x, y - origin.y)

    def button(self, pressed):
        """Presses or releases the first pointer button where the pointer is."""
        xtest.fake_input(self.x, X.ButtonPress if pressed else X.ButtonRelease, 1)
        self.x.sync()

    def click(self, window, x, y):
        self.move_pointer_into(window, x, y)
        xtest.fake_input(self.x, X.ButtonPress, 1)
        xtest.fake_input(self.x, X.ButtonRelease, 1)
        self.x.sync()

    def keycode(self, key):
        return self.x.keysym_to_keycode(XK.string_to_keysym(key))

    def press(self, keycode):
        xtest.fake_input(self.x, X.KeyPress, keycode)
        self.x.flush()

    def release(self, keycode):
        xtest.fake_input(self.x, X.KeyRelease, keycode)
        self.x.sync()
