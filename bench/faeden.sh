#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 the wabe3 authors
# One thread against the default (as many as the program takes here), on
# the same build, alternating in one run: a normal game of 200 plies on
# each board, 2000 suggestions at the start (where no helper should join:
# CPU as one thread's), the worst-case set, the climbed boards, and one
# reply on a board full of queens set up in placement mode (where a person
# waits, and the second core should shorten the wait). For each, the
# best wall time and CPU time (user + system) of the rounds, and the ratios.
# Run bench/kerne.sh first: on cores of unequal speed, no ratio of wall
# times can go below what it prints.
#
#   bench/faeden.sh [rounds] [build directory]     (default: 3 build/bench)
set -eu
runden=${1:-3}
bau=${2:-build/bench}
werkzeuge="$bau/bench"
[ -x "$werkzeuge/partie_w" ] && [ -x "$werkzeuge/spiel_w" ] ||
    { echo "no tools in $werkzeuge: cmake --preset bench && cmake --build --preset bench" >&2; exit 2; }
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

# A board filled with queens, white on odd and black on even fields, then a
# white capture for the computer to answer.
voll() {
    for n in $(seq 1 234); do
        echo "0 $n"
        if [ $((n % 2)) = 1 ]; then echo wD; else echo sD; fi
    done
    echo "$1"
    echo end
}
voll "1 2" >"$arbeit/voll_w"
voll "1 24" >"$arbeit/voll_f"
for i in $(seq 2000); do echo "0 0"; done >"$arbeit/vorschlaege"
echo end >>"$arbeit/vorschlaege"

# name|command with @ for the thread count (faeden=1 or nothing)|input
aufgaben=(
    "partie w anormal 200|$werkzeuge/partie_w anormal 200 @|/dev/null"
    "partie f anormal 200|$werkzeuge/partie_f anormal 200 @|/dev/null"
    "2000 suggestions w|$werkzeuge/spiel_w @ noansi|$arbeit/vorschlaege"
    "2000 suggestions f|$werkzeuge/spiel_f @ noansi|$arbeit/vorschlaege"
    "worst-case set w|$werkzeuge/signatur_w schwer @|/dev/null"
    "worst-case set f|$werkzeuge/signatur_f schwer @|/dev/null"
    "climbed boards w|$werkzeuge/signatur_w geklettert @|/dev/null"
    "climbed boards f|$werkzeuge/signatur_f geklettert @|/dev/null"
    "queens placed w|$werkzeuge/spiel_w @ a0 x noansi|$arbeit/voll_w"
    "queens placed f|$werkzeuge/spiel_f @ a0 x noansi|$arbeit/voll_f"
)

source "$(dirname "$0")/lauf.sh"

printf '%-22s %19s %19s %8s %8s\n' "work" "1 thread: wall/CPU" "default: wall/CPU" "wall" "CPU"
for aufgabe in "${aufgaben[@]}"; do
    IFS='|' read -r name befehl eingabe <<<"$aufgabe"
    w1=999999 c1=999999 wd=999999 cd=999999 summe1="" summed=""
    for _ in $(seq "$runden"); do
        for art in 1 d; do
            if [ $art = 1 ]; then wort=faeden=1; else wort=""; fi
            read -r w c s <<<"$(lauf "${befehl/@/$wort}" "$eingabe")"
            if [ $art = 1 ]; then
                summe1=$s
                w1=$(echo "if ($w < $w1) $w else $w1" | bc); c1=$(echo "if ($c < $c1) $c else $c1" | bc)
            else
                summed=$s
                wd=$(echo "if ($w < $wd) $w else $wd" | bc); cd=$(echo "if ($c < $cd) $c else $cd" | bc)
            fi
        done
        [ "$summe1" = "$summed" ] || { echo "$name: the output differs between the thread counts" >&2; exit 1; }
    done
    printf '%-22s %9.2f/%-9.2f %9.2f/%-9.2f %8.2f %8.2f\n' "$name" "$w1" "$c1" "$wd" "$cd" \
        "$(echo "scale=3; $wd / $w1" | bc)" "$(echo "scale=3; $cd / $c1" | bc)"
done
