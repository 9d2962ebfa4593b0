"""What the screen-reader checks share: the program started on the session's display, its
accessible tree read through AT-SPI, keys typed as a user types them, and the edition's texts
that the checks expect to hear."""

import json
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


class CheckFailed(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise CheckFailed(message)


class EditionTexts:
    """The texts of the two interfaces that a user hears, from the edition folder."""

    def __init__(self, edition_dir):
        with open(os.path.join(edition_dir, "edition.json"), encoding="utf-8") as source:
            edition = json.load(source)
        constants = edition["constants"]
        self.interfaces = []
        for key, lang1, lang2, suffix in (
            ("interfaceA", None, constants.get("Lang2NameIntA"), "IntA"),
            ("interfaceB", constants.get("Lang1NameIntB"), None, "IntB"),
        ):
            strings = edition[key]
            own = strings["OwnLanguageName"]
            self.interfaces.append(
                {
                    "title": constants["AppTitle" + suffix],
                    "about_text": constants["AboutDesc" + suffix],
                    "own_language": own,
                    "other_language": lang1 or lang2,
                    "languages": [lang1 or own, lang2 or own],
                    "matches": strings["MatchesText"],
                    "match": strings["MatchText"],
                    "no_matches": strings["NoMatchesText"],
                    "interface": strings["InterfaceText"],
                    "search": strings["SearchButtonText"],
                    "about": strings["AboutText"],
                }
            )
        self.language_count = int(constants.get("LanguageCount", 2))


def pump(seconds):
    """Lets AT-SPI deliver what arrived for the given time."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_for(predicate, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        pump(0.1)
    raise CheckFailed("timed out waiting for " + what)


def role(accessible):
    return accessible.get_role_name()


def states(accessible):
    state_set = accessible.get_state_set()
    return {Atspi.StateType(value).value_nick for value in range(Atspi.StateType.LAST_DEFINED)
            if state_set.contains(Atspi.StateType(value))}


def children(accessible):
    return [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]


def descendants(accessible):
    """Every object below the given one, breadth first; tables' cells are left out."""
    found = []
    queue = [accessible]
    while queue:
        current = queue.pop(0)
        for child in children(current):
            if child is None:
                continue
            found.append(child)
            if role(child) not in ("table", "tree table", "tree"):
                queue.append(child)
    return found


def text_of(accessible):
    """What a reader reads of an object: its text where it has one, else its name."""
    text = accessible.get_text_iface()
    if text is not None:
        return text.get_text(0, text.get_character_count())
    return accessible.get_name()


def describe(accessible):
    return "%s %r" % (role(accessible), accessible.get_name())


def extents(accessible):
    rect = accessible.get_component_iface().get_extents(Atspi.CoordType.SCREEN)
    return rect.x, rect.y, rect.width, rect.height


class Program:
    """The program under test, started on the session's display and found on the bus."""

    def __init__(self, path):
        self.process = subprocess.Popen([path], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.application = wait_for(self._find_application, 30, "the program on the bus")
        self.window_id = wait_for(self._find_window_id, 30, "the program's X window")

    def _find_application(self):
        if self.process.poll() is not None:
            raise CheckFailed("the program ended early: " + self.process.stderr.read().decode())
        desktop = Atspi.get_desktop(0)
        for application in children(desktop):
            if application is not None and application.get_process_id() == self.process.pid:
                if application.get_child_count() > 0:
                    return application
        return None

    def _find_window_id(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(self.process.pid)], capture_output=True, text=True)
        ids = found.stdout.split()
        return ids[0] if ids else None

    def windows(self):
        return [child for child in children(self.application) if child is not None]

    def focus_window(self):
        """Gives the window the keyboard focus as a window manager would on a click."""
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window_id], check=True)
        pump(0.5)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()


def press(*keys, pause=0.4):
    """Keys as xdotool names them, typed into whatever has the focus."""
    for key in keys:
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
        pump(pause)


def type_text(text, pause=0.6):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)
    pump(pause)


class EventLog:
    """Collects AT-SPI events of the given kinds from the program under test."""

    def __init__(self, program, *kinds):
        self.pid = program.process.pid
        self.events = []
        self.listener = Atspi.EventListener.new(self._record)
        for kind in kinds:
            self.listener.register(kind)

    def _record(self, event):
        try:
            source = event.source
            if source is None or source.get_process_id() != self.pid:
                return
            self.events.append((event.type, event.detail1, source, describe(source)))
        except GLib.Error:
            pass

    def clear(self):
        self.events = []

    def focus_gains(self):
        return [(source, label) for kind, detail, source, label in self.events
                if kind == "object:state-changed:focused" and detail == 1]


def main(checks):
    """Runs each check in order, printing a line a check; exits 1 on the first failure."""
    Atspi.init()
    passes = failures = 0
    for index, (name, check) in enumerate(checks):
        started = time.monotonic()
        try:
            check()
            passes += 1
            print("PASS %s (%.1f s)" % (name, time.monotonic() - started), flush=True)
        except Exception as failure:  # an unexpected error fails the check like a broken one
            failures += 1
            print("FAIL %s: %s" % (name, failure), flush=True)
            if index == 0:
                break
    print("screen-reader checks: %d of %d passed" % (passes, len(checks)))
    sys.exit(1 if failures else 0)
