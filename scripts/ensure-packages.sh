#!/usr/bin/env bash
# Installs the Debian packages of the groups named on the command line (see
# scripts/packages.txt) when any is missing: with apt-get when run as root,
# otherwise it prints the sudo line and stops.
#   scripts/ensure-packages.sh build [package|format|fuzz|web|web-test|tests]...
set -euo pipefail
list="$(dirname "$0")/packages.txt"
wanted=()
for group in "$@"; do
  line=$(grep -E "^$group:" "$list" || true)
  if [ -z "$line" ]; then
    echo "ensure-packages: no group '$group' in $list" >&2
    exit 2
  fi
  read -r -a pkgs <<<"${line#*:}"
  wanted+=("${pkgs[@]}")
done
missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if ! apt-get install -y --no-install-recommends "${missing[@]}"; then
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
