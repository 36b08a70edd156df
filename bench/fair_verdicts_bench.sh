#!/usr/bin/env bash
# Times command A (answer A) with recheck = yes against recheck = no on a
# generated contest, and runs the fair-verdicts test on it.
#
#   bench/fair_verdicts_bench.sh [LOGS]      (default: 4000 logs)
#
# zelksim writes a contest of about 400 QSOs a log (seed 1) into
# build/fair-verdicts-bench; K, G (at least 2 hits) and D run once. Then,
# REPEAT times (3), A runs on a fresh copy of that state with each rule,
# pinned to CORES (0,1; empty for no pinning), and with recheck = yes A runs
# once more: its second run must change no file. Printed: each run's wall
# time, the medians and their ratio, then the figures of
# tests/sim_fair_verdicts_test.cc on a contest of LOGS logs. Needs
# /usr/bin/time (Debian package `time`) and taskset.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
work=$build/fair-verdicts-bench
logs=${1:-4000}
repeat=${REPEAT:-3}
cores=${CORES-0,1}
pin=()
[ -n "$cores" ] && pin=(taskset -c "$cores")

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target zelkcheck zelksim sim_fair_verdicts_tests -j4 >/dev/null
rm -rf "$work"
mkdir -p "$work"
"$build/tools/zelksim/zelksim" --seed 1 --logs "$logs" --qsos 400 "$work/base" >/dev/null
# A step with its keys piped in (see run-bench.sh for what each key answers).
run() { (cd "$1" && printf "%s" "$2XXXX" | "${pin[@]}" "$build/zelkcheck" >/dev/null); }
run "$work/base" ' KY'
run "$work/base" $' GY2\n'
run "$work/base" ' DY'

# One A on a fresh copy with the rule recheck = $1; prints its wall time.
timed_a() {
  rm -rf "$work/run"
  cp -a "$work/base" "$work/run"
  printf 'recheck = %s\r\n' "$1" >"$work/run/RULES.DAT"
  sync
  /usr/bin/time -f '%e' -o "$work/a.time" bash -c \
    "cd '$work/run' && printf ' AAXXXX' | ${pin[*]} '$build/zelkcheck' >'$work/a.out'"
  tail -n 1 "$work/a.time"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

yes_times=() no_times=()
for ((i = 1; i <= repeat; i++)); do
  no_times+=("$(timed_a no)")
  yes_times+=("$(timed_a yes)")
  echo "run $i: A recheck = no ${no_times[-1]} s, recheck = yes ${yes_times[-1]} s"
done
no=$(printf '%s\n' "${no_times[@]}" | median)
yes=$(printf '%s\n' "${yes_times[@]}" | median)
echo "median: recheck = no $no s, recheck = yes $yes s, ratio $(awk -v a="$yes" -v b="$no" 'BEGIN { printf "%.2f", a / b }')"
grep -o 'Checking [0-9]* logs again[^.]*\.' "$work/a.out" || echo "no log checked again"

# The last run (recheck = yes) once more: nothing may change.
(cd "$work/run" && find . -type f ! -name '*.time' -exec md5sum {} + | sort) >"$work/before.sum"
run "$work/run" ' AA'
(cd "$work/run" && find . -type f ! -name '*.time' -exec md5sum {} + | sort) >"$work/after.sum"
if cmp -s "$work/before.sum" "$work/after.sum"; then
  echo "a second A changed no file"
else
  echo "a second A changed:"; diff "$work/before.sum" "$work/after.sum" | head
fi

ZELK_FAIR_LOGS=$logs "$build/tests/sim_fair_verdicts_tests" | grep -E 'logs:|PASSED|FAILED'
