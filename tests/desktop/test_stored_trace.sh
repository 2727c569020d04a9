#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A window game from fixed keys: the same seed and the same key presses must
# write the very trace stored beside the tests, byte for byte. The keys play
# deals by digits and Continue, and leave a match by "&New deal" halfway.
# With VESK_RECORD=FILE the trace is written there instead of compared (for
# storing a new one on purpose, from a build whose play is the one to keep).
source "$(dirname "$0")/lib.sh"

seed=7
stored="$(cd "$(dirname "$0")/.." && pwd)/trace/stored/window_seed7.jsonl"
desktop_start
vesk_start_game "$seed"

play_stored_keys g

if [ -n "${VESK_RECORD:-}" ]; then
  # Recording only: done once the trace has not grown for two seconds.
  last=-1
  while [ "$(wc -c <"$TRACE")" != "$last" ]; do last=$(wc -c <"$TRACE"); sleep 2; done
  cp "$TRACE" "$VESK_RECORD"
  echo "recorded $(wc -l <"$TRACE") lines into $VESK_RECORD"
  exit 0
fi

# Waits for the trace to reach the stored one's size, then compares.
wait_trace_bytes "$(wc -c <"$stored")"
cp "$TRACE" "$VESK_ARTIFACTS/stored-trace-now.jsonl"
cmp -s "$TRACE" "$stored" \
  || fail "the keys wrote another trace: $(diff "$stored" "$TRACE" | head -n 6 | cut -c 1-300)"
echo "stored trace: identical, $(wc -l <"$stored") lines"
