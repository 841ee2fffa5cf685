#!/usr/bin/env bash
# Builds one CMake preset and runs its tests.
#   scripts/test-preset.sh release|asan|debug
# Ends with "N passed, N failed" (a failed build counts as one failure).
set -uo pipefail
preset=${1:?usage: scripts/test-preset.sh release|asan|debug}
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
scripts/ensure-packages.sh build package tests || exit 1
if ! { cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" -j"$(nproc)"; }; then
  echo "build of $preset failed"
  echo "0 passed, 1 failed"
  exit 1
fi
log=$(mktemp)
ctest --preset "$preset" -j"$(nproc)" 2>&1 | tee "$log"
line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)
rm -f "$log"
if [ -z "$line" ]; then
  echo "ctest of $preset did not finish"
  echo "0 passed, 1 failed"
  exit 1
fi
bad=$(echo "$line" | sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/')
all=$(echo "$line" | sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/')
echo "$((all - bad)) passed, $bad failed"
[ "$bad" -eq 0 ]
