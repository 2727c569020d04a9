#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole match in the real window, driven only by X events: the introduction
# of a first start closed with Return, the draw for the lead picked with a
# mouse click on the fan, then every move played with mouse releases on the
# human's hand slots and clicks (or key presses) of Continue, up to the
# verdict. The program writes its trace; the test reads it to know what lies
# on the table and checks its status texts and counters, and checks pixels of
# screenshots taken at the draw, in a deal, at a deal end and at the verdict.
# VESK_E2E_OPPONENT=honest plays it against the honest computer, kept as the
# opponent in the settings before the start; its match is counted apart.
source "$(dirname "$0")/lib.sh"

seed=${VESK_E2E_SEED:-11}
CHECKER="$(cd "$(dirname "$0")/.." && pwd)/trace/check_trace.py"
green="srgb(0,128,0)"
black="srgb(0,0,0)"
desktop_start  # an empty settings folder: this is a first start
TRACE="$DESKTOP_HOME/trace.jsonl"
opponent=${VESK_E2E_OPPONENT:-standard}
SHOTS=$([ "$opponent" = honest ] && echo honest-e2e || echo e2e)
STORE="Xol software/Vesk.conf"
if [ "$opponent" = honest ]; then
  mkdir -p "$XDG_CONFIG_HOME/Xol software"
  printf '[General]\nOpponent=1\n' >"$XDG_CONFIG_HOME/$STORE"  # still a first start
fi

alive() { kill -0 "$VESK_PID" 2>/dev/null || fail "vesk ended: $(cat "$DESKTOP_HOME/vesk.out")"; }
lines() { trace_lines; }
# A field of the trace's line n (1-based), in Python's notation.
field() { python3 -c 'import json,sys; print(eval(sys.argv[2], {}, json.loads(open(sys.argv[1]).read().splitlines()[int(sys.argv[3]) - 1])))' "$TRACE" "$1" "$2"; }
# A number or true/false of line n, read without starting Python: the loop asks often.
num() { sed -n "${2}{s/.*\"$1\":\([0-9a-z]*\).*/\1/p;q}" "$TRACE"; }
last_ev() { tail -n 1 "$TRACE" | sed -n 's/^{"ev":"\([a-z_]*\)".*/\1/p'; }
wait_lines() { wait_trace_beyond "$1"; }

# A release at a point of the table picture, through the X server.
release() {
  xdotool mousemove --window "$WID" "$1" $((TABLE_TOP + $2)) click --delay 0 1
}
# Continue: mostly a mouse click on the button (16, 323, 137 x 46), now and then Return or Space.
press_continue() {
  case $((RANDOM % 4)) in
    0) press_key Return ;;
    1) press_key space ;;
    *) release 84 346 ;;
  esac
}

note "first start: the introduction"
vesk_start --seed "$seed" --trace "$TRACE"
intro=$(wait_window "^Introduction$")
wait_painted "$intro"
shot "$SHOTS"-introduction
focus_window "$intro"
press_key Return
wait_window_gone "^Introduction$"
WID=$(wait_window '^Vesk$')
focus_window "$WID"
wait_lines 0

# The table lies under the menu bar and over the 20-pixel status bar; the
# fan's top edge (row 10 of the table) confirms where it starts.
HEIGHT=$(xwininfo -id "$WID" | sed -n 's/^ *Height: //p')
TABLE_TOP=$((HEIGHT - 410))
note "the table starts $TABLE_TOP pixels below the window's top"
table_shown() {
  [ "$(at 0 0)" = "$green" ] && [ "$(at 521 389)" = "$green" ] || fail "the table is not 522 x 390 of green"
}
until_shown table_shown

[ "$(field ev 1)" = deal ] && [ "$(field match 1)" = 1 ] && [ "$(field deal 1)" = 1 ] ||
  fail "the trace does not begin with the deal of match 1, deal 1"
[ "$(field draw 1)" = True ] || fail "seed $seed does not open with the draw for the lead"

note "the draw for the lead"
fan_shown() {
  [ "$(at 409 45)" != "$green" ] || fail "no fan of backs at (409, 45)"
  [ "$(at 409 9)" = "$green" ] && [ "$(at 409 10)" != "$green" ] || fail "the fan's top edge is not at row 10"
  [ "$(at 24 45)" = "$green" ] || fail "the fan reaches left of x 25"
}
until_shown fan_shown
keep "$SHOTS"-draw
# (200, 50): (200 - 25) / 12 rounds to 15, so the pick is pack position 21.
n=$(lines)
release 200 50
wait_lines "$n"
d=$((n + 1))
[ "$(field ev $d)" = draw ] || fail "the click on the fan wrote no draw line"
[ "$(field his_click $d)" = "[200, 50]" ] || fail "the draw has the click $(field his_click $d)"
[ "$(field his_pick $d)" = 21 ] || fail "the click at x 200 picked $(field his_pick $d), not 21"
[ "$(field his_card $d)" = "$(field 'pack[20]' 1)" ] || fail "the human's card is not Pack[21]"
leader=$(field leader $d)
want=$([ "$leader" = me ] && echo "I am leading first" || echo "You are leading first")
[ "$(field status0 $d)" = "$want" ] || fail "the draw says '$(field status0 $d)' for leader $leader"
draw_result_shown() {
  [ "$(at 245 190)" != "$green" ] && [ "$(at 335 190)" != "$green" ] || fail "the drawn cards are not shown"
  [ "$(at 210 190)" = "$black" ] || fail "no card frame at the computer's drawn card (210, 190)"
}
until_shown draw_result_shown
keep "$SHOTS"-draw-result
press_continue
sync_input

note "the match, move by move"
in_deal_shown() {
  [ "$(at 210 338)" = "$black" ] || fail "no card frame at his hand slot 1 (210, 338)"
  [ "$(at 209 338)" = "$green" ] || fail "no table green left of his hand slot 1"
  [ "$(at 260 213)" != "$green" ] || fail "no card of his on the table at (260, 213)"
}
# The human chooses: releases on his hand slots 1, 2 and 3 in turn; what the
# rules do not allow (more cards than led, a second card of another suit) is
# refused, and an empty slot takes nothing.
choose() {
  local n
  n=$(lines)
  release 245 338
  release 335 338
  release 425 338
  if [ "${seen_choice:-}" != 1 ]; then
    seen_choice=1
    until_shown in_deal_shown
    keep "$SHOTS"-in-deal
  fi
  press_continue
  wait_lines "$n"
}
# The trick as the trace tells it lies on the table: his cards across the computer's.
check_trick() {
  local n=$1 k i
  k=$(num lead_count "$n")
  for i in $(seq 1 "$k"); do
    [ "$(at $((225 + 90 * (i - 1) + 35)) 213)" != "$green" ] || fail "move line $n: no card of his in table slot $i"
    [ "$(at $((210 + 90 * (i - 1) + 5)) 150)" != "$green" ] || fail "move line $n: no card of mine in table slot $i"
  done
  if [ "$k" -lt 3 ]; then
    [ "$(at $((225 + 90 * k + 35)) 213)" = "$green" ] || fail "move line $n: a card beyond the trick's $k"
  fi
}
# The window marks of both sides, as many as the trace's totals, in rows of four.
check_marks() {
  local n=$1 side count i x y top
  for side in my his; do
    count=$(num ${side}_windows "$n")
    top=$([ $side = my ] && echo 30 || echo 280)
    for i in $(seq 1 8); do
      x=$((200 + 80 * ((i - 1) % 4) + 10))
      y=$((top + 55 * ((i - 1) / 4) + 24))
      if [ "$i" -le "$count" ]; then
        [ "$(at $x $y)" != "$green" ] || fail "deal end line $n: no window mark $i of $side at ($x, $y)"
      else
        [ "$(at $x $y)" = "$green" ] || fail "deal end line $n: a window mark $i of $side too many"
      fi
    done
  done
}

pressed=0  # the trace's length when Continue was last pressed on a shown result
for round in $(seq 1 1000); do
  alive
  n=$(lines)
  ev=$(last_ev)
  if [ "$ev" = match_end ]; then break; fi
  if [ "$pressed" != "$n" ]; then
    case $ev in
      draw)
        press_continue
        pressed=$n
        sync_input
        continue
        ;;
      move)
        until_shown check_trick "$n"
        if [ "${kept_trick:-}" != 1 ]; then kept_trick=1; keep "$SHOTS"-trick; fi
        press_continue
        pressed=$n
        sync_input
        continue
        ;;
      deal_end)
        until_shown check_marks "$n"
        if [ "${kept_end:-}" != 1 ] && [ "$(num my_windows "$n")$(num his_windows "$n")" != 00 ]; then
          kept_end=1
          keep "$SHOTS"-deal-end
        fi
        press_continue
        pressed=$n
        wait_lines "$n"
        sync_input
        continue
        ;;
      deal)
        [ "$(num draw "$n")" = false ] || fail "a later deal opened with the draw"
        ;;
    esac
  fi
  # Nothing new since Continue, or a new deal: the human is to choose.
  choose
done
[ "$(last_ev)" = match_end ] || fail "no verdict after $round rounds"
verdict_shown() {
  local p
  for p in "0 0" "60 20" "235 55" "235 305" "260 213" "440 360" "521 389"; do
    # shellcheck disable=SC2086
    [ "$(at $p)" = "$green" ] || fail "the table is not plain green after the verdict at ($p)"
  done
}
until_shown verdict_shown
keep "$SHOTS"-verdict
exit_from_menu "$WID"
[ "${kept_end:-}" = 1 ] || fail "no deal end with window marks was seen"

note "the trace: counters, status texts and the table they tell of"
python3 "$CHECKER" "$TRACE" || fail "the trace breaks its format"
python3 - "$TRACE" <<'EOF' || fail "the trace's texts disagree with its play"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
ends = [l for l in lines if l["ev"] == "deal_end"]
moves = [l for l in lines if l["ev"] == "move"]
bad = []
for m in moves:
    if m["my_pts"] != f"I've got {m['my_points']} points" or m["his_pts"] != f"You've got {m['his_points']} points":
        bad.append(f"move {m['deal']}.{m['move']}: counters {m['my_pts']!r} {m['his_pts']!r}")
    taker = "The trick is mine" if m["taker"] == "me" else "The trick is yours"
    if m["status1"] != taker and not m["status1"].startswith("BUT "):
        bad.append(f"move {m['deal']}.{m['move']}: panel 1 {m['status1']!r} for taker {m['taker']}")
for e in ends:
    n = e["deal_no"]
    suffix = {1: "-st", 2: "-nd", 3: "-rd"}.get(n, "-th")
    if e["status0"] != f"{n}{suffix} play is finished" or n != e["deal"]:
        bad.append(f"deal end {e['deal']}: {e['status0']!r}")
    if e["my_points"] + e["his_points"] != 120:
        bad.append(f"deal end {e['deal']}: {e['my_points']} + {e['his_points']} points")
v = lines[-1]
loser = "I HAVE LOST" if v["my_windows"] > 5 else "YOU HAVE LOST"
if v["ev"] != "match_end" or v["status0"] != loser or max(v["my_windows"], v["his_windows"]) <= 5:
    bad.append(f"verdict {v.get('status0')!r} at {v.get('my_windows')}/{v.get('his_windows')} windows")
if {l["match"] for l in lines} != {1}:
    bad.append("more than one match in the trace")
print(f"{len(moves)} moves, {len(ends)} deals, verdict {v['status0']!r}")
for b in bad:
    print(b, file=sys.stderr)
sys.exit(1 if bad else 0)
EOF
if [ "$opponent" = honest ]; then
  note "the honest computer's match is counted in its own group"
  # A value of a group of the settings file.
  group_value() { sed -n "/^\[$1\]/,/^\[/s/^$2=//p" "$XDG_CONFIG_HOME/$STORE" | head -n 1; }
  won=$(group_value "Statistics Honest" Won) lost=$(group_value "Statistics Honest" Lost)
  [ $((${won:-0} + ${lost:-0})) = 1 ] || fail "the honest match was not counted: $(cat "$XDG_CONFIG_HOME/$STORE")"
  [ -z "$(group_value Statistics Won)$(group_value Statistics Lost)" ] || fail "it was counted against the standard computer"
  wait_setting "$STORE" Opponent 1 "the opponent chosen was not kept"
fi
note "ok: $round rounds"
echo "e2e match: all checks passed"
