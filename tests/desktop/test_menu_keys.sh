#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The usual keys by real key presses in the real window: F1 opens the rules,
# Ctrl+N and F2 start a new match, Ctrl+Q ends the program with 0. The window
# that cannot grow offers no maximize to the window manager. The manual page
# names the keys.
source "$(dirname "$0")/lib.sh"

desktop_start
vesk_start_game 7

# No maximize: the Motif hints Qt gives the window manager carry neither the
# function (0x10) nor the button (0x40), and the least size is the greatest.
hints=$(xprop -id "$WID" _MOTIF_WM_HINTS)
read -r flags functions decorations < <(sed -n 's/.* = \(0x[0-9a-f]*\), \(0x[0-9a-f]*\), \(0x[0-9a-f]*\).*/\1 \2 \3/p' <<<"$hints")
[ -n "$decorations" ] || fail "the window has no Motif hints: $hints"
[ $((flags & 1)) = 1 ] && [ $((functions & 0x10)) = 0 ] || fail "the window manager may maximize it: $hints"
[ $((flags & 2)) = 2 ] && [ $((decorations & 0x40)) = 0 ] || fail "the window asks for a maximize button: $hints"

# The trace's line for deal 1 of match n.
dealt() { grep -c "\"ev\":\"deal\",\"match\":$1,\"deal\":1," "$TRACE" || true; }
wait_dealt() {
  local i
  for i in $(seq 1 400); do
    [ "$(dealt "$1")" -ge 1 ] && return 0
    kill -0 "$VESK_PID" 2>/dev/null || fail "vesk ended: $(cat "$DESKTOP_HOME/vesk.out")"
    sleep 0.05
  done
  fail "no match $1 was dealt: $(tail -n 2 "$TRACE")"
}
wait_dealt 1

note "F1: the rules"
press_key F1
help=$(wait_window '^Vesk Help$')
press_key Escape
wait_window_gone '^Vesk Help$'
focus_window "$WID"

# key | the match it deals
for row in "ctrl+n|2" "F2|3" "ctrl+n|4"; do
  IFS='|' read -r key match <<<"$row"
  note "$key: match $match"
  press_key "$key"
  wait_dealt "$match"
done
[ "$(dealt 5)" = 0 ] || fail "a key dealt one match too many"

note "Ctrl+Q: the end"
press_key ctrl+q
vesk_wait_exit
[ "$VESK_STATUS" = 0 ] || fail "Ctrl+Q ended the program with $VESK_STATUS: $(cat "$DESKTOP_HOME/vesk.out")"

if [ -n "${VESK_SOURCE:-}" ]; then
  for k in F1 Ctrl+N F2 Ctrl+Q; do
    grep -q -- "$k" "$VESK_SOURCE/resources/vesk.6" || fail "the manual page does not name $k"
  done
fi
echo "menu keys: all checks passed"
