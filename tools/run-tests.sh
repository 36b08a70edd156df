#!/usr/bin/env bash
# Installs what is missing, builds everything (the programs, the tests and
# the benchmarks) and runs every test.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source tools/lib/setup.sh

# hamradio-files: the real country file and call list that some tests read;
# SQLite and the Mustache templates: the contest database and the web site of
# zelkresults.
install_missing cmake g++ make libgtest-dev hamradio-files libsqlite3-dev \
  libkainjow-mustache-dev
step "configuring (build/)" cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELK_TESTS=ON
step "building everything" cmake --build build -j "$jobs"
step "running the tests" ctest --test-dir build -j "$jobs" --output-on-failure --no-tests=error
echo "$script: every test passed"
