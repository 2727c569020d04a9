#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole deal played by keys alone in the real window: a digit picks from the
# fan, digits lay the cards of the hand, Shift with a digit takes one back and
# Return or Space presses Continue. Played once at scale 1 and once with
# QT_SCALE_FACTOR=2, where the window must be twice as large, the table laid
# out at the same logical pixels, and the same keys must play the same deal.
source "$(dirname "$0")/lib.sh"

seed=${VESK_KEYBOARD_SEED:-7}
green="srgb(0,128,0)"
black="srgb(0,0,0)"
# At scale 2 the window is 1044 pixels wide and over 858 high: the private
# screen must be larger than the usual one, so its size is set here.
Xvfb() {
  local args=() a
  for a in "$@"; do
    case $a in [0-9]*x[0-9]*x[0-9]*) args+=(2560x1600x24) ;; *) args+=("$a") ;; esac
  done
  exec Xvfb "${args[@]}"  # exec finds the program, not this function
}
desktop_start

# The colour of the scale x scale block of table point (x, y) in the last
# screenshot, or "mixed" when the block is not of one colour. The table lies
# above the status bar, its top TABLE_TOP device pixels below the window's.
at() {
  local x=$1 y=$2 r v=() rows=""
  for ((r = 0; r < SCALE; r++)); do
    rows+="$(snap_row $((x * SCALE)) $((TABLE_TOP + y * SCALE + r)) "$SCALE") "
  done
  read -r -a v <<<"$rows"
  local i first="${v[0]} ${v[1]} ${v[2]}"
  for ((i = 3; i < ${#v[@]}; i += 3)); do
    [ "${v[i]} ${v[i + 1]} ${v[i + 2]}" = "$first" ] || { echo mixed; return 0; }
  done
  echo "srgb(${v[0]},${v[1]},${v[2]})"
}
key() { press_key "$1"; }

# Checks the frame of a card at (x, y) and its cut corners, at the window's scale.
expect_frame() {
  local what=$1 x=$2 y=$3
  [ "$(at "$x" $((y + 40)))" = "$black" ] || fail "$what: left edge at ($x, $((y + 40))) is $(at "$x" $((y + 40)))"
  [ "$(at $((x + 30)) "$y")" = "$black" ] || fail "$what: top edge is $(at $((x + 30)) "$y")"
  [ "$(at "$x" "$y")" = "$green" ] || fail "$what: corner ($x, $y) is $(at "$x" "$y")"
  [ "$(at $((x - 1)) $((y + 40)))" = "$green" ] || fail "$what: table left of it is not green"
}

play_deal() {
  SCALE=$1
  note "scale $SCALE"
  mkdir -p "$XDG_CONFIG_HOME/Xol software"
  printf '[General]\nStartCount=5\n' >"$XDG_CONFIG_HOME/Xol software/Vesk.conf"
  TRACE="$DESKTOP_HOME/trace-$SCALE.jsonl"
  QT_SCALE_FACTOR=$SCALE vesk_start --seed "$seed" --trace "$TRACE"
  WID=$(wait_window '^Vesk$')
  local geometry
  geometry=$(xwininfo -id "$WID")
  WIDTH=$(sed -n 's/^ *Width: //p' <<<"$geometry")
  HEIGHT=$(sed -n 's/^ *Height: //p' <<<"$geometry")
  local left top
  left=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$geometry")
  top=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$geometry")
  # Table 390 and status bar 20 logical pixels high, under the menu bar.
  TABLE_TOP=$((HEIGHT - 410 * SCALE))
  [ "$WIDTH" = $((522 * SCALE)) ] || fail "window is $WIDTH wide at scale $SCALE"
  [ "$TABLE_TOP" -gt 0 ] || fail "no room for a menu bar in a window $HEIGHT high"
  local screen_w screen_h
  read -r screen_w screen_h < <(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')
  # Centred to within a logical pixel of rounding.
  local slack=$((2 * SCALE))
  [ $((2 * left + WIDTH - screen_w)) -le $slack ] && [ $((screen_w - 2 * left - WIDTH)) -le $slack ] \
    || fail "window ${WIDTH}x$HEIGHT at x $left is not centred on a screen $screen_w wide"
  [ $((2 * top + HEIGHT - screen_h)) -le $slack ] && [ $((screen_h - 2 * top - HEIGHT)) -le $slack ] \
    || fail "window ${WIDTH}x$HEIGHT at y $top is not centred on a screen $screen_h high"
  # Fixed size: the window tells the X server its least and greatest size alike.
  local hints
  hints=$(xprop -id "$WID" WM_NORMAL_HINTS)
  grep -q "minimum size: $WIDTH by $HEIGHT" <<<"$hints" && grep -q "maximum size: $WIDTH by $HEIGHT" <<<"$hints" \
    || fail "the window can be resized: $hints"
  # The icon may reach the server a moment after the window is mapped.
  local tries=0
  until xprop -id "$WID" _NET_WM_ICON | grep -q '^_NET_WM_ICON(CARDINAL) = '; do
    tries=$((tries + 1))
    [ "$tries" -lt 30 ] || fail "the window has no icon"
    sleep 0.1
  done
  focus_window "$WID"

  fan_shown() { [ "$(at 409 45)" != "$green" ] || fail "no fan to draw from"; }
  until_shown fan_shown
  keep "keyboard-draw-scale$SCALE"
  # Every check of a round waits until the program has handled its keys.
  laid_shown() { [ "$(at 260 250)" != "$green" ] || fail "key 1 laid no card into table slot 1"; }
  taken_back_shown() {
    [ "$(at 260 250)" = "$green" ] || fail "Shift+1 did not take the laid card back"
    expect_frame "hand slot 1 after taking back" 210 290
  }
  first_move_shown() {
    [ "$(at 425 375)" != "$green" ] || fail "the keys never got past the draw for the lead"
    expect_frame "pack, top layer" 11 3
    expect_frame "hand slot 1" 210 290
    expect_frame "hand slot 3" 390 290
  }
  # The human's hand slot 3 shows a card or the empty slot all deal long;
  # the end of the deal clears it.
  deal_end_shown() { [ "$(at 425 375)" = "$green" ] || fail "the deal end left hand slot 3 shown"; }

  local i took_back=0 seen_hand=0 ended=0 presses=0
  for i in $(seq 1 80); do
    key 1
    if [ "$took_back" = 0 ] && [ "$seen_hand" = 1 ]; then
      # The first move: a card laid in the human's table slot 1 shows below the led card.
      until_shown laid_shown
      keep "keyboard-laid-scale$SCALE"
      key shift+1
      until_shown taken_back_shown
      took_back=1
      key 1
    fi
    key 2
    key 3
    # Continue has the focus whenever it shows: Enter and Space both press it.
    if [ $((presses % 2)) = 0 ]; then key Return; else key space; fi
    presses=$((presses + 1))
    sync_input
    kill -0 "$VESK_PID" 2>/dev/null || fail "vesk ended during play: $(cat "$DESKTOP_HOME/vesk.out")"
    if grep -q '"ev":"deal_end"' "$TRACE"; then
      until_shown deal_end_shown
      ended=1
      break
    elif [ "$seen_hand" = 0 ]; then
      until_shown first_move_shown
      keep "keyboard-first-move-scale$SCALE"
      seen_hand=1
    fi
  done
  keep "keyboard-deal-end-scale$SCALE"
  [ "$seen_hand" = 1 ] || fail "the keys never got past the draw for the lead"
  [ "$took_back" = 1 ] || fail "no card was ever laid by key 1 into table slot 1"
  [ "$ended" = 1 ] || fail "the deal did not end after $presses rounds of keys"
  note "deal ended after $presses presses of Continue"
  ENDED_AFTER[$SCALE]=$presses

  grep -q '"ev":"deal_end","match":1,"deal":1' "$TRACE" || fail "the trace has no end of deal 1"
  # Key 1 released over the left end of the fan.
  grep -q '"ev":"draw".*"his_click":\[28,45\]' "$TRACE" || fail "the draw was not made by key 1"
  exit_from_menu "$WID"
}

declare -A ENDED_AFTER
play_deal 1
width1=$WIDTH height1=$HEIGHT
play_deal 2
[ "$WIDTH" = $((2 * width1)) ] && [ "$HEIGHT" = $((2 * height1)) ] \
  || fail "at scale 2 the window is ${WIDTH}x$HEIGHT, at scale 1 ${width1}x$height1"
[ "${ENDED_AFTER[1]}" = "${ENDED_AFTER[2]}" ] \
  || fail "the same keys ended the deal after ${ENDED_AFTER[1]} rounds at scale 1, ${ENDED_AFTER[2]} at scale 2"
cmp -s "$DESKTOP_HOME/trace-1.jsonl" "$DESKTOP_HOME/trace-2.jsonl" \
  || fail "the same keys played a different game at scale 2: $(diff "$DESKTOP_HOME/trace-1.jsonl" "$DESKTOP_HOME/trace-2.jsonl" | head -n 4)"
cp "$DESKTOP_HOME/trace-1.jsonl" "$VESK_ARTIFACTS/keyboard-deal-trace.jsonl"
echo "keyboard deal: all checks passed"
