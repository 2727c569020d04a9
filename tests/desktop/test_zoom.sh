#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Zoom in the real window: the keys of the View menu step the client area
# through 100, 150, 200, 250 and 300 % of 522 x 410 while the window keeps its
# centre, a card is laid by a click at 300 %, and the way back. On a screen
# of 1024 x 768 the steps that would not fit are refused. Every wait polls
# what the window or the screen shows.
source "$(dirname "$0")/lib.sh"

green="srgb(0,128,0)"

# Geometry of the window: sets WIDTH, HEIGHT, LEFT, TOP.
measure() {
  local g
  g=$(xwininfo -id "$WID")
  WIDTH=$(sed -n 's/^ *Width: //p' <<<"$g")
  HEIGHT=$(sed -n 's/^ *Height: //p' <<<"$g")
  LEFT=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$g")
  TOP=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$g")
}

# Waits (up to 10 s) until the window is w wide.
wait_width() {
  local want=$1 i
  for i in $(seq 1 200); do
    measure
    [ "$WIDTH" = "$want" ] && return 0
    kill -0 "$VESK_PID" 2>/dev/null || fail "vesk ended: $(cat "$DESKTOP_HOME/vesk.out")"
    sleep 0.05
  done
  fail "the window stayed $WIDTH wide, not $want"
}

# The client area at percent: 522 x 410 zoomed, halves rounded up.
client_w() { echo $(((522 * $1 + 50) / 100)); }
client_h() { echo $(((410 * $1 + 50) / 100)); }

# Presses keys and waits for the window to come to percent; checks its size,
# that it is fixed and that it kept its centre.
zoom_to() {
  local percent=$1 keys=$2 cx cy
  cx=$((2 * LEFT + WIDTH)) cy=$((2 * TOP + HEIGHT))
  press_key "$keys"
  wait_width "$(client_w "$percent")"
  [ $((HEIGHT - MENU)) = "$(client_h "$percent")" ] \
    || fail "at $percent % the window is ${WIDTH}x$HEIGHT: the client area is not $(client_w "$percent")x$(client_h "$percent") below a menu bar of $MENU"
  local hints
  hints=$(xprop -id "$WID" WM_NORMAL_HINTS)
  grep -q "minimum size: $WIDTH by $HEIGHT" <<<"$hints" && grep -q "maximum size: $WIDTH by $HEIGHT" <<<"$hints" \
    || fail "at $percent % the window can be resized: $hints"
  # The centre in half pixels, to within one pixel of rounding. The window is
  # resized and moved by two requests: the move may still be on its way.
  local dx dy i
  for i in $(seq 1 200); do
    dx=$((2 * LEFT + WIDTH - cx)) dy=$((2 * TOP + HEIGHT - cy))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] && break
    sleep 0.05
    measure
  done
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] \
    || fail "at $percent % the window moved its centre by ($dx, $dy) half pixels"
  note "$percent %: ${WIDTH}x$HEIGHT at ($LEFT, $TOP)"
}

# The colour at table point (x, y) at zoom percent, in a screenshot of the window.
table_colour() {
  local file=$1 percent=$2 x=$3 y=$4
  convert "$file" -format "%[pixel:p{$(((x * percent + percent / 2) / 100)),$((MENU + (y * percent + percent / 2) / 100))}]" info:
}

# Releases the mouse over table point (x, y) at zoom percent.
click_table() {
  local percent=$1 x=$2 y=$3
  xdotool mousemove --window "$WID" $(((x * percent + percent / 2) / 100)) $((MENU + (y * percent + percent / 2) / 100)) click 1
}

start_vesk() {
  mkdir -p "$XDG_CONFIG_HOME/Xol software"
  printf '[General]\nStartCount=5\n' >"$XDG_CONFIG_HOME/Xol software/Vesk.conf"
  vesk_start --seed 7 --trace "$DESKTOP_HOME/trace.jsonl"
  WID=$(wait_window '^Vesk$')
  focus_window "$WID"
  measure
  MENU=$((HEIGHT - 410))
  [ "$WIDTH" = 522 ] && [ "$MENU" -gt 0 ] || fail "at the start the window is ${WIDTH}x$HEIGHT"
}

# --- a screen with room for every step ------------------------------------------
DESKTOP_SCREEN=2048x1536x24 desktop_start
start_vesk
zoom_to 150 ctrl+plus
zoom_to 200 ctrl+equal
zoom_to 250 ctrl+plus
zoom_to 300 ctrl+plus
wait_setting "Xol software/Vesk.conf" Zoom 300 "the zoom was not kept"

# The draw by a click on the fan's top back, then the first move: a card of
# the hand laid by a click on it, the table slot it goes to seen filling.
import -window "$WID" "$DESKTOP_HOME/now.png"
[ "$(table_colour "$DESKTOP_HOME/now.png" 300 409 45)" != "$green" ] || fail "no fan to draw from at 300 %"
click_table 300 409 45
laid=0
for i in $(seq 1 200); do
  import -window "$WID" "$DESKTOP_HOME/now.png"
  # A card of his in table slot 1 or 2, below the row of the computer's.
  if [ "$(table_colour "$DESKTOP_HOME/now.png" 300 260 250)" != "$green" ] ||
     [ "$(table_colour "$DESKTOP_HOME/now.png" 300 350 250)" != "$green" ]; then
    laid=1
    break
  fi
  # His hand shows: lay its first card; otherwise Continue (the draw's result).
  if [ "$(table_colour "$DESKTOP_HOME/now.png" 300 245 338)" != "$green" ]; then
    click_table 300 245 338
  else
    press_key Return
  fi
  kill -0 "$VESK_PID" 2>/dev/null || fail "vesk ended during play: $(cat "$DESKTOP_HOME/vesk.out")"
done
[ "$laid" = 1 ] || fail "no card was laid by a click at 300 %"
cp "$DESKTOP_HOME/now.png" "$VESK_ARTIFACTS/zoom-300-card-laid.png"
note "a card laid by a click at 300 %"

# Nothing above 300: the key does nothing, the next one is served.
press_key ctrl+plus
zoom_to 250 ctrl+minus
zoom_to 100 ctrl+0
wait_setting "Xol software/Vesk.conf" Zoom 100 "the zoom was not kept"
# The clicks at 300 % landed on the cards shown: the draw picked from the fan.
grep -q '"ev":"draw".*"his_click":\[409,45\]' "$DESKTOP_HOME/trace.jsonl" \
  || fail "the click on the fan at 300 % did not reach the table at (409, 45): $(grep '"ev":"draw"' "$DESKTOP_HOME/trace.jsonl")"
kill "$VESK_PID"
wait "$VESK_PID" 2>/dev/null || true

# --- the usual screen: 200 % would be wider than it ---------------------------------
desktop_start
start_vesk
zoom_to 150 ctrl+plus
press_key ctrl+plus
# Had the press above gone to 200 %, this would bring it to 150, not 100.
zoom_to 100 ctrl+minus
wait_setting "Xol software/Vesk.conf" Zoom 100 "the zoom was not kept"
# The manual page names the keys.
if [ -n "${VESK_SOURCE:-}" ]; then
  for k in Ctrl+Plus Ctrl+Minus Ctrl+0 "Zoom In"; do
    grep -q -- "$k" "$VESK_SOURCE/resources/vesk.6" || fail "the manual page does not name $k"
  done
fi
echo "zoom: all checks passed"
