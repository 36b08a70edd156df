#!/usr/bin/env bash
# Times utility Q (the reverse logs of every possible call in the reports) on
# a simulated contest, and checks a sample of its files against reverse logs
# made one at a time.
#
#   bench/reverse_logs_bench.sh [SIZE] [SAMPLE]   (default: 4000 logs, 20)
#
# zelksim writes a contest of about 400 QSOs a log under
# $BUILD/reverse-logs-bench; `engine_bench prepare` and `check` run K, G, D
# and A; then Q runs in a fresh program with brc empty, and `compare` remakes
# SAMPLE of its reverse logs with CreateReverseLog.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
work=$build/reverse-logs-bench
size=${1:-4000}
sample=${2:-20}

cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target engine_bench zelksim -j2 >/dev/null
mkdir -p "$work"
contest=$work/contest-$size
rm -rf "$contest"
"$build/tools/zelksim/zelksim" --seed 1 --logs "$size" --qsos 400 "$contest" |
  grep -o '[0-9]* QSO lines'
"$build/bench/engine_bench" prepare "$contest"
"$build/bench/engine_bench" check "$contest"
find "$contest/brc" -maxdepth 1 -iname '*.brc' -delete
/usr/bin/time -f 'Q run: %e s wall, %M KB peak' "$build/bench/engine_bench" q "$contest"
"$build/bench/engine_bench" compare "$contest" "$sample"
