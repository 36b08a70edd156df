#!/usr/bin/env bash
# The layer check against a copy of src/ with one upward include planted at a
# time: in a subfolder (the platform's system folder, a family of the
# commands) and in the engine, where the console is out of reach. Each must
# fail, naming the file; the copy as it is must pass.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

check() {  # NAME FILE INCLUDE: plants the include in a fresh copy
  local name=$1 file=$2 include=$3
  rm -rf "$work/src"
  cp -r "$here/../src" "$work/src"
  [ -n "$file" ] && printf '#include "%s"\n' "$include" >> "$work/src/$file"
  local out status=0
  out=$(bash "$here/check-layers.sh" "$work/src" 2>&1) || status=$?
  if [ -z "$file" ]; then
    if [ "$status" = 0 ]; then echo "ok $name"; else echo "FAIL $name: $out"; failed=1; fi
  elif [ "$status" = 0 ] || ! grep -q "src/$file:.*$include" <<<"$out"; then
    echo "FAIL $name: status $status, output: $out"
    failed=1
  else
    echo "ok $name"
  fi
}

check "the tree as it is" "" ""
check "a system folder of the platform" platform/posix/terminal.cc logs/log_context.h
check "the engine reaching the console" checks/dupe_check.cc console/dialogue.h
check "a family of the commands, below the engine's reach" logs/binary_log.cc commands/shell/session.h
check "a header in the engine" reference/notices.h console/console.h
exit "$failed"
