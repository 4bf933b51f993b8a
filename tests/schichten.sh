#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 the wabe3 authors
# The layers of spielkern/: a file and its header are one module, and the
# modules' includes form no cycle; the engine (board, rules, evaluation,
# search) includes nothing of the interface (console, settings, display,
# trace, dialogue, game), which is a library of its own on top of it.
#
#   tests/schichten.sh [source directory]
set -eu
quelle=${1:-$(dirname "$0")/..}
cd "$quelle/spielkern"
oberflaeche=" anzeige dialog einstellungen konsole spiel spur "

kanten=$(mktemp)
trap 'rm -f "$kanten"' EXIT
fehler=0
for datei in *.h *.cpp; do
    modul=${datei%.*}
    for ziel in $(sed -n 's/^#include "\([^"]*\)\.h".*/\1/p' "$datei"); do
        [ "$ziel" = "$modul" ] && continue
        if [ ! -e "$ziel.h" ]; then
            echo "$datei includes $ziel.h, which is not in spielkern/"
            fehler=1
        elif [[ $oberflaeche != *" $modul "* && $oberflaeche == *" $ziel "* ]]; then
            echo "$datei belongs to the engine and includes $ziel.h of the interface"
            fehler=1
        fi
        echo "$modul $ziel" >>"$kanten"
    done
done
if ! tsort "$kanten" >/dev/null 2>&1; then
    echo "the modules' includes form a cycle:"
    tsort "$kanten" 2>&1 >/dev/null | sed -e 's/^tsort: .*input contains a loop:/  a loop:/' -e 's/^tsort: /    /'
    fehler=1
fi
[ "$fehler" = 0 ] && echo "spielkern/: no cycle, and the engine includes nothing of the interface"
exit "$fehler"
