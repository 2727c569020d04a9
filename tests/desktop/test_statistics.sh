#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The statistics in the real window: "Statistics..." opened from the Game menu
# by its accelerators and by Ctrl+H, shut by Escape and by Close; a match left
# by "New deal" after a move counted as unfinished in the settings file; Reset
# refused and then confirmed. Every wait is on a window, the trace or the file.
source "$(dirname "$0")/lib.sh"
desktop_start
STORE="Xol software/Vesk.conf"
TRACE="$DESKTOP_HOME/trace.jsonl"
KEYS="Won Lost Unfinished Deals PlayerWindows ComputerWindows Run BestRun WorstRun"

alive() { kill -0 "$VESK_PID" 2>/dev/null || fail "vesk ended: $(cat "$DESKTOP_HOME/vesk.out")"; }
# A value of the [Statistics] group.
stat() { sed -n '/^\[Statistics\]/,/^\[/s/^'"$1"'=//p' "$XDG_CONFIG_HOME/$STORE" | head -n 1; }
stats_line() { local k out=""; for k in $KEYS; do out+="$k=$(stat "$k") "; done; echo "$out"; }
# Waits (up to 10 s) until a value of the group reads as wanted.
wait_stat() {
  local i
  for i in $(seq 1 200); do
    [ "$(stat "$1")" = "$2" ] && return 0
    alive
    sleep 0.05
  done
  fail "$1 is '$(stat "$1")', not '$2', in $STORE"
}
trace_has() { [ -f "$TRACE" ] && grep -q "$1" "$TRACE"; }
# Waits (up to 10 s) for a line of the trace; false when none came.
wait_trace() {
  local i
  for i in $(seq 1 200); do
    trace_has "$1" && return 0
    alive
    sleep 0.05
  done
  return 1
}
# A window's screenshot, kept among the artifacts.
window_shot() {
  import -window "$1" "$VESK_ARTIFACTS/$2.png"
  note "screenshot $VESK_ARTIFACTS/$2.png"
}
# A window's screenshot once it has stopped changing: the window under a box
# that has just closed repaints a moment later.
settled_shot() {
  local i
  import -window "$1" "$DESKTOP_HOME/settle.png"
  for i in $(seq 1 400); do
    sleep 0.05
    window_shot "$1" "$2" >/dev/null
    cmp -s "$DESKTOP_HOME/settle.png" "$VESK_ARTIFACTS/$2.png" && { note "screenshot $VESK_ARTIFACTS/$2.png"; return 0; }
    cp "$VESK_ARTIFACTS/$2.png" "$DESKTOP_HOME/settle.png"
  done
  fail "window $1 never stopped changing"
}
# The screenshot shows the dialog: its size, and more than a plain face.
check_dialog_shot() {
  local wid=$1 name=$2 w h got colours
  w=$(xwininfo -id "$wid" | sed -n 's/^ *Width: //p')
  h=$(xwininfo -id "$wid" | sed -n 's/^ *Height: //p')
  got=$(identify -format '%wx%h' "$VESK_ARTIFACTS/$name.png")
  [ "$got" = "${w}x$h" ] || fail "$name: the screenshot is $got, the dialog ${w}x$h"
  [ "$w" -ge 300 ] && [ "$h" -ge 250 ] || fail "$name: a dialog of ${w}x$h cannot hold the figures"
  colours=$(identify -format '%k' "$VESK_ARTIFACTS/$name.png")
  [ "$colours" -ge 4 ] || fail "$name: the dialog shows $colours colours, no text"
}
# The Game menu by its accelerators, then, once it has popped up, an item's letter.
game_menu() {
  local before
  focus_window "$TABLE"
  before=$(visible_windows)
  press_key alt+g
  wait_visible_windows $((before + 1))
  press_key "$1"
}
# The statistics dialog, once it is on the screen and painted.
wait_statistics() {
  local wid
  wid=$(wait_window "^Statistics$")
  wait_painted "$wid"
  echo "$wid"
}

declare -A SEEDED=([Won]=3 [Lost]=2 [Unfinished]=1 [Deals]=17 [PlayerWindows]=12
                   [ComputerWindows]=14 [Run]=-2 [BestRun]=2 [WorstRun]=2)
mkdir -p "$XDG_CONFIG_HOME/Xol software"
{
  printf '[General]\nStartCount=5\n\n[Statistics]\n'
  for k in $KEYS; do echo "$k=${SEEDED[$k]}"; done
} >"$XDG_CONFIG_HOME/$STORE"
before=$(stats_line)

vesk_start --seed 7 --trace "$TRACE"
TABLE=$(wait_window "^Vesk$")
wait_trace '"ev":"deal"' || fail "the first deal was not traced"
started=$(settings_value "$STORE" StartCount)

note "opened from the Game menu"
game_menu s
dlg=$(wait_statistics)
window_shot "$dlg" statistics-from-menu
check_dialog_shot "$dlg" statistics-from-menu
focus_window "$dlg"
press_key Escape
wait_window_gone "^Statistics$"
[ "$(stats_line)" = "$before" ] || fail "opening the statistics changed them: $(stats_line)"

note "opened by Ctrl+H"
focus_window "$TABLE"
press_key ctrl+h
dlg=$(wait_statistics)
focus_window "$dlg"
press_key Return  # Close is the default button
wait_window_gone "^Statistics$"

note "a move, then New deal: an unfinished match"
play_until_a_move "$TABLE"
game_menu n
wait_trace '"ev":"abort"' || fail "New deal did not leave the match"
wait_stat Unfinished 2
for k in Won Lost Deals Run BestRun WorstRun; do
  [ "$(stat "$k")" = "${SEEDED[$k]}" ] || fail "$k is $(stat "$k") after leaving a match, not ${SEEDED[$k]}"
done
counted=$(stats_line)

note "Reset refused"
focus_window "$TABLE"
press_key ctrl+h
dlg=$(wait_statistics)
window_shot "$dlg" statistics-before-reset
check_dialog_shot "$dlg" statistics-before-reset
focus_window "$dlg"
press_key shift+Tab  # from Close to Reset
press_key space
ask=$(wait_window "^Reset statistics$")
wait_painted "$ask"
window_shot "$ask" statistics-reset-question
focus_window "$ask"
press_key Return  # No is the default answer
wait_window_gone "^Reset statistics$"
has_window "^Statistics$" || fail "refusing the reset closed the statistics"
[ "$(stats_line)" = "$counted" ] || fail "a refused reset changed the statistics: $(stats_line)"
settled_shot "$dlg" statistics-reset-refused

note "Reset confirmed"
focus_window "$dlg"
press_key space  # Reset still has the focus
ask=$(wait_window "^Reset statistics$")
focus_window "$ask"
press_key alt+y
wait_window_gone "^Reset statistics$"
for k in $KEYS; do wait_stat "$k" 0; done
[ "$(settings_value "$STORE" StartCount)" = "$started" ] || fail "the reset changed the start counter"
# Reset has the focus as it had when refused: once the dialog has repainted,
# only its figures can differ from that picture.
settled_shot "$dlg" statistics-after-reset
cmp -s "$VESK_ARTIFACTS/statistics-reset-refused.png" "$VESK_ARTIFACTS/statistics-after-reset.png" &&
  fail "the dialog still shows the figures it had before the reset"
check_dialog_shot "$dlg" statistics-after-reset
focus_window "$dlg"
press_key Escape
wait_window_gone "^Statistics$"

exit_from_menu "$TABLE"
# The match left by Exit counts as unfinished only if a move of it had ended
# (a hand of one suit is shown, and its move ended, without a key).
left=0
grep -q '"ev":"move","match":2,' "$TRACE" && left=1
[ "$(stat Unfinished)" = "$left" ] || fail "Unfinished is $(stat Unfinished) after Exit, not $left"
echo "statistics: all checks passed"
