"""A keyboard-only session with the Orca screen reader running, checked against what Orca says
it speaks (its debug log's speech lines): the focused control, the count after a search, each
list row moved to, and the other interface's texts after a switch.

usage: orca_check.py PROGRAM EDITION_DIR   (inside session.sh)"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import warnings

from atspi_support import (CheckFailed, EditionTexts, EventLog, Program, children,
                           descendants, expect, main, press, role, states, type_text, wait_for)
from gi.repository import Atspi

warnings.filterwarnings("ignore", category=DeprecationWarning)

program_path, edition_dir = sys.argv[1], sys.argv[2]
texts = EditionTexts(edition_dir)
scratch = tempfile.mkdtemp()
log_path = os.path.join(scratch, "orca-debug.out")
orca = None
program = None
heard_from = 0
events = None


def spoken():
    """Every utterance Orca has logged so far."""
    try:
        with open(log_path, encoding="utf-8", errors="replace") as log:
            lines = log.readlines()
    except FileNotFoundError:
        return []
    marker = "SPEECH OUTPUT: '"
    # An utterance is logged as 'text' followed by the voice it is spoken with.
    return [line.split(marker, 1)[1].rstrip().rsplit("'{'established", 1)[0].rstrip("'")
            for line in lines if marker in line]


def mark():
    """From here on, hear() listens only to what Orca speaks after this point."""
    global heard_from
    heard_from = len(spoken())


def hear(*expected, seconds=8):
    """Waits until Orca has spoken, since the last mark, an utterance containing one of the
    expected texts (or matching one of the expected patterns)."""

    def said():
        return any(text.search(utterance) if isinstance(text, re.Pattern) else text in utterance
                   for utterance in spoken()[heard_from:] for text in expected)

    try:
        wait_for(said, seconds, "Orca to speak %r" % (expected,))
    except CheckFailed:
        raise CheckFailed("Orca did not speak %s; it spoke %s"
                          % (" or ".join(map(repr, expected)), spoken()[heard_from:][-12:]))


def focus_after(*keys):
    """Presses the keys and answers the object that the last of them gave the focus to."""
    events.clear()
    mark()
    press(*keys, pause=0.8)
    gains = events.focus_gains()
    expect(gains, "%s moved the focus nowhere" % "+".join(keys))
    return gains[-1][0]


def clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                          text=True, timeout=10).stdout


def orca_on_the_bus():
    return any(application is not None and application.get_name() == "orca"
               for application in children(Atspi.get_desktop(0)))


def start():
    global orca, program, events
    # Orca runs once per user and would replace, or refuse to start beside, another one.
    others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                            capture_output=True, text=True).stdout.split()
    expect(not others, "another Orca runs for this user (pid %s); the check needs its own"
           % ", ".join(others))
    preferences = os.path.join(scratch, "preferences")
    os.makedirs(preferences)
    # Orca speaks through silent_speech.py beside this file (see there why).
    with open(os.path.join(preferences, "user-settings.conf"), "w", encoding="utf-8") as settings:
        json.dump({"general": {"speechServerFactory": "silent_speech"},
                   "profiles": {"default": {"profile": ["Default", "default"]}},
                   "pronunciations": {}, "keybindings": {}}, settings)
    environment = dict(os.environ, PYTHONPATH=os.path.dirname(os.path.abspath(__file__)))
    orca = subprocess.Popen(["orca", "--user-prefs", preferences, "--debug-file", log_path],
                            env=environment, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    wait_for(orca_on_the_bus, 60, "Orca on the bus")
    hear("Screen reader on", seconds=30)
    program = Program(program_path)
    events = EventLog(program, "object:state-changed:focused")
    program.focus_window()
    hear(strings(0)["title"])


def strings(interface):
    return texts.interfaces[interface]


def close_the_about_panel():
    # The about panel shows for a while at start, and its texts are read with it; Escape
    # closes it.
    try:
        hear(strings(0)["about_text"])
    finally:
        focused = focus_after("Escape")
    hear(focused.get_name())


def tab_through_every_control():
    window = [w for w in program.windows() if "showing" in states(w)][0]
    focusable = [a for a in descendants(window) if {"focusable", "showing", "sensitive"} <= states(a)
                 and role(a) not in ("table cell", "table column header")]
    for _ in focusable:
        focused = focus_after("Tab")
        if focused.get_name():
            hear(focused.get_name())


def tab_to(predicate, what):
    for _ in range(40):
        focused = focus_after("Tab")
        if predicate(focused):
            return focused
    raise CheckFailed("Tab never reaches " + what)


def search_and_hear_the_count():
    tab_to(lambda a: role(a) == "text" and "editable" in states(a), "the search box")
    type_text("tensione", pause=1.0)
    mark()
    press("Return", pause=1.5)
    hear(re.compile(r"\b\d+ " + re.escape(strings(0)["matches"])))


def move_through_the_rows():
    focus_after("shift+Tab")  # from the search box back to the list
    for _ in range(2):
        row = focus_after("Down")
        hear(row.get_name())


def copy_either_column():
    other = focus_after("Right")
    hear(other.get_name())
    press("ctrl+c")
    expect(clipboard() == other.get_name(),
           "Ctrl+C copied %r, not the current column's %r" % (clipboard(), other.get_name()))
    first = focus_after("Left")
    hear(first.get_name())
    press("ctrl+c")
    expect(clipboard() == first.get_name(),
           "Ctrl+C copied %r, not the current column's %r" % (clipboard(), first.get_name()))


def switch_the_interface():
    tab_to(lambda a: role(a) == "radio button" and a.get_name() == strings(0)["own_language"]
           and "checked" in states(a), "the interface choice")
    mark()
    press("Down", pause=1.0)
    # The choice is read again in the interface it has just switched to.
    hear(strings(1)["interface"])
    hear(strings(1)["own_language"])


def open_and_close_the_about_panel():
    mark()
    # The window's system menu opens with no item chosen, as the design's does; the first
    # Down reaches "About".
    press("alt+space", "Down", pause=1.0)
    hear(strings(1)["about"])
    press("Return", pause=1.0)
    hear(strings(1)["about_text"])
    mark()
    press("Escape", pause=1.0)
    hear(strings(1)["own_language"])  # back on the interface choice, where it was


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
            ("the about panel is read and closes with Escape", close_the_about_panel),
            ("each control is spoken as Tab reaches it", tab_through_every_control),
            ("the count is spoken after a search", search_and_hear_the_count),
            ("each row moved to is spoken", move_through_the_rows),
            ("either column is spoken and copied", copy_either_column),
            ("the other interface is spoken after a switch", switch_the_interface),
            ("the about panel opens from the system menu and closes", open_and_close_the_about_panel),
        ])
    finally:
        stop()
        print("Orca session: %.0f s" % (time.monotonic() - started))
