#!/usr/bin/env bash
# Fails when clang-format would change any C++ source. Ends with "N passed, N failed".
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
scripts/ensure-packages.sh format || exit 1
if clang-format --dry-run --Werror $(git ls-files '*.cpp' '*.h' 2>/dev/null ||
  find src apps tests bench -name '*.cpp' -o -name '*.h'); then
  echo "1 passed, 0 failed"
else
  echo "formatting: run clang-format -i on the files above"
  echo "0 passed, 1 failed"
  exit 1
fi
