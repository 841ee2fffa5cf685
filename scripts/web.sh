#!/usr/bin/env bash
# Builds Ringeye's web page into build/web/site/ (index.html, the page's
# script, ringeye.js, ringeye.wasm, the manifest, the service worker and the
# icons) with Debian's emscripten, and serves it at http://localhost:8000/
# (Ctrl+C stops). That folder can be put on any static web host as it is.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/ensure-packages.sh" build web
export NODE_PATH=/usr/share/nodejs
cd "$here"
# The icons are drawn by the release build's headless runner.
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target ringeye-headless >/dev/null
cmake --preset web >/dev/null
cmake --build --preset web -j"$(nproc)"
echo "Ringeye in a web page: http://localhost:8000/"
exec python3 -m http.server 8000 --bind 127.0.0.1 --directory build/web/site
