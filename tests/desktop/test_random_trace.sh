#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Random clicks, keys and menu commands in the real window, the trace written
# all the while, must leave a trace the checker accepts. The first command is
# "&New deal" while the fan of the draw is shown. Seeded and bounded; every
# wait is on the trace or on a window appearing, never on the clock.
source "$(dirname "$0")/lib.sh"

seed=${VESK_RANDOM_SEED:-7}   # a seed whose first deal opens the draw
actions=${VESK_RANDOM_ACTIONS:-300}
RANDOM=$seed
checker="${VESK_SOURCE:?VESK_SOURCE must name the source tree}/tests/trace/check_trace.py"

desktop_start
vesk_start_game "$seed"

matches() { grep -c '"ev":"deal","match":[0-9]*,"deal":1,' "$TRACE" 2>/dev/null || true; }

# Opens the Game menu by its accelerator and waits for its popup.
open_game_menu() {
  local before
  before=$(visible_windows)
  press_key alt+g
  wait_visible_windows $((before + 1))
}

# "&New deal": once the program has handled it, the trace holds the first
# deal of the next match.
new_deal() {
  local next before
  next=$(($(matches) + 1))
  before=$(visible_windows)
  open_game_menu
  press_key n
  wait_visible_windows "$before"
  sync_input
  [ "$(matches)" -ge "$next" ] || fail "the trace never reached match $next: $(tail -c 300 "$TRACE")"
  focus_window "$WID"
}

# "&About" from the "&?" menu, two to the right of the Game menu; its box is closed again.
about() {
  open_game_menu
  press_key Right Right
  press_key a
  local box
  box=$(wait_window '^About Vesk$')  # a failed wait ends the test here
  focus_window "$box"
  press_key Escape
  wait_window_gone '^About Vesk$'
  focus_window "$WID"
}

wait_trace_beyond 0
grep -q '"draw":true' <(head -n 1 "$TRACE") || fail "seed $seed does not open with the draw"
note "\"&New deal\" while the fan is shown"
new_deal

keys=(1 2 3 Return space)
clicks=0 presses=0 deals=1 abouts=0
for n in $(seq 1 "$actions"); do
  r=$((RANDOM % 100))
  if [ "$r" -lt 40 ]; then
    xdotool mousemove --window "$WID" $((RANDOM % 522)) $((TABLE_TOP + RANDOM % 390)) click --delay 0 1
    clicks=$((clicks + 1))
  elif [ "$r" -lt 95 ]; then
    press_key "${keys[RANDOM % ${#keys[@]}]}"
    presses=$((presses + 1))
  elif [ "$r" -lt 98 ]; then
    new_deal
    deals=$((deals + 1))
  else
    about
    abouts=$((abouts + 1))
  fi
done
new_deal  # all sent events handled
note "$clicks clicks, $presses keys, $((deals + 1)) new deals, $abouts About boxes: $(trace_lines) trace lines"

exit_from_menu "$WID"
cp "$TRACE" "$VESK_ARTIFACTS/random-trace.jsonl"

python3 "$checker" "$TRACE" || fail "the checker rejects the trace of the real window (artifacts: random-trace.jsonl)"
# The case that once failed the checker: a draw announced, then abandoned.
python3 - "$TRACE" <<'EOF' || fail "the trace holds no match abandoned during the draw"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
sys.exit(0 if any(a["ev"] == "deal" and a["draw"] and b["ev"] == "abort"
                  for a, b in zip(lines, lines[1:])) else 1)
EOF
echo "random trace: all checks passed"
