#!/usr/bin/env bash
# Installs what is missing, builds the checker and the simulator, writes a
# small sample contest into build/sample-contest (once; --fresh writes it
# anew) and starts the checker in it.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source tools/lib/setup.sh

fresh=no
case "${1-}" in
  "") ;;
  --fresh) fresh=yes ;;
  *) fail "usage: $script [--fresh]" ;;
esac

# hamradio-files: the real country file that zelkcheck finds for a real contest;
# SQLite and the Mustache templates: the build configures zelkresults too.
install_missing "${program_packages[@]}" hamradio-files
step "configuring (build/)" cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELK_TESTS=AUTO
step "building zelkcheck and zelksim" cmake --build build -j "$jobs" --target zelkcheck zelksim

sample=build/sample-contest
if [ "$fresh" = yes ]; then step "removing the old sample contest" rm -rf "$sample"; fi
if [ ! -d "$sample" ]; then
  # Written beside it first, so that a failed run leaves no half sample.
  rm -rf "$sample.new"
  step "writing the sample contest ($sample)" \
    build/tools/zelksim/zelksim --seed 1 --logs 60 "$sample.new"
  step "moving the sample contest into place" mv "$sample.new" "$sample"
fi
echo "$script: starting zelkcheck in $sample"
cd "$sample" || fail "cannot enter $sample"
exec "$root/build/zelkcheck"
