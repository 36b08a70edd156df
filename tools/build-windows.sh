#!/usr/bin/env bash
# The cross build for 64-bit Windows on Linux: installs Debian's MinGW-w64
# (and GoogleTest's sources for the tests) where missing, and writes
# build-win/zelkcheck.exe and build-win/zelksim.exe, linked statically so
# that they run on a bare Windows.
#
#   tools/build-windows.sh [--tests] [TARGET...]
#
# --tests builds the unit tests as well (to run under wine, see .ci/run).
# zelkresults is left out: Debian's archive holds no SQLite built for
# MinGW-w64 (only libsqlite3-dev for Linux); kainjow-mustache, header-only,
# would do as it is.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source tools/lib/setup.sh

tests=OFF
if [ "${1:-}" = --tests ]; then
  tests=ON
  shift
fi
packages=(cmake make g++-mingw-w64-x86-64-posix)
[ "$tests" = ON ] && packages+=(googletest)
install_missing "${packages[@]}"
gtest=()
[ "$tests" = ON ] && gtest=(-DZELK_GTEST_SOURCE=/usr/src/googletest)
step "configuring (build-win/)" cmake -S . -B build-win \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$root/build-win" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELK_TESTS="$tests" "${gtest[@]}" -DZELK_RESULTS=OFF \
  -DZELK_WERROR="${ZELK_WERROR:-ON}"
targets=("$@")
[ ${#targets[@]} = 0 ] && targets=(zelkcheck zelksim)
step "building ${targets[*]}" cmake --build build-win -j "$jobs" --target "${targets[@]}"
for program in zelkcheck zelksim; do
  [ -f "build-win/$program.exe" ] && echo "$script: build-win/$program.exe"
done
echo "$script: zelkresults.exe is not built: Debian's archive has no SQLite for MinGW-w64"
