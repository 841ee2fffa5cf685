#!/usr/bin/env bash
# Builds Ringeye's web page into build/web/ (index.html, ringeye.js,
# ringeye.wasm and the page's script) with Debian's emscripten, and serves it
# at http://localhost:8000/ (Ctrl+C stops). The folder can be put on any
# static web host as it is.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/ensure-packages.sh" web
export NODE_PATH=/usr/share/nodejs
cd "$here"
cmake --preset web >/dev/null
cmake --build --preset web -j"$(nproc)"
echo "Ringeye in a web page: http://localhost:8000/"
exec python3 -m http.server 8000 --bind 127.0.0.1 --directory build/web
