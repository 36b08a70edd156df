#!/usr/bin/env bash
# CI: the Windows cross build (tools/build-windows.sh) of the programs and the
# unit tests, and the unit tests run under wine through CTest (the toolchain
# file makes wine the CMAKE_CROSSCOMPILING_EMULATOR), then the files of a
# contest checked by both builds compared. Where wine cannot start
# here, one line says so and the run goes on; a failing test fails it.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source tools/lib/setup.sh

install_missing cmake make g++-mingw-w64-x86-64-posix googletest hamradio-files
# Debian's 64-bit wine alone: no i386 architecture is added for it.
if ! dpkg-query -W -f='${Status}\n' wine64 2>/dev/null | grep -q 'ok installed'; then
  (install_missing wine64) || install_missing wine
fi
wine=$(command -v wine64 || command -v wine || ls /usr/lib/wine/wine64 2>/dev/null)
export WINEDEBUG=-all
if [ -z "$wine" ] || ! timeout 300 "$wine" cmd /c exit >/dev/null 2>&1; then
  echo "$script: wine cannot start here: the Windows build's tests were not run"
  exit 0
fi

# Left out under wine, and why (each is run by the Linux build):
echo "$script: left out: zelkresults and its tests (Debian has no SQLite for MinGW-w64);" \
  "the real terminal's tests (console/posix, POSIX terminals alone);" \
  "the whole-program tests of tests/, the layer checks, the benchmarks and" \
  "the fuzzing itself (POSIX pipes, shell scripts, Linux timings, clang);" \
  "left out inside the binaries: the file system's cases of symbolic links" \
  "(wine makes no links) and of second spellings of a name (Windows keeps one)"
tests=(platform_tests text_tests reference_tests logs_tests database_tests report_tests
  checks_tests console_tests commands_tests zelksim_tests zelksim_conversion_tests
  fuzz_cabrillo fuzz_binary_log fuzz_country_file fuzz_call_database fuzz_side_lists
  fuzz_reports)
step "the cross build" tools/build-windows.sh --tests zelkcheck zelksim "${tests[@]}"
# Under load wine now and then fails to start a test program (the test ends
# at once, with no output): a test that fails runs once more, so only a
# failure that repeats fails the run.
step "the unit tests under wine" ctest --test-dir build-win -j "$jobs" --output-on-failure \
  --no-tests=error --timeout 900 --repeat until-pass:2
# The same files from both builds, where the Linux build is there (.ci/run
# makes it first).
if [ -x build/zelkcheck ] && [ -x build/tools/zelksim/zelksim ]; then
  step "the Windows build's files against the Linux build's" tests/windows/compare-with-linux.sh
else
  echo "$script: no Linux build in build/: the comparison with it was not run"
fi
