#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display the program says why in one line, in the desktop's
# language, ends with 2, and leaves every file as it found it.
# Usage: test_no_display.sh path/to/vesk
set -u
vesk=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# label | environment | expected line (a trailing * matches any rest)
cases=(
  "no display named|-u DISPLAY -u WAYLAND_DISPLAY|vesk: cannot open a window: no display (DISPLAY is not set)"
  "a display nobody serves|-u WAYLAND_DISPLAY DISPLAY=:59999|vesk: cannot open a window: could not connect to display :59999"
  "no display named, in German|-u DISPLAY -u WAYLAND_DISPLAY LANGUAGE=de|vesk: es kann kein Fenster geöffnet werden: keine Anzeige (DISPLAY ist nicht gesetzt)"
  "a display nobody serves, in German: the reason as Qt gives it|-u WAYLAND_DISPLAY DISPLAY=:59999 LANGUAGE=de|vesk: es kann kein Fenster geöffnet werden: could not connect to display :59999"
  "no Wayland compositor|-u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-none XDG_RUNTIME_DIR=$work/run|vesk: cannot open a window: Failed to create wl_display (No such file or directory)"
)
mkdir -m 700 "$work/run"
for row in "${cases[@]}"; do
  IFS='|' read -r label environment expected <<<"$row"
  printf 'an old trace\n' >"$work/old.jsonl"
  cp "$work/old.jsonl" "$work/before.jsonl"
  rm -f "$work/new.jsonl"
  for trace in old new; do
    # shellcheck disable=SC2086
    env -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME -u LANGUAGE -u LC_ALL -u LC_MESSAGES $environment LANG=C HOME="$work" "$vesk" --seed 1 --trace "$work/$trace.jsonl" \
      >"$work/out" 2>"$work/err"
    rc=$?
    [ "$rc" = 2 ] || fail "$label, $trace trace: ended with $rc, not 2"
    [ "$(cat "$work/err")" = "$expected" ] || fail "$label, $trace trace: said '$(cat "$work/err")'"
    [ ! -s "$work/out" ] || fail "$label, $trace trace: wrote '$(cat "$work/out")' to stdout"
  done
  cmp -s "$work/old.jsonl" "$work/before.jsonl" || fail "$label: the existing trace was changed"
  [ ! -e "$work/new.jsonl" ] || fail "$label: a new trace file was made"
  [ ! -e "$work/.config" ] || fail "$label: the settings were touched"
done

# A trace that cannot be written is still told first, and nothing is made.
env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C "$vesk" --trace "$work/missing/trace.jsonl" \
  >"$work/out" 2>"$work/err"
rc=$?
[ "$rc" = 2 ] || fail "unwritable trace: ended with $rc, not 2"
[ "$(cat "$work/err")" = "vesk: cannot write the trace to '$work/missing/trace.jsonl': No such file or directory" ] ||
  fail "unwritable trace: said '$(cat "$work/err")'"
[ ! -e "$work/missing" ] || fail "unwritable trace: its folder was made"

[ "$failed" = 0 ] && echo "all cases passed"
exit "$failed"
