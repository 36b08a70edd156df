#!/usr/bin/env bash
# Installs what is missing, builds everything (the programs, the tests and
# the benchmarks) and runs every test.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source tools/lib/setup.sh

install_missing "${test_packages[@]}"
# Warnings are errors here (ZELK_WERROR=OFF in the environment turns that off
# for a compiler newer than the project's).
step "configuring (build/)" cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELK_TESTS=ON \
  -DZELK_WERROR="${ZELK_WERROR:-ON}"
step "building everything" cmake --build build -j "$jobs"
step "running the tests" ctest --test-dir build -j "$jobs" --output-on-failure --no-tests=error
echo "$script: every test passed"
