#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs them for TOTAL_SECONDS in all, shared
# evenly by the targets, PARALLEL of them at a time (at most 4).
#
#   fuzz/run.sh [TOTAL_SECONDS] [PARALLEL]      (defaults: 60, 1)
#
# Seeds are made afresh in build-fuzz/seeds from the repository's fixtures, a
# small generated contest run through K, G, D and A, the real logs of
# ../shared/real-logs (cut into pieces) and the installed country file; none
# of them is copied into the repository. What each target finds new is kept
# in build-fuzz/corpus/TARGET between runs; a crash leaves its input in
# build-fuzz/findings/ and makes the script fail. At the end one line per
# target gives its executions, corpus size and coverage.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source tools/lib/setup.sh

total=${1:-60}
parallel=${2:-1}
[[ $# -le 2 && $total =~ ^[0-9]+$ && $parallel =~ ^[1-4]$ ]] ||
  fail "usage: fuzz/run.sh [TOTAL_SECONDS] [PARALLEL] (PARALLEL 1 to 4)"
build=${ZELK_FUZZ_BUILD:-$root/build-fuzz}
shared=${ZELK_SHARED_DIR:-$root/../shared}
targets=(fuzz_cabrillo fuzz_binary_log fuzz_country_file fuzz_call_database
         fuzz_side_lists fuzz_reports)
seconds=$(( total / ${#targets[@]} ))
[ "$seconds" -ge 1 ] || seconds=1

# libclang-rt-dev: the libFuzzer and sanitizer run-time libraries of clang;
# SQLite and the Mustache templates: the build configures zelkresults too.
install_missing clang libclang-rt-dev "${program_packages[@]}"
step "configuring ($build)" env CXX=clang++ cmake -S . -B "$build" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELK_FUZZ=ON -DZELK_TESTS=OFF \
  -DZELK_WERROR="${ZELK_WERROR:-ON}"
step "building the fuzz targets" cmake --build "$build" -j "$jobs" \
  --target "${targets[@]}" zelkcheck zelksim

# --- seeds ---------------------------------------------------------------
seeds=$build/seeds
rm -rf "$seeds" "$build/contest"
for target in "${targets[@]}"; do mkdir -p "$seeds/$target" "$build/corpus/$target"; done
mkdir -p "$build/findings"

# seed TARGET FILE...: copies the files in as seeds, each under a unique name.
seed() {
  local target=$1 file
  shift
  for file in "$@"; do
    [ -f "$file" ] && cp "$file" "$seeds/$target/$(echo "$file" | md5sum | cut -c1-16)"
  done
  return 0
}

# A small contest through K, G, D and A gives every kind of file the
# program writes and reads back.
contest=$build/contest
step "generating a seed contest" "$build/tools/zelksim/zelksim" --seed 7 --logs 30 --qsos 60 \
  "$contest" >/dev/null
(cd "$contest" && printf ' KY GY2\n DY AAX' | "$build/zelkcheck" >/dev/null) ||
  fail "the seed contest did not run through K, G, D and A"
fixtures=src/commands/testdata/contest
seed fuzz_cabrillo "$fixtures"/logs/*.log "$contest"/logs/*.log
seed fuzz_binary_log "$contest"/bwr/*
seed fuzz_country_file "$fixtures/CTY.DAT" "$contest/CTY.DAT" /usr/share/hamradio-files/cty.dat
seed fuzz_call_database "$fixtures/ZELK.DBA" "$contest/ZELK.DBA"
for list in BADCALLS.DAT UNSTABLE.DAT DUPEXCPT.DAT IGNORECC.DAT ZEROPT.DAT DATEFILE; do
  seed fuzz_side_lists "$fixtures/$list" "$contest/$list"
done
seed fuzz_reports "$fixtures"/expected/*/*.RPT "$contest"/rpt/* "$fixtures"/receipt/*

# The real logs, cut into pieces of their header and 40 QSO lines each, so
# that every seed is short enough to run fast.
if [ -d "$shared/real-logs" ]; then
  for log in "$shared"/real-logs/*/*.log; do
    awk -v out="$seeds/fuzz_cabrillo/real-$(basename "$log" .log)" '
      /^QSO:/ { if (n % 40 == 0) { piece++; printf "%s", head > (out "-" piece) }
                print > (out "-" piece); n++; next }
      piece == 0 { head = head $0 "\n" }' "$log"
  done
else
  echo "$script: no $shared/real-logs: the real logs are not among the seeds"
fi

# --- runs ----------------------------------------------------------------
run_target() {
  local target=$1
  (cd "$build/findings" &&
    "$build/fuzz/$target" -max_total_time="$seconds" -max_len=16384 -timeout=20 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
      "$build/corpus/$target" "$seeds/$target") >"$build/$target.log" 2>&1
}

echo "$script: running ${#targets[@]} targets for $seconds s each, $parallel at a time"
status=0
pids=()
for target in "${targets[@]}"; do
  run_target "$target" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$parallel" ]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done

for target in "${targets[@]}"; do
  log=$build/$target.log
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  last=$(grep -E '^#[0-9]+' "$log" | tail -1)
  cov=$(echo "$last" | sed -n 's/.* cov: \([0-9]*\).*/\1/p')
  ft=$(echo "$last" | sed -n 's/.* ft: \([0-9]*\).*/\1/p')
  corpus=$(ls "$build/corpus/$target" | wc -l)
  printf '%s: %s executions, corpus %s inputs, coverage %s edges (%s features)\n' \
    "$target" "${execs:-?}" "$corpus" "${cov:-?}" "${ft:-?}"
done
if [ "$status" != 0 ] || ls "$build"/findings/*-crash-* "$build"/findings/*-leak-* \
    "$build"/findings/*-timeout-* "$build"/findings/*-oom-* >/dev/null 2>&1; then
  echo "$script: FINDINGS: see $build/findings and $build/TARGET.log" >&2
  exit 1
fi
echo "$script: no findings"
