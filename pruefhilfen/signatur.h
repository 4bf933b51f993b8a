// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The search's signature on a set of positions: how many positions it values
// from each and which move it chooses there, against pinned values. Used by
// the test of the bench positions and by that of the worst-case set.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "brett.h"
#include "suche.h"

namespace wabe::pruef {

struct Signatur {
    long long positionen;
    Feld von;
    Feld nach;
    int wert;
};
using Signaturen = std::map<std::string, Signatur, std::less<>>;

// Each position (with `name`, `figuren` in board order and the side to move
// `seite`) searched once by one searcher with `faeden` threads; every
// position must be pinned.
template <class Stellungen>
void pruefeSignatur(const Stellungen& stellungen, const Signaturen& erwartet, long long gesamtErwartet, int faeden)
{
    SCOPED_TRACE(std::to_string(faeden) + " threads");
    KeineAusgabe still;
    Sucher sucher(still, faeden);
    long long gesamt = 0;
    std::size_t gesehen = 0;
    for (const auto& s : stellungen) {
        const auto e = erwartet.find(s.name);
        ASSERT_NE(e, erwartet.end()) << s.name;
        ++gesehen;
        const long long vorher = sucher.knoten();
        const Suchergebnis ergebnis = sucher.computerzug(brettAus(s.figuren), s.seite);
        const long long positionen = sucher.knoten() - vorher;
        gesamt += positionen;
        ASSERT_TRUE(std::holds_alternative<Computerzug>(ergebnis)) << s.name;
        const Computerzug z = std::get<Computerzug>(ergebnis);
        EXPECT_EQ(positionen, e->second.positionen) << s.name;
        EXPECT_EQ(z.von, e->second.von) << s.name;
        EXPECT_EQ(z.nach, e->second.nach) << s.name;
        EXPECT_EQ(z.wert, e->second.wert) << s.name;
    }
    EXPECT_EQ(gesehen, erwartet.size());
    EXPECT_EQ(gesamt, gesamtErwartet);
}

}  // namespace wabe::pruef
