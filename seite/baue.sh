#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 the wabe3 authors
# Puts the page together in BUILD/seite (default: build/web/seite): the
# page's own files, xterm.js from node_modules (`npm ci`), the WebAssembly
# programs of the web build (`cmake --preset web && cmake --build --preset
# web`) with the function the board view asks where a piece may go, the
# chess figures cut out of DejaVu Sans (fonts-dejavu-core, with fontTools),
# and the rules of each board as HTML from its German manual page (groff).
# Plain files: any static host serves the folder.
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
cp "$quelle"/*.html "$quelle"/*.js "$quelle"/*.css "$quelle"/icon.svg "$ziel/"
cp "$quelle"/manifest.webmanifest "$quelle"/icon-*.png "$ziel/"
cp "$xterm/lib/xterm.mjs" "$xterm/css/xterm.css" "$ziel/"
for programm in wabe3w wabe3f; do
    for datei in "$bau/$programm.js" "$bau/$programm.wasm" "$bau/${programm}_ziele.js" "$bau/${programm}_ziele.wasm"; do
        [ -f "$datei" ] || { echo "baue.sh: $datei fehlt (cmake --preset web && cmake --build --preset web)" >&2; exit 1; }
        cp "$datei" "$ziel/"
    done
done

# The twelve chess figures, and nothing else of the font: about 4 KB.
schrift=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
[ -f "$schrift" ] || { echo "baue.sh: $schrift fehlt (fonts-dejavu-core)" >&2; exit 1; }
python=""
for p in python3 /usr/bin/python3; do
    if "$p" -c 'import fontTools.subset, brotli' 2>/dev/null; then python=$p; break; fi
done
[ -n "$python" ] || { echo "baue.sh: fontTools fehlt (python3-fonttools)" >&2; exit 1; }
"$python" -m fontTools.subset "$schrift" --unicodes=U+2654-265F --flavor=woff2 \
    --output-file="$ziel/figuren.woff2" 2>/dev/null

# The rules at hand: each board's German manual page, as groff writes it in
# HTML, with the page's style; groff's date line goes, so that a build of the
# same sources gives the same files.
for programm in wabe3w wabe3f; do
    groff -man -Thtml -P-l -P-r "$wurzel/man/de/$programm.6" |
        sed -e '/^<!-- CreationDate:/d' \
            -e 's|</head>|<link rel="stylesheet" href="regeln.css">\n<meta name="viewport" content="width=device-width, initial-scale=1">\n</head>|' \
            >"$ziel/regeln-$programm.html"
done

# Written last, so that the list holds every file above.
rm "$ziel/sw.js"
dateien=$(cd "$ziel" && ls | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')
version=$(cd "$ziel" && sha256sum $dateien | sha256sum | cut -c1-16)
sed -e "s/@VERSION@/$version/" -e "s/@DATEIEN@/$dateien/" "$quelle/sw.js" >"$ziel/sw.js"
echo "$ziel"
