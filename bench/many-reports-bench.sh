#!/usr/bin/env bash
# Times C (SCORES.TXT) and P (QSOPTSUM.TXT) over more reports than a contest
# of 10,000 logs has: the reports of a small simulated contest (K, G, D and
# A) copied under new names until there are COUNT of them, each still naming
# a station of the database.
#
#   bench/many-reports-bench.sh [COUNT]      (default: 10001 reports)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
count=${1:-10001}
contest=$build/bench/many-reports

source "$root/bench/timed_step.sh"
run() { timed_step "$1" "manyreports-$2" "$3"; }  # run DIR NAME KEYS

printf '%-8s %10s %12s\n' step 'wall s' 'peak MB'
rm -rf "$contest"
"$build/tools/zelksim/zelksim" --seed 1 --logs 40 --qsos 200 "$contest" >/dev/null || exit 1
run "$contest" K ' KYXXXX'
run "$contest" G $' GY2\nXXXX'
run "$contest" D ' DYXXXX'
run "$contest" A ' AAXXXX'
mapfile -t reports < <(cd "$contest/rpt" && ls)
for ((i = ${#reports[@]}; i < count; ++i)); do
  cp "$contest/rpt/${reports[i % ${#reports[@]}]}" "$contest/rpt/X$i.RPT"
done
echo "reports: $(ls "$contest/rpt" | wc -l)"
run "$contest" C ' CYAXXXX'
run "$contest" P ' PYAXXXX'
echo "SCORES.TXT rows: $(($(wc -l < "$contest/SCORES.TXT") - 1)), QSOPTSUM.TXT rows: $(($(wc -l < "$contest/QSOPTSUM.TXT") - 2))"
