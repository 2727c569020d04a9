#!/usr/bin/env bash
# A first start shows the introduction; Return closes it, the table is there and
# the counter reads 0. The next start goes straight to the table and counts 1.
# "Exit" from the Game menu ends the program with status 0.
source "$(dirname "$0")/lib.sh"
desktop_start
STORE="Xol software/Vesk.conf"

note "first start"
vesk_start --seed 1
intro=$(wait_window "^Introduction$")
sleep 0.5
shot first_start_introduction
[ "$(settings_value "$STORE" StartCount)" = "0" ] || fail "counter not 0 on the first start"
focus_window "$intro"
press_key Return
wait_window_gone "^Introduction$"
table=$(wait_window "^Vesk$")
sleep 0.5
shot first_start_table
[ "$(settings_value "$STORE" StartCount)" = "0" ] || fail "counter changed after the introduction"

# "&Exit" from the Game menu by its accelerators; the program must end with 0.
exit_from_menu() {
  focus_window "$1"
  press_key alt+g
  sleep 0.3
  press_key e
  vesk_wait_exit
  [ "$VESK_STATUS" = "0" ] || fail "Exit ended with status $VESK_STATUS"
}

note "Exit from the Game menu"
exit_from_menu "$table"

note "second start"
vesk_start --seed 2
table=$(wait_window "^Vesk$")
sleep 1.5
has_window "^Introduction$" && fail "the introduction was shown on the second start"
[ "$(settings_value "$STORE" StartCount)" = "1" ] || fail "counter is not 1 on the second start"
shot second_start_table
exit_from_menu "$table"
note "ok"
