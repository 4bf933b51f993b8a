#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 the wabe3 authors
# The WebAssembly build under Node.js beside the native one, both on one
# thread, alternating in one run: a normal game of 200 plies on each board,
# the worst-case set, and 2000 suggestions through the program itself. Both
# do the same work (their output, times left out, must be the same), so the
# ratio of CPU times (user + system, best of the rounds) is the ratio of
# speed per position: native / WebAssembly, 1 would be as fast as native.
#
#   bench/web.sh [rounds]     (default 3; after cmake --build --preset web
#                              and --preset bench, or it builds them)
set -eu
runden=${1:-3}
cd "$(dirname "$0")/.."
nativ=build/bench
web=build/web
if [ ! -x "$nativ/bench/partie_w" ] || [ ! -x "$nativ/bench/spiel_w" ] || [ ! -x "$nativ/bench/signatur_w" ]; then
    cmake --preset bench >/dev/null
    cmake --build --preset bench -j2 --target partie_w partie_f signatur_w signatur_f spiel_w spiel_f
fi
if [ ! -f "$web/bench/partie_w.js" ] || [ ! -f "$web/bench/signatur_w.js" ] || [ ! -f "$web/wabe3w.js" ]; then
    cmake --preset web >/dev/null
    cmake --build --preset web -j2
    cmake --build --preset web -j2 --target partie_w partie_f signatur_w signatur_f
fi
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
for i in $(seq 2000); do echo "0 0"; done >"$arbeit/vorschlaege"
echo end >>"$arbeit/vorschlaege"

# name|native command|WebAssembly command|input
aufgaben=(
    "partie w anormal 200|$nativ/bench/partie_w anormal 200 faeden=1|node $web/bench/partie_w.js anormal 200|/dev/null"
    "partie f anormal 200|$nativ/bench/partie_f anormal 200 faeden=1|node $web/bench/partie_f.js anormal 200|/dev/null"
    "worst-case set w|$nativ/bench/signatur_w schwer faeden=1|node $web/bench/signatur_w.js schwer|/dev/null"
    "worst-case set f|$nativ/bench/signatur_f schwer faeden=1|node $web/bench/signatur_f.js schwer|/dev/null"
    "2000 suggestions w|$nativ/bench/spiel_w faeden=1 noansi|node $web/wabe3w.js noansi|$arbeit/vorschlaege"
    "2000 suggestions f|$nativ/bench/spiel_f faeden=1 noansi|node $web/wabe3f.js noansi|$arbeit/vorschlaege"
)

source bench/lauf.sh

printf '%-22s %19s %19s %8s %8s\n' "work, one thread" "native: wall/CPU" "wasm: wall/CPU" "wall" "CPU"
for aufgabe in "${aufgaben[@]}"; do
    IFS='|' read -r name befehlN befehlW eingabe <<<"$aufgabe"
    wn=999999 cn=999999 ww=999999 cw=999999
    for _ in $(seq "$runden"); do
        read -r w c summeN <<<"$(lauf "$befehlN" "$eingabe")"
        wn=$(kleiner "$w" "$wn"); cn=$(kleiner "$c" "$cn")
        read -r w c summeW <<<"$(lauf "$befehlW" "$eingabe")"
        ww=$(kleiner "$w" "$ww"); cw=$(kleiner "$c" "$cw")
        [ "$summeN" = "$summeW" ] || { echo "$name: the WebAssembly output differs from the native" >&2; exit 1; }
    done
    printf '%-22s %9.2f/%-9.2f %9.2f/%-9.2f %8.2f %8.2f\n' "$name" "$wn" "$cn" "$ww" "$cw" \
        "$(echo "scale=3; $wn / $ww" | bc)" "$(echo "scale=3; $cn / $cw" | bc)"
done
