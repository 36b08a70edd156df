#!/usr/bin/env bash
# Fails when a file of src/ (its subfolders included) includes a header of a
# higher layer, or when a layer's CMakeLists.txt does not declare exactly the
# layers its files include.
#
#   tools/check-layers.sh [SRC]      (default: the src/ beside this script)
set -uo pipefail
cd "${1:-$(dirname "$0")/../src}" || exit 2

layers=(platform text reference logs database report checks results console commands)
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done
failed=0

# Every project include of every file of the layer, as FILE:LINE:HEADER.
includes_of() {
  find "$1" -name '*.h' -o -name '*.cc' | sort |
    xargs -r grep -Hn '^#include "' |
    sed -E 's/^([^:]+):([0-9]+):#include "([^"]+)".*/\1:\2:\3/'
}

for layer in "${layers[@]}"; do
  own=${rank[$layer]}
  included=()
  while IFS=: read -r file line header; do
    other=${header%%/*}
    [ "$other" = "$header" ] && other=$layer  # a header beside the file
    [ -n "${rank[$other]+set}" ] || continue
    if [ "${rank[$other]}" -gt "$own" ]; then
      echo "src/$file:$line: includes $header, a header of a higher layer than $layer"
      failed=1
    fi
    [ "$other" != "$layer" ] && included+=("$other")
  done < <(includes_of "$layer")
  included=$(printf '%s\n' "${included[@]}" | grep . | sort -u | tr '\n' ' ')
  declared=$(tr '\n' ' ' < "$layer/CMakeLists.txt" |
    sed -nE "s/.*zelk_layer\\($layer( DEPS)?([^)]*)\\).*/\\2/p" |
    sed -E 's/(TEST_DEPS|OTHER).*//' | tr ' ' '\n' | sed -n 's/^zelk_//p' | sort -u | tr '\n' ' ')
  if [ "$included" != "$declared" ]; then
    echo "src/$layer/CMakeLists.txt: declares [ $declared] but its files include [ $included]"
    failed=1
  fi
done

[ "$failed" = 0 ] && echo "layers: every include goes downwards"
exit "$failed"
