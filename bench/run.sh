#!/usr/bin/env bash
# Runs every benchmark once, on demand (never as a test):
#   bench/run.sh [BUILD_DIR]      default: build/bench, the bench preset
# Builds a non-sanitized Release there, measures self-play deals per second and
# the handlers' time per call pinned to one core, then start-up to the first
# frame and resident memory of vesk against a minimal Qt window under a
# private Xvfb. Results (JSON) go to BUILD_DIR/bench-results.
set -euo pipefail

SRC=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$SRC/build/bench}
OUT=$BUILD/bench-results
mkdir -p "$OUT"

cmake -S "$SRC" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVESK_SANITIZE=OFF \
  -DVESK_TESTS=OFF -DVESK_BENCH=ON >/dev/null
cmake --build "$BUILD" --target vesk minimal_window selfplay_bench handlers_bench startup_bench

# One core: the first one this process may run on.
CORE=$(taskset -pc $$ 2>/dev/null | sed 's/.*: //; s/[,-].*//' || echo 0)
pin() { if command -v taskset >/dev/null; then taskset -c "$CORE" "$@"; else "$@"; fi; }

echo "== self-play deals per second (target: 2000 or more, every picture painted)"
pin "$BUILD/bin/selfplay_bench" --benchmark_out="$OUT/selfplay.json" --benchmark_out_format=json
echo "== handlers, time per call (target: median under 0.2 ms)"
pin "$BUILD/bin/handlers_bench" --benchmark_out="$OUT/handlers.json" --benchmark_out_format=json

echo "== start-up to first frame and resident memory, side by side with a minimal window"
n=$((100 + $$ % 800))
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null || true; wait $XVFB 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
  DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
DISPLAY=":$n" "$BUILD/bin/startup_bench" --benchmark_out="$OUT/startup.json" --benchmark_out_format=json
