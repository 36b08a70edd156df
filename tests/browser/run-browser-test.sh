#!/usr/bin/env bash
# The web site of zelkresults in a real browser: a generated contest taken
# through zelkcheck's K, G, D, A (with verdicts/) and C, its results
# published and opened in Debian's Chromium. Screenshots stay in
# WORKDIR/screenshots. Exits 77 (skipped) without chromium, node or
# playwright-core (npm ci in this folder).
#
#   tests/browser/run-browser-test.sh ZELKSIM ZELKCHECK ZELKRESULTS WORKDIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
zelksim=$1 zelkcheck=$2 zelkresults=$3 work=$4

command -v chromium >/dev/null || { echo "skipped: no chromium on PATH (Debian package chromium)"; exit 77; }
command -v node >/dev/null || { echo "skipped: no node on PATH"; exit 77; }
[ -d "$here/node_modules/playwright-core" ] ||
  { echo "skipped: no playwright-core: run npm ci in $here"; exit 77; }

rm -rf "$work"
mkdir -p "$work"
contest=$work/contest
"$zelksim" --seed 21 --logs 30 --qsos 60 "$contest" >/dev/null || exit 1
mkdir "$contest/verdicts"
for keys in ' KYXX' $' GY2\nXX' ' DYXX' ' AAXX' ' CYAXX'; do
  (cd "$contest" && printf '%s' "$keys" | "$zelkcheck" >/dev/null) ||
    { echo "zelkcheck failed at keys '$keys'"; exit 1; }
done
(cd "$contest" && "$zelkresults") || exit 1
node "$here/check-site.mjs" "$contest/results" "$work/screenshots"
