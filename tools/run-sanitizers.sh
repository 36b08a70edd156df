#!/usr/bin/env bash
# Builds everything with sanitizers (GCC, ZELK_SANITIZE) in a build directory
# of its own and runs tests under them:
#
#   tools/run-sanitizers.sh address   every test, with AddressSanitizer,
#                                     LeakSanitizer and UndefinedBehaviorSanitizer
#                                     (build-asan/)
#   tools/run-sanitizers.sh thread    the tests of the parallel work, with
#                                     ThreadSanitizer (build-tsan/)
#
# The tests that run zelkcheck run the sanitized program. Any finding fails
# the run, in a test or in a program it starts, whatever that test makes of
# the program's status: every report is written to BUILD/sanitizer-reports/,
# shown at the end and kept there.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source tools/lib/setup.sh

# The tests of the parallel work: the batches of the report and database
# commands and of K on several threads, the background jobs, the ordered work,
# the files let go of late, the writes behind and the verdict tables.
threaded_tests='ParallelChecks|Threads|Batch|BackgroundJobs|OrderedWork|LateRelease|LetGoOfLate|WritesBehind|VerdictFile'

case ${1:-} in
  address) build=$root/build-asan sanitize=address,undefined tests= ;;
  thread) build=$root/build-tsan sanitize=thread tests=$threaded_tests ;;
  *) fail "usage: tools/run-sanitizers.sh address|thread" ;;
esac
[ $# = 1 ] || fail "usage: tools/run-sanitizers.sh address|thread"
reports=$build/sanitizer-reports

install_missing "${test_packages[@]}"
step "configuring ($build, $sanitize)" cmake -S . -B "$build" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELK_TESTS=ON -DZELK_SANITIZE="$sanitize" \
  -DZELK_WERROR="${ZELK_WERROR:-ON}"

# GCC 12's ThreadSanitizer does not start where the kernel lays out memory with
# more random bits than it knows ("FATAL: ThreadSanitizer: unexpected memory
# mapping"); there the build (its test discovery runs the test programs) and
# the tests run with the layout's randomisation turned off.
run=()
if [ "$1" = thread ]; then
  compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
  probe=$build/tsan-probe
  echo 'int main() { return 0; }' |
    "$compiler" -fsanitize=thread -x c++ - -o "$probe" ||
    fail "$compiler cannot build a program with -fsanitize=thread"
  if ! "$probe" >/dev/null 2>&1; then
    setarch "$(uname -m)" -R "$probe" >/dev/null 2>&1 ||
      fail "ThreadSanitizer does not start here, not even under setarch -R"
    run=(setarch "$(uname -m)" -R)
    echo "$script: ThreadSanitizer runs with the address space randomisation off"
  fi
fi

step "building everything ($sanitize)" "${run[@]}" cmake --build "$build" -j "$jobs"

rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:print_stacktrace=1:log_path=$reports/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 log_path=$reports/tsan"
selection=()
if [ -n "$tests" ]; then
  selection=(-R "$tests")
  echo "$script: $(ctest --test-dir "$build" -N "${selection[@]}" | sed -n 's/^Total Tests: //p')" \
    "tests of the parallel work: ctest -R '$tests'"
fi
echo "$script: running the tests ($sanitize)"
status=0
"${run[@]}" ctest --test-dir "$build" -j "$jobs" --output-on-failure --no-tests=error \
  "${selection[@]}" || status=$?
if compgen -G "$reports/*" >/dev/null; then
  for report in "$reports"/*; do
    echo "--- $report" >&2
    cat "$report" >&2
  done
  echo "$script: FAILED: the sanitizers found faults ($reports)" >&2
  exit 1
fi
[ "$status" = 0 ] || fail "FAILED: running the tests ($sanitize) (status $status)"
echo "$script: every test passed ($sanitize), no findings"
