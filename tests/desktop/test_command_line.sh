#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's own command line, with no display at all: help, version and
# mistakes are answered before any window could open, in the desktop's
# language (English here, unless a case names another).
set -euo pipefail
: "${VESK_BIN:?VESK_BIN must name the folder holding vesk}"
fail() { echo "FAIL: $*" >&2; exit 1; }
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

run() {  # run ARGS...: sets rc, with stdout in $out and stderr in $err; LANGUAGE from $lang
  rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES LANG=C LANGUAGE="${lang:-}" QT_QPA_PLATFORM=xcb \
    "$VESK_BIN/vesk" "$@" >"$out" 2>"$err" || rc=$?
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

# In German: the help, a mistake and the refused trace in its words, the version as it is.
lang=de run --help
[ "$rc" = 0 ] || fail "de: --help ended with $rc"
[ "$(head -n 1 "$out")" = "Aufruf: vesk [OPTION]..." ] || fail "de: --help began '$(head -n 1 "$out")'"
grep -q '^  --trace DATEI   ein Protokoll des Spiels in DATEI schreiben' "$out" || fail "de: --help said '$(cat "$out")'"
lang=de run --seed zehn
[ "$rc" = 2 ] || fail "de: a bad seed ended with $rc"
[ "$(head -n 1 "$err")" = "vesk: --seed: „zehn“ ist keine ganze Zahl von 0 bis 18446744073709551615" ] ||
  fail "de: a bad seed: '$(head -n 1 "$err")'"
sed -n 2p "$err" | grep -q '^Aufruf: vesk' || fail "de: no usage after the error"
lang=de run --trace /nonexistent-folder/trace.jsonl
grep -q "^vesk: das Protokoll kann nicht nach „/nonexistent-folder/trace.jsonl“ geschrieben werden: " "$err" ||
  fail "de: unwritable trace: said '$(cat "$err")'"
lang=de run --version
grep -Eq '^Vesk [0-9]+\.[0-9]+' "$out" || fail "de: --version printed '$(cat "$out")'"

# In the pseudo-language of the test builds every line is marked, the option names kept.
if [ -e "$VESK_BIN/../src/ui/i18n/vesk_xx.qm" ]; then
  lang=xx run --help
  [ "$rc" = 0 ] || fail "xx: --help ended with $rc"
  while IFS= read -r line; do
    [ -z "$line" ] && continue
    case "$line" in
      "  --"*) text="[${line##*  \[}" ;;  # the help, from its column
      *) text=$line ;;
    esac
    case "$text" in \[*\]) ;; *) fail "xx: --help left '$line' unmarked" ;; esac
  done <"$out"
  for option in --seed --trace --help --version; do
    grep -q "^  $option " "$out" || fail "xx: --help lost $option"
  done
  lang=xx run --frobnicate
  case "$(head -n 1 "$err")" in
    "vesk: ["*"'--frobnicate'"*"]") ;;
    *) fail "xx: unknown option said '$(head -n 1 "$err")'" ;;
  esac
fi
echo ok
