#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 the wabe3 authors
# The WebAssembly programs under Node.js against the native ones: builds the
# web preset (and, to compare with, the native programs and tools of the
# debug and bench presets), then checks, on both boards:
#   - every transcript, byte for byte, through standard input and output,
#     and the hostile-input and end-of-input tests, by the native test
#     binary given the WebAssembly programs (WABE3W, WABE3F);
#   - every transcript again as a page's Web Worker runs it: output through
#     Module.wabeSchreibe, each line of input awaited from Module.wabeLies
#     (tests/web/seite.js);
#   - the search's signature on the bench positions and the worst-case set,
#     position by position (positions, move, value) as the native tool on
#     one thread counts it;
#   - a climbed board's placement session (`klettern sitzung`) through the
#     program, with both kinds of input, as the native program answers it;
#   - at a terminal, the native terminal test's table: every end, the
#     signals, the stops; and on standard output, SIGUSR1 and a closed
#     output, which end the program as they end the native one.
# Ends with "N passed, N failed" and a non-zero status when anything failed.
#
#   tests/web.sh        (after ./pakete.sh web)
set -uo pipefail
cd "$(dirname "$0")/.."
set -e
cmake --preset web >/dev/null
cmake --build --preset web -j2
cmake --build --preset web -j2 --target signatur_w signatur_f klettern_w klettern_f
cmake --preset debug >/dev/null
cmake --build --preset debug -j2 --target programme_test
cmake --preset bench >/dev/null
cmake --build --preset bench -j2 --target wabe3w wabe3f signatur_w signatur_f
set +e

web=build/web
nativ=build/bench
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
bestanden=0
fehlgeschlagen=0
ergebnis() {
    if [ "$2" = 0 ]; then
        bestanden=$((bestanden + 1))
        echo "ok    $1"
    else
        fehlgeschlagen=$((fehlgeschlagen + 1))
        echo "FAIL  $1"
    fi
}

# Standard input and output: the native tests' own tables.
WABE3W=$PWD/$web/wabe3w WABE3F=$PWD/$web/wabe3f build/debug/tests/programme_test \
    --gtest_filter='Faelle/Transkript.*:Bretter/Feindlich.*' --gtest_brief=1 >"$arbeit/gtest" 2>&1
status=$?
ergebnis "transcripts, hostile input and end of input through standard input ($(grep -Eo '^\[==========\] [0-9]+ tests?' "$arbeit/gtest" | cut -c14-))" $status
grep -E '^\[  FAILED  \]|Failure' "$arbeit/gtest"

# At a terminal: every end of the program, the signals and the stops leave
# it as the native program does (the native test's table).
WABE3W=$PWD/$web/wabe3w WABE3F=$PWD/$web/wabe3f build/debug/tests/programme_test \
    --gtest_filter='Terminal.*' --gtest_brief=1 >"$arbeit/gtest" 2>&1
status=$?
ergebnis "the terminal left in order at every end, on signals and around a stop" $status
grep -E '^\[  FAILED  \]|Failure|trace:|terminal_test|Which is' "$arbeit/gtest"

# How a game on standard output ends, natively and under Node.js (started
# as `node wabe3w.js`, not through the starter): by SIGUSR1, which must not
# open Node.js's inspector on port 9229, and with standard output closed,
# which ends the game at its first write.
nachUsr1() {
    "$@" cc >"$arbeit/aus" 2>"$arbeit/err" &
    local pid=$! i port status
    for i in $(seq 200); do
        [ -s "$arbeit/aus" ] && break
        sleep 0.05
    done
    kill -USR1 "$pid"
    sleep 1
    port=$(node -e "require('node:net').connect(9229, '127.0.0.1')
        .on('connect', () => { console.log('a program'); process.exit(); })
        .on('error', () => console.log('nothing'))")
    kill -KILL "$pid" 2>/dev/null
    wait "$pid"
    status=$?
    echo "status $status, $port listening on port 9229, $(wc -c <"$arbeit/err") bytes on standard error"
}
ausgabeZu() {
    timeout 60 "$@" cc >&- 2>"$arbeit/err"
    echo "status $?, $(wc -c <"$arbeit/err") bytes on standard error"
}
for probe in nachUsr1 ausgabeZu; do
    for v in w f; do
        erwartet=$($probe "$nativ/wabe3$v")
        gesehen=$($probe node "$web/wabe3$v.js")
        [ "$gesehen" = "$erwartet" ]
        ergebnis "$probe $v: $gesehen (natively $erwartet)" $?
    done
done

# The page's hooks: one line at a time, awaited.
for v in w f; do
    fehler=0
    for args in tests/transcripts/$v/*.args; do
        fall=${args%.args}
        mapfile -t worte <"$args"
        node tests/web/seite.js "$web/wabe3$v.js" "${worte[@]}" <"$fall.in" >"$arbeit/aus" 2>"$arbeit/err"
        status=$?
        if [ "$status" != 0 ] || [ -s "$arbeit/err" ] || ! cmp -s "$arbeit/aus" "$fall.out"; then
            echo "      $fall: status $status, $(wc -c <"$arbeit/err") bytes on standard error, output $(cmp "$arbeit/aus" "$fall.out" 2>&1 || true)"
            fehler=1
        fi
    done
    ergebnis "transcripts $v through Module.wabeLies and Module.wabeSchreibe" $fehler
done

# The signature: what the search counts and chooses, without the times.
ohneZeit() { sed -E -e 's/ +[0-9.]+ ms +[0-9]+ positions\/s$//' -e 's/ in [0-9.]+ s, [0-9]+ positions\/s$//'; }
for v in w f; do
    for menge in "" schwer; do
        node "$web/bench/signatur_$v.js" $menge | ohneZeit >"$arbeit/web"
        "$nativ/bench/signatur_$v" $menge faeden=1 | ohneZeit >"$arbeit/nativ"
        diff "$arbeit/nativ" "$arbeit/web" >"$arbeit/diff"
        status=$?
        ergebnis "signature $v ${menge:-bench positions}: $(tail -n 1 "$arbeit/web")" $status
        head -n 20 "$arbeit/diff"
    done
done

# A climbed board set up in placement mode, answered by the program.
for v in w f; do
    { node "$web/bench/klettern_$v.js" sitzung klettern1bis30M && echo end; } >"$arbeit/sitzung"
    "$nativ/wabe3$v" a0 x cm s noansi <"$arbeit/sitzung" >"$arbeit/nativ"
    "$web/wabe3$v" a0 x cm s noansi <"$arbeit/sitzung" >"$arbeit/web" 2>"$arbeit/err"
    a=$?
    node tests/web/seite.js "$web/wabe3$v.js" a0 x cm s noansi <"$arbeit/sitzung" >"$arbeit/seite" 2>>"$arbeit/err"
    b=$?
    [ "$a" = 0 ] && [ "$b" = 0 ] && [ ! -s "$arbeit/err" ] && cmp -s "$arbeit/nativ" "$arbeit/web" &&
        cmp -s "$arbeit/nativ" "$arbeit/seite" && grep -q "^w " "$arbeit/web"
    status=$?
    ergebnis "climbed board klettern1bis30M $v in placement mode, $(wc -c <"$arbeit/web") bytes as natively" $status
done

echo "$bestanden passed, $fehlgeschlagen failed"
[ "$fehlgeschlagen" = 0 ]
