// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// A person's side of the game: typing a move, having it checked, and placing
// or removing pieces in placement mode.
#pragma once

#include <optional>
#include <string_view>

#include "wabe.h"

namespace wabe {

struct Figurwahl {
    Farbe farbe;
    Figurtyp typ;
};

// What one attempt at the move prompt yields: two numbers as typed and, for a
// placement (from-field 0 in placement mode), the piece to place.
struct Eingabe {
    int von;
    int nach;
    std::optional<Figurwahl> figur;  // for a placement
};

std::optional<Eingabe> zugeingabe(Farbe seite);
bool zuglegal(const Brett& brett, Farbe seite, int von, int nach);

Figurwahl figureingabe();
std::optional<Figurwahl> kurzlang(std::string_view wort);
std::optional<Brett> setze(const Brett& brett, int von, int nach, std::optional<Figurwahl> figur);
std::optional<Brett> setzefigur(const Brett& brett, int von, int nach, std::optional<Figurwahl> figur);

}  // namespace wabe
