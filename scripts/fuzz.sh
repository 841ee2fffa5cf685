#!/usr/bin/env bash
# Runs one libFuzzer target for SECONDS, starting from its committed seed
# corpus (new inputs go to build/fuzz/corpus/TARGET; a crash is written to
# build/fuzz/ and ends the run with a failure).
#   scripts/fuzz.sh config_items|formats|command_line|site|zone SECONDS
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: scripts/fuzz.sh config_items|formats|command_line|site|zone SECONDS}
seconds=${2:?usage: scripts/fuzz.sh config_items|formats|command_line|site|zone SECONDS}
[ -d "$here/tests/fuzz/corpus/$target" ] || { echo "no such target: $target" >&2; exit 2; }
"$here/scripts/ensure-packages.sh" build fuzz
cd "$here"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)" --target "${target}_fuzz" >/dev/null
corpus=build/fuzz/corpus/$target
mkdir -p "$corpus"
cp -n tests/fuzz/corpus/"$target"/* "$corpus"/
cd build/fuzz
exec "tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -print_final_stats=1 "corpus/$target"
