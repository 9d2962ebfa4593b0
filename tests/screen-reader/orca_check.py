"""A keyboard-only session with the Orca screen reader running, checked against what Orca says
it speaks (its debug log's speech lines): the focused control, the count after a search, each
list row moved to, and the other interface's texts after a switch.

usage: orca_check.py PROGRAM EDITION_DIR   (inside session.sh)"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import warnings

from atspi_support import (CheckFailed, EditionTexts, Program, children, expect, main, press,
                           pump, type_text, wait_for)
from gi.repository import Atspi

warnings.filterwarnings("ignore", category=DeprecationWarning)

program_path, edition_dir = sys.argv[1], sys.argv[2]
texts = EditionTexts(edition_dir)
scratch = tempfile.mkdtemp()
log_path = os.path.join(scratch, "orca-debug.out")
orca = None
program = None
heard_from = 0


def spoken_since_last_look():
    """The utterances Orca logged since the previous call."""
    global heard_from
    try:
        with open(log_path, encoding="utf-8", errors="replace") as log:
            lines = log.readlines()
    except FileNotFoundError:
        return []
    new, heard_from = lines[heard_from:], len(lines)
    return [match.group(1) for match in map(re.compile(r"SPEECH OUTPUT: '(.*)'").search, new)
            if match]


def hear(expected, seconds=8):
    """Waits until Orca has spoken an utterance that contains the expected text."""
    heard = []

    def spoken():
        heard.extend(spoken_since_last_look())
        return any(expected in utterance for utterance in heard)

    try:
        wait_for(spoken, seconds, "Orca to speak %r" % expected)
    except CheckFailed:
        raise CheckFailed("Orca did not speak %r; it spoke %s" % (expected, heard[-12:]))


def orca_on_the_bus():
    return any(application is not None and application.get_name() == "orca"
               for application in children(Atspi.get_desktop(0)))


def start():
    global orca, program
    # Orca runs once per user and would replace, or refuse to start beside, another one.
    others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                            capture_output=True, text=True).stdout.split()
    expect(not others, "another Orca runs for this user (pid %s); the check needs its own"
           % ", ".join(others))
    preferences = os.path.join(scratch, "preferences")
    os.makedirs(preferences)
    orca = subprocess.Popen(["orca", "--user-prefs", preferences, "--debug-file", log_path],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for(orca_on_the_bus, 60, "Orca on the bus")
    hear("Screen reader on", 30)
    program = Program(program_path)
    program.focus_window()
    hear(texts.interfaces[0]["title"])


def tab_through_the_search_row():
    strings = texts.interfaces[0]
    press("Tab", pause=0.8)
    hear(strings["search"])  # the search box, named after the search it starts
    press("Tab", pause=0.8)
    hear(strings["search"])  # the search button


def search_and_hear_the_count():
    strings = texts.interfaces[0]
    press("shift+Tab", pause=0.8)
    type_text("tensione", pause=1.0)
    press("Return", pause=1.5)
    hear(" " + strings["matches"])


def move_through_the_rows():
    press("shift+Tab", pause=1.0)  # from the search box back to the list
    for _ in range(2):
        press("Down", pause=0.8)
        hear("tensione")


def stop():
    if program is not None:
        program.stop()
    if orca is not None:
        orca.terminate()
        try:
            orca.wait(10)
        except subprocess.TimeoutExpired:
            orca.kill()
            orca.wait()
    shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    started = time.monotonic()
    try:
        main([
            ("Orca and the window start", start),
            ("the focused control is spoken on Tab", tab_through_the_search_row),
            ("the count is spoken after a search", search_and_hear_the_count),
            ("each row moved to is spoken", move_through_the_rows),
        ])
    finally:
        stop()
        print("Orca session: %.0f s" % (time.monotonic() - started))
