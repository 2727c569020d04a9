#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays one whole match of the running vesk through the accessibility bus
alone, as a screen-reader user would: it reads nothing but the accessible
tree and acts only through its actions. At every point the trace reaches, the
tree must say what the trace says the table holds then.

Usage: screen_reader_player.py SEED TRACE   (SEED picks the player's choices)
Exit 0 when the match was played to its verdict and every reading held.
"""
import json
import random
import sys
import time

import pyatspi
from gi.repository import GLib

RANKS = {"6": "six", "7": "seven", "8": "eight", "9": "nine", "J": "jack",
         "Q": "queen", "K": "king", "10": "ten", "A": "ace"}
SUITS = {"S": "spades", "H": "hearts", "C": "clubs", "D": "diamonds"}
LIMIT = 20.0  # seconds any one wait may take


def fail(msg):
    print("FAIL:", msg, file=sys.stderr)
    sys.exit(1)


def name_of(card):
    return f"{RANKS[card[:-1]]} of {SUITS[card[-1]]}"


def until(what, test):
    """Polls test() until it gives something true; fails after LIMIT."""
    end = time.monotonic() + LIMIT
    while True:
        got = test()
        if got:
            return got
        if time.monotonic() > end:
            fail(f"waited in vain for {what}")
        time.sleep(0.02)


def actions(acc):
    try:
        a = acc.queryAction()
    except NotImplementedError:
        return []
    return [a.getName(i) for i in range(a.nActions)]


def act(acc, index=0):
    if not acc.queryAction().doAction(index):
        fail(f"the action of {acc.name!r} was refused")


def states(acc):
    return acc.getState()


class Tree:
    """The program's accessible objects that a player reads."""

    def __init__(self):
        def app():
            for a in pyatspi.Registry.getDesktop(0):
                if a is not None and a.name == "Vesk":
                    return a
        self.app = until("the program on the bus", app)
        self.frame = until("its window", lambda: next(
            (w for w in self.app if w is not None and w.getRoleName() == "frame"), None))
        find = lambda pred: pyatspi.findDescendant(self.frame, pred)
        self.table = until("the table", lambda: find(lambda o: o.name == "card table"))
        self.button = until("Continue", lambda: find(
            lambda o: o.getRoleName() == "push button" and o.name == "Continue"))
        self.panels = until("the status panels", lambda: [
            o for o in find(lambda o: o.getRoleName() == "status bar") if o is not None])
        labels = pyatspi.findAllDescendants(self.frame, lambda o: o.description in ("my points", "your points"))
        self.counters = {o.description: o for o in labels}

    def read(self):
        """Everything a player hears, as plain values: read again when the
        table changed under the reading."""
        for _ in range(50):
            try:
                return self.read_once()
            except GLib.GError:
                time.sleep(0.02)
        return self.read_once()

    def read_once(self):
        items = []
        for c in self.table:
            if c is None:
                continue
            s = states(c)
            items.append({"name": c.name, "role": c.getRoleName(), "acc": c,
                          "laid": s.contains(pyatspi.STATE_CHECKED), "actions": actions(c)})
        return {
            "items": items,
            "status": [p.name for p in self.panels],
            "continue": states(self.button).contains(pyatspi.STATE_SHOWING),
            "my_pts": self.counters["my points"].name,
            "his_pts": self.counters["your points"].name,
        }

    def signature(self):
        r = self.read()
        return (tuple((i["name"], i["laid"], tuple(i["actions"])) for i in r["items"]),
                tuple(r["status"]), r["continue"], r["my_pts"], r["his_pts"])


def names(view, prefix=""):
    return sorted(i["name"][len(prefix):] for i in view["items"] if i["name"].startswith(prefix))


def his(view, laid):
    return sorted(i["name"] for i in view["items"] if i["role"] == "check box" and i["laid"] == laid)


def expect(what, got, want):
    if got != want:
        fail(f"{what}: the tree says {got!r}, the trace {want!r}")


def cards(row):
    return sorted(name_of(c) for c in row if c != "E")


def check_line(line, view):
    """The table of phases: what the tree must say when the trace has just
    written this line."""
    ev = line["ev"]
    status = view["status"]
    if ev == "deal":
        trump = line["pack"][35]
        expect("the trump", names(view, "trump: "), [name_of(trump)])
        if line["draw"]:
            expect("the fan", [i["name"] for i in view["items"] if i["role"] == "push button"],
                   ["pack spread face down: 30 cards"])
        else:
            expect("the hand", his(view, False) + his(view, True), cards(line["his_hand"]))
        return
    if ev == "draw":
        expect("my drawn card", names(view, "My card: "), [name_of(line["my_card"])])
        expect("your drawn card", names(view, "Your one: "), [name_of(line["his_card"])])
    elif ev == "move":
        if line["kind"] == "combination":
            combo = line["combination"]
            expect("my cards laid", names(view, "my card: "), cards(combo["my_cards"]))
            expect("your cards laid", his(view, True), cards(combo["his_cards"]))
            holder = "my" if combo["holder"] == "me" else "your"
            expect("the combination", names(view, f"{holder} combination: "), [combo["name"]])
        else:
            expect("my cards on the table", names(view, "my card: "), cards(line["my_table"]))
            expect("your cards on the table", his(view, True), cards(line["his_table"]))
            expect("your hand", his(view, False), cards(line["his_hand_chosen"]))
        left = 36 - line["pack_pos_after"]
        expect("the pack", names(view, "pack: "), [f"{left} cards"] if left > 0 else [])
        expect("my counter", view["my_pts"], line["my_pts"])
        expect("your counter", view["his_pts"], line["his_pts"])
    elif ev == "deal_end":
        expect("my windows", names(view, "my windows: "), [str(line["my_windows"])])
        expect("your windows", names(view, "your windows: "), [str(line["his_windows"])])
    elif ev == "match_end":
        expect("the table after the verdict", view["items"], [])
    else:
        fail(f"unexpected trace line {ev}")
    expect("the status panels", status, [line["status0"].strip(), line["status1"].strip()])


def trace_lines(path):
    try:
        with open(path) as f:
            return [json.loads(l) for l in f if l.endswith("\n")]
    except FileNotFoundError:
        return []


def choose(view, rng):
    """The cards to press: an answer as many as were led, a lead one card, or
    two of one suit now and then."""
    hand = [i for i in view["items"] if i["role"] == "check box" and not i["laid"] and i["actions"]]
    led = [i for i in view["items"] if i["name"].startswith("my card: ")]
    if led:
        return rng.sample(hand, len(led))
    by_suit = {}
    for i in hand:
        by_suit.setdefault(i["name"].split(" of ")[1], []).append(i)
    pairs = [v for v in by_suit.values() if len(v) >= 2]
    if pairs and rng.random() < 0.5:
        return rng.choice(pairs)[:2]
    return [rng.choice(hand)]


def main():
    seed, trace = int(sys.argv[1]), sys.argv[2]
    rng = random.Random(seed)
    tree = Tree()
    checked = 0
    took_back = False
    steps = 0
    while True:
        steps += 1
        if steps > 2000:
            fail("the match does not end")
        lines = until("the first deal", lambda: trace_lines(trace))
        view = tree.read()
        before_sig = tree.signature()
        before_lines = len(lines)
        fan = [i for i in view["items"] if i["role"] == "push button" and i["actions"]]
        hand = [i for i in view["items"] if i["role"] == "check box" and i["actions"]]
        if fan:
            act(fan[0]["acc"], rng.randrange(len(fan[0]["actions"])))
        elif view["continue"]:
            act(tree.button)
        elif hand:
            if not took_back:
                # Once a match a card is laid and taken back.
                card = [i for i in hand if not i["laid"]][0]
                act(card["acc"])
                until("the card laid", lambda: any(i["laid"] and i["name"] == card["name"]
                                                   for i in tree.read()["items"]))
                act(card["acc"])
                until("the card back in the hand", lambda: any(
                    not i["laid"] and i["name"] == card["name"] for i in tree.read()["items"]))
                took_back = True
                continue
            for c in choose(view, rng):
                act(c["acc"])
            until("Continue", lambda: tree.read()["continue"])
            continue
        elif view["status"][0] in ("I HAVE LOST", "YOU HAVE LOST"):
            break
        else:
            fail(f"nothing to do: {view}")
        until("the table to change", lambda: tree.signature() != before_sig
              or len(trace_lines(trace)) > before_lines)
        lines = trace_lines(trace)
        if len(lines) > before_lines:
            # The tree shows where the last line leaves the table.
            check_line(lines[-1], tree.read())
            checked += 1
    if trace_lines(trace)[-1]["ev"] != "match_end":
        fail("the trace does not end in the verdict")
    print(f"played a match of {steps} steps through the bus; {checked} readings held against the trace")


if __name__ == "__main__":
    main()
