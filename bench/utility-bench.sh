#!/usr/bin/env bash
# Times the utility menu's statistics and station lists on a simulated
# contest: N (global country report), I (QSOs per hour) and D (the list of
# uniques, once per log, and the calls of 2 to 5 QSOs), each as a run of
# build/zelkcheck with its keys piped in; wall time, peak memory and the
# number of lines each list holds.
#
#   bench/utility-bench.sh [LOGS]      (default: 4000 logs)
#
# The contest is made by zelksim (about 400 QSOs a log) and prepared with K
# and G, or taken as run-bench.sh left it in build/bench/contest-LOGS.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
logs=${1:-4000}
contest=$build/bench/contest-$logs

cmake -S "$root" -B "$build" >/dev/null &&
  cmake --build "$build" --target zelkcheck zelksim -j2 >/dev/null || exit 1
mkdir -p "$build/bench"

run() {  # run NAME KEYS: one program run, timed
  local name=$1 keys=$2
  (cd "$contest" && printf '%s' "$keys" |
    /usr/bin/time -f '%e %M' -o "$build/bench/utility-$name.time" "$build/zelkcheck" \
      >"$build/bench/utility-$name.out" 2>&1)
  local status=$?
  read -r wall peak_kb < <(tail -n 1 "$build/bench/utility-$name.time")
  printf '%-8s %10s %12s  exit %s\n' "$name" "$wall" \
    "$(awk -v kb="${peak_kb:-0}" 'BEGIN { printf "%.1f", kb / 1024 }')" "$status"
}

if [ ! -s "$contest/ZELK.DBA" ]; then
  rm -rf "$contest"
  "$build/tools/zelksim/zelksim" --seed 1 --logs "$logs" --qsos 400 "$contest" >/dev/null || exit 1
  printf '%-8s %10s %12s\n' step 'wall s' 'peak MB'
  run K ' KYXXXX'
  run G $' GY2\nXXXX'
else
  printf '%-8s %10s %12s\n' step 'wall s' 'peak MB'
fi
run N ' UNYA XX'
run I ' UI XX'
run D-uniq $' UDYON1\n1\nUNIQUES.TXT\n XX'
run D-2to5 $' UDYMN5\n2\nTWOTO5.TXT\n XX'
for list in UNIQUES.TXT TWOTO5.TXT; do
  printf '%s: %s lines\n' "$list" "$(wc -l <"$contest/$list" 2>/dev/null || echo no)"
done
