#!/usr/bin/env bash
# Builds the release and makes the Debian package build/release/ringeye_VERSION_ARCH.deb.
# Install it with: sudo apt-get install ./build/release/ringeye_*.deb
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/ensure-packages.sh" build package
cd "$here"
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
(cd build/release && rm -f ringeye_*.deb && cpack -G DEB >/dev/null)
ls build/release/ringeye_*.deb
