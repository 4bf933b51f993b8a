// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Everything the game shows: colour switches, the board drawing, the letters
// and names of sides and pieces, and the reports of moves and captures.
#pragma once

#include <optional>
#include <string_view>

#include "wabe.h"

namespace wabe {

void ansifarbe(Farbe farbe);
void farbe(Farbe farbe);
void feldfarbe(Feld n);

void ausgabe(const Brett& brett);
void aus(const Brett& brett, Feld n);

void wspieler(Farbe seite);
void wfigur(Figurtyp typ);
std::string_view spielername(Farbe seite);

void zugausgabe(long long nummer, Farbe seite, const Brett& brett, Feld von, Feld nach, std::optional<int> wert);
void wertausgabe(Farbe seite, std::optional<int> wert);
void schlagausgabe(Geschlagen geschlagen, Farbe gegner, Feld nach);

}  // namespace wabe
