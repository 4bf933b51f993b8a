# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 the wabe3 authors
# Sourced by the benchmark scripts that compare two ways of doing the same
# work. lauf COMMAND INPUT: wall and CPU seconds (user + system) of one run,
# and a checksum of its output in "$arbeit/ausgabe". Times and rates differ
# from run to run and the thread count is named; everything else must not.
lauf() {
    local befehl=$1 eingabe=$2 zeit
    zeit=$( { /usr/bin/time -f '%e %U %S' $befehl <"$eingabe" >"$arbeit/ausgabe"; } 2>&1 | tail -n 1)
    set -- $zeit
    echo "$1 $(echo "$2 + $3" | bc) $(grep -v -e ' s, ' -e ' ms ' -e thread -e thrown "$arbeit/ausgabe" | cksum | cut -d' ' -f1)"
}

