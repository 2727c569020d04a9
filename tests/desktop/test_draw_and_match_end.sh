#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The draw for the lead and a whole match in the real window: a mouse click on
# the fan shows both drawn cards under their label, Continue clears the fan
# away without a sliver, every deal ends with the hand cleared away and shows
# window marks, and the match ends on a plain green table. Screenshots of each
# go to the artifacts folder. The trace says when each event has happened.
source "$(dirname "$0")/lib.sh"

seed=${VESK_MATCH_SEED:-7}
green="srgb(0,128,0)"
desktop_start
vesk_start_game "$seed"

alive() { kill -0 "$VESK_PID" 2>/dev/null || fail "vesk ended: $(cat "$DESKTOP_HOME/vesk.out")"; }
last_ev() { tail -n 1 "$TRACE" | sed -n 's/^{"ev":"\([a-z_]*\)".*/\1/p'; }

fan_shown() {
  [ "$(at 409 45)" != "$green" ] || fail "seed $seed does not open with the draw"
  [ "$(at 24 45)" = "$green" ] && [ "$(at 457 45)" = "$green" ] || fail "the fan is not 25 to 456 wide"
}
until_shown fan_shown
keep match-draw-fan

# A real mouse release on the fan.
wait_trace_beyond 0
xdotool mousemove --window "$WID" 200 $((TABLE_TOP + 50)) click --delay 0 1
wait_trace_beyond 1
[ "$(last_ev)" = draw ] || fail "the click on the fan wrote '$(last_ev)', not the draw"
draw_result_shown() {
  [ "$(at 245 190)" != "$green" ] || fail "the computer's card is not shown at (210, 145)"
  [ "$(at 335 190)" != "$green" ] || fail "the human's card is not shown at (300, 145)"
  [ "$(at 290 131)" != "$green" ] || fail "the label over the two cards is not shown"
}
until_shown draw_result_shown
keep match-draw-result

press_key Return
sync_input
fan_cleared() {
  local y
  for y in 10 40 80; do
    [ "$(at 121 $y)" = "$green" ] || fail "a sliver of the fan is left at (121, $y)"
  done
  [ "$(at 290 131)" = "$green" ] || fail "the label is still shown after Continue"
}
until_shown fan_cleared
keep match-first-move

# Play deals by keys until the match ends: every round presses 1, 2, 3 and
# Return, then waits until the program has handled them. The human's hand
# slot 3 shows a card or the empty slot all deal long; a deal end clears it,
# and after the verdict it stays clear.
deal_end_shown() { [ "$(at 425 375)" = "$green" ] || fail "hand slot 3 is not cleared at the deal end"; }
in_deal_shown() { [ "$(at 425 375)" != "$green" ] || fail "hand slot 3 is clear in a deal"; }
verdict_shown() {
  local p
  [ "$(at 425 375)" = "$green" ] || fail "hand slot 3 is not cleared after the verdict"
  for p in "60 20" "235 55" "235 305" "440 360" "121 40" "0 0" "521 389"; do
    # shellcheck disable=SC2086
    [ "$(at $p)" = "$green" ] || fail "the table is not plain green after the verdict at ($p)"
  done
}
deals=0 marks=0
pressed=0  # the trace's length when Return was last pressed on a shown trick
for round in $(seq 1 1500); do
  n=$(trace_lines)
  shown=$([ "$(last_ev)" = move ] && [ "$pressed" != "$n" ] && echo 1 || echo 0)
  press_key 1 2 3 Return
  if [ "$shown" = 1 ]; then
    # Return on a shown trick: the next move, a combination or the deal's end.
    pressed=$n
    sync_input
  else
    # Return after a choice: the move is played and its line written.
    wait_trace_beyond "$n"
  fi
  alive
  case $(last_ev) in
    deal_end)
      deals=$((deals + 1))
      until_shown deal_end_shown
      # A mark of either side shows unless no one has a window yet.
      if [ "$(at 235 55)" != "$green" ] || [ "$(at 235 305)" != "$green" ]; then
        marks=$((marks + 1))
        [ "$marks" = 1 ] && keep match-deal-end-marks
      fi
      press_key Return
      sync_input
      if [ "$(last_ev)" = match_end ]; then
        until_shown verdict_shown
        keep match-verdict
        [ "$marks" -gt 0 ] || fail "no deal end showed a window mark"
        note "match over after $deals deals, $round rounds of keys"
        exit_from_menu "$WID"
        echo "draw and match end: all checks passed"
        exit 0
      fi
      until_shown in_deal_shown
      ;;
    match_end) fail "the verdict came without the end of a deal before it" ;;
  esac
done
fail "no verdict after $deals deals"
