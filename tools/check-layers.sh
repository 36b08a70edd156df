#!/usr/bin/env bash
# Fails when a file of src/ includes a header of a higher layer, when a file
# below the checks includes program.h, or when a layer's CMakeLists.txt does
# not declare exactly the layers its files include.
set -uo pipefail
cd "$(dirname "$0")/../src"

layers=(platform text console reference logs database checks commands)
rank() {
  local i
  for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done
  echo -1
}
checks_rank=$(rank checks)
failed=0

# program.h is at the level of the checks.
check_file() {  # FILE RANK NAME
  local file=$1 own=$2 name=$3 line header layer
  while IFS=: read -r line header; do
    if [ "$header" = program.h ]; then
      layer=checks
    else
      layer=${header%%/*}
    fi
    local r
    r=$(rank "$layer")
    [ "$r" -lt 0 ] && continue
    if [ "$r" -gt "$own" ]; then
      echo "src/$file:$line: includes $header, a header of a higher layer than $name"
      failed=1
    fi
  done < <(grep -n '^#include "' "$file" | sed -E 's/^([0-9]+):#include "([^"]+)".*/\1:\2/')
}

for layer in "${layers[@]}"; do
  own=$(rank "$layer")
  for file in "$layer"/*.h "$layer"/*.cc; do
    [ -e "$file" ] && check_file "$file" "$own" "$layer"
  done
  included=$(grep -ho '^#include "[a-z_]*/' "$layer"/*.h "$layer"/*.cc 2>/dev/null |
    sed -E 's/#include "([a-z_]+)\//\1/' | grep -vx "$layer" | sort -u | tr '\n' ' ')
  if grep -qx '#include "program.h"' "$layer"/*.h "$layer"/*.cc 2>/dev/null; then
    included=$(echo "$included checks" | tr ' ' '\n' | grep -vx "$layer" | grep . | sort -u | tr '\n' ' ')
  fi
  declared=$(tr '\n' ' ' < "$layer/CMakeLists.txt" |
    sed -nE "s/.*zelk_layer\\($layer( DEPS)?([^)]*)\\).*/\\2/p" |
    sed -E 's/(TEST_DEPS|OTHER).*//' | tr ' ' '\n' | sed -n 's/^zelk_//p' | sort -u | tr '\n' ' ')
  if [ "$included" != "$declared" ]; then
    echo "src/$layer/CMakeLists.txt: declares [ $declared] but its files include [ $included]"
    failed=1
  fi
done
check_file program.h "$checks_rank" program.h

[ "$failed" = 0 ] && echo "layers: every include goes downwards"
exit "$failed"
