#!/usr/bin/env bash
# Runs each fuzz target over its committed seed corpus once (scripts/fuzz.sh
# runs one longer). Ends with "N passed, N failed".
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
scripts/ensure-packages.sh build fuzz || exit 1
passed=0
failed=0
if cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j"$(nproc)" >/dev/null; then
  for corpus in tests/fuzz/corpus/*/; do
    target=$(basename "$corpus")
    if "build/fuzz/tests/fuzz/${target}_fuzz" "$corpus"* >/dev/null 2>&1; then
      echo "fuzz corpus $target: passed"
      passed=$((passed + 1))
    else
      echo "fuzz corpus $target: FAILED"
      failed=$((failed + 1))
    fi
  done
else
  echo "build of fuzz failed"
  failed=$((failed + 1))
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
