# Shared helpers for desktop tests: source it, then call desktop_start.
#
#   source "$(dirname "$0")/lib.sh"
#   desktop_start                 # private Xvfb, empty config folder, cleanup at exit
#   vesk_start --seed 7           # the program, its pid in VESK_PID
#   wid=$(wait_window "^Vesk$")   # a window by its title (a regular expression)
#   press_key Return              # a real key press through the X server
#   shot name                     # screenshot into $VESK_ARTIFACTS/name.png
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
  # so tests running side by side never race for one.
  local n i ready="$DESKTOP_HOME/display"
  Xvfb -displayfd 3 -screen 0 "${DESKTOP_SCREEN:-1024x768x24}" -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
  DESKTOP_PIDS+=($!)
  for i in $(seq 1 100); do
    [ -s "$ready" ] && break
    sleep 0.1
  done
  n=$(head -n 1 "$ready" 2>/dev/null)
  [ -n "$n" ] || fail "Xvfb did not start"
  export DISPLAY=":$n"
  xdpyinfo >/dev/null 2>&1 || fail "Xvfb on :$n does not answer"
  export XDG_CONFIG_HOME="$DESKTOP_HOME/config"
  export XDG_RUNTIME_DIR="$DESKTOP_HOME/runtime"
  export XDG_DATA_HOME="$DESKTOP_HOME/data"
  export XDG_CACHE_HOME="$DESKTOP_HOME/cache"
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

# Waits (up to 20 s) until the program has ended; its exit status goes to
# VESK_STATUS. Call it directly, not in $(...): only this shell can reap it.
vesk_wait_exit() {
  local i
  for i in $(seq 1 200); do
    if ! kill -0 "$VESK_PID" 2>/dev/null; then
      VESK_STATUS=0
      wait "$VESK_PID" || VESK_STATUS=$?
      return 0
    fi
    sleep 0.1
  done
  fail "vesk did not end; its output: $(cat "$DESKTOP_HOME/vesk.out")"
}

# The id of a visible window whose title matches, once it is mapped (up to 20 s).
wait_window() {
  local title=$1 i ids
  for i in $(seq 1 200); do
    ids=$(xdotool search --onlyvisible --name "$title" 2>/dev/null || true)
    if [ -n "$ids" ]; then
      echo "$ids" | head -n 1
      return 0
    fi
    kill -0 "$VESK_PID" 2>/dev/null || fail "vesk ended while waiting for '$title': $(cat "$DESKTOP_HOME/vesk.out")"
    sleep 0.1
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
  for i in $(seq 1 100); do
    has_window "$1" || return 0
    sleep 0.1
  done
  fail "window '$1' is still there"
}

# Gives a window the keyboard focus (there is no window manager to do it).
focus_window() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  sleep 0.3
}

# A real key press and release through the X test extension.
press_key() {
  xdotool key --clearmodifiers "$1"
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
