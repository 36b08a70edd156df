#!/usr/bin/env bash
# Builds the checker and the simulator, writes a small sample contest (once)
# and starts the checker in it: press a key, then K, G, D and A.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake -S . -B build && cmake --build build -j2
sample=build/sample-contest
if [ ! -d "$sample" ] || [ -z "$(ls -A "$sample")" ]; then
  build/tools/zelksim/zelksim --seed 1 --logs 60 "$sample"
fi
cd "$sample"
exec "$root/build/zelkcheck"
