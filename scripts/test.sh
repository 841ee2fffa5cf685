#!/usr/bin/env bash
# Builds Ringeye and runs every test: the format check, the release and the
# sanitizer builds' tests, the fuzz corpora and the web page, each a script of
# its own that can be run alone. Ends with "N passed, N failed".
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
scripts/ensure-packages.sh build package format fuzz web web-test tests || exit 1
command -v npm >/dev/null || scripts/ensure-packages.sh node || exit 1

passed=0
failed=0
step() {
  local log line
  log=$(mktemp)
  "$@" 2>&1 | tee "$log"
  line=$(grep -E '^[0-9]+ passed, [0-9]+ failed$' "$log" | tail -1)
  rm -f "$log"
  if [ -z "$line" ]; then
    echo "$*: ended without a summary"
    failed=$((failed + 1))
    return
  fi
  passed=$((passed + $(echo "$line" | cut -d' ' -f1)))
  failed=$((failed + $(echo "$line" | cut -d' ' -f3)))
}

# Formatting first: a source that clang-format would change fails the run.
step scripts/check-format.sh
if [ "$failed" -ne 0 ]; then
  echo "$passed passed, $failed failed"
  exit 1
fi
step scripts/test-preset.sh release
step scripts/test-preset.sh asan
step scripts/test-fuzz-corpora.sh
step scripts/test-web.sh

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
