#!/usr/bin/env bash
# Times zelkresults against command A on a generated contest with verdict
# tables: zelksim writes LOGS logs of about 400 QSOs (4,000 by default, 1.6
# million verdict rows), K, G (at least 2 hits) and D prepare it, then A
# (answer A, writing the reports, the verdict tables and CLOCKS.csv) and
# zelkresults run once each, pinned to CORES (0,1; empty for no pinning).
# Printed: the wall time and peak memory of both, the ratio of the times
# and whether zelkresults kept within 4 x A's time and 1 GiB. Needs
# /usr/bin/time (Debian package `time`) and taskset.
#
#   bench/zelkresults-bench.sh [LOGS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
work=${WORK:-$build/zelkresults-bench}
logs=${1:-4000}
cores=${CORES-0,1}
pin=()
[ -n "$cores" ] && pin=(taskset -c "$cores")

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target zelkcheck zelksim zelkresults -j4 >/dev/null
rm -rf "$work"
mkdir -p "$work"
contest=$work/contest
"$build/tools/zelksim/zelksim" --seed 1 --logs "$logs" --qsos 400 "$contest" >/dev/null
mkdir "$contest/verdicts"
cd "$contest"
run() { printf "%s" "$1XXXX" | "${pin[@]}" "$build/zelkcheck" >/dev/null; }
run ' KY'
run $' GY2\n'
run ' DY'

# timed NAME COMMAND...: "wall_seconds peak_kilobytes" of one run.
timed() {
  local name=$1
  shift
  sync
  /usr/bin/time -f '%e %M' -o "$work/$name.time" "$@" >"$work/$name.out" 2>&1
  tail -n 1 "$work/$name.time"
}
read -r a_wall a_kb < <(timed A bash -c "printf ' AAXXXX' | ${pin[*]} '$build/zelkcheck'")
read -r r_wall r_kb < <(timed zelkresults "${pin[@]}" "$build/zelkresults")
rows=$(sqlite3 results/contest.sqlite 'SELECT COUNT(*) FROM qsos' 2>/dev/null || echo '?')

printf '%-12s %10s %10s\n' step 'wall s' 'peak MB'
mb() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }
printf '%-12s %10s %10s\n' A "$a_wall" "$(mb "$a_kb")"
printf '%-12s %10s %10s\n' zelkresults "$r_wall" "$(mb "$r_kb")"
echo "verdict rows: $rows"
awk -v a="$a_wall" -v r="$r_wall" -v kb="$r_kb" 'BEGIN {
  ratio = a > 0 ? r / a : 0
  printf "zelkresults / A = %.2f (at most 4): %s; peak memory %s 1 GiB\n", ratio,
         ratio <= 4 ? "within" : "OVER", kb < 1048576 ? "under" : "OVER"
  exit !(ratio <= 4 && kb < 1048576)
}'
