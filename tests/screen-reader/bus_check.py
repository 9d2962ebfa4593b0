"""Reads the window through the AT-SPI bus, as a screen reader does, in both interfaces: the
structure a reader walks, the list as a table with its headers, the count after a search, and
the focus moving with Tab.

usage: bus_check.py PROGRAM EDITION_DIR   (inside session.sh)"""

import re
import sys
import warnings

from atspi_support import (CheckFailed, EditionTexts, EventLog, Program, children, describe,
                           descendants, expect, extents, main, press, pump, role, states,
                           text_of, type_text, wait_for)

warnings.filterwarnings("ignore", category=DeprecationWarning)

program_path, edition_dir = sys.argv[1], sys.argv[2]
texts = EditionTexts(edition_dir)
program = None
events = None
interface = 0


def current():
    return texts.interfaces[interface]


def top_level():
    shown = [window for window in program.windows() if "showing" in states(window)]
    expect(len(shown) == 1, "one showing top-level window expected, found %s"
           % [describe(window) for window in program.windows()])
    return shown[0]


def window_objects():
    return descendants(top_level())


def find(predicate, what):
    found = [accessible for accessible in window_objects() if predicate(accessible)]
    expect(found, "no %s in the window" % what)
    return found[0]


def the_list():
    return find(lambda a: role(a) in ("table", "tree table", "tree"), "table")


def count_label():
    label = current()
    pattern = re.compile(r"^(\d+ (%s|%s)|%s .*)$" % (re.escape(label["matches"]),
                                                    re.escape(label["match"]),
                                                    re.escape(label["no_matches"])))
    return find(lambda a: role(a) in ("label", "notification", "status bar")
                and pattern.match(text_of(a) or ""),
                "count label")


def search_box():
    return find(lambda a: role(a) == "text" and "editable" in states(a), "search box")


def start():
    global program, events
    program = Program(program_path)
    events = EventLog(program, "object:state-changed:focused",
                      "object:property-change:accessible-name", "object:text-changed:insert",
                      "object:state-changed:showing")
    program.focus_window()


def check_structure():
    window = top_level()
    expect(role(window) == "frame", "the window is exposed as a %s, not a frame" % role(window))
    expect(window.get_name() == current()["title"],
           "the frame is named %r, not the title %r" % (window.get_name(), current()["title"]))
    wait_for(lambda: "active" in states(top_level()), 10, "the frame to be active")
    inner_frames = [describe(a) for a in window_objects() if role(a) == "frame"]
    expect(not inner_frames, "panels exposed as top-level frames: %s" % inner_frames)
    unnamed = [describe(a) for a in window_objects()
               if role(a) in ("panel", "grouping") and "showing" in states(a) and not a.get_name()]
    expect(not unnamed, "unnamed panels: %s" % unnamed)


def check_table_headers():
    table = the_list().get_table_iface()
    expect(table is not None, "the list has no table interface")
    expect(table.get_n_rows() > 0, "the list is empty")
    headers = [table.get_column_header(column) for column in range(table.get_n_columns())]
    names = [header.get_name() if header is not None else None for header in headers]
    expected = current()["languages"][: len(names)]
    expect(names == expected, "column headers %s, expected %s" % (names, expected))


def tab_to(target):
    """Moves the focus with Tab, as a keyboard user does, until the target has it."""
    for _ in range(len(window_objects())):
        if "focused" in states(target):
            return
        press("Tab", pause=0.2)
    raise CheckFailed("Tab never reaches %s" % describe(target))


def search_for(text):
    """Types a search and presses Enter; the focus must stay in the box all the while."""
    box = search_box()
    tab_to(box)
    events.clear()
    press("ctrl+a", "BackSpace")
    type_text(text)
    press("Return", pause=1.0)
    strays = [label for source, label in events.focus_gains() if source != box]
    expect(not strays, "typing a search sent focus events to %s" % strays)


def check_count_after_search():
    search_for("tensione")
    pump(0.5)
    label = count_label()
    rows = the_list().get_table_iface().get_n_rows()
    expected_word = current()["match"] if rows == 1 else current()["matches"]
    expect(text_of(label) == "%d %s" % (rows, expected_word),
           "count reads %r with %d rows listed" % (text_of(label), rows))
    # A reader hears a notification when it is shown, a label when its name or text changes.
    announcements = {"notification": "object:state-changed:showing",
                     "label": "object:property-change:accessible-name"}
    announced = [kind for kind, detail, source, _ in events.events if source == label
                 and kind in (announcements.get(role(label)), "object:text-changed:insert")
                 and (detail != 0 or kind != "object:state-changed:showing")]
    expect(announced, "no event told that the count changed; events: %s"
           % sorted({(kind, text) for kind, _, _, text in events.events}))
    search_for("xyzqw")
    spoken = text_of(count_label())
    expect(spoken.startswith(current()["no_matches"]) and "xyzqw" in spoken,
           "no-match count reads %r" % spoken)


def in_reading_order(first, second):
    x1, y1, _, h1 = extents(first)
    x2, y2, _, _ = extents(second)
    if abs(y1 - y2) < h1 / 2:
        return x1 < x2
    return y1 < y2


def check_tab_follows_the_screen():
    focusable = [a for a in window_objects() if {"focusable", "showing", "sensitive"} <= states(a)
                 and role(a) not in ("table cell", "table column header")]
    tab_to(search_box())
    visited = []
    for _ in range(len(focusable)):
        events.clear()
        press("Tab")
        gains = events.focus_gains()
        expect(len(gains) == 1, "one Tab gave focus to %s" % [label for _, label in gains])
        source = gains[0][0]
        expect("focused" in states(source), "%s got a focus event without the focus"
               % describe(source))
        visited.append(source)
    labels = [describe(a) for a in visited]
    expect(len(set(labels)) == len(labels) or len(visited) == len(focusable),
           "Tab visited %s" % labels)
    for previous, following in zip(visited, visited[1:]):
        if previous.get_parent() == following.get_parent() and role(previous) == role(following):
            expect(in_reading_order(previous, following),
                   "Tab goes from %s to %s against the screen's order"
                   % (describe(previous), describe(following)))


def switch_interface():
    global interface
    panel = find(lambda a: role(a) in ("panel", "grouping")
                 and a.get_name() == current()["interface"], "interface choice")
    choices = [a for a in children(panel) if role(a) == "radio button"]
    expect(len(choices) == 2, "interface choice has %d radio buttons" % len(choices))
    # Tab enters a group of radio buttons at the checked one; an arrow key chooses the other.
    tab_to(choices[interface])
    press("Down" if interface == 0 else "Up")
    interface = 1 - interface
    wait_for(lambda: top_level().get_name() == current()["title"], 10,
             "the title of the other interface")


if __name__ == "__main__":
    checks = [("the window appears on the bus", start)]
    for language in ("first", "second"):
        checks += [
            ("%s interface: one named active frame, named panels" % language, check_structure),
            ("%s interface: the list's headers name the languages" % language,
             check_table_headers),
            ("%s interface: the count is read after a search" % language,
             check_count_after_search),
            ("%s interface: Tab follows the screen" % language, check_tab_follows_the_screen),
        ]
        if language == "first":
            checks.append(("the interface switches through its radio button", switch_interface))
    try:
        main(checks)
    finally:
        if program is not None:
            program.stop()
