#!/usr/bin/env bash
# Builds the web page and runs it in Chromium against the headless runner of
# the release build (built here when missing). Ends with "N passed, N failed".
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
scripts/ensure-packages.sh build web web-test || exit 1
command -v npm >/dev/null || scripts/ensure-packages.sh node || exit 1
export NODE_PATH=/usr/share/nodejs
if cmake --preset release >/dev/null &&
  cmake --build --preset release -j"$(nproc)" --target ringeye-headless >/dev/null &&
  cmake --preset web >/dev/null && cmake --build --preset web -j"$(nproc)" >/dev/null &&
  (cd tests/web && npm ci --no-audit --no-fund >/dev/null) &&
  node tests/web/web_test.mjs build/web/site build/release/apps/ringeye-headless; then
  echo "1 passed, 0 failed"
else
  echo "web test FAILED"
  echo "0 passed, 1 failed"
  exit 1
fi
