#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 the wabe3 authors
# What several threads can gain on this machine at best. The one-thread
# search of the worst-case set runs on each core alone, then one copy on
# every core at once. Work shared perfectly among the cores takes, at best,
# 1 / (the sum of their speeds, in sets per second, all cores busy); that is
# printed beside the fastest core alone. Virtual machines may hand out
# cores of very different speed; measure here before reading a ratio of
# wall times with N threads against one.
#
#   bench/kerne.sh [w|f] [build directory]     (default: w build/bench)
set -eu
brett=${1:-w}
bau=${2:-build/bench}
signatur="$bau/bench/signatur_$brett"
command -v taskset >/dev/null || { echo "taskset (util-linux) is needed" >&2; exit 2; }
[ -x "$signatur" ] || { echo "no $signatur: cmake --preset bench && cmake --build --preset bench" >&2; exit 2; }
kerne=$(nproc)
# The wall time the signature tool reports for the whole set.
zeit() { "$@" | awk '/ positions in / { print $4 }'; }
ablage=$(mktemp -d)
trap 'rm -rf "$ablage"' EXIT

k=0
while [ "$k" -lt "$kerne" ]; do
    zeit taskset -c "$k" "$signatur" schwer faeden=1 > "$ablage/allein$k"
    k=$((k + 1))
done
k=0
while [ "$k" -lt "$kerne" ]; do
    zeit taskset -c "$k" "$signatur" schwer faeden=1 > "$ablage/zusammen$k" &
    k=$((k + 1))
done
wait

k=0
while [ "$k" -lt "$kerne" ]; do
    echo "$k $(cat "$ablage/allein$k") $(cat "$ablage/zusammen$k")"
    k=$((k + 1))
done | awk -v n="$kerne" '
    { printf "core %d: %.2f s alone, %.2f s with every core busy\n", $1, $2, $3
      if (NR == 1 || $2 < schnellste) schnellste = $2
      tempo += 1 / $3 }
    END { bestens = 1 / tempo
          printf "best any search with %d thread%s can do: %.2f s, %.2f of one thread on the fastest core (%.2f s)\n",
                 n, n == 1 ? "" : "s", bestens, bestens / schnellste, schnellste }'
