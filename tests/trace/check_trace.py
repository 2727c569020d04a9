#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks a game trace line by line against its format.

Every line must be one JSON object with the fields of its event, each of the
right type; cards, sides and suits in their notation; and the counters in
order: the first line is the deal of match 1, deal 1; a match counts up after
every abort or verdict, deals count up within a match and moves within a deal.

Usage: check_trace.py TRACE
Exit 0 when the whole trace holds, 1 at the first line that does not (its
number and the reason are printed), 2 when the file cannot be read.
"""
import json
import re
import sys

RANKS = {"6": 6, "7": 7, "8": 8, "9": 9, "J": 10, "Q": 11, "K": 12, "10": 13, "A": 14}
SUITS = "SHCD"
CARD = re.compile(r"^(?:(6|7|8|9|J|Q|K|10|A)([SHCD])|E|\?([0-9A-F]{4}))$")
SIDES = ("me", "you")
COMBINATIONS = ("VESK", "MOLODKA", "MOSCOW VESK")
KINDS = ("combination", "my_lead", "his_lead")


class Bad(Exception):
    pass


def is_int(v):
    return isinstance(v, int) and not isinstance(v, bool)


def card(v, what):
    if not isinstance(v, str):
        raise Bad(f"{what}: a card is a string, not {json.dumps(v)}")
    m = CARD.match(v)
    if not m:
        raise Bad(f"{what}: {json.dumps(v)} is no card")
    if m.group(3):
        word = int(m.group(3), 16)
        rank, suit = word >> 8, word & 0xFF
        if word == 0x0504 or (6 <= rank <= 14 and suit <= 3):
            raise Bad(f"{what}: {v} has a name of its own")
    return v


def real(v):
    return v not in ("E",) and not v.startswith("?")


def cards(v, what, count=None):
    if not isinstance(v, list):
        raise Bad(f"{what}: a row of cards is an array")
    if count is not None and len(v) != count:
        raise Bad(f"{what}: {len(v)} cards where {count} belong")
    for i, c in enumerate(v):
        card(c, f"{what}[{i}]")
    return v


def side(v, what):
    if v not in SIDES:
        raise Bad(f"{what}: a side is \"me\" or \"you\", not {json.dumps(v)}")
    return v


def integer(v, what, lo=None, hi=None):
    if not is_int(v):
        raise Bad(f"{what}: a whole number, not {json.dumps(v)}")
    if (lo is not None and v < lo) or (hi is not None and v > hi):
        raise Bad(f"{what}: {v} is out of {lo}..{hi}")
    return v


def text(v, what):
    if not isinstance(v, str):
        raise Bad(f"{what}: a text, not {json.dumps(v)}")
    return v


def boolean(v, what):
    if not isinstance(v, bool):
        raise Bad(f"{what}: true or false, not {json.dumps(v)}")
    return v


def randoms(v, what):
    if not isinstance(v, list):
        raise Bad(f"{what}: the random results are an array")
    for i, r in enumerate(v):
        integer(r, f"{what}[{i}]", 0)
    return v


def null_or(check):
    def f(v, what):
        return None if v is None else check(v, what)
    return f


def three(v, what):
    return cards(v, what, 3)


def two(v, what):
    return cards(v, what, 2)


def row(v, what):
    return cards(v, what)


def suit(v, what):
    if not isinstance(v, str) or len(v) != 1 or v not in SUITS:
        raise Bad(f"{what}: a suit letter, not {json.dumps(v)}")
    return v


def click(v, what):
    if not isinstance(v, list) or len(v) != 2 or not all(is_int(x) for x in v):
        raise Bad(f"{what}: a point [X, Y]")
    return v


def kind(v, what):
    if v not in KINDS:
        raise Bad(f"{what}: {json.dumps(v)} is no kind of move")
    return v


def combination(v, what):
    if not isinstance(v, dict):
        raise Bad(f"{what}: an object or null")
    fields(v, {"holder": side, "name": None, "beaten": boolean,
               "my_cards": three, "his_cards": three}, what + ".")
    if v["name"] not in COMBINATIONS:
        raise Bad(f"{what}.name: {json.dumps(v['name'])} is no combination")
    return v


HEAD = {"ev": None, "match": None, "deal": None}
EVENTS = {
    "deal": {"trump": suit, "pack": lambda v, w: cards(v, w, 36), "my_hand": three,
             "his_hand": three, "draw": boolean, "random": randoms},
    "draw": {"his_click": click, "his_pick": lambda v, w: integer(v, w, 7, 36),
             "my_pick": lambda v, w: integer(v, w, 7, 34), "his_card": card, "my_card": card,
             "random": randoms, "leader": side, "status0": text, "status1": text},
    "move": {"move": None, "leader": side, "my_hand": three, "his_hand": three,
             "pack_pos": lambda v, w: integer(v, w, 6, 42), "pack_next": two,
             "status1_before": text, "kind": kind, "combination": null_or(combination),
             "random": randoms, "lead_count": lambda v, w: integer(v, w, 1, 3),
             "his_hand_chosen": null_or(three), "my_table": row, "his_table": row,
             "taker": side, "my_points": lambda v, w: integer(v, w, 0, 120),
             "his_points": lambda v, w: integer(v, w, 0, 120), "my_hand_after": three,
             "his_hand_after": three, "pack_pos_after": lambda v, w: integer(v, w, 6, 42),
             "status0": text, "status1": text, "my_pts": text, "his_pts": text},
    "deal_end": {"my_points": lambda v, w: integer(v, w, 0, 120),
                 "his_points": lambda v, w: integer(v, w, 0, 120),
                 "my_windows": lambda v, w: integer(v, w, 0),
                 "his_windows": lambda v, w: integer(v, w, 0),
                 "deal_no": lambda v, w: integer(v, w, 1, 255), "status0": text, "status1": text},
    "match_end": {"my_windows": lambda v, w: integer(v, w, 0),
                  "his_windows": lambda v, w: integer(v, w, 0), "status0": text, "status1": text},
    "abort": {"status1": text},
    "error_log": {"move": None, "my_table": three, "his_table": three},
}


def fields(obj, checks, prefix=""):
    for name in checks:
        if name not in obj:
            raise Bad(f"missing field \"{prefix}{name}\"")
    for name in obj:
        if name not in checks:
            raise Bad(f"unknown field \"{prefix}{name}\"")
    for name, check in checks.items():
        if check:
            check(obj[name], prefix + name)


class Trace:
    """The counters and the little order the events keep."""

    def __init__(self):
        self.line = 0
        self.match = 0
        self.deal = 0
        self.move = 0
        self.pack = None       # of the deal being played
        self.expect = "deal"   # what the next line must or may be
        self.error_move = None
        self.lines = 0
        self.moves = 0
        self.deals = 0

    def head(self, ev, obj):
        integer(obj["match"], "match", 1)
        integer(obj["deal"], "deal", 1)
        if "move" in EVENTS[ev]:
            integer(obj["move"], "move", 1)

    def step(self, obj):
        ev = obj.get("ev")
        if not isinstance(ev, str) or ev not in EVENTS:
            raise Bad(f"\"ev\": {json.dumps(ev)} is no event")
        fields(obj, {**HEAD, **EVENTS[ev]})
        self.head(ev, obj)
        m, d = obj["match"], obj["deal"]

        if self.error_move is not None and not (ev in ("error_log", "move")
                                                and obj.get("move") == self.error_move):
            raise Bad(f"after an error-log entry only move {self.error_move} may follow")
        # "&New deal" may abandon the match while the fan of the draw is shown.
        if self.expect == "draw" and ev not in ("draw", "abort"):
            raise Bad("the deal announced the draw for the lead, but no draw line follows")
        if self.expect == "deal" and ev != "deal":
            raise Bad("a trace and every new match begin with a deal line" if self.line == 1
                      else f"a {ev} line where the deal of a new match belongs")

        if ev == "deal":
            if self.line == 1 and (m, d) != (1, 1):
                raise Bad(f"the first line is the deal of match 1, deal 1, not match {m}, deal {d}")
            if self.expect == "deal" and self.line > 1:
                want = (self.match + 1, 1)
            elif self.line == 1:
                want = (1, 1)
            else:
                want = (self.match, self.deal + 1)
            if (m, d) != want:
                raise Bad(f"deal line of match {m}, deal {d}: match {want[0]}, deal {want[1]} comes next")
            self.check_deal(obj)
            self.match, self.deal, self.move = m, d, 0
            self.pack = obj["pack"]
            self.deals += 1
            self.expect = "draw" if obj["draw"] else "play"
            return

        if (m, d) != (self.match, self.deal):
            raise Bad(f"{ev} line of match {m}, deal {d} during match {self.match}, deal {self.deal}")

        if ev == "draw":
            if self.expect != "draw":
                raise Bad("a draw line that no deal line announced")
            if self.move:
                raise Bad("the draw comes before the first move")
            for who in ("his", "my"):
                pos = obj[f"{who}_pick"]
                if obj[f"{who}_card"] != self.pack[pos - 1]:
                    raise Bad(f"{who}_card {obj[who + '_card']} is not Pack[{pos}] "
                              f"({self.pack[pos - 1]})")
            self.expect = "play"
        elif ev == "move":
            if self.expect == "scored":
                raise Bad("a move after the deal end")
            if obj["move"] != self.move + 1:
                raise Bad(f"move {obj['move']} where move {self.move + 1} comes next")
            self.check_move(obj)
            self.move = obj["move"]
            self.moves += 1
            self.error_move = None
        elif ev == "error_log":
            if obj["move"] != self.move + 1:
                raise Bad(f"error-log entry of move {obj['move']} during move {self.move + 1}")
            self.error_move = obj["move"]
        elif ev == "deal_end":
            if self.expect == "scored":
                raise Bad("a second deal end for one deal")
            if not self.move:
                raise Bad("a deal end before any move")
            self.expect = "scored"
        elif ev == "match_end":
            if self.expect != "scored":
                raise Bad("a verdict that no deal end came before")
            self.expect = "deal"
        elif ev == "abort":
            self.expect = "deal"

    def check_deal(self, obj):
        pack = obj["pack"]
        if not all(real(c) for c in pack) or len(set(pack)) != 36:
            raise Bad("pack: the 36 real cards, each once")
        if pack[35][-1] != obj["trump"]:
            raise Bad(f"trump {obj['trump']} is not the suit of Pack[36] ({pack[35]})")

    def check_move(self, obj):
        combo = obj["kind"] == "combination"
        if combo != (obj["combination"] is not None):
            raise Bad("\"combination\" is an object exactly for a combination")
        if combo != (obj["his_hand_chosen"] is None):
            raise Bad("\"his_hand_chosen\" is null exactly for a combination")
        n = obj["lead_count"]
        if combo and n != 3:
            raise Bad(f"lead_count of a combination is 3, not {n}")
        if not combo and n == 3:
            raise Bad("lead_count of a lead is 1 or 2")
        for row_name in ("my_table", "his_table"):
            if len(obj[row_name]) != n:
                raise Bad(f"{row_name}: {len(obj[row_name])} cards for lead_count {n}")
        if combo:
            c = obj["combination"]
            if obj["my_table"] != c["my_cards"] or obj["his_table"] != c["his_cards"]:
                raise Bad("the table of a combination is its my_cards and his_cards")
        if not combo:
            want = "my_lead" if obj["leader"] == "me" else "his_lead"
            if obj["kind"] != want:
                raise Bad(f"a lead by \"{obj['leader']}\" is a {want}, not a {obj['kind']}")
        if obj["pack_pos"] % 2 or obj["pack_pos_after"] != obj["pack_pos"] + 2 * n:
            raise Bad(f"pack_pos {obj['pack_pos']} to {obj['pack_pos_after']}: "
                      f"two cards are drawn for each of {n} pairs")
        if obj["my_points"] + obj["his_points"] > 120:
            raise Bad("more than 120 points in a deal")


def check(path):
    try:
        f = open(path, "rb")
    except OSError as e:
        print(f"{path}: cannot read: {e.strerror}", file=sys.stderr)
        return 2
    t = Trace()
    with f:
        data = f.read()
    if data and not data.endswith(b"\n"):
        lines = data.split(b"\n")
    else:
        lines = data.split(b"\n")[:-1] if data else []
    if not lines:
        print(f"{path}:1: the trace is empty: its first line is the deal of match 1, deal 1",
              file=sys.stderr)
        return 1
    for raw in lines:
        t.line += 1
        try:
            try:
                s = raw.decode("utf-8")
            except UnicodeDecodeError:
                raise Bad("not UTF-8")
            if s.endswith("\r"):
                raise Bad("lines end in \\n alone")
            try:
                obj = json.loads(s)
            except json.JSONDecodeError as e:
                raise Bad(f"not JSON: {e.msg} at column {e.colno}")
            if not isinstance(obj, dict):
                raise Bad("a line is one JSON object")
            t.step(obj)
        except Bad as e:
            print(f"{path}:{t.line}: {e}", file=sys.stderr)
            return 1
    print(f"{path}: {t.line} lines, {t.match} matches, {t.deals} deals, {t.moves} moves: ok")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print("usage: check_trace.py TRACE", file=sys.stderr)
        sys.exit(2)
    sys.exit(check(sys.argv[1]))
