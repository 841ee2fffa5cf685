#!/usr/bin/env bash
# Builds Ringeye and runs every test, once as a release build and once under
# the address and undefined-behaviour sanitizers. Ends with "N passed, N failed".
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
scripts/ensure-packages.sh cmake make g++ pkg-config libsdl2-dev libpng-dev libnova-dev libgtest-dev \
  libbenchmark-dev xvfb xauth xdotool faketime imagemagick python3 clang-format \
  desktop-file-utils appstream groff-base man-db dpkg-dev file lintian openbox libx11-dev \
  clang libclang-rt-14-dev emscripten chromium librsvg2-bin fonts-dejavu-core || exit 1
command -v npm >/dev/null || scripts/ensure-packages.sh nodejs npm || exit 1

# Formatting first: a source that clang-format would change fails the run.
if ! clang-format --dry-run --Werror $(git ls-files '*.cpp' '*.h' 2>/dev/null ||
  find src apps tests bench -name '*.cpp' -o -name '*.h'); then
  echo "formatting: run clang-format -i on the files above"
  echo "0 passed, 1 failed"
  exit 1
fi

passed=0
failed=0
for preset in release asan; do
  if ! { cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" -j"$(nproc)"; }; then
    echo "build of $preset failed"
    failed=$((failed + 1))
    continue
  fi
  log=$(mktemp)
  ctest --preset "$preset" -j"$(nproc)" 2>&1 | tee "$log"
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)
  rm -f "$log"
  if [ -z "$line" ]; then
    failed=$((failed + 1))
    continue
  fi
  bad=$(echo "$line" | sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/')
  all=$(echo "$line" | sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/')
  passed=$((passed + all - bad))
  failed=$((failed + bad))
done
# The fuzz targets, each over its seed corpus (scripts/fuzz.sh runs one longer).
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

# The web page in Chromium against the headless runner (the release build's).
export NODE_PATH=/usr/share/nodejs
if cmake --preset web >/dev/null && cmake --build --preset web -j"$(nproc)" >/dev/null &&
  (cd tests/web && npm ci --no-audit --no-fund >/dev/null) &&
  node tests/web/web_test.mjs build/web build/release/apps/ringeye-headless; then
  passed=$((passed + 1))
else
  echo "web test FAILED"
  failed=$((failed + 1))
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
