# SPDX-License-Identifier: GPL-3.0-or-later
# Shared helpers for desktop tests: source it, then call desktop_start.
#
#   source "$(dirname "$0")/lib.sh"
#   desktop_start                 # private Xvfb, empty config folder, cleanup at exit
#   vesk_start --seed 7           # the program, its pid in VESK_PID
#   wid=$(wait_window "^Vesk$")   # a window by its title (a regular expression)
#   press_key Return              # a real key press through the X server
#   sync_input                    # wait until the program has handled all input sent
#   WID=$wid; until_shown check   # run a check on screenshots of WID until it passes
#   shot name                     # screenshot into $VESK_ARTIFACTS/name.png
#
# Nothing waits a fixed time: every wait polls for what the screen, the window
# list, the trace or the process shows, and fails with what it saw at its limit.
#
# Everything a test starts is ended by pid when it exits; nothing outside the
# test's own folders is touched.

set -euo pipefail

: "${VESK_BIN:?VESK_BIN must name the folder holding vesk}"
: "${VESK_ARTIFACTS:=$(mktemp -d)}"
mkdir -p "$VESK_ARTIFACTS"

DESKTOP_PIDS=()
DESKTOP_DIRS=()
VESK_PID=""
VESK_STATUS=""

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

note() { echo "--- $*"; }

desktop_cleanup() {
  local pid
  for pid in "${DESKTOP_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${DESKTOP_PIDS[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  local d
  for d in "${DESKTOP_DIRS[@]}"; do
    rm -rf "$d"
  done
}

# Starts a private Xvfb and an empty settings folder; sets DISPLAY and
# XDG_CONFIG_HOME for everything started after it. The screen is
# DESKTOP_SCREEN (width x height x depth), 1024x768x24 unless set.
desktop_start() {
  command -v Xvfb >/dev/null || fail "Xvfb is not installed"
  command -v xdotool >/dev/null || fail "xdotool is not installed"
  trap desktop_cleanup EXIT
  DESKTOP_HOME=$(mktemp -d)
  DESKTOP_DIRS+=("$DESKTOP_HOME")
  # The server picks a free display itself and writes its number when ready,
  # so tests running side by side never race for one. Without -noreset the
  # server resets whenever its last client leaves, and a program connecting
  # during that reset is refused ("could not connect to display").
  local n i ready="$DESKTOP_HOME/display"
  Xvfb -displayfd 3 -noreset -screen 0 "${DESKTOP_SCREEN:-1024x768x24}" -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
  DESKTOP_PIDS+=($!)
  for i in $(seq 1 600); do
    [ -n "$(head -n 1 "$ready" 2>/dev/null)" ] && break
    kill -0 "${DESKTOP_PIDS[-1]}" 2>/dev/null || fail "Xvfb ended at start"
    sleep 0.05
  done
  n=$(head -n 1 "$ready" 2>/dev/null)
  [ -n "$n" ] || fail "Xvfb did not start"
  export DISPLAY=":$n"
  unset XAUTHORITY
  xdpyinfo >/dev/null 2>&1 || fail "Xvfb on :$n does not answer"
  export XDG_CONFIG_HOME="$DESKTOP_HOME/config"
  export XDG_RUNTIME_DIR="$DESKTOP_HOME/runtime"
  export XDG_DATA_HOME="$DESKTOP_HOME/data"
  export XDG_CACHE_HOME="$DESKTOP_HOME/cache"
  # No session bus to look for unless the test brings its own: without one,
  # libdbus forks to launch one from each start's menu bar, and a fork of a
  # program with threads running can hang before its exec (seen 1 start in
  # 40, under load).
  export DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-unix:path=$DESKTOP_HOME/no-session-bus}"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY SESSION_MANAGER
  # The program's current folder, where its error log would go.
  DESKTOP_WORK="$DESKTOP_HOME/work"
  mkdir -p "$DESKTOP_WORK"
}

# Starts the program in the background with the given arguments.
vesk_start() {
  (cd "$DESKTOP_WORK" && exec "$VESK_BIN/vesk" "$@") >"$DESKTOP_HOME/vesk.out" 2>&1 &
  VESK_PID=$!
  DESKTOP_PIDS+=("$VESK_PID")
}

# Starts a game of seed $1 past the introduction, its trace in $TRACE, and
# waits for its window: WID, its HEIGHT and TABLE_TOP (the table lies under
# the menu bar) are set and the window has the focus.
vesk_start_game() {
  mkdir -p "$XDG_CONFIG_HOME/Xol software"
  printf '[General]\nStartCount=5\n' >"$XDG_CONFIG_HOME/Xol software/Vesk.conf"
  TRACE="$DESKTOP_HOME/trace.jsonl"
  vesk_start --seed "$1" --trace "$TRACE"
  WID=$(wait_window '^Vesk$')
  HEIGHT=$(xwininfo -id "$WID" | sed -n 's/^ *Height: //p')
  TABLE_TOP=$((HEIGHT - 410))
  focus_window "$WID"
}

# Waits (up to 20 s) until the program has ended; its exit status goes to
# VESK_STATUS. Call it directly, not in $(...): only this shell can reap it.
vesk_wait_exit() {
  local i
  for i in $(seq 1 400); do
    if ! kill -0 "$VESK_PID" 2>/dev/null; then
      VESK_STATUS=0
      wait "$VESK_PID" || VESK_STATUS=$?
      return 0
    fi
    sleep 0.05
  done
  fail "vesk did not end; its output: $(cat "$DESKTOP_HOME/vesk.out")"
}

# The id of a visible window whose title matches, once it is mapped (up to 20 s).
wait_window() {
  local title=$1 i ids
  for i in $(seq 1 400); do
    ids=$(xdotool search --onlyvisible --name "$title" 2>/dev/null || true)
    if [ -n "$ids" ]; then
      echo "$ids" | head -n 1
      return 0
    fi
    kill -0 "$VESK_PID" 2>/dev/null || fail "vesk ended while waiting for '$title': $(cat "$DESKTOP_HOME/vesk.out")"
    sleep 0.05
  done
  fail "no window titled '$title' appeared"
}

# True when a visible window with this title exists now.
has_window() {
  [ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null || true)" ]
}

# Waits until no visible window matches the title (up to 10 s).
wait_window_gone() {
  local i
  for i in $(seq 1 200); do
    has_window "$1" || return 0
    sleep 0.05
  done
  fail "window '$1' is still there"
}

# Gives a window the keyboard focus (there is no window manager to do it).
# The program takes its focus-in before any key sent after it: X events keep
# their order.
focus_window() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
}

# Real key presses and releases through the X test extension, in order.
press_key() {
  xdotool key --clearmodifiers --delay 0 "$@"
}

# How many windows of the program are mapped now.
visible_windows() {
  xdotool search --onlyvisible --pid "$VESK_PID" 2>/dev/null | wc -l
}

# Waits until exactly n windows of the program are mapped (up to 20 s).
wait_visible_windows() {
  local i
  for i in $(seq 1 1000); do
    [ "$(visible_windows)" = "$1" ] && return 0
    kill -0 "$VESK_PID" 2>/dev/null || fail "vesk ended: $(cat "$DESKTOP_HOME/vesk.out")"
    sleep 0.02
  done
  fail "the program has $(visible_windows) windows mapped, not $1: $(for w in $(xdotool search --onlyvisible --pid "$VESK_PID"); do xwininfo -id "$w" | sed -n "s/^xwininfo: //p"; done)"
}

# Waits until the program has handled every key and click sent before: Alt+G
# opens the Game menu and Escape closes it, which the program does only after
# the input queued ahead of them, in order. A second Escape takes the menu bar
# out of its keyboard mode, so keys go to the table again. Play is not touched.
sync_input() {
  local before
  before=$(visible_windows)
  press_key alt+g
  wait_visible_windows $((before + 1))
  press_key Escape
  wait_visible_windows "$before"
  press_key Escape
}

# Plays window $1 with keys as a person does until the trace $TRACE has a
# move: 1 picks from the fan in the draw for the lead, Return presses
# Continue, digits lay cards.
play_until_a_move() {
  local round
  for round in $(seq 1 20); do
    grep -q '"ev":"move"' "$TRACE" 2>/dev/null && return 0
    focus_window "$1"
    press_key 1 Return 1 2 3 Return
    sync_input
  done
  grep -q '"ev":"move"' "$TRACE" 2>/dev/null || fail "no move ended after $round rounds of keys"
}

# "&Exit" from the Game menu by its accelerators; the program must end with 0
# (under the sanitizers that includes finding no leak at exit).
exit_from_menu() {
  focus_window "$1"
  local before
  before=$(visible_windows)
  press_key alt+g
  wait_visible_windows $((before + 1))
  press_key e
  vesk_wait_exit
  [ "$VESK_STATUS" = "0" ] || fail "Exit ended with status $VESK_STATUS: $(cat "$DESKTOP_HOME/vesk.out")"
}

# Screenshots of window $WID as raw PPM, whose pixels are read straight from
# the file: snap takes one, at X Y gives the colour of table point (X, Y) as
# srgb(r,g,b), the table starting $TABLE_TOP rows down (default 0).
snap() {
  import -window "$WID" -depth 8 "ppm:$DESKTOP_HOME/now.ppm"
  local magic size max
  { read -r magic; read -r size; read -r max; } <"$DESKTOP_HOME/now.ppm"
  [ "$magic" = P6 ] && [ "$max" = 255 ] || fail "the screenshot is no 8-bit PPM: $magic $max"
  SNAP_WIDTH=${size%% *}
  SNAP_HEADER=$((${#magic} + ${#size} + ${#max} + 3))
}
# The colours of n pixels from (x, y) of the screenshot rightwards, as "r g b r g b ...".
snap_row() {
  od -An -tu1 -v -j $((SNAP_HEADER + 3 * ($2 * SNAP_WIDTH + $1))) -N $((3 * $3)) "$DESKTOP_HOME/now.ppm" | tr -s ' \n' ' '
}
at() {
  local rgb
  read -r -a rgb <<<"$(snap_row "$1" $((${TABLE_TOP:-0} + $2)) 1)"
  echo "srgb(${rgb[0]},${rgb[1]},${rgb[2]})"
}
# The last screenshot into $VESK_ARTIFACTS/<name>.png.
keep() {
  convert "$DESKTOP_HOME/now.ppm" "$VESK_ARTIFACTS/$1.png"
  note "screenshot $VESK_ARTIFACTS/$1.png"
}

# Runs a check (a command that calls fail) on fresh screenshots until it passes,
# up to 20 s; then its failure is the test's. The window repaints a moment after
# the program has handled what changed it.
until_shown() {
  local i
  for i in $(seq 1 400); do
    snap
    if ("$@") >/dev/null 2>&1; then return 0; fi
    kill -0 "$VESK_PID" 2>/dev/null || fail "vesk ended: $(cat "$DESKTOP_HOME/vesk.out")"
    sleep 0.05
  done
  snap
  "$@"
}

# Waits until window $1 shows a picture: more than two colours, not the blank
# of a window that has not painted yet.
wait_painted() {
  local i
  for i in $(seq 1 400); do
    [ "$(import -window "$1" -depth 8 ppm:- 2>/dev/null | convert - -format %k info: 2>/dev/null || echo 0)" -gt 2 ] && return 0
    sleep 0.05
  done
  fail "window $1 shows no picture"
}

# The trace written by vesk_start --trace "$TRACE": its length, and a wait
# until it has more than n lines (up to 20 s).
trace_lines() { if [ -f "$TRACE" ]; then wc -l <"$TRACE"; else echo 0; fi; }
wait_trace_beyond() {
  local n=$1 i
  for i in $(seq 1 2000); do
    [ "$(trace_lines)" -gt "$n" ] && return 0
    kill -0 "$VESK_PID" 2>/dev/null || fail "vesk ended: $(cat "$DESKTOP_HOME/vesk.out")"
    sleep 0.01
  done
  fail "the trace stayed at $n lines"
}

# A screenshot of the whole screen into $VESK_ARTIFACTS/<name>.png.
shot() {
  command -v import >/dev/null || fail "ImageMagick import is not installed"
  import -window root "$VESK_ARTIFACTS/$1.png"
  note "screenshot $VESK_ARTIFACTS/$1.png"
}

# A value of the settings file: settings_value "Xol software/Vesk.conf" StartCount
settings_value() {
  local file="$XDG_CONFIG_HOME/$1"
  [ -f "$file" ] || return 0
  sed -n "s/^$2=//p" "$file" | head -n 1
}

# Waits until a value of the settings file reads as expected (up to 20 s):
# the program writes its settings on a thread of their own, a moment after
# the choice. wait_setting "Xol software/Vesk.conf" Zoom 300 "the zoom was not kept"
wait_setting() {
  local i
  for i in $(seq 1 200); do
    [ "$(settings_value "$1" "$2")" = "$3" ] && return 0
    sleep 0.1
  done
  fail "$4: $2 is '$(settings_value "$1" "$2")', not '$3'"
}

# The keys of the stored window game (tests/trace/stored/window_seed7.jsonl):
# deals played by digits and Continue, and a match left halfway by "New deal"
# through the Game menu's letter $1 (g in English). X queues the keys and the
# program takes them in order, so what they play does not depend on their pace,
# once the first deal is dealt: that waits for the start counter's write.
play_stored_keys() {
  local i round=(1 2 3 Return 1 2 3 space)
  wait_trace_bytes 1
  for i in $(seq 1 30); do xdotool key --clearmodifiers --delay 15 "${round[@]}"; done
  xdotool key --clearmodifiers --delay 60 "alt+${1:-g}" n
  for i in $(seq 1 30); do xdotool key --clearmodifiers --delay 15 "${round[@]}"; done
}

# Waits until $TRACE holds at least $1 bytes (up to 30 s), failing if vesk ends first.
wait_trace_bytes() {
  local i have
  for i in $(seq 1 300); do
    have=$(wc -c <"$TRACE" 2>/dev/null || echo 0)
    [ "$have" -ge "$1" ] && return 0
    kill -0 "$VESK_PID" 2>/dev/null || fail "vesk ended: $(cat "$DESKTOP_HOME/vesk.out")"
    sleep 0.1
  done
}
