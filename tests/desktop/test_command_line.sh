#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's own command line, with no display at all: help, version and
# mistakes are answered before any window could open.
set -euo pipefail
: "${VESK_BIN:?VESK_BIN must name the folder holding vesk}"
fail() { echo "FAIL: $*" >&2; exit 1; }
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

run() {  # run ARGS...: sets rc, with stdout in $out and stderr in $err
  rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$VESK_BIN/vesk" "$@" >"$out" 2>"$err" || rc=$?
}

run --help
[ "$rc" = 0 ] || fail "--help ended with $rc"
grep -q '^Usage: vesk' "$out" || fail "--help printed no usage"
[ ! -s "$err" ] || fail "--help wrote to stderr: $(cat "$err")"

run --version
[ "$rc" = 0 ] || fail "--version ended with $rc"
grep -Eq '^Vesk [0-9]+\.[0-9]+' "$out" || fail "--version printed '$(cat "$out")'"

while IFS='|' read -r label args first; do
  # shellcheck disable=SC2086
  run $args
  [ "$rc" = 2 ] || fail "$label: ended with $rc, not 2"
  [ ! -s "$out" ] || fail "$label: wrote to stdout"
  [ "$(head -n 1 "$err")" = "$first" ] || fail "$label: first line '$(head -n 1 "$err")'"
  sed -n 2p "$err" | grep -q '^Usage: vesk' || fail "$label: no usage after the error"
done <<'ROWS'
unknown option|--frobnicate|vesk: unknown option '--frobnicate'
seed not a number|--seed ten|vesk: --seed: 'ten' is not a whole number from 0 to 18446744073709551615
seed missing|--seed|vesk: --seed needs a value N
stray word|play|vesk: unexpected argument 'play'
ROWS

# A trace file that cannot be opened is refused at start-up, not later in play.
run --trace /nonexistent-folder/trace.jsonl
[ "$rc" = 2 ] || fail "unwritable trace: ended with $rc, not 2"
grep -q "cannot write the trace to '/nonexistent-folder/trace.jsonl'" "$err" ||
  fail "unwritable trace: said '$(cat "$err")'"
echo ok
