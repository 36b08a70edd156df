# Sourced by the bench scripts (needs $build): builds zelkcheck and zelksim,
# and gives timed_step, one program run with its keys piped in, printed as a
# row of the step table (wall time, peak memory, exit status).
cmake -S "$root" -B "$build" >/dev/null &&
  cmake --build "$build" --target zelkcheck zelksim -j2 >/dev/null || exit 1
mkdir -p "$build/bench"

# timed_step DIR NAME KEYS: the run's output and time go to
# $build/bench/NAME.out and NAME.time.
timed_step() {
  local dir=$1 name=$2 keys=$3
  (cd "$dir" && printf '%s' "$keys" |
    /usr/bin/time -f '%e %M' -o "$build/bench/$name.time" "$build/zelkcheck" \
      >"$build/bench/$name.out" 2>&1)
  local status=$?
  read -r wall peak_kb < <(tail -n 1 "$build/bench/$name.time")
  printf '%-8s %10s %12s  exit %s\n' "${name#*-}" "$wall" \
    "$(awk -v kb="${peak_kb:-0}" 'BEGIN { printf "%.1f", kb / 1024 }')" "$status"
}
