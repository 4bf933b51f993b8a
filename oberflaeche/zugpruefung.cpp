// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "zugpruefung.h"

#include "brett.h"
#include "zuege.h"

namespace wabe {

// The first failing test decides the answer. Both field numbers are checked before the board is
// looked up with them, and the piece's reach is asked last.
std::optional<Zugfehler> zugfehler(const Brett& brett, Seite seite, int von, int nach)
{
    if (!aufDemBrett(von)) return Zugfehler::keinVonfeld;
    if (!aufDemBrett(nach)) return Zugfehler::keinNachfeld;
    const std::optional<Figur> mover = figur(brett, von);
    if (!mover || mover->seite != seite) return Zugfehler::keineFigur;
    // Must come before the test for an own piece: the mover itself stands on `von`, so an unmoved
    // piece would otherwise be reported as eigeneFigur.
    if (von == nach) return Zugfehler::keinZug;
    const std::optional<Figur> ziel = figur(brett, nach);
    if (ziel && ziel->seite == seite) return Zugfehler::eigeneFigur;
    if (!kannerreichen(brett, mover->typ, von, nach)) return Zugfehler::nichtErlaubt;
    return std::nullopt;
}

std::vector<Feld> annehmbareZiele(const Brett& brett, Seite seite, int von)
{
    std::vector<Feld> ziele;
    // Counting upwards gives the field order. Where `von` holds no piece of `seite`, every try
    // fails and the list stays empty.
    for (int nach = 1; nach <= hoechstesFeld; ++nach)
        if (!zugfehler(brett, seite, von, nach)) ziele.push_back(nach);
    return ziele;
}

}  // namespace wabe
