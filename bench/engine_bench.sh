#!/usr/bin/env bash
# Times command A (answer A) on simulated contests of growing size.
#
#   bench/engine_bench.sh [SIZES...]      (default: 1000 2000 4000 logs)
#
# For each size zelksim writes a contest of about 400 QSOs a log under
# $BUILD/engine-bench; `engine_bench prepare` converts the logs and builds
# the database (K, G, D), then `engine_bench check` starts a fresh program
# and runs A. Printed: A's wall time and the peak memory of the whole run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
work=$build/engine-bench
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 2000 4000)

cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target engine_bench zelksim -j2 >/dev/null
mkdir -p "$work"
printf '%-6s %12s %10s %10s\n' logs 'QSO lines' 'A wall s' 'peak MB'
for size in "${sizes[@]}"; do
  contest=$work/contest-$size
  rm -rf "$contest"
  lines=$("$build/tools/zelksim/zelksim" --seed 1 --logs "$size" --qsos 400 "$contest" |
    grep -o '[0-9]* QSO lines' | cut -d' ' -f1)
  "$build/bench/engine_bench" prepare "$contest" >"$work/prepare-$size.out"
  /usr/bin/time -f '%M' -o "$work/check-$size.time" \
    "$build/bench/engine_bench" check "$contest" >"$work/check-$size.out"
  wall=$(awk '/^A /{print $2}' "$work/check-$size.out")
  peak=$(awk '{printf "%.1f", $1 / 1024}' "$work/check-$size.time")
  printf '%-6s %12s %10s %10s\n' "$size" "$lines" "$wall" "$peak"
done
