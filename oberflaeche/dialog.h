// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// A person's side of the game: typing a move, having it checked, and placing
// or removing pieces in placement mode.
#pragma once

#include <optional>
#include <string_view>

#include "einstellungen.h"
#include "wabe.h"
#include "zugpruefung.h"

namespace wabe {

struct Figurwahl {
    Seite seite;
    Figurtyp typ;
};

// What one attempt at the move prompt yields: two numbers as typed and, for a
// placement (from-field 0 in placement mode), the piece to place.
struct Eingabe {
    int von;
    int nach;
    std::optional<Figurwahl> figur;  // for a placement
};

[[nodiscard]] std::optional<Eingabe> zugeingabe(const Einstellungen& e, Seite seite);
// Checks a person's move against the board and says what is wrong with it.
// The pair 0 0, the request for a suggestion, is the game's to answer.
[[nodiscard]] bool zuglegal(const Einstellungen& e, const Brett& brett, Seite seite, int von, int nach);

[[nodiscard]] Figurwahl figureingabe();
[[nodiscard]] std::optional<Figurwahl> kurzlang(std::string_view wort);
[[nodiscard]] std::optional<Brett> setze(const Brett& brett, int von, int nach, std::optional<Figurwahl> figur);
[[nodiscard]] std::optional<Brett> setzefigur(const Einstellungen& e, const Brett& brett, int von, int nach,
                                              std::optional<Figurwahl> figur);

}  // namespace wabe
