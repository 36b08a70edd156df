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

cmake -S "$root" -B "$build" >/dev/null &&
  cmake --build "$build" --target zelkcheck zelksim -j2 >/dev/null || exit 1
mkdir -p "$build/bench"

run() {  # run DIR NAME KEYS: one program run, timed
  local dir=$1 name=$2 keys=$3
  (cd "$dir" && printf '%s' "$keys" |
    /usr/bin/time -f '%e %M' -o "$build/bench/results-$name.time" "$build/zelkcheck" \
      >"$build/bench/results-$name.out" 2>&1)
  local status=$?
  read -r wall peak_kb < <(tail -n 1 "$build/bench/results-$name.time")
  printf '%-8s %10s %12s  exit %s\n' "$name" "$wall" \
    "$(awk -v kb="${peak_kb:-0}" 'BEGIN { printf "%.1f", kb / 1024 }')" "$status"
}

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
