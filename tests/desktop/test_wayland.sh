#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a real Wayland compositor: weston's X backend nested in the
# private Xvfb, so that xdotool's keys reach it; `weston-debug scene-graph`
# gives each window's place and size. Qt picks Wayland by itself, as it does
# wherever WAYLAND_DISPLAY is set. Every zoom step gives the client sizes it
# gives on X and leaves the whole window on the output; the dialogs open on
# the output above the table; nothing is said on stderr. The windows that
# cannot grow carry the program's own title bar, with no maximize: a drag on
# it moves the window, its minimize hides it (weston's switcher brings it
# back), its close ends the game as closing the window does.
source "$(dirname "$0")/lib.sh"
command -v weston >/dev/null || fail "weston is not installed"
command -v weston-debug >/dev/null || fail "weston-debug is not installed"

OUT_W=1900 OUT_H=1040
# The X screen is a strip taller than weston's window: weston's X backend
# follows the pointer by its moves' differences and takes its place whole
# only when it enters the window, which it does from that strip.
DESKTOP_SCREEN=${OUT_W}x$((OUT_H + 20))x24 desktop_start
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
  if grep -q '\[fully opaque\]' <<<"$block"; then
    OPAQUE="$((X2 - X1)) $((Y2 - Y1))"
    return 0
  fi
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

# The pointer, from the strip below weston's window to (x, y) of the output.
point_at() {
  xdotool mousemove --sync $((OUT_W / 2)) $((OUT_H + 10))
  xdotool mousemove --sync "$1" "$2"
}
# The output's picture, read with lib.sh's snap and snap_row.
WID=$COMPOSITOR
pixel() { snap_row "$1" "$2" 1; }
# How many pixels of the rectangle from (x0, y0) to (x1, y1), both excluded
# at the far end, are not of the colour "r g b".
marks() {
  local y n=0
  for ((y = $2; y < $4; y++)); do
    n=$((n + $(snap_row "$1" "$y" $(($3 - $1)) | awk -v c="$5" '
      BEGIN { split(c, k, " ") }
      { for (i = 1; i + 2 <= NF; i += 3) if ($i != k[1] || $(i + 1) != k[2] || $(i + 2) != k[3]) n++ }
      END { print n + 0 }')))
  done
  echo "$n"
}
# The title bar of the window titled $1 on the last snap: BAR is its height,
# the run of its colour down the window's left edge. Its caption buttons are
# BAR-wide squares from its right end, $2 naming them right to left; the
# square left of them must be bare bar, where a maximize button would be.
# A close glyph marks both halves of its square, a minimize one the lower.
check_bar() {
  local bg y x0 square upper all cell=0 name
  place "$1" || fail "no window '$1'"
  bg=$(pixel $((X1 + 1)) $((Y1 + 1)))
  for ((y = Y1; y < Y2; y++)); do [ "$(pixel $((X1 + 1)) "$y")" = "$bg" ] || break; done
  BAR=$((y - Y1))
  [ "$BAR" -ge 16 ] && [ "$BAR" -le 64 ] || fail "'$1' has no title bar of its own (a run of $BAR rows)"
  for name in $2 bare; do
    cell=$((cell + 1))
    x0=$((X2 - cell * BAR))
    # The square's own colour: lighter under the pointer.
    square=$(pixel $((x0 + 1)) $((Y1 + 1)))
    upper=$(marks $((x0 + 2)) $((Y1 + 2)) $((x0 + BAR - 2)) $((Y1 + BAR / 2)) "$square")
    all=$(marks $((x0 + 2)) $((Y1 + 2)) $((x0 + BAR - 2)) $((Y1 + BAR - 2)) "$square")
    case $name in
      close) [ "$upper" -gt 0 ] && [ "$all" -gt "$upper" ] || fail "'$1' shows no close button ($upper, $all)" ;;
      minimize) [ "$upper" = 0 ] && [ "$all" -gt 0 ] || fail "'$1' shows no minimize button ($upper, $all)" ;;
      bare) [ "$all" = 0 ] && [ "$square" = "$bg" ] || fail "'$1' shows a button left of '$2' ($all pixels)" ;;
    esac
  done
}
# check_bar once the window shows its bar, BAR set here.
shown_bar() {
  until_shown check_bar "$@"
  check_bar "$@"
}
# The middle of caption square n (1 the rightmost) of the window's bar.
button_x() { echo $((X2 - $1 * BAR + BAR / 2)); }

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
# No decoration of Qt's around it: the surface is the window's own area, all
# of it opaque and as wide as the table. The bars above the client area stay
# as they are at every step.
[ "$OPAQUE" = "$((X2 - X1)) $((Y2 - Y1))" ] || fail "the window is decorated: opaque $OPAQUE of ($X1, $Y1) -> ($X2, $Y2)"
TOP=$((Y2 - Y1 - 410))
[ $((X2 - X1)) = 522 ] && [ "$TOP" -gt 0 ] || fail "at 100 % the window is ($X1, $Y1) -> ($X2, $Y2)"
shown_bar Vesk "close minimize"
MENU=$((TOP - BAR))
[ "$MENU" -gt 0 ] || fail "no menu bar below the title bar of $BAR"
note "100 %: 522 x 410 below a title bar of $BAR and a menu bar of $MENU, at ($X1, $Y1)"

# A drag on the bar: weston moves the window once the program has asked it
# to, which it shows by taking the pointer (its move cursor is the shell's).
cursor_pid() { scene | grep -o 'role wl_pointer-cursor, PID [0-9]*' | grep -o '[0-9]*$'; }
from_x=$X1 from_y=$Y1
dx=$((X1 > OUT_W / 2 ? -120 : 120)) dy=$((Y1 > OUT_H / 2 ? -60 : 60))
point_at $(((X1 + X2) / 2)) $((Y1 + BAR / 2))
for i in $(seq 1 200); do [ "$(cursor_pid)" = "$VESK_PID" ] && break; sleep 0.05; done
[ "$(cursor_pid)" = "$VESK_PID" ] || fail "the pointer over the title bar is not the program's"
xdotool mousedown 1
for i in $(seq 1 200); do [ "$(cursor_pid)" != "$VESK_PID" ] && break; sleep 0.05; done
[ "$(cursor_pid)" != "$VESK_PID" ] || fail "a press on the title bar started no move"
xdotool mousemove_relative --sync -- $((dx / 2)) $((dy / 2))
xdotool mousemove_relative --sync -- $((dx - dx / 2)) $((dy - dy / 2))
xdotool mouseup 1
wait_place Vesk "[ \$X1 = $((from_x + dx)) ] && [ \$Y1 = $((from_y + dy)) ]"
note "dragged by ($dx, $dy) to ($X1, $Y1)"

# Minimize hides the window; weston's switcher (Super+Tab) shows it again,
# the bar whole, and a second minimize hides it once more.
for round in 1 2; do
  shown_bar Vesk "close minimize"
  point_at "$(button_x 2)" $((Y1 + BAR / 2))
  xdotool click 1
  for i in $(seq 1 200); do place Vesk || break; sleep 0.05; done
  ! place Vesk || fail "minimize left the window on the output (round $round)"
  kill -0 "$VESK_PID" 2>/dev/null || fail "vesk ended on minimize: $(cat "$DESKTOP_HOME/vesk.err")"
  # Away from the bar, so that no button is lit when it comes back.
  point_at 10 $((OUT_H - 10))
  for i in $(seq 1 40); do
    press_key super+Tab
    for j in $(seq 1 10); do place Vesk && break 2; sleep 0.05; done
  done
  wait_place Vesk true
  note "minimized and shown again (round $round)"
done
shown_bar Vesk "close minimize"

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
  wait_place Vesk "[ \$((X2 - X1)) = $cw ] && [ \$((Y2 - Y1 - TOP)) = $ch ]"
  on_output "the window at $percent %"
  # The bar across the whole width, its height kept.
  shown_bar Vesk "close minimize"
  [ $((BAR + MENU)) = "$TOP" ] || fail "at $percent % the title bar is $BAR high"
  note "$percent % ($key): client $cw x $ch at ($X1, $Y1) -> ($X2, $Y2)"
done
wait_setting "Xol software/Vesk.conf" Zoom 100 "the zoom was not kept"

# The dialogs: each on the output, stacked above the table it belongs to.
above_table() {  # the dialog titled $1 comes before the table in the scene's stacking
  scene | grep -o "top-level window '[^']*' of" | sed "s/top-level window '\(.*\)' of/\1/" |
    awk -v d="$1" '$0 == d { seen = 1 } $0 == "Vesk" { exit !seen }'
}
for row in "Vesk Help|F1|Escape" "Statistics|ctrl+h|button"; do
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
  if [ "$close" = button ]; then
    # A fixed-size dialog: the bar's close alone, and it closes the dialog.
    shown_bar "$title" close
    point_at "$(button_x 1)" $((Y1 + BAR / 2))
    xdotool click 1
  else
    # The help window can grow: it keeps Qt's decoration, its own area inside.
    [ -n "$OPAQUE" ] && [ "$OPAQUE" != "$((X2 - X1)) $((Y2 - Y1))" ] ||
      fail "the dialog '$title' is not decorated by Qt: opaque '$OPAQUE'"
    press_key "$close"
  fi
  for i in $(seq 1 200); do place "$title" || break; sleep 0.05; done
  ! place "$title" || fail "the dialog '$title' did not close"
done

# A move played with keys (the same wait for the keyboard), then the bar's
# close: the match left after its move counts as unfinished, as it does when
# the window is closed, and the program ends.
for i in $(seq 1 40); do
  grep -q '"ev":"move"' "$TRACE" && break
  press_key 1 Return 1 2 3 Return
  for j in $(seq 1 10); do grep -q '"ev":"move"' "$TRACE" && break 2; sleep 0.05; done
done
grep -q '"ev":"move"' "$TRACE" || fail "the keys played no move"
shown_bar Vesk "close minimize"
point_at "$(button_x 1)" $((Y1 + BAR / 2))
xdotool click 1
vesk_wait_exit
[ "$VESK_STATUS" = 0 ] || fail "the close button ended the program with $VESK_STATUS: $(cat "$DESKTOP_HOME/vesk.err" "$DESKTOP_HOME/vesk.out")"
unfinished=$(sed -n '/^\[Statistics\]/,/^\[/s/^Unfinished=//p' "$XDG_CONFIG_HOME/Xol software/Vesk.conf" | head -n 1)
[ "$unfinished" = 1 ] || fail "the match left by the close button is not counted unfinished: '$unfinished'"
[ ! -s "$DESKTOP_HOME/vesk.err" ] || fail "the program said on stderr: $(cat "$DESKTOP_HOME/vesk.err")"
echo "wayland: all checks passed"
