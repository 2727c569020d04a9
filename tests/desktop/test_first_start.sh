#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A first start shows the introduction; Return closes it, the table is there and
# the counter reads 0. The next start goes straight to the table and counts 1.
# "Exit" from the Game menu ends the program with status 0.
source "$(dirname "$0")/lib.sh"
desktop_start
STORE="Xol software/Vesk.conf"

note "first start"
vesk_start --seed 1
intro=$(wait_window "^Introduction$")
wait_painted "$intro"
shot first_start_introduction
[ "$(settings_value "$STORE" StartCount)" = "0" ] || fail "counter not 0 on the first start"
focus_window "$intro"
press_key Return
wait_window_gone "^Introduction$"
table=$(wait_window "^Vesk$")
wait_painted "$table"
shot first_start_table
[ "$(settings_value "$STORE" StartCount)" = "0" ] || fail "counter changed after the introduction"

note "Exit from the Game menu"
exit_from_menu "$table"

note "second start"
# The match begins (its first trace line) only after the introduction would
# have been shown and closed: by then it must not have appeared.
TRACE="$DESKTOP_HOME/second.jsonl"
vesk_start --seed 2 --trace "$TRACE"
table=$(wait_window "^Vesk$")
wait_trace_beyond 0
has_window "^Introduction$" && fail "the introduction was shown on the second start"
[ "$(settings_value "$STORE" StartCount)" = "1" ] || fail "counter is not 1 on the second start"
wait_painted "$table"
shot second_start_table
exit_from_menu "$table"
note "ok"
