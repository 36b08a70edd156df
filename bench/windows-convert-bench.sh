#!/usr/bin/env bash
# Times command K (every log converted, one binary log written per log) of
# the Windows build under wine on zelksim contests of growing size, and its
# growth from one size to the next, which should stay near the contest's own
# (2 from 1,000 to 2,000 logs): a write must not scan its directory.
#
#   bench/windows-convert-bench.sh [SIZES...]      (default: 1000 2000 logs)
#
# Needs the cross build (tools/build-windows.sh) in build-win/ and the Linux
# build's zelksim in build/. K runs REPEAT times (3), each on a fresh copy of
# the contest; printed: each run's wall time, the median and the growth.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
repeat=${REPEAT:-3}
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 2000)
wine=$(command -v wine64 || command -v wine || ls /usr/lib/wine/wine64 2>/dev/null)
zelkcheck=$root/build-win/zelkcheck.exe
zelksim=$root/build/tools/zelksim/zelksim
for needed in "$wine" "$zelkcheck" "$zelksim"; do
  [ -n "$needed" ] && [ -x "$needed" ] || { echo "missing: ${needed:-wine}" >&2; exit 2; }
done
export WINEDEBUG=-all
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

declare -A median
for logs in "${sizes[@]}"; do
  "$zelksim" --seed 1 --logs "$logs" --qsos 100 "$work/contest-$logs" >/dev/null || exit 1
  walls=()
  for ((run = 1; run <= repeat; ++run)); do
    rm -rf "$work/run"
    cp -a "$work/contest-$logs" "$work/run"
    start=$(date +%s.%N)
    (cd "$work/run" && printf ' KYXXXX' | "$wine" "$zelkcheck" >/dev/null 2>&1)
    walls+=("$(echo "$(date +%s.%N) - $start" | bc)")
    printf 'K %6s logs  run %d  %6.2f s\n' "$logs" "$run" "${walls[-1]}"
  done
  median[$logs]=$(printf '%s\n' "${walls[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  printf 'K %6s logs  median %6.2f s\n' "$logs" "${median[$logs]}"
done
for ((i = 1; i < ${#sizes[@]}; ++i)); do
  awk -v a="${median[${sizes[i - 1]}]}" -v b="${median[${sizes[i]}]}" -v x="${sizes[i - 1]}" \
    -v y="${sizes[i]}" 'BEGIN { printf "growth %s -> %s logs: %.2f\n", x, y, b / a }'
done
