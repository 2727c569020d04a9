#!/usr/bin/env bash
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
with_trace=0
"$VESK_BIN/vesk" --help | grep -q -- '--trace' && with_trace=1

# The colour of the scale x scale block of table point (x, y) in a window
# screenshot, or "mixed" when the block is not of one colour. The table lies
# above the status bar, its top TABLE_TOP device pixels below the window's.
block() {
  local file=$1 x=$2 y=$3 out
  out=$(convert "$file" -crop "${SCALE}x${SCALE}+$((x * SCALE))+$((TABLE_TOP + y * SCALE))" +repage \
        -unique-colors -format '%w %[pixel:p{0,0}]' info:)
  [ "${out%% *}" = 1 ] && echo "${out#* }" || echo mixed
}
snap() { import -window "$WID" "$DESKTOP_HOME/now.png"; }
at() { block "$DESKTOP_HOME/now.png" "$1" "$2"; }
key() { press_key "$1"; sleep 0.25; }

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
  local trace="$DESKTOP_HOME/trace-$SCALE.jsonl" args=(--seed "$seed")
  [ "$with_trace" = 1 ] && args+=(--trace "$trace")
  QT_SCALE_FACTOR=$SCALE vesk_start "${args[@]}"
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
  sleep 0.5

  snap
  cp "$DESKTOP_HOME/now.png" "$VESK_ARTIFACTS/keyboard-draw-scale$SCALE.png"
  [ "$(at 409 45)" != "$green" ] || fail "no fan to draw from"

  local i took_back=0 seen_hand=0 ended=0 presses=0
  for i in $(seq 1 80); do
    key 1
    if [ "$took_back" = 0 ] && [ "$seen_hand" = 1 ]; then
      snap
      # A card laid in the human's table slot 1 shows below the led card.
      if [ "$(at 260 250)" != "$green" ]; then
        cp "$DESKTOP_HOME/now.png" "$VESK_ARTIFACTS/keyboard-laid-scale$SCALE.png"
        key shift+1
        snap
        [ "$(at 260 250)" = "$green" ] || fail "Shift+1 did not take the laid card back"
        expect_frame "hand slot 1 after taking back" 210 290
        took_back=1
        key 1
      fi
    fi
    key 2
    key 3
    # Continue has the focus whenever it shows: Enter and Space both press it.
    if [ $((presses % 2)) = 0 ]; then key Return; else key space; fi
    presses=$((presses + 1))
    kill -0 "$VESK_PID" 2>/dev/null || fail "vesk ended during play: $(cat "$DESKTOP_HOME/vesk.out")"
    snap
    # The human's hand slot 3 shows a card or the empty slot all deal long;
    # the end of the deal clears it.
    if [ "$(at 425 375)" != "$green" ]; then
      if [ "$seen_hand" = 0 ]; then
        cp "$DESKTOP_HOME/now.png" "$VESK_ARTIFACTS/keyboard-first-move-scale$SCALE.png"
        expect_frame "pack, top layer" 11 3
        expect_frame "hand slot 1" 210 290
        expect_frame "hand slot 3" 390 290
      fi
      seen_hand=1
    elif [ "$seen_hand" = 1 ]; then
      ended=1
      break
    fi
  done
  cp "$DESKTOP_HOME/now.png" "$VESK_ARTIFACTS/keyboard-deal-end-scale$SCALE.png"
  [ "$seen_hand" = 1 ] || fail "the keys never got past the draw for the lead"
  [ "$took_back" = 1 ] || fail "no card was ever laid by key 1 into table slot 1"
  [ "$ended" = 1 ] || fail "the deal did not end after $presses rounds of keys"
  note "deal ended after $presses presses of Continue"
  ENDED_AFTER[$SCALE]=$presses

  if [ "$with_trace" = 1 ]; then
    grep -q '"ev":"deal_end","match":1,"deal":1' "$trace" || fail "the trace has no end of deal 1"
    # Key 1 released over the left end of the fan.
    grep -q '"ev":"draw".*"his_click":\[28,45\]' "$trace" || fail "the draw was not made by key 1"
  fi
  kill "$VESK_PID"
  wait "$VESK_PID" 2>/dev/null || true
}

declare -A ENDED_AFTER
play_deal 1
width1=$WIDTH height1=$HEIGHT
play_deal 2
[ "$WIDTH" = $((2 * width1)) ] && [ "$HEIGHT" = $((2 * height1)) ] \
  || fail "at scale 2 the window is ${WIDTH}x$HEIGHT, at scale 1 ${width1}x$height1"
[ "${ENDED_AFTER[1]}" = "${ENDED_AFTER[2]}" ] \
  || fail "the same keys ended the deal after ${ENDED_AFTER[1]} rounds at scale 1, ${ENDED_AFTER[2]} at scale 2"
if [ "$with_trace" = 1 ]; then
  cmp -s "$DESKTOP_HOME/trace-1.jsonl" "$DESKTOP_HOME/trace-2.jsonl" \
    || fail "the same keys played a different game at scale 2: $(diff "$DESKTOP_HOME/trace-1.jsonl" "$DESKTOP_HOME/trace-2.jsonl" | head -n 4)"
  cp "$DESKTOP_HOME/trace-1.jsonl" "$VESK_ARTIFACTS/keyboard-deal-trace.jsonl"
else
  note "vesk has no --trace yet: the deal end is seen on the table only"
fi
echo "keyboard deal: all checks passed"
