#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader needs beside the table: Tab reaches the table and
Continue and says which has the focus; a Press on a menu item that opens a
modal dialog answers at once; a status panel's new text and a card laid come
as the events a screen reader speaks.

Usage: screen_reader_extras.py TRACE   (vesk runs on the bus, at the draw's fan)
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from screen_reader_player import Tree, act, fail, until


def focused(tree):
    for o in (tree.table, tree.button):
        if o.getState().contains(pyatspi.STATE_FOCUSED):
            return o.name
    return None


def main():
    tree = Tree()
    events = []

    def heard(e):
        events.append((e.type, e.source.name if e.source else "", e.source.getRoleName() if e.source else ""))

    for kind in ("object:state-changed:showing", "object:property-change:accessible-name",
                 "object:state-changed:checked", "object:children-changed", "focus:"):
        pyatspi.Registry.registerEventListener(heard, kind)
    ctx = GLib.MainContext.default()

    def pump_until(what, test):
        end = time.monotonic() + 20
        while not test():
            ctx.iteration(False)
            if time.monotonic() > end:
                fail(f"waited in vain for {what}; heard {events[-20:]}")
            time.sleep(0.01)

    # The draw: a pick says the result in the status bar.
    fan = until("the fan", lambda: next((c for c in tree.table if c.getRoleName() == "push button"), None))
    act(fan, 4)
    pump_until("the result spoken", lambda: any(
        t.startswith("object:state-changed:showing") and r == "notification" and "leading first" in n
        for t, n, r in events))

    # Continue has the focus; Tab goes to the table and back.
    pump_until("Continue focused", lambda: focused(tree) == "Continue")
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    pump_until("the table focused", lambda: focused(tree) == "card table")
    pump_until("the table's focus told", lambda: any(t.startswith("focus") and n == "card table" for t, n, r in events))
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    pump_until("Continue focused again", lambda: focused(tree) == "Continue")
    act(tree.button)

    # A card laid: its state changes, and the table is told of it.
    def playable():
        return next((c for c in tree.table if c.getRoleName() == "check box" and c.queryAction().nActions), None)
    card = until("a card to play", playable)
    events.clear()
    act(card)
    pump_until("the card's state told", lambda: any(
        t.startswith("object:state-changed:checked") and n == card.name for t, n, r in events))
    act(card)
    pump_until("taken back", lambda: not card.getState().contains(pyatspi.STATE_CHECKED))

    # About from the menu: the Press answers while the dialog is open.
    about = pyatspi.findDescendant(tree.frame, lambda o: o.getRoleName() == "menu item" and o.name == "About")
    start = time.monotonic()
    act(about)
    took = time.monotonic() - start
    if took > 2:
        fail(f"the Press on About took {took:.1f} s to answer")
    def shown(title):
        return next((w for w in tree.app if w is not None and w.name == title
                     and w.getState().contains(pyatspi.STATE_SHOWING)), None)
    dialog = until("the About dialog", lambda: shown("About Vesk"))
    picture = pyatspi.findDescendant(dialog, lambda o: o.getRoleName() in ("label", "image") and "picture" in o.name)
    if picture is None:
        fail("the About picture has no name")
    ok = pyatspi.findDescendant(dialog, lambda o: o.getRoleName() == "push button" and o.name == "OK")
    act(ok)
    until("the dialog closed", lambda: not shown("About Vesk"))

    # The help window is a window.
    contents = pyatspi.findDescendant(tree.frame, lambda o: o.getRoleName() == "menu item" and o.name == "Contents")
    act(contents)
    help_window = until("the help window", lambda: shown("Vesk Help"))
    if help_window.getRoleName() not in ("window", "frame"):
        fail(f"the help window is a {help_window.getRoleName()}")
    print(f"Press on About answered in {took:.2f} s; focus, events, dialog and help all held")


if __name__ == "__main__":
    main()
