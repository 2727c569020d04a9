#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Self-play must write the traces stored beside this script, byte for byte:
#   compare_stored.sh SELFPLAY sums    every row of selfplay.sha256
#   compare_stored.sh SELFPLAY whole   the whole stored short trace, with a diff on failure
set -euo pipefail
selfplay=$1 what=$2
here="$(cd "$(dirname "$0")" && pwd)/stored"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
case $what in
  sums)
    while read -r line; do
      case $line in '#'* | '') continue ;; esac
      want=${line##* }
      read -r -a args <<<"${line% *}"
      "$selfplay" "${args[@]}" --trace "$work/t.jsonl" >/dev/null 2>&1
      have=$(sha256sum "$work/t.jsonl" | cut -d ' ' -f 1)
      if [ "$have" = "$want" ]; then
        echo "same: ${args[*]}"
      else
        echo "FAIL: ${args[*]} wrote a trace with another sum: $have" >&2
        failed=1
      fi
    done <"$here/selfplay.sha256"
    ;;
  whole)
    "$selfplay" --matches 4 --seed 5 --abort-every 2 --trace "$work/t.jsonl" >/dev/null 2>&1
    gzip -dc "$here/selfplay_seed5_abort2.jsonl.gz" >"$work/want.jsonl"
    if ! cmp -s "$work/want.jsonl" "$work/t.jsonl"; then
      echo "FAIL: --matches 4 --seed 5 --abort-every 2 wrote another trace:" >&2
      diff "$work/want.jsonl" "$work/t.jsonl" | head -n 6 | cut -c 1-400 >&2
      failed=1
    else
      echo "same: --matches 4 --seed 5 --abort-every 2 ($(wc -l <"$work/t.jsonl") lines)"
    fi
    ;;
  *) echo "unknown check $what" >&2; exit 2 ;;
esac
exit $failed
