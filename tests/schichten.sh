#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 the wabe3 authors
# The layers, taken from the folders: a file and its header are one module;
# an engine module (spielkern/) includes only engine headers, an interface
# module (oberflaeche/) engine and interface headers; and the modules'
# includes form no cycle. The build already refuses an engine file that
# includes an interface header (the engine is compiled without the
# interface's include directory); this says so by name, and finds cycles.
#
#   tests/schichten.sh [source directory]
set -eu
quelle=${1:-$(dirname "$0")/..}
cd "$quelle"

kanten=$(mktemp)
trap 'rm -f "$kanten"' EXIT
fehler=0
# schicht ORDNER ERLAUBT...: checks every file in ORDNER against the folders
# whose headers it may include.
schicht() {
    local ordner=$1
    shift
    local datei modul ziel gefunden erlaubt
    for datei in "$ordner"/*.h "$ordner"/*.cpp; do
        modul=$(basename "${datei%.*}")
        for ziel in $(sed -n 's/^#include "\([^"/]*\)\.h".*/\1/p' "$datei"); do
            [ "$ziel" = "$modul" ] && continue
            gefunden=
            for erlaubt in "$@"; do
                [ -e "$erlaubt/$ziel.h" ] && gefunden=$erlaubt
            done
            if [ -z "$gefunden" ]; then
                if [ -e "oberflaeche/$ziel.h" ]; then
                    echo "$datei belongs to the engine and includes $ziel.h of the interface"
                else
                    echo "$datei includes $ziel.h, which is in none of: $*"
                fi
                fehler=1
            fi
            echo "$modul $ziel" >>"$kanten"
        done
    done
}
schicht spielkern spielkern
schicht oberflaeche spielkern oberflaeche
if ! tsort "$kanten" >/dev/null 2>&1; then
    echo "the modules' includes form a cycle:"
    tsort "$kanten" 2>&1 >/dev/null | sed -e 's/^tsort: .*input contains a loop:/  a loop:/' -e 's/^tsort: /    /'
    fehler=1
fi
[ "$fehler" = 0 ] && echo "spielkern/ and oberflaeche/: no cycle, and the engine includes nothing of the interface"
exit "$fehler"
