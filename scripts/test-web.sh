#!/usr/bin/env bash
# Builds the web page and runs it in Chromium against the headless runner of
# the release build (built here when missing), and holds the almanac's nights
# against astronomy-engine. Ends with "N passed, N failed".
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
scripts/ensure-packages.sh build web web-test || exit 1
command -v npm >/dev/null || scripts/ensure-packages.sh node || exit 1
export NODE_PATH=/usr/share/nodejs
if ! { cmake --preset release >/dev/null &&
  cmake --build --preset release -j"$(nproc)" --target ringeye-headless ringeye-events >/dev/null &&
  cmake --preset web >/dev/null && cmake --build --preset web -j"$(nproc)" >/dev/null &&
  (cd tests/web && npm ci --no-audit --no-fund >/dev/null); }; then
  echo "build for the web tests FAILED"
  echo "0 passed, 1 failed"
  exit 1
fi
passed=0
failed=0
# The page in Chromium; the almanac's nights against astronomy-engine.
if node tests/web/web_test.mjs build/web/site build/release/apps/ringeye-headless; then
  passed=$((passed + 1))
else
  echo "web test FAILED"
  failed=$((failed + 1))
fi
if node tests/web/nights_test.mjs build/release/apps/ringeye-events; then
  passed=$((passed + 1))
else
  echo "nights test FAILED"
  failed=$((failed + 1))
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
