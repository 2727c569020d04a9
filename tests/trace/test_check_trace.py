#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The trace checker against small traces written by hand: one that keeps the
format and, for each kind of fault, one that breaks it in one place."""
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(HERE, "check_trace.py")
FIXTURES = os.path.join(HERE, "fixtures")

# fixture, the line the checker must stop at (None: the trace holds), words of the reason
CASES = [
    ("valid.jsonl", None, "ok"),
    ("abort_during_draw.jsonl", None, "2 matches, 2 deals, 1 moves: ok"),
    ("draw_missing.jsonl", 2, "the deal announced the draw for the lead, but no draw line"),
    ("bad_card.jsonl", 4, '"11H" is no card'),
    ("named_word.jsonl", 11, "?0504 has a name of its own"),
    ("missing_field.jsonl", 3, 'missing field "taker"'),
    ("wrong_side.jsonl", 2, 'a side is "me" or "you"'),
    ("wrong_counter.jsonl", 4, "move 3 where move 2 comes next"),
    ("wrong_deal.jsonl", 3, "match 1, deal 2 during match 1, deal 1"),
    ("wrong_match.jsonl", 6, "match 2, deal 1 comes next"),
    ("first_line_not_deal.jsonl", 1, "begin with a deal line"),
    ("not_json.jsonl", 4, "not JSON"),
]


def run(*args):
    return subprocess.run([sys.executable, CHECKER, *args], capture_output=True, text=True)


class CheckTrace(unittest.TestCase):
    def test_fixtures(self):
        for name, line, reason in CASES:
            with self.subTest(fixture=name):
                r = run(os.path.join(FIXTURES, name))
                if line is None:
                    self.assertEqual(r.returncode, 0, r.stderr)
                    self.assertIn(reason, r.stdout)
                else:
                    self.assertEqual(r.returncode, 1, r.stdout)
                    self.assertIn(f"{name}:{line}: ", r.stderr)
                    self.assertIn(reason, r.stderr)

    def test_unreadable_and_empty(self):
        self.assertEqual(run(os.path.join(FIXTURES, "no such file")).returncode, 2)
        self.assertEqual(run().returncode, 2, "no argument is a usage error")
        empty = os.path.join(os.environ.get("TMPDIR", "/tmp"), f"empty-trace-{os.getpid()}.jsonl")
        open(empty, "w").close()
        try:
            r = run(empty)
            self.assertEqual(r.returncode, 1)
            self.assertIn(":1: the trace is empty", r.stderr)
        finally:
            os.remove(empty)


if __name__ == "__main__":
    unittest.main()
