#!/usr/bin/env bash
# Times the checker's main commands on simulated contests of growing size and
# sets them against the floor (bench/floor.cc: every Cabrillo and binary log
# read once and each QSO joined with its partner's by a hash).
#
#   bench/run-bench.sh [SIZES...]      (default: 4000 8000 logs)
#
# Settings (environment): REPEAT runs of each size (3; the medians are
# shown), CORES the cores the programs are pinned to with taskset (0,1; empty
# for no pinning), BUILD the build directory (build), ONE_THREAD the steps
# also timed on one thread (K G A; blank-separated, empty for none).
#
# Each size gets a contest from zelksim (about 400 QSOs a log, 1.5 million
# QSOs at 4,000 logs) in build/bench/contest-SIZE; each run copies it afresh
# (the last run's copy, checked, is left there in the end), then K
# (convert all logs), G (generate the database, at least 2 hits), D (add the
# logs' own calls) and A (check all logs) run one after the other, each as a
# run of build/zelkcheck with its keys piped in, on as many threads as there
# are pinned cores (ZELKCHECK_THREADS, unless already set). The steps of
# ONE_THREAD (K G A) also run with ZELKCHECK_THREADS=1, each just before the
# step itself on a copy of the working directory as the step finds it: rows
# STEP-1t. Printed: the median wall time and the largest peak memory of each
# step, then the ratios: all four steps to the floor, each step of ONE_THREAD
# on all threads against one, and each step's growth from one size to the
# next. Needs /usr/bin/time (Debian package `time`) and taskset.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
work=$build/bench
repeat=${REPEAT:-3}
cores=${CORES-0,1}
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(4000 8000)

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
  cmake --build "$build" --target zelkcheck zelksim floor -j4 >/dev/null || exit 1
mkdir -p "$work"
pin=()
[ -n "$cores" ] && pin=(taskset -c "$cores")
# The program takes the machine's cores, not the pinned ones: told the
# count, it runs as on a machine of that many cores.
threads=${ZELKCHECK_THREADS:-$("${pin[@]}" nproc)}
read -r -a one_thread <<<"${ONE_THREAD-K G A}"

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
steps=(K G D A)

# Whether the step left what it should: binary logs, a database, reports.
produced() {
  case $1 in
    K) [ -n "$(find bwr -maxdepth 1 -iname '*.bwr' -print -quit)" ] ;;
    G|D) [ -s ZELK.DBA ] ;;
    A) [ -n "$(find rpt -maxdepth 1 -iname '*.rpt' -print -quit)" ] ;;
  esac
}

# One step in `dir` on `n` threads, timed as `row` (the step's name unless
# given); appends "wall peak_kb" to $work/SIZE-ROW.times.
run_step() {
  local size=$1 step=$2 dir=$3 n=$4 row=${5:-$2}
  local out=$work/$size-$row.out
  (cd "$dir" && printf '%sXXXX' "${keys[$step]}" |
    ZELKCHECK_THREADS=$n /usr/bin/time -f '%e %M' -o "$work/$size-$row.time" \
      "${pin[@]}" "$build/zelkcheck" >"$out" 2>&1)
  local status=$?
  # time writes "Command exited with non-zero status N" first when it did.
  tail -n 1 "$work/$size-$row.time" >>"$work/$size-$row.times"
  if ! grep -q "${titles[$step]}" "$out"; then
    echo "skipped: not on the menu yet" >"$work/$size-$row.result"
  elif (cd "$dir" && produced "$step"); then
    echo "ok (exit $status)" >"$work/$size-$row.result"
  else
    echo "no output files (exit $status), see $out" >"$work/$size-$row.result"
  fi
}

# Whether the step is also run on one thread.
on_one_thread() {
  local s
  for s in "${one_thread[@]}"; do [ "$s" = "$1" ] && return 0; done
  return 1
}

median() { sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The median wall time of a size's step, and its largest peak in MB.
wall_of() { awk '{ print $1 }' "$work/$1-$2.times" | median; }
peak_of() { awk '$2 > m { m = $2 } END { printf "%.1f", m / 1024 }' "$work/$1-$2.times"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

printf '%-6s %-6s %10s %12s  %s\n' logs step 'wall s' 'peak MB' result
for size in "${sizes[@]}"; do
  contest=$work/contest-$size
  rm -rf "$contest" "$work/$size"-*.times "$work/$size"-*.result
  "$build/tools/zelksim/zelksim" --seed 1 --logs "$size" --qsos 400 "$contest" \
    >"$work/zelksim-$size.out" || exit 1
  for ((run = 1; run <= repeat; ++run)); do
    rm -rf "$work/run"
    cp -a "$contest" "$work/run"
    for step in "${steps[@]}"; do
      if on_one_thread "$step"; then
        rm -rf "$work/run-1t"
        cp -a "$work/run" "$work/run-1t"
        run_step "$size" "$step" "$work/run-1t" 1 "$step-1t"
        rm -rf "$work/run-1t"
      fi
      run_step "$size" "$step" "$work/run" "$threads"
    done
    /usr/bin/time -f '%e %M' -o "$work/$size-floor.time" \
      "${pin[@]}" "$build/bench/floor" "$work/run" >"$work/$size-floor.out"
    tail -n 1 "$work/$size-floor.time" >>"$work/$size-floor.times"
    cut -d: -f2- "$work/$size-floor.out" >"$work/$size-floor.result"
  done
  # The last run's contest stays, checked, for the other benchmarks.
  rm -rf "$contest"
  mv "$work/run" "$contest"
  rows=("${steps[@]}")
  for step in "${one_thread[@]}"; do rows+=("$step-1t"); done
  for step in "${rows[@]}" floor; do
    result=$(cat "$work/$size-$step.result")
    printf '%-6s %-6s %10s %12s  %s\n' "$size" "$step" "$(wall_of "$size" "$step")" \
      "$(peak_of "$size" "$step")" "$result"
  done
done

echo
echo "Ratios (medians${cores:+, pinned to cores $cores}):"
previous=
for size in "${sizes[@]}"; do
  total=$(for step in K G D A; do wall_of "$size" "$step"; done | awk '{ s += $1 } END { print s }')
  printf '  %s logs: K+G+D+A %s s = %s x the floor\n' "$size" "$total" \
    "$(ratio "$total" "$(wall_of "$size" floor)")"
  for step in "${one_thread[@]}"; do
    printf '  %s logs: %s on %s threads vs 1: %sx\n' "$size" "$step" "$threads" \
      "$(ratio "$(wall_of "$size" "$step-1t")" "$(wall_of "$size" "$step")")"
  done
  if [ -n "$previous" ]; then
    line="  growth $previous -> $size logs:"
    for step in "${steps[@]}" floor; do
      before=$(wall_of "$previous" "$step")
      # Steps under 0.1 s are left out: their times are mostly start-up.
      if awk -v t="$before" 'BEGIN { exit !(t > 0.1) }'; then
        line+=" $step $(ratio "$(wall_of "$size" "$step")" "$before")"
      else
        line+=" $step -"
      fi
    done
    echo "$line"
  fi
  previous=$size
done
