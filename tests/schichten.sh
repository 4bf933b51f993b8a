#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 the wabe3 authors
# The layers, taken from the folders: a file and its header are one module;
# a platform module (plattform/, its backends plattform/posix/ and
# plattform/web/) includes only platform headers (a common header also
# what each backend supplies inline, a backend never another backend's), an engine module
# (spielkern/) platform and engine headers, an interface module
# (oberflaeche/) all three; the engine and the interface include no system
# header of a platform (POSIX, Emscripten), which is the platform's alone,
# neither directly nor through a header they include; and the modules'
# includes form no cycle. The build already refuses an
# engine file that includes an interface header (the engine is compiled
# without the interface's include directory); this says so by name, and
# finds cycles.
#
#   tests/schichten.sh [source directory [C++ compiler]]
set -eu
shopt -s nullglob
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
                    echo "$datei is below the interface and includes $ziel.h of it"
                else
                    echo "$datei includes $ziel.h, which is in none of: $*"
                fi
                fehler=1
            fi
            echo "$modul $ziel" >>"$kanten"
        done
    done
}
schicht plattform plattform plattform/posix plattform/web
schicht plattform/posix plattform plattform/posix
schicht plattform/web plattform plattform/web
schicht spielkern plattform spielkern
schicht oberflaeche plattform spielkern oberflaeche
# What only a platform may use: descriptors, signals, threads, the terminal,
# the browser. Read from what each translation unit of the engine, the
# interface and the programs really includes: every file of the tree that
# the compiler opens for it (`-H`), and the system headers each of those
# includes. Such a header may come only from a backend's header that
# supplies a platform function inline, never from a file of those layers,
# nor from a common platform header, which every backend shares (the C++
# standard library may build its threads on the system's).
systemkopf='^#include <(unistd|poll|pthread|sched|signal|csignal|termios|fcntl|cxxabi|emscripten)[./>]|^#include <sys/'
baue=${2:-${CXX:-c++}}
pruefe() {
    local datei=$1 baum gelesen
    shift
    if ! baum=$("$baue" -std=c++20 -H -fsyntax-only "$@" "$datei" 2>&1 >/dev/null); then
        echo "$datei does not compile with $baue:"
        echo "$baum" | grep -v '^\.\+ '
        fehler=1
        return
    fi
    for gelesen in "$datei" $(echo "$baum" | sed -n 's/^\.\+ //p' | grep -v '^/' | sort -u); do
        case $gelesen in plattform/posix/* | plattform/web/*) continue ;; esac
        if grep -Eq "$systemkopf" "$gelesen"; then
            echo "$datei includes $gelesen, and with it a platform's system header, which belongs in a backend of plattform/: $(grep -E "$systemkopf" "$gelesen" | tr '\n' ' ')"
            fehler=1
        fi
    done
}
for datei in spielkern/*.cpp; do pruefe "$datei" -Iplattform -Iplattform/posix -Ispielkern; done
for datei in oberflaeche/*.cpp programme/*.cpp; do
    pruefe "$datei" -Iplattform -Iplattform/posix -Ispielkern -Ioberflaeche
done
if ! tsort "$kanten" >/dev/null 2>&1; then
    echo "the modules' includes form a cycle:"
    tsort "$kanten" 2>&1 >/dev/null | sed -e 's/^tsort: .*input contains a loop:/  a loop:/' -e 's/^tsort: /    /'
    fehler=1
fi
[ "$fehler" = 0 ] && echo "plattform/, spielkern/ and oberflaeche/: no cycle, each layer includes only those below it, and the system headers stay in plattform/"
exit "$fehler"
