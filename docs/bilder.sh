#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 the wabe3 authors
# Remakes docs/brett-w.png and docs/brett-f.png: the opening screen of wabe3w
# and wabe3f as a colour terminal shows it, rendered from the programs' real
# ANSI output.
#
# Debian packages needed:
#   python3 python3-pil fonts-dejavu-core
#   (apt-get update && apt-get install -y python3 python3-pil fonts-dejavu-core)
#
# Usage: docs/bilder.sh [DIR]
#   DIR holds the built wabe3w and wabe3f (default: build/release of this
#   repository, made by `cmake --preset release && cmake --build --preset release`).
set -eu

docs=$(cd "$(dirname "$0")" && pwd)
verzeichnis=${1:-$docs/../build/release}

# Debian's own interpreter: python3-pil is installed for it, not for any
# python3 that happens to come first on PATH.
python=/usr/bin/python3
schrift=/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf
schrift_fett=/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf

for datei in "$python" "$schrift" "$schrift_fett"; do
    [ -e "$datei" ] || { echo "bilder.sh: $datei fehlt (apt-get install python3 python3-pil fonts-dejavu-core)" >&2; exit 1; }
done
"$python" -c 'import PIL' 2>/dev/null || { echo "bilder.sh: python3-pil fehlt" >&2; exit 1; }

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

for kennung in w f; do
    programm=$verzeichnis/wabe3$kennung
    [ -x "$programm" ] || { echo "bilder.sh: $programm fehlt oder ist nicht ausführbar" >&2; exit 1; }
    # The programs colour their output unless told 'noansi', terminal or not;
    # 'end' leaves at the first prompt, so this is exactly the opening screen.
    printf 'end\n' | "$programm" >"$arbeit/brett-$kennung.ansi"
    "$python" - "$arbeit/brett-$kennung.ansi" "$docs/brett-$kennung.png" "$schrift" "$schrift_fett" <<'PYTHON'
import re
import sys

from PIL import Image, ImageDraw, ImageFont

quelle, ziel, schrift, schrift_fett = sys.argv[1:5]

GROESSE = 18          # px; about 900 px for the widest board line
RAND = 16             # px of dark margin around the text
ZEILENHOEHE = 1.25    # times the font size
HINTERGRUND = (18, 18, 18)

# The classic VGA palette: bold switches to the bright half, as most
# terminals do, so 0;37 (normal white) stays a clear grey beside 1;37.
FARBEN = [(0, 0, 0), (170, 0, 0), (0, 170, 0), (170, 85, 0),
          (0, 0, 170), (170, 0, 170), (0, 170, 170), (170, 170, 170)]
HELL = [(85, 85, 85), (255, 85, 85), (85, 255, 85), (255, 255, 85),
        (85, 85, 255), (255, 85, 255), (85, 255, 255), (255, 255, 255)]
STANDARD = 7

with open(quelle, encoding="utf-8", errors="replace") as f:
    text = f.read().expandtabs(8).replace("\r", "")

# Cut the text into cells (character, colour index, bright, bold).
zeilen = [[]]
farbe, hell, fett = STANDARD, False, False
for teil in re.split(r"(\x1b\[[0-9;]*[A-Za-z])", text):
    if teil.startswith("\x1b["):
        if not teil.endswith("m"):
            continue
        for code in [int(c) if c else 0 for c in teil[2:-1].split(";")]:
            if code == 0:
                farbe, hell, fett = STANDARD, False, False
            elif code == 1:
                fett = True
            elif code == 22:
                fett = False
            elif 30 <= code <= 37:
                farbe, hell = code - 30, False
            elif code == 39:
                farbe, hell = STANDARD, False
            elif 90 <= code <= 97:
                farbe, hell = code - 90, True
        continue
    for zeichen in teil:
        if zeichen == "\n":
            zeilen.append([])
        elif zeichen.isprintable():
            zeilen[-1].append((zeichen, farbe, hell or fett, fett))

# Only the text matters: no empty lines at the ends, no empty columns left
# or right.
def leer(zeile):
    return all(z == " " for z, *_ in zeile)

while zeilen and leer(zeilen[-1]):
    zeilen.pop()
while zeilen and leer(zeilen[0]):
    zeilen.pop(0)
links = min(next(i for i, (z, *_) in enumerate(zeile) if z != " ")
            for zeile in zeilen if not leer(zeile))
zeilen = [zeile[links:] for zeile in zeilen]
for zeile in zeilen:
    while zeile and zeile[-1][0] == " ":
        zeile.pop()
spalten = max(len(zeile) for zeile in zeilen)

normal = ImageFont.truetype(schrift, GROESSE)
dick = ImageFont.truetype(schrift_fett, GROESSE)
breite = round(normal.getlength("M"))
hoehe = round(GROESSE * ZEILENHOEHE)

bild = Image.new("RGB", (2 * RAND + spalten * breite, 2 * RAND + len(zeilen) * hoehe),
                 HINTERGRUND)
zeichnen = ImageDraw.Draw(bild)
for y, zeile in enumerate(zeilen):
    for x, (zeichen, farbe, hell, fett) in enumerate(zeile):
        if zeichen != " ":
            zeichnen.text((RAND + x * breite, RAND + y * hoehe), zeichen,
                          font=dick if fett else normal,
                          fill=(HELL if hell else FARBEN)[farbe])
bild.save(ziel, optimize=True)
PYTHON
    echo "$docs/brett-$kennung.png"
done
