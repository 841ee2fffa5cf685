#!/bin/sh
# Makes a starter RINGEYE.CFG in DIR when it has none: "My observatory" and the
# hours to add to local time to get Universal Time, from this computer's time
# zone now (5.5 or 5.75 in a zone with a part of an hour). Mode 0600. Says what it
# did; a RINGEYE.CFG that is a link leading nowhere is reported and left alone
# (exit 1).
#   make-starter-config.sh DIR
set -eu
dir=${1:?usage: make-starter-config.sh DIR}
file="$dir/RINGEYE.CFG"
[ -e "$file" ] && exit 0
if [ -L "$file" ]; then
  echo "make-starter-config: $file is a link to $(readlink -- "$file"), which does not exist;" \
    "remove the link or make its file" >&2
  exit 1
fi
# In the C locale: the file's decimal point is a point, whatever the user's
# locale writes.
offset=$(date +%z | LC_ALL=C awk '{
  hours = substr($0, 2, 2) + substr($0, 4, 2) / 60
  if (substr($0, 1, 1) == "+") hours = -hours
  if (hours == int(hours)) printf "%d", hours; else printf "%g", hours
}')
umask 077
temp=$(mktemp -- "$dir/.RINGEYE.CFG.XXXXXX")
printf 'My observatory\r\n%s\r\n' "$offset" >"$temp"
mv -n -- "$temp" "$file"
if [ -e "$temp" ]; then
  # Something took the name meanwhile: it stays, and ours goes.
  rm -f -- "$temp"
  echo "$file appeared meanwhile; it is left as it is."
  exit 0
fi
echo "Made $file with the offset $offset hours."
