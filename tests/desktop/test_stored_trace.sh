#!/usr/bin/env bash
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

# X queues the keys and the program takes them in order, so what they play
# does not depend on how fast they come.
round() { xdotool key --clearmodifiers --delay 15 1 2 3 Return 1 2 3 space; }
for i in $(seq 1 30); do round; done
xdotool key --clearmodifiers --delay 60 alt+g n
for i in $(seq 1 30); do round; done

if [ -n "${VESK_RECORD:-}" ]; then
  # Recording only: done once the trace has not grown for two seconds.
  last=-1
  while [ "$(wc -c <"$TRACE")" != "$last" ]; do last=$(wc -c <"$TRACE"); sleep 2; done
  cp "$TRACE" "$VESK_RECORD"
  echo "recorded $(wc -l <"$TRACE") lines into $VESK_RECORD"
  exit 0
fi

# Waits for the trace to reach the stored one's size, then compares.
want=$(wc -c <"$stored")
for i in $(seq 1 300); do
  have=$(wc -c <"$TRACE" 2>/dev/null || echo 0)
  [ "$have" -ge "$want" ] && break
  kill -0 "$VESK_PID" 2>/dev/null || fail "vesk ended: $(cat "$DESKTOP_HOME/vesk.out")"
  sleep 0.1
done
cp "$TRACE" "$VESK_ARTIFACTS/stored-trace-now.jsonl"
cmp -s "$TRACE" "$stored" \
  || fail "the keys wrote another trace: $(diff "$stored" "$TRACE" | head -n 6 | cut -c 1-300)"
echo "stored trace: identical, $(wc -l <"$stored") lines"
