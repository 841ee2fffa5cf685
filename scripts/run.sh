#!/usr/bin/env bash
# Builds Ringeye and starts it in a window, in the current directory, where its
# configuration file RINGEYE.CFG lives (a starter one is made when missing).
# Options go to the program: scripts/run.sh --moons precise
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/ensure-packages.sh" build
(cd "$here" && cmake --preset release >/dev/null && cmake --build --preset release -j"$(nproc)" --target ringeye >/dev/null)
"$here/scripts/make-starter-config.sh" .
exec "$here/build/release/apps/ringeye" "$@"
