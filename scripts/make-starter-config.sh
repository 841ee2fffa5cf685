#!/bin/sh
# Makes a starter RINGEYE.CFG in DIR when it has none: "My observatory" and the
# whole hours to add to local time to get Universal Time, from this computer's
# time zone (the minutes of a half-hour zone dropped). Mode 0600.
#   make-starter-config.sh DIR
set -eu
dir=${1:?usage: make-starter-config.sh DIR}
file="$dir/RINGEYE.CFG"
[ -e "$file" ] && exit 0
zone=$(date +%z)
sign=$(printf '%s' "$zone" | cut -c1)
hours=$(printf '%s' "$zone" | cut -c2-3 | sed 's/^0//')
if [ "$sign" = "+" ]; then offset=$((-hours)); else offset=$hours; fi
umask 077
temp=$(mktemp "$dir/.RINGEYE.CFG.XXXXXX")
printf 'My observatory\r\n%s\r\n' "$offset" >"$temp"
mv -n "$temp" "$file"
rm -f "$temp"
echo "Made $file with the offset $offset hours."
