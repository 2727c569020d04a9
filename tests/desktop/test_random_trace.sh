#!/usr/bin/env bash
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
mkdir -p "$XDG_CONFIG_HOME/Xol software"
printf '[General]\nStartCount=5\n' >"$XDG_CONFIG_HOME/Xol software/Vesk.conf"
trace="$DESKTOP_HOME/trace.jsonl"
vesk_start --seed "$seed" --trace "$trace"
WID=$(wait_window '^Vesk$')
HEIGHT=$(xwininfo -id "$WID" | sed -n 's/^ *Height: //p')
TABLE_TOP=$((HEIGHT - 410))  # the table lies under the menu bar
focus_window "$WID"

alive() { kill -0 "$VESK_PID" 2>/dev/null || fail "vesk ended: $(cat "$DESKTOP_HOME/vesk.out")"; }
deal_lines() { grep -c '"ev":"deal"' "$trace" 2>/dev/null || true; }
matches() { grep -c '"ev":"deal","match":[0-9]*,"deal":1,' "$trace" 2>/dev/null || true; }
windows() { xdotool search --onlyvisible --class vesk 2>/dev/null | wc -l; }

# Waits (up to 20 s) until the trace holds n first deals of a match.
wait_matches() {
  local i
  for i in $(seq 1 200); do
    [ "$(matches)" -ge "$1" ] && return 0
    alive
    sleep 0.1
  done
  fail "the trace never reached match $1: $(tail -c 300 "$trace")"
}

# Opens the Game menu by its accelerator and waits for its popup.
open_game_menu() {
  local before i
  before=$(windows)
  press_key alt+g
  for i in $(seq 1 100); do
    [ "$(windows)" -gt "$before" ] && return 0
    alive
    sleep 0.1
  done
  fail "the Game menu did not open"
}

# "&New deal": it begins the next match, whose deal line says every event
# sent before it has been handled.
new_deal() {
  local next
  next=$(($(matches) + 1))
  open_game_menu
  press_key n
  wait_matches "$next"
  focus_window "$WID"
}

# "&About" from the "&?" menu, two to the right of the Game menu; its box is closed again.
about() {
  open_game_menu
  press_key Right Right
  press_key a
  focus_window "$(wait_window '^About Vesk$')"
  press_key Escape
  wait_window_gone '^About Vesk$'
  focus_window "$WID"
}

wait_matches 1
grep -q '"draw":true' <(head -n 1 "$trace") || fail "seed $seed does not open with the draw"
note "\"&New deal\" while the fan is shown"
new_deal

keys=(1 2 3 Return space)
clicks=0 presses=0 deals=1 abouts=0
for n in $(seq 1 "$actions"); do
  r=$((RANDOM % 100))
  if [ "$r" -lt 40 ]; then
    xdotool mousemove --window "$WID" $((RANDOM % 522)) $((TABLE_TOP + RANDOM % 390)) click 1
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
note "$clicks clicks, $presses keys, $((deals + 1)) new deals, $abouts About boxes: $(wc -l <"$trace") trace lines"

open_game_menu
press_key e
vesk_wait_exit
[ "$VESK_STATUS" = "0" ] || fail "Exit ended with status $VESK_STATUS"
cp "$trace" "$VESK_ARTIFACTS/random-trace.jsonl"

python3 "$checker" "$trace" || fail "the checker rejects the trace of the real window (artifacts: random-trace.jsonl)"
# The case that once failed the checker: a draw announced, then abandoned.
python3 - "$trace" <<'EOF' || fail "the trace holds no match abandoned during the draw"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
sys.exit(0 if any(a["ev"] == "deal" and a["draw"] and b["ev"] == "abort"
                  for a, b in zip(lines, lines[1:])) else 1)
EOF
echo "random trace: all checks passed"
