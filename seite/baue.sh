#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 the wabe3 authors
# Puts the page together in BUILD/seite (default: build/web/seite): the
# page's own files, xterm.js from node_modules (`npm ci`) and the
# WebAssembly programs of the web build (`cmake --preset web && cmake
# --build --preset web`). Plain files: any static host serves the folder.
# The service worker, sw.js, is written last: the list of the page's files
# and a hash of their content go into it, so that a new build is a new
# cache in the browser and the old one is dropped.
set -eu

quelle=$(cd "$(dirname "$0")" && pwd)
wurzel=$(dirname "$quelle")
bau=${1:-$wurzel/build/web}
ziel=$bau/seite
xterm=$wurzel/node_modules/@xterm/xterm

[ -f "$xterm/lib/xterm.mjs" ] || { echo "baue.sh: $xterm fehlt (npm ci)" >&2; exit 1; }
rm -rf "$ziel"
mkdir -p "$ziel"
cp "$quelle"/index.html "$quelle"/*.js "$quelle"/seite.css "$quelle"/icon.svg "$ziel/"
cp "$quelle"/manifest.webmanifest "$quelle"/icon-*.png "$ziel/"
cp "$xterm/lib/xterm.mjs" "$xterm/css/xterm.css" "$ziel/"
for programm in wabe3w wabe3f; do
    for datei in "$bau/$programm.js" "$bau/$programm.wasm"; do
        [ -f "$datei" ] || { echo "baue.sh: $datei fehlt (cmake --preset web && cmake --build --preset web)" >&2; exit 1; }
        cp "$datei" "$ziel/"
    done
done
rm "$ziel/sw.js"
dateien=$(cd "$ziel" && ls | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')
version=$(cd "$ziel" && sha256sum $dateien | sha256sum | cut -c1-16)
sed -e "s/@VERSION@/$version/" -e "s/@DATEIEN@/$dateien/" "$quelle/sw.js" >"$ziel/sw.js"
echo "$ziel"
