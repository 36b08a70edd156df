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

source "$root/bench/timed_step.sh"
run() { timed_step "$contest" "utility-$1" "$2"; }  # run NAME KEYS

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
