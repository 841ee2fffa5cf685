#!/usr/bin/env bash
# Builds Ringeye's web page into build/web/site/ (index.html, the page's
# script, ringeye.js, ringeye.wasm, the manifest, the service worker and the
# icons) with Debian's emscripten, and serves it at http://localhost:8000/
# (Ctrl+C stops). That folder can be put on any static web host as it is.
#   scripts/web.sh --lan   serves it over HTTPS on this machine's addresses
#                          (port 8443), with a self-signed certificate made on
#                          the spot, so that a phone on the same network gets
#                          a secure page: offline use, install and location.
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
if [ "${1:-}" = "--lan" ]; then
  # A certificate for this machine's names and addresses, made once a run.
  cert=build/web/lan-cert.pem
  key=build/web/lan-key.pem
  names="DNS:localhost,DNS:$(hostname)"
  addresses=$(hostname -I | tr ' ' '\n' | grep -v ':' || true)  # IPv4: the server's
  for address in $addresses; do names="$names,IP:$address"; done
  openssl req -x509 -newkey rsa:2048 -nodes -days 30 -subj "/CN=Ringeye on $(hostname)" \
    -addext "subjectAltName=$names" -keyout "$key" -out "$cert" 2>/dev/null
  echo "Ringeye in a web page, over HTTPS on this network:"
  for address in $addresses; do echo "  https://$address:8443/"; done
  echo "The certificate is made here, so a browser warns once: open the address and accept it"
  echo "(or install $cert on the phone as a trusted certificate for this network)."
  echo "A page published on a public host must be served over HTTPS too: offline use,"
  echo "installing to the home screen and the location need a secure page."
  exec python3 scripts/serve_https.py build/web/site "$cert" "$key" 8443
fi
echo "Ringeye in a web page: http://localhost:8000/"
exec python3 -m http.server 8000 --bind 127.0.0.1 --directory build/web/site
