#!/usr/bin/env bash
# Times command N in AutoMode (every unique of every report, the obvious
# call chosen) on checked contests of growing size, and its growth from one
# size to the next, which should stay near the contest's own (at most 2.2
# from 4,000 to 8,000 logs).
#
#   bench/bust-review-bench.sh [SIZES...]      (default: 4000 8000 logs)
#
# Each contest is made by zelksim (about 400 QSOs a log) and prepared with
# K, G, D and A, or taken as run-bench.sh left it in build/bench/contest-SIZE;
# N runs REPEAT times (5), each on a fresh copy of it. Printed: wall time,
# peak memory and exit status of each run, the median and the size of
# BADCALLS.DAT after it, then the growth of the medians.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
repeat=${REPEAT:-5}
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(4000 8000)

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
source "$root/bench/timed_step.sh"

printf '%-8s %10s %12s\n' step 'wall s' 'peak MB'
declare -A wall
for logs in "${sizes[@]}"; do
  contest=$build/bench/contest-$logs
  copy=$build/bench/bust-review-$logs
  if [ -z "$(find "$contest/rpt" -maxdepth 1 -iname '*.rpt' -print -quit 2>/dev/null)" ]; then
    rm -rf "$contest"
    "$build/tools/zelksim/zelksim" --seed 1 --logs "$logs" --qsos 400 "$contest" >/dev/null ||
      exit 1
    for step in "K: KYXXXX" $'G: GY2\nXXXX' "D: DYXXXX" "A: AAXXXX"; do
      timed_step "$contest" "bust_review-${step%%:*}-$logs" "${step#*:}"
    done
  fi
  walls=()
  for ((run = 1; run <= repeat; ++run)); do
    rm -rf "$copy"
    cp -a "$contest" "$copy"
    # Okay to proceed? Y; ZELK logs only? N; AutoMode? Y; then X at the menu.
    timed_step "$copy" "bust_review-N-$logs" ' NYNYXX'
    read -r time _ < <(tail -n 1 "$build/bench/bust_review-N-$logs.time")
    walls+=("$time")
  done
  wall[$logs]=$(printf '%s\n' "${walls[@]}" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  printf '  %s logs: median %s s, BADCALLS.DAT %s bytes\n' "$logs" "${wall[$logs]}" \
    "$(wc -c <"$copy/BADCALLS.DAT" 2>/dev/null || echo 0)"
done
for ((i = 1; i < ${#sizes[@]}; ++i)); do
  from=${sizes[i - 1]} to=${sizes[i]}
  awk -v a="${wall[$from]}" -v b="${wall[$to]}" -v f="$from" -v t="$to" \
    'BEGIN { printf "N growth %s -> %s logs: %.2f\n", f, t, (a > 0 ? b / a : 0) }'
done
