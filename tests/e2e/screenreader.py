# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca, the screen reader of Linux desktops, on a private VirtualDesktop,
and what it says, read back from its debug output as it is written.

What it takes to run Orca headless (Debian 12, Orca 43.1), as measured:

- Packages: orca, speech-dispatcher with its audio plugins,
  speech-dispatcher-espeak-ng, espeak-ng, libao4 (its "null" driver), and
  a window manager (openbox): only a window manager activates the help
  window when it appears, and Orca presents only the active window.
- Speech: Orca blocks in its first utterance when speech-dispatcher has no
  sound device to play into; speech-dispatcher's "libao" output with
  libao's "null" driver plays into nothing at once, so Orca speaks all the
  way (and logs every utterance) as on a real desktop. Both read their
  settings from a private HOME; speech-dispatcher runs in the foreground
  ("--run-single", its modules in its process group) on its socket in the private
  XDG_RUNTIME_DIR, so that Orca finds it there and never spawns its own.
- Orca: "orca --debug-file PATH" with its own HOME (it writes its default
  settings there on the first start: desktop keyboard layout, key echo on)
  and LANG of the learner, ru_RU.UTF-8, so that it speaks Russian; alone in
  namespaces of its own (see _ALONE), as Orca allows one Orca per user on
  the machine. Its debug output is where it writes what it says
  ("SPEECH OUTPUT: '...'") and shows ("BRAILLE: Line 0: '...'"). Python
  buffers a file in blocks of 8 KiB, and Orca never flushes it, so a file
  shows Orca's words only long after it said them; a terminal is written
  line by line. The debug file is therefore a pseudo-terminal that this
  module drains as Orca writes.
- The session bus, the accessibility bus and its registry of
  VirtualDesktop; Orca starts in about 1 s here (up to 60 s allowed) and
  then answers each key in 0.1 to 0.5 s.
- Orca does not always end on SIGTERM: it is ended by its PID, with SIGKILL
  after a grace period; its namespace ends with it.
"""

import os
import re
import shutil
import signal
import subprocess
import threading
import time
import tty

from virtualdesktop import Failure

ORCA_START_TIMEOUT = 60.0  # seconds; Orca needs about 1 s on an idle machine
UTTERANCE_TIMEOUT = 20.0  # seconds from a key to what Orca says about it
ORCA_STARTED = "Чтение с экрана включено."  # "Screen reader on."

_SPEECH_DISPATCHER_CONFIG = """\
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
"""
_LIBAO_CONFIG = "default_driver=null\n"

# An utterance in Orca's debug output: the time of day, the text in quotes
# (over several lines when it has line breaks, each further line indented
# as far as the text of the first), then the voice.
_ENTRY_START = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - ")
_ENTRY_INDENT = " " * len("00:00:00.000000 - ")
_SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?(?:\[\{|\{)'.*[\]}]$", re.DOTALL)


class Utterance:
    def __init__(self, text, when):
        self.text = text
        self.when = when  # time.monotonic() when Orca wrote it

    def __repr__(self):
        return repr(self.text)


class OrcaOutput:
    """Orca's debug output, read from a pseudo-terminal as Orca writes it;
    keeps what Orca said, in order."""

    def __init__(self, transcript_path):
        self._master, self._slave = os.openpty()
        tty.setraw(self._slave)  # no "\r" added to line ends
        self.path = os.ttyname(self._slave)
        self._transcript = open(transcript_path, "w", encoding="utf-8")
        self._said = threading.Condition()
        self._utterances = []
        self._speech = None  # the lines of an utterance not yet complete
        self._reader = threading.Thread(target=self._drain, daemon=True)
        self._reader.start()

    def _drain(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._master, 65536)
            except OSError:  # EIO: the terminal was closed
                return
            if not chunk:
                return
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for line in lines:
                self._take(line.decode(errors="replace"))

    def _take(self, line):
        self._transcript.write(line + "\n")
        if _ENTRY_START.match(line):
            self._speech = line if "SPEECH OUTPUT: '" in line else None
        elif self._speech is not None:
            self._speech += "\n" + line.removeprefix(_ENTRY_INDENT)
        if self._speech is None:
            return
        speech = _SPEECH.search(self._speech)
        if speech:
            self._speech = None
            with self._said:
                self._utterances.append(Utterance(speech.group(1), time.monotonic()))
                self._said.notify_all()

    def mark(self):
        """A place in what Orca said, to wait for what comes after it."""
        with self._said:
            return len(self._utterances)

    def said_since(self, mark):
        """The texts Orca has said since mark, in order."""
        with self._said:
            return [u.text for u in self._utterances[mark:]]

    def wait_for(self, expected, mark, timeout=UTTERANCE_TIMEOUT):
        """Waits until Orca has said each of the expected texts, in this
        order, since mark (other words may come between them); returns
        those utterances, or raises Failure with what Orca did say."""
        deadline = time.monotonic() + timeout
        with self._said:
            while True:
                found = self._match(expected, self._utterances[mark:])
                if found:
                    return found
                left = deadline - time.monotonic()
                if left <= 0:
                    said = [u.text for u in self._utterances[mark:]]
                    raise Failure(f"Orca did not say {expected!r} within {timeout:g} s; "
                                  f"it said {said!r}")
                self._said.wait(left)  # woken by each utterance

    @staticmethod
    def _match(expected, utterances):
        found, rest = [], iter(utterances)
        for text in expected:
            hit = next((u for u in rest if u.text == text), None)
            if hit is None:
                return None
            found.append(hit)
        return found

    def close(self):
        for fd in (self._slave, self._master):
            try:
                os.close(fd)
            except OSError:
                pass
        self._reader.join(timeout=5)
        self._transcript.close()


# Orca allows one Orca per user on the whole machine: it refuses to start
# beside another, and "--replace" kills every other one of the user's (it
# looks for them with pgrep). So that parallel test runs, and a user's own
# Orca, neither stop this one nor are killed by it, it runs in a process-id
# namespace of its own (with a user namespace, which needs no privileges,
# mapping the user to itself so that D-Bus still knows the user); it is the
# namespace's first process, and everything in it ends with it.
_ALONE = ["unshare", "--user", "--map-current-user", "--pid", "--fork", "--mount-proc",
          "--kill-child"]


class OrcaDidNotStart(Failure):
    """Orca or its speech server could not start on this machine."""


def orca_available():
    """None when Orca and speech-dispatcher are installed, else why not."""
    for program in ("orca", "speech-dispatcher", "unshare"):
        if shutil.which(program) is None:
            return f"{program} is not installed"
    return None


class ScreenReader:
    """speech-dispatcher and Orca on a VirtualDesktop; a context manager
    that ends Orca by its PID (SIGKILL after a grace period)."""

    def __init__(self, desktop, out_dir, language="ru_RU.UTF-8"):
        self.desktop = desktop
        self._out_dir = out_dir
        self._home = os.path.join(out_dir, "orca-home")
        self._language = language
        self.output = None
        self._orca = None

    def __enter__(self):
        shutil.rmtree(self._home, ignore_errors=True)  # the first start, every time
        os.makedirs(os.path.join(self._home, ".config", "speech-dispatcher"))
        with open(os.path.join(self._home, ".config", "speech-dispatcher",
                               "speechd.conf"), "w") as out:
            out.write(_SPEECH_DISPATCHER_CONFIG)
        with open(os.path.join(self._home, ".libao"), "w") as out:
            out.write(_LIBAO_CONFIG)
        env = dict(self.desktop.env, HOME=self._home, LANG=self._language)
        env.pop("XDG_CONFIG_HOME", None)

        self.desktop.start("speech-dispatcher",
                            ["speech-dispatcher", "--run-single", "--timeout", "0",
                             "--log-level", "2"], env=env)
        socket = os.path.join(env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        deadline = time.monotonic() + ORCA_START_TIMEOUT
        while not os.path.exists(socket):
            if time.monotonic() > deadline:
                raise OrcaDidNotStart("speech-dispatcher did not open its socket")
            time.sleep(0.05)

        self.output = OrcaOutput(os.path.join(self._out_dir, "orca-debug.txt"))
        mark = self.output.mark()
        self.started_at = time.monotonic()
        self._orca = self.desktop.start("orca", [*_ALONE, "orca", "--debug-file", self.output.path],
                                        env=env)
        try:
            self.startup = self._wait_for_start(mark)
        except OrcaDidNotStart:
            self.__exit__(None, None, None)
            raise
        return self

    def _wait_for_start(self, mark):
        """Orca's first words, or OrcaDidNotStart as soon as it has ended
        (unshare refused, say) or when the time is up."""
        deadline = time.monotonic() + ORCA_START_TIMEOUT
        while True:
            try:
                return self.output.wait_for([ORCA_STARTED], mark, timeout=1.0)[0]
            except Failure:
                pass
            if self._orca.poll() is not None:
                output = self.desktop.log_text("orca").strip()[-500:]
                raise OrcaDidNotStart(f"it ended with status {self._orca.returncode}: {output}")
            if time.monotonic() > deadline:
                raise OrcaDidNotStart(f"it said nothing within {ORCA_START_TIMEOUT:g} s")

    def check_running(self):
        """Raises Failure if Orca has ended (another Orca with --replace on
        the machine kills it, for one)."""
        if self._orca.poll() is not None:
            raise Failure(f"Orca ended, status {self._orca.returncode}")

    def _orca_pid(self):
        """Orca's own PID, as this process sees it: the one child of unshare."""
        unshare = self._orca.pid
        try:
            with open(f"/proc/{unshare}/task/{unshare}/children") as children:
                pids = [int(pid) for pid in children.read().split()]
        except OSError:
            return None
        return pids[0] if pids else None

    def __exit__(self, *exc):
        if self._orca is not None:
            # Orca by its PID, SIGKILL after a grace period; unshare ends
            # with it, and is killed itself if it is still there after all.
            pid = self._orca_pid()
            for sig in (signal.SIGTERM, signal.SIGKILL):
                try:
                    os.kill(pid or self._orca.pid, sig)
                except ProcessLookupError:
                    pass
                try:
                    self._orca.wait(timeout=5)
                    break
                except subprocess.TimeoutExpired:
                    continue
            if self._orca.poll() is None:
                self._orca.kill()
                self._orca.wait()
            self._orca = None
        if self.output is not None:
            self.output.close()
            self.output = None
        return False
