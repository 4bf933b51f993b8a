#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 the wabe3 authors
# The WebAssembly build under Node.js beside the native one, both on one
# thread, alternating in one run, on both boards: a normal game (`partie
# anormal 400`) and the worst-case set (`signatur schwer`), by the rate each
# tool measures around its searches (positions per second, Node.js's start
# and compiling left out), and the program itself answering a climbed board
# set up in placement mode (klettern1bis30M), by CPU time (user + system).
# Both do the same work (their output, times left out, must be the same).
# The last column is WebAssembly's speed per position as a share of the
# native one, best of the rounds each. Node.js runs the .wasm compiled by its
# optimising compiler from the start (--no-liftoff): otherwise the first
# second or so runs on its quick baseline code, and short runs measure that.
#
#   bench/web.sh [rounds]     (default 3; builds what is missing of the
#                              bench and web presets)
set -eu
runden=${1:-3}
cd "$(dirname "$0")/.."
nativ=build/bench
web=build/web
for v in w f; do
    [ -x "$nativ/bench/partie_$v" ] && [ -x "$nativ/bench/signatur_$v" ] && [ -x "$nativ/bench/spiel_$v" ] || {
        cmake --preset bench >/dev/null
        cmake --build --preset bench -j2 --target partie_$v signatur_$v spiel_$v
    }
    [ -f "$web/bench/partie_$v.js" ] && [ -f "$web/bench/signatur_$v.js" ] && [ -f "$web/bench/klettern_$v.js" ] &&
        [ -f "$web/wabe3$v.js" ] || {
        cmake --preset web >/dev/null
        cmake --build --preset web -j2 --target wabe3$v partie_$v signatur_$v klettern_$v
    }
done
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
source bench/lauf.sh
for v in w f; do
    { node "$web/bench/klettern_$v.js" sitzung klettern1bis30M && echo end; } >"$arbeit/sitzung_$v"
done

# name|native command|WebAssembly command|input|how: rate or cpu
aufgaben=()
for v in w f; do
    aufgaben+=(
        "normal game $v, 400 plies|$nativ/bench/partie_$v anormal 400 faeden=1|node --no-liftoff $web/bench/partie_$v.js anormal 400|/dev/null|rate"
        "worst-case set $v|$nativ/bench/signatur_$v schwer faeden=1|node --no-liftoff $web/bench/signatur_$v.js schwer|/dev/null|rate"
        "program: climbed board $v|$nativ/bench/spiel_$v faeden=1 a0 x cm s noansi|node --no-liftoff $web/wabe3$v.js a0 x cm s noansi|$arbeit/sitzung_$v|cpu"
    )
done

# The rate the tool printed last ("... positions in S s, R positions/s").
rate() { sed -n 's/.* s, \([0-9]*\) positions\/s$/\1/p' "$arbeit/ausgabe" | tail -n 1; }

printf '%-28s %22s %22s %7s\n' "work, one thread" "native" "WebAssembly" "share"
for aufgabe in "${aufgaben[@]}"; do
    IFS='|' read -r name befehlN befehlW eingabe wie <<<"$aufgabe"
    bestN=0 bestW=0
    for _ in $(seq "$runden"); do
        for seite in N W; do
            if [ $seite = N ]; then befehl=$befehlN; else befehl=$befehlW; fi
            read -r _ c summe <<<"$(lauf "$befehl" "$eingabe")"
            # Higher is better: positions per second, or 1 / CPU seconds.
            if [ "$wie" = rate ]; then wert=$(rate); else wert=$(echo "scale=6; 1 / $c" | bc); fi
            if [ $seite = N ]; then
                summeN=$summe
                bestN=$(echo "if ($wert > $bestN) $wert else $bestN" | bc)
            else
                [ "$summeN" = "$summe" ] || { echo "$name: the WebAssembly output differs from the native" >&2; exit 1; }
                bestW=$(echo "if ($wert > $bestW) $wert else $bestW" | bc)
            fi
        done
    done
    if [ "$wie" = rate ]; then
        printf '%-28s %15.0f pos/s %15.0f pos/s %7.2f\n' "$name" "$bestN" "$bestW" "$(echo "scale=3; $bestW / $bestN" | bc)"
    else
        printf '%-28s %15.2f s CPU %15.2f s CPU %7.2f\n' "$name" "$(echo "scale=3; 1 / $bestN" | bc)" \
            "$(echo "scale=3; 1 / $bestW" | bc)" "$(echo "scale=3; $bestW / $bestN" | bc)"
    fi
done
