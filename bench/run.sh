#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark once, on demand (never as a test):
#   bench/run.sh [BUILD_DIR]      default: build/bench, the bench preset
# Builds a non-sanitized Release there, measures self-play deals per second,
# the honest computer's strength and time per choice and the handlers' time
# per call pinned to one core, then start-up to the first
# frame and resident memory of vesk against a minimal Qt window under a
# private Xvfb. Self-play is also measured side by side with a Release build of
# the reference commit (VESK_BENCH_REFERENCE, default e79835d) made in
# BUILD_DIR/reference. Results (JSON) go to BUILD_DIR/bench-results.
set -euo pipefail

SRC=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$SRC/build/bench}
OUT=$BUILD/bench-results
mkdir -p "$OUT"

cmake -S "$SRC" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVESK_SANITIZE=OFF \
  -DVESK_TESTS=OFF -DVESK_BENCH=ON >/dev/null
JOBS=${VESK_BENCH_JOBS:-6}
cmake --build "$BUILD" -j "$JOBS" --target vesk minimal_window selfplay_bench handlers_bench startup_bench \
  zoom_step_bench zoom_startup_bench exit_bench deaf_bus_name honest_bench

# The reference, from the commit's own files: nothing of this tree in it.
REF_COMMIT=${VESK_BENCH_REFERENCE:-e79835d}
REF=$BUILD/reference
if [ ! -f "$REF/commit" ] || [ "$(cat "$REF/commit")" != "$REF_COMMIT" ]; then
  rm -rf "$REF"
  mkdir -p "$REF/src"
  git -C "$SRC" archive "$REF_COMMIT" | tar -x -C "$REF/src"
  echo "$REF_COMMIT" >"$REF/commit"
fi
cmake -S "$REF/src" -B "$REF/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVESK_SANITIZE=OFF \
  -DVESK_TESTS=OFF -DVESK_BENCH=ON >/dev/null
cmake --build "$REF/build" -j "$JOBS" --target selfplay_bench

# One core: the first one this process may run on.
CORE=$(taskset -pc $$ 2>/dev/null | sed 's/.*: //; s/[,-].*//' || echo 0)
pin() { if command -v taskset >/dev/null; then taskset -c "$CORE" "$@"; else "$@"; fi; }

echo "== self-play deals per second (target: 2000 or more, every picture painted)"
pin "$BUILD/bin/selfplay_bench" --benchmark_out="$OUT/selfplay.json" --benchmark_out_format=json
echo "== self-play side by side with $REF_COMMIT, in turn, five rounds (target: 2 x or more)"
# deals_per_s of one BM_SelfPlayDeals run, in deals per second.
rate() {
  pin "$1" --benchmark_filter='^BM_SelfPlayDeals/' --benchmark_min_time=2 2>/dev/null |
    sed -n 's/.*deals_per_s=\([0-9.]*\)\(k\{0,1\}\).*/\1 \2/p' |
    awk '{ print ($2 == "k" ? $1 * 1000 : $1) }'
}
ratios=()
for round in 1 2 3 4 5; do
  ref=$(rate "$REF/build/bin/selfplay_bench")
  now=$(rate "$BUILD/bin/selfplay_bench")
  ratio=$(awk -v a="$now" -v b="$ref" 'BEGIN { printf "%.2f", a / b }')
  ratios+=("$ratio")
  printf 'round %d: %s %.0f deals/s, this tree %.0f deals/s, ratio %s\n' "$round" "$REF_COMMIT" "$ref" "$now" "$ratio"
done
printf '%s\n' "${ratios[@]}" | sort -n | awk '{ r[NR] = $1 } END { printf "ratio: %s to %s, median %s\n", r[1], r[NR], r[int((NR + 1) / 2)] }'
echo "== the honest computer against the standard one, 10000 matches (target: 60 % won, median under 20 ms, p99 under 50 ms)"
pin "$BUILD/bin/honest_bench" --matches "${VESK_BENCH_HONEST_MATCHES:-10000}" | tee "$OUT/honest.txt"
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
echo "== the last window closed to the process's end (target: under 200 ms)"
DISPLAY=":$n" "$BUILD/bin/exit_bench" --benchmark_out="$OUT/exit.json" --benchmark_out_format=json

echo "== a zoom step: the table painted again and the window laid out (target: under 30 ms)"
pin "$BUILD/bin/zoom_step_bench" --benchmark_out="$OUT/zoom_step.json" --benchmark_out_format=json
echo "== start-up with Zoom=300 stored against 100 %, under its own 2048 x 1536 Xvfb (target: 1.2 or less)"
"$BUILD/bin/zoom_startup_bench" --benchmark_out="$OUT/zoom_startup.json" --benchmark_out_format=json
