#!/usr/bin/env bash
# Times command A (answer A) on a generated contest with and without the
# verdicts subdirectory, which adds a verdict table per log and the clock
# estimate.
#
#   bench/verdicts_bench.sh [LOGS]      (default: 4000 logs)
#
# zelksim writes a contest of about 400 QSOs a log into WORK/contest (WORK
# is build/verdicts-bench unless set, so that the file system the contest is
# on can be chosen); K, G (at least 2 hits) and D run once, then
# A runs REPEAT times (5) each way, alternating, every run a fresh zelkcheck
# with its keys piped in, pinned to CORES (0,1; empty for no pinning).
# With the subdirectory A runs twice: making the tables, then replacing them.
# Printed: every run's wall and processor time, the medians and their
# ratios. Needs /usr/bin/time (Debian package `time`) and taskset.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
work=${WORK:-$build/verdicts-bench}
logs=${1:-4000}
repeat=${REPEAT:-5}
cores=${CORES-0,1}
pin=()
[ -n "$cores" ] && pin=(taskset -c "$cores")

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target zelkcheck zelksim -j4 >/dev/null
rm -rf "$work"
mkdir -p "$work"
contest=$work/contest
"$build/tools/zelksim/zelksim" --seed 1 --logs "$logs" --qsos 400 "$contest"
cd "$contest"
# A step with its keys piped in (see run-bench.sh for what each key answers).
run() { printf "%s" "$1XXXX" | "${pin[@]}" "$build/zelkcheck" >/dev/null; }
run ' KY'
run $' GY2\n'
run ' DY'

# One A: its wall time and its processor time (user + system), in seconds.
# The disk is brought up to date first, so that no run pays for writing
# back what the one before it left.
timed() {
  sync
  printf ' AAXXXX' | /usr/bin/time -f '%e %U %S' -o "$work/time" "${pin[@]}" "$build/zelkcheck" \
    >/dev/null
  awk '{printf "%.2f %.2f\n", $1, $2 + $3}' "$work/time"
}
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

: >"$work/without"
: >"$work/with"
: >"$work/again"
for ((i = 1; i <= repeat; i++)); do
  # The tables of the run before are moved aside and deleted at the end: a
  # file system without a journal makes no new file of an inode freed in the
  # last half minute, and 4,000 of them freed just before would be passed
  # over one by one as each table is made.
  [ -d verdicts ] && mv verdicts "$work/old-verdicts-$i"
  timed >>"$work/without"
  mkdir verdicts
  timed >>"$work/with"
  # A once more, each table replacing the one just written.
  timed >>"$work/again"
  read -r a ca < <(tail -1 "$work/without")
  read -r b cb < <(tail -1 "$work/with")
  read -r c cc < <(tail -1 "$work/again")
  printf 'run %d: A %5.2f s (cpu %5.2f s) without verdicts, %5.2f s (cpu %5.2f s) with new ones,' \
    "$i" "$a" "$ca" "$b" "$cb"
  printf ' %5.2f s (cpu %5.2f s) replacing them\n' "$c" "$cc"
done
rm -rf "$work"/old-verdicts-*
for f in without with again; do
  read -r "wall_$f" < <(cut -d' ' -f1 "$work/$f" | median)
  read -r "cpu_$f" < <(cut -d' ' -f2 "$work/$f" | median)
done
awk -v a="$wall_without" -v b="$wall_with" -v c="$wall_again" \
  -v ca="$cpu_without" -v cb="$cpu_with" -v cc="$cpu_again" 'BEGIN {
  printf "median wall: A %.2f s without verdicts, %.2f s with new ones (%.3f times),", a, b, b / a
  printf " %.2f s replacing them (%.3f times)\n", c, c / a
  printf "median cpu:  A %.2f s without verdicts, %.2f s with new ones (%.3f times),", ca, cb, cb / ca
  printf " %.2f s replacing them (%.3f times)\n", cc, cc / ca
}'
