// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Everything the game shows: colour switches, the board drawing, the letters
// and names of sides and pieces, and the reports of moves and captures.
#pragma once

#include <optional>
#include <string_view>

#include "einstellungen.h"
#include "wabe.h"

namespace wabe {

void ansifarbe(Farbe farbe);
void farbe(const Einstellungen& e, Farbe farbe);
void feldfarbe(const Einstellungen& e, Feld n);

void ausgabe(const Einstellungen& e, const Brett& brett);
void aus(const Einstellungen& e, const Brett& brett, Feld n);

void wspieler(const Einstellungen& e, Seite seite);
void wfigur(Figurtyp typ);
[[nodiscard]] std::string_view spielername(Seite seite);

void zugausgabe(const Einstellungen& e, long long nummer, Seite seite, const Brett& brett, Feld von, Feld nach,
                std::optional<int> wert);
void wertausgabe(const Einstellungen& e, Seite seite, std::optional<int> wert);
void schlagausgabe(const Einstellungen& e, Geschlagen geschlagen, Seite gegner, Feld nach);

}  // namespace wabe
