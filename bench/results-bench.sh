#!/usr/bin/env bash
# Times the committee's last steps on a simulated contest: C (SCORES.TXT),
# P (QSOPTSUM.TXT), M (ZELKCLM.TXT, over a receipt for every log made by Q)
# and Y (the busts found in other logs, all reports), each as a run of
# build/zelkcheck with its keys piped in; wall time, peak memory and exit
# status.
#
#   bench/results-bench.sh [LOGS]      (default: 4000 logs)
#
# The contest is made by zelksim (about 400 QSOs a log) and prepared with K,
# G, D and A, or taken as run-bench.sh left it in build/bench/contest-LOGS;
# the steps run on a copy of it.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
logs=${1:-4000}
contest=$build/bench/contest-$logs
copy=$build/bench/results-$logs

source "$root/bench/timed_step.sh"
run() { timed_step "$1" "results-$2" "$3"; }  # run DIR NAME KEYS

printf '%-8s %10s %12s\n' step 'wall s' 'peak MB'
if [ -z "$(find "$contest/rpt" -maxdepth 1 -iname '*.rpt' -print -quit 2>/dev/null)" ]; then
  rm -rf "$contest"
  "$build/tools/zelksim/zelksim" --seed 1 --logs "$logs" --qsos 400 "$contest" >/dev/null || exit 1
  run "$contest" K ' KYXXXX'
  run "$contest" G $' GY2\nXXXX'
  run "$contest" D ' DYXXXX'
  run "$contest" A ' AAXXXX'
fi
rm -rf "$copy"
cp -a "$contest" "$copy"
receipts=$(cd "$copy/logs" && ls | sed -n 's/\.[lL][oO][gG]$//p' | tr '\n' '\r')
run "$copy" Q " Q${receipts}"$'\r'XXXX
run "$copy" M ' MNXXXX'
run "$copy" C ' CYAXXXX'
run "$copy" P ' PYAXXXX'
run "$copy" Y ' YYXXXX'
