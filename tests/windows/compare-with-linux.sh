#!/usr/bin/env bash
# The Windows build against the Linux one: a zelksim contest of 200 logs,
# checked by piped keys K, G, D, A, Q (ALL), C, P and Y with build/zelkcheck
# on Linux and with build-win/zelkcheck.exe under wine, in two copies of it;
# then every file of the two directories is compared, names without regard
# to case (Windows may keep an old file's spelling when it is replaced),
# contents byte for byte.
#
#   tests/windows/compare-with-linux.sh [LINUX_BUILD [WINDOWS_BUILD]]
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
linux=$(realpath "${1:-$root/build}")
windows=$(realpath "${2:-$root/build-win}")
script=$(basename "$0")
wine=$(command -v wine64 || command -v wine || ls /usr/lib/wine/wine64 2>/dev/null)
export WINEDEBUG=-all
for program in "$linux/zelkcheck" "$linux/tools/zelksim/zelksim" "$windows/zelkcheck.exe"; do
  [ -x "$program" ] || [ -f "$program" ] || { echo "$script: no $program" >&2; exit 2; }
done
[ -n "$wine" ] || { echo "$script: no wine" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$linux/tools/zelksim/zelksim" --seed 1 --logs 200 --qsos 100 "$work/contest" >/dev/null ||
  { echo "$script: zelksim failed" >&2; exit 2; }
cp -r "$work/contest" "$work/linux"
cp -r "$work/contest" "$work/windows"

# Each byte is a key: the one after the start-up lines, the command and its
# answers, then X for the closing "Press any key" and to leave.
steps=(" KY" $' GY2\n' " DY" " AA" $' QALL\r\r' " CYA" " PYA" " YY")
for keys in "${steps[@]}"; do
  (cd "$work/linux" && printf '%s' "${keys}XXXX" | "$linux/zelkcheck" >/dev/null 2>&1)
  (cd "$work/windows" && printf '%s' "${keys}XXXX" | "$wine" "$windows/zelkcheck.exe" >/dev/null 2>&1)
done

# What the steps write, so that two runs that did nothing do not pass.
for made in ZELK.DBA SCORES.TXT QSOPTSUM.TXT; do
  [ -f "$work/linux/$made" ] || { echo "$script: the Linux build wrote no $made" >&2; exit 2; }
done
reports=$(find "$work/linux/rpt" -type f | wc -l)
[ "$reports" = 200 ] || { echo "$script: $reports reports of 200 logs" >&2; exit 2; }

# The files by their names in upper case.
listing() {
  (cd "$1" && find . -type f | sed 's|^\./||' | awk '{ print toupper($0) "\t" $0 }' | sort)
}
listing "$work/linux" >"$work/linux.list"
listing "$work/windows" >"$work/windows.list"
differ=0
if ! diff <(cut -f1 "$work/linux.list") <(cut -f1 "$work/windows.list") >"$work/names.diff"; then
  echo "$script: the two builds wrote other files (< Linux, > Windows):"
  grep '^[<>]' "$work/names.diff"
  differ=1
fi
files=0
while IFS=$'\t' read -r upper name; do
  other=$(awk -F'\t' -v u="$upper" '$1 == u { print $2 }' "$work/windows.list")
  [ -n "$other" ] || continue
  files=$((files + 1))
  if ! cmp -s "$work/linux/$name" "$work/windows/$other"; then
    echo "$script: $name differs"
    differ=1
  fi
done <"$work/linux.list"
if [ "$differ" = 0 ]; then
  echo "$script: the same $files files from both builds"
fi
exit "$differ"
