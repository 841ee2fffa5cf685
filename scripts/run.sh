#!/usr/bin/env bash
# Builds Ringeye and starts it in a window, in the current directory, where its
# configuration file RINGEYE.CFG lives (a starter one is made when missing).
# It starts as the desktop menu's entry does: the precise model (the sky as
# it stands, named on the screen and in the window's title), Universal Time
# from the computer's time zone at every instant.
#   scripts/run.sh [OPTION...]            options go to the program
#   scripts/run.sh --classic [OPTION...]  the classic program as it always was
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/ensure-packages.sh" build
(cd "$here" && cmake --preset release >/dev/null && cmake --build --preset release -j"$(nproc)" --target ringeye >/dev/null)
"$here/scripts/make-starter-config.sh" .
if [ "${1:-}" = "--classic" ]; then
  shift
  exec "$here/build/release/apps/ringeye" "$@"
fi
exec "$here/build/release/apps/ringeye" --moons precise --computer-zone "$@"
