// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Counts of legal move sequences from the initial positions. Any change in
// which moves are legal, or in how a move changes the board, changes them.
#include <gtest/gtest.h>

#include <vector>

#include "brett.h"
#include "hilfen/naiv.h"
#include "pruefhilfen/perft.h"
#include "zuege.h"

namespace wabe {
namespace {

struct Perftfall {
    char brett;
    const char* name;
    std::vector<long long> anzahl;  // lengths 1, 2, 3; white moves first
};

// The plain rules of tests/hilfen/naiv count the same, so these numbers are
// not merely what the engine happened to produce.
const Perftfall perftfaelle[] = {
    {'w', "anormal", {22, 484, 12244}},
    {'w', "atest", {68, 687, 50572}},
    {'f', "anormal", {34, 1143, 49137}},
    {'f', "atest", {71, 463, 35951}},
};

TEST(Perft, AnfangsstellungenHabenIhreAnzahlenVonZugfolgen)
{
    for (const Perftfall& fall : perftfaelle) {
        if (fall.brett != variante.kennung) continue;
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(pruef::Perft(3).zaehle(anfang(*anfangAus(fall.name)), Seite::we), fall.anzahl);
    }
}

TEST(Perft, EinfacheRegelnZaehlenDieselbenFolgen)
{
    for (const Perftfall& fall : perftfaelle) {
        if (fall.brett != variante.kennung) continue;
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(naiv::perft(figuren(anfang(*anfangAus(fall.name))), Seite::we, 3), fall.anzahl);
    }
}

}  // namespace
}  // namespace wabe
