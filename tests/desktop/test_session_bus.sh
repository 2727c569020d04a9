#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On a session bus the program keeps its menu bar in its window and leaves any
# global menu alone: nothing it sends on the bus concerns a menu registrar.
# Qt's calls to one block, so a registrar that has hung held the window back
# 25 s at the start and the process 25 s after its window closed. Watched with
# dbus-monitor from the program's start to its end by Ctrl+Q.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
command -v dbus-run-session >/dev/null || fail "dbus-run-session is not installed"
command -v dbus-monitor >/dev/null || fail "dbus-monitor is not installed"

if [ "${1:-}" != "--inside" ]; then
  dbus-run-session -- bash "$0" --inside 2>&1 | grep -v 'fd limit'
  [ "${PIPESTATUS[0]}" = 0 ] || fail "on a session bus"
  exit 0
fi

desktop_start
BUS_LOG="$DESKTOP_HOME/bus.log"
dbus-monitor --session >"$BUS_LOG" 2>&1 &
DESKTOP_PIDS+=($!)
# The monitor is watching once the bus has told it its name.
for i in $(seq 1 400); do
  grep -q 'member=NameAcquired' "$BUS_LOG" 2>/dev/null && break
  sleep 0.05
done
grep -q 'member=NameAcquired' "$BUS_LOG" || fail "dbus-monitor did not start: $(cat "$BUS_LOG")"

vesk_start_game 7
press_key ctrl+q
vesk_wait_exit
[ "$VESK_STATUS" = 0 ] || fail "Ctrl+Q ended the program with $VESK_STATUS: $(cat "$DESKTOP_HOME/vesk.out")"

# What the program asked the bus was seen: its accessibility looks for the
# accessibility bus there, as it should.
grep -q 'org\.a11y\.Bus' "$BUS_LOG" || fail "the monitor saw none of the program's calls: $(cat "$BUS_LOG")"
if grep -q -i 'AppMenu' "$BUS_LOG"; then
  fail "the program asked the bus about a global menu: $(grep -i -B3 -A3 'AppMenu' "$BUS_LOG")"
fi
note "on a session bus: no global menu asked for"
