#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Vesk through the accessibility bus alone, as a screen-reader user has it: a
# private session bus with the accessibility bus on it, the program made to
# expose itself there, and a player that reads only the accessible tree and
# acts only through its actions. It plays a whole match whose every step the
# tree must say as the trace has it; the trace must pass the checker. Then
# focus, announcements, a modal dialog's Press and the help window.
source "$(dirname "$0")/lib.sh"

[ -x /usr/libexec/at-spi-bus-launcher ] || fail "at-spi2-core is not installed"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"
command -v dbus-run-session >/dev/null || fail "dbus-run-session is not installed"
here="$(cd "$(dirname "$0")" && pwd)"
checker="${VESK_SOURCE:?VESK_SOURCE must name the source tree}/tests/trace/check_trace.py"

# Runs inside the private session bus: the accessibility bus, the program, then $@.
if [ "${1:-}" = "--inside" ]; then
  shift
  desktop_start
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  DESKTOP_PIDS+=($!)
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  seed=$1
  shift
  vesk_start_game "$seed"
  PYTHONPATH="$here" /usr/bin/python3 "$@" "$TRACE" || fail "$(cat "$DESKTOP_HOME/vesk.out")"
  if [ "$(basename "$1")" = screen_reader_player.py ]; then
    python3 "$checker" "$TRACE" || fail "the trace of the match played through the bus does not hold"
  fi
  exit_from_menu "$WID"
  exit 0
fi

for seed in 7 23; do
  note "a match of seed $seed through the bus"
  dbus-run-session -- bash "$0" --inside "$seed" "$here/screen_reader_player.py" "$seed" 2>&1 | grep -v 'fd limit' \
    || fail "seed $seed"
  [ "${PIPESTATUS[0]}" = 0 ] || fail "seed $seed"
done
note "focus, announcements, dialogs"
dbus-run-session -- bash "$0" --inside 7 "$here/screen_reader_extras.py" 2>&1 | grep -v 'fd limit'
[ "${PIPESTATUS[0]}" = 0 ] || fail "focus, announcements, dialogs"
note "ok"
