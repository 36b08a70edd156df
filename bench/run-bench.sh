#!/usr/bin/env bash
# Times the checker's main commands on simulated contests of growing size.
#
#   bench/run-bench.sh [SIZES...]      (default: 1000 2000 4000 logs)
#
# Each size gets a fresh contest from zelksim (about 400 QSOs a log, 1.5
# million QSOs at 4,000 logs) under build/bench; then K (convert all logs),
# G (generate the database, at least 2 hits), D (add the logs' own calls) and
# A (check all logs) run one after the other, each as a run of build/zelkcheck
# with its keys piped in. For each step: wall time and peak memory. A step
# whose command the menu does not carry out yet is reported as skipped.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
work=$build/bench
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 2000 4000)

cmake -S "$root" -B "$build" >/dev/null &&
  cmake --build "$build" --target zelkcheck zelksim -j2 >/dev/null || exit 1
mkdir -p "$work"

# Keys, one byte each: the key after the start-up lines, the command and its
# answers, then X until the program has left (a spare X answers any "Press
# any key" that a step may add, the next one exits at the menu).
declare -A keys=(
  [K]=' KY'         # Process all of the .log files? Y (which also deletes ZELKLOG.DAT)
  [G]=$' GY2\n'     # Okay to proceed? Y; Minimum number of hits: 2
  [D]=' DY'         # Okay to proceed? Y
  [A]=' AA'         # (A)ll logs or only ones (W)ithout current reports? A
)
# The title a step shows when the menu carries it out.
declare -A titles=(
  [K]='CHECK ALL ZELK LOGS'
  [G]='LOOK THROUGH ALL LOG FOR NEW DATABASE CALLS'
  [D]='ADD CALLS TO DATABASE FROM LOGS THAT ARE NOT IN IT'
  [A]='CHECK ALL IARU HF LOGS'
)

# Whether the step left what it should: binary logs, a database, reports.
produced() {
  case $1 in
    K) [ -n "$(find bwr -maxdepth 1 -iname '*.bwr' -print -quit)" ] ;;
    G|D) [ -s ZELK.DBA ] ;;
    A) [ -n "$(find rpt -maxdepth 1 -iname '*.rpt' -print -quit)" ] ;;
  esac
}

megabytes() { awk -v kb="${1:-0}" 'BEGIN { printf "%.1f", kb / 1024 }'; }

printf '%-6s %-5s %10s %12s  %s\n' logs step 'wall s' 'peak MB' result
for size in "${sizes[@]}"; do
  contest=$work/contest-$size
  rm -rf "$contest"
  /usr/bin/time -f '%e %M' -o "$work/zelksim-$size.time" \
    "$build/tools/zelksim/zelksim" --seed 1 --logs "$size" --qsos 400 "$contest" \
    >"$work/zelksim-$size.out" || exit 1
  read -r wall peak_kb < <(tail -n 1 "$work/zelksim-$size.time")
  printf '%-6s %-5s %10s %12s  %s\n' "$size" sim "$wall" "$(megabytes "$peak_kb")" \
    "$(grep -o '[0-9]* QSO lines' "$work/zelksim-$size.out")"
  for step in K G D A; do
    out=$work/$size-$step.out
    (cd "$contest" && printf '%sXXXX' "${keys[$step]}" |
      /usr/bin/time -f '%e %M' -o "$work/$size-$step.time" "$build/zelkcheck" >"$out" 2>&1)
    status=$?
    # time writes "Command exited with non-zero status N" first when it did.
    read -r wall peak_kb < <(tail -n 1 "$work/$size-$step.time")
    peak=$(megabytes "$peak_kb")
    if ! grep -q "${titles[$step]}" "$out"; then
      result="skipped: not on the menu yet"
    elif (cd "$contest" && produced "$step"); then
      result="ok (exit $status)"
    else
      result="no output files (exit $status), see $out"
    fi
    printf '%-6s %-5s %10s %12s  %s\n' "$size" "$step" "$wall" "$peak" "$result"
  done
done
