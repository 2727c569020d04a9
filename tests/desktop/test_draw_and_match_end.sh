#!/usr/bin/env bash
# The draw for the lead and a whole match in the real window: a mouse click on
# the fan shows both drawn cards under their label, Continue clears the fan
# away without a sliver, the deal ends show window marks, and the match ends
# on a plain green table. Screenshots of each go to the artifacts folder.
source "$(dirname "$0")/lib.sh"

seed=${VESK_MATCH_SEED:-7}
green="srgb(0,128,0)"
desktop_start
mkdir -p "$XDG_CONFIG_HOME/Xol software"
printf '[General]\nStartCount=5\n' >"$XDG_CONFIG_HOME/Xol software/Vesk.conf"
vesk_start --seed "$seed"
WID=$(wait_window '^Vesk$')
HEIGHT=$(xwininfo -id "$WID" | sed -n 's/^ *Height: //p')
TABLE_TOP=$((HEIGHT - 410))  # the table lies under the menu bar
focus_window "$WID"
sleep 0.5

snap() { import -window "$WID" "$DESKTOP_HOME/now.png"; }
at() {
  convert "$DESKTOP_HOME/now.png" -format "%[pixel:p{$1,$((TABLE_TOP + $2))}]" info:
}
keep() { cp "$DESKTOP_HOME/now.png" "$VESK_ARTIFACTS/$1.png"; note "screenshot $VESK_ARTIFACTS/$1.png"; }
alive() { kill -0 "$VESK_PID" 2>/dev/null || fail "vesk ended: $(cat "$DESKTOP_HOME/vesk.out")"; }
key() { press_key "$1"; sleep 0.1; }

snap
keep match-draw-fan
[ "$(at 409 45)" != "$green" ] || fail "seed $seed does not open with the draw"
[ "$(at 24 45)" = "$green" ] && [ "$(at 457 45)" = "$green" ] || fail "the fan is not 25 to 456 wide"

# A real mouse release on the fan.
xdotool mousemove --window "$WID" 200 $((TABLE_TOP + 50)) click 1
sleep 0.5
snap
keep match-draw-result
[ "$(at 245 190)" != "$green" ] || fail "the computer's card is not shown at (210, 145)"
[ "$(at 335 190)" != "$green" ] || fail "the human's card is not shown at (300, 145)"
[ "$(at 290 131)" != "$green" ] || fail "the label over the two cards is not shown"

key Return
sleep 0.3
snap
keep match-first-move
for y in 10 40 80; do
  [ "$(at 121 $y)" = "$green" ] || fail "a sliver of the fan is left at (121, $y)"
done
[ "$(at 290 131)" = "$green" ] || fail "the label is still shown after Continue"

# Play deals by keys until the match ends. The human's hand slot 3 shows a card
# or the empty slot all deal long; a deal end clears it, and after the verdict
# it stays clear.
deals=0 marks=0
for round in $(seq 1 1500); do
  key 1
  key 2
  key 3
  key Return
  alive
  snap
  if [ "$(at 425 375)" = "$green" ]; then
    deals=$((deals + 1))
    # A mark of either side shows unless no one has a window yet.
    if [ "$(at 235 55)" != "$green" ] || [ "$(at 235 305)" != "$green" ]; then
      marks=$((marks + 1))
      [ "$marks" = 1 ] && keep match-deal-end-marks
    fi
    key Return
    sleep 0.2
    snap
    if [ "$(at 425 375)" = "$green" ]; then
      keep match-verdict
      for p in "60 20" "235 55" "235 305" "440 360" "121 40" "0 0" "521 389"; do
        # shellcheck disable=SC2086
        [ "$(at $p)" = "$green" ] || fail "the table is not plain green after the verdict at ($p)"
      done
      note "match over after $deals deals, $round rounds of keys"
      echo "draw and match end: all checks passed"
      exit 0
    fi
  fi
done
fail "no verdict after $deals deals"
