#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 the wabe3 authors
# Runs built fuzz targets, each for the given number of seconds, on a copy of
# its seed corpus; first the saved findings of tests/fuzz/funde/<ziel>/ are
# replayed, each of which must now run through cleanly.
# Builds nothing. Exits non-zero when any target finds something: a crash, a
# sanitizer report, a failed check, or a run of one input longer than
# $grenze seconds (a hang). Slow inputs below that are only listed: under
# the sanitizers one search on a board crowded by placement takes tens of
# seconds, which is no fault.
#
#   tests/fuzz/laufen.sh SEKUNDEN build/fuzz/tests/fuzz/dialog_fuzz_w ...
#
# A target named <ziel>_w or <ziel>_f takes its seeds from korpus/<ziel>/.
# The temporary work directory is removed at the end, unless something was
# found: then it stays, with the findings, and its path is printed.
set -u

if [ $# -lt 2 ]; then
    echo "usage: $0 SEKUNDEN FUZZER..." >&2
    exit 2
fi
sekunden=$1
shift
grenze=120
hier=$(cd "$(dirname "$0")" && pwd)
arbeit=$(mktemp -d "${TMPDIR:-/tmp}/wabe-fuzz.XXXXXX")
fehler=0

for fuzzer in "$@"; do
    name=$(basename "$fuzzer")
    ziel=${name%_[wf]}
    korpus=$arbeit/$name/korpus
    funde=$arbeit/$name/funde
    mkdir -p "$korpus" "$funde"
    if [ -d "$hier/korpus/$ziel" ]; then
        cp "$hier/korpus/$ziel"/* "$korpus"/ 2>/dev/null
    fi
    echo "== $name: $sekunden s, Arbeitsverzeichnis $arbeit/$name"

    # Old findings first: each must now run through cleanly.
    if [ -d "$hier/funde/$ziel" ] && [ -n "$(ls "$hier/funde/$ziel" 2>/dev/null)" ]; then
        if ! "$fuzzer" -timeout=$grenze -rss_limit_mb=2048 "$hier/funde/$ziel"/* >"$arbeit/$name/funde.log" 2>&1; then
            echo "!! $name: a saved finding fails again, see $arbeit/$name/funde.log"
            fehler=1
        fi
    fi

    "$fuzzer" "$korpus" \
        -max_total_time="$sekunden" -max_len=16384 -timeout=$grenze -rss_limit_mb=2048 \
        -artifact_prefix="$funde/" -print_final_stats=1 >"$arbeit/$name/lauf.log" 2>&1
    status=$?
    echo "$name:"
    grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)' "$arbeit/$name/lauf.log"
    langsam=$(ls "$funde" 2>/dev/null | grep '^slow-unit-')
    if [ -n "$langsam" ]; then
        echo "$name: slow inputs (no finding), kept in $funde:"
        echo "$langsam"
    fi
    if [ $status -ne 0 ] || [ -n "$(ls "$funde" 2>/dev/null | grep -v '^slow-unit-')" ]; then
        echo "!! $name: finding (status $status), see $arbeit/$name/lauf.log and $funde"
        tail -n 60 "$arbeit/$name/lauf.log"
        fehler=1
    fi
done
if [ $fehler -eq 0 ]; then
    rm -rf "$arbeit"
else
    echo "!! findings and logs kept in $arbeit"
fi
exit $fehler
