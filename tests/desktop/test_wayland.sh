#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a real Wayland compositor: weston's X backend nested in the
# private Xvfb, so that xdotool's keys reach it; `weston-debug scene-graph`
# gives each window's place and size. Qt picks Wayland by itself, as it does
# wherever WAYLAND_DISPLAY is set. Every zoom step gives the client sizes it
# gives on X and leaves the whole window on the output; the dialogs open on
# the output above the table; nothing is said on stderr.
source "$(dirname "$0")/lib.sh"
command -v weston >/dev/null || fail "weston is not installed"
command -v weston-debug >/dev/null || fail "weston-debug is not installed"

OUT_W=1900 OUT_H=1040
DESKTOP_SCREEN=${OUT_W}x${OUT_H}x24 desktop_start
weston --backend=x11-backend.so --width=$OUT_W --height=$OUT_H --socket=vesk-test --debug \
  --idle-time=0 --no-config --log="$DESKTOP_HOME/weston.log" >/dev/null 2>&1 &
DESKTOP_PIDS+=($!)
export WAYLAND_DISPLAY=vesk-test
unset QT_QPA_PLATFORM
scene() { weston-debug scene-graph 2>/dev/null || true; }
for i in $(seq 1 400); do
  [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && scene | grep -q '^Output 0' && break
  kill -0 "${DESKTOP_PIDS[-1]}" 2>/dev/null || fail "weston ended at start: $(cat "$DESKTOP_HOME/weston.log")"
  sleep 0.05
done
scene | grep -q '^Output 0' || fail "weston did not answer: $(cat "$DESKTOP_HOME/weston.log")"
# The compositor's own window on the X server: the keys go to it.
COMPOSITOR=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Weston Compositor.*/\1/p' | head -n 1)
[ -n "$COMPOSITOR" ] || fail "weston's window is not on the X server"
focus_window "$COMPOSITOR"

# The place of the top-level window titled $1: sets X1 Y1 X2 Y2 (its whole
# surface, frame included) and OPAQUE ("w h" of its opaque region, or empty).
# False when there is none.
place() {
  local block
  block=$(scene | grep -A2 "role xdg_toplevel, .*top-level window '$1' of" | head -n 3)
  [ -n "$block" ] || return 1
  read -r X1 Y1 X2 Y2 < <(sed -n 's/.*position: (\(-\{0,1\}[0-9]*\), \(-\{0,1\}[0-9]*\)) -> (\(-\{0,1\}[0-9]*\), \(-\{0,1\}[0-9]*\)).*/\1 \2 \3 \4/p' <<<"$block")
  OPAQUE=$(sed -n 's/.*\[opaque: (\([0-9]*\), \([0-9]*\)) -> (\([0-9]*\), \([0-9]*\))\].*/\1 \2 \3 \4/p' <<<"$block" |
    awk '{ print $3 - $1, $4 - $2 }')
}
wait_place() {  # $1 title, $2 a check on X1..Y2 that must hold
  local i
  for i in $(seq 1 400); do
    if place "$1" && eval "$2"; then return 0; fi
    kill -0 "$VESK_PID" 2>/dev/null || fail "vesk ended: $(cat "$DESKTOP_HOME/vesk.out")"
    sleep 0.05
  done
  place "$1" || fail "no window '$1' on the compositor"
  fail "window '$1' at ($X1, $Y1) -> ($X2, $Y2), not $2"
}
on_output() {
  [ "$X1" -ge 0 ] && [ "$Y1" -ge 0 ] && [ "$X2" -le $OUT_W ] && [ "$Y2" -le $OUT_H ] \
    || fail "$1 at ($X1, $Y1) -> ($X2, $Y2) is not wholly on the $OUT_W x $OUT_H output"
}

mkdir -p "$XDG_CONFIG_HOME/Xol software"
printf '[General]\nStartCount=5\n' >"$XDG_CONFIG_HOME/Xol software/Vesk.conf"
TRACE="$DESKTOP_HOME/trace.jsonl"
# Whole stacks, so that what Qt's Wayland client keeps until the end is
# matched by the library's name in the leak suppressions.
(cd "$DESKTOP_WORK" && ASAN_OPTIONS=fast_unwind_on_malloc=0 exec "$VESK_BIN/vesk" --seed 7 --trace "$TRACE") \
  >"$DESKTOP_HOME/vesk.out" 2>"$DESKTOP_HOME/vesk.err" &
VESK_PID=$!
DESKTOP_PIDS+=("$VESK_PID")
wait_place Vesk '[ -n "$OPAQUE" ]'
on_output "the window at 100 %"
# The window's own area (menu bar and client area) is its opaque region; what
# the decorations add around it stays the same at every step.
read -r own_w own_h <<<"$OPAQUE"
MENU=$((own_h - 410)) FRAME_W=$((X2 - X1 - own_w)) FRAME_H=$((Y2 - Y1 - own_h))
[ "$own_w" = 522 ] && [ "$MENU" -gt 0 ] || fail "at 100 % the window's own area is $OPAQUE"
note "100 %: 522 x 410 below a menu bar of $MENU, frame $FRAME_W x $FRAME_H, at ($X1, $Y1)"

# zoom step | key | client area: on an output of 1900 x 1040, 250 % (1305 x
# 1025) would not fit, so Ctrl+Plus at 200 % stays there, as it does on X.
steps=(
  "150|ctrl+plus|783 615"
  "200|ctrl+equal|1044 820"
  "200|ctrl+plus|1044 820"
  "150|ctrl+minus|783 615"
  "100|ctrl+0|522 410"
)
for row in "${steps[@]}"; do
  IFS='|' read -r percent key client <<<"$row"
  read -r cw ch <<<"$client"
  press_key "$key"
  wait_place Vesk "[ \$((X2 - X1 - FRAME_W)) = $cw ] && [ \$((Y2 - Y1 - FRAME_H - MENU)) = $ch ]"
  on_output "the window at $percent %"
  note "$percent % ($key): client $cw x $ch at ($X1, $Y1) -> ($X2, $Y2)"
done
wait_setting "Xol software/Vesk.conf" Zoom 100 "the zoom was not kept"

# The dialogs: each on the output, stacked above the table it belongs to.
above_table() {  # the dialog titled $1 comes before the table in the scene's stacking
  scene | grep -o "top-level window '[^']*' of" | sed "s/top-level window '\(.*\)' of/\1/" |
    awk -v d="$1" '$0 == d { seen = 1 } $0 == "Vesk" { exit !seen }'
}
for row in "Vesk Help|F1|Escape" "Statistics|ctrl+h|Escape"; do
  IFS='|' read -r title open close <<<"$row"
  # Weston gives the keyboard back to the table a moment after a dialog has
  # gone; a key sent before then reaches no window, so it is sent again until
  # the dialog shows (a second press on a shown dialog does nothing).
  for i in $(seq 1 40); do
    press_key "$open"
    for j in $(seq 1 10); do place "$title" && break 2; sleep 0.05; done
  done
  wait_place "$title" true
  on_output "the dialog '$title'"
  above_table "$title" || fail "the dialog '$title' is not above the table: $(scene | grep -o "top-level window '[^']*'")"
  note "'$title' at ($X1, $Y1) -> ($X2, $Y2)"
  press_key "$close"
  for i in $(seq 1 200); do place "$title" || break; sleep 0.05; done
  ! place "$title" || fail "the dialog '$title' did not close"
done

# The same wait for the keyboard: Ctrl+Q again until the program ends.
for i in $(seq 1 40); do
  press_key ctrl+q
  for j in $(seq 1 10); do kill -0 "$VESK_PID" 2>/dev/null || break 2; sleep 0.05; done
done
vesk_wait_exit
[ "$VESK_STATUS" = 0 ] || fail "Ctrl+Q ended the program with $VESK_STATUS: $(cat "$DESKTOP_HOME/vesk.err" "$DESKTOP_HOME/vesk.out")"
[ ! -s "$DESKTOP_HOME/vesk.err" ] || fail "the program said on stderr: $(cat "$DESKTOP_HOME/vesk.err")"
echo "wayland: all checks passed"
