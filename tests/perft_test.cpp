// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Counts of legal move sequences from the initial positions. Any change in
// which moves are legal, or in how a move changes the board, changes them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "brett.h"
#include "hilfen/naiv.h"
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

class Perft : public testing::Test {
protected:
    std::vector<std::unique_ptr<Zugliste>> listen;

    std::vector<long long> zaehle(const Brett& brett, int tiefe)
    {
        listen.clear();
        for (int i = 0; i < tiefe; ++i) listen.push_back(std::make_unique<Zugliste>());
        std::vector<long long> anzahl(static_cast<std::size_t>(tiefe), 0);
        zaehle(brett, Farbe::we, 0, anzahl);
        return anzahl;
    }

    void zaehle(const Brett& brett, Farbe seite, int ebene, std::vector<long long>& anzahl)
    {
        Zugliste& zuege = *listen[static_cast<std::size_t>(ebene)];
        erlaubterzug(brett, seite, zuege);
        anzahl[static_cast<std::size_t>(ebene)] += zuege.anzahl;
        if (ebene + 1 == static_cast<int>(anzahl.size())) return;
        for (const Zug& z : zuege) zaehle(zug(brett, z.von, z.nach)->brett, gegner(seite), ebene + 1, anzahl);
    }
};

TEST_F(Perft, InitialPositionsHaveTheirNumbersOfMoveSequences)
{
    for (const Perftfall& fall : perftfaelle) {
        if (fall.brett != variante.kennung) continue;
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(zaehle(*anfang(fall.name), 3), fall.anzahl);
    }
}

TEST_F(Perft, PlainRulesCountTheSameSequences)
{
    for (const Perftfall& fall : perftfaelle) {
        if (fall.brett != variante.kennung) continue;
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(naiv::perft(figuren(*anfang(fall.name)), Farbe::we, 3), fall.anzahl);
    }
}

}  // namespace
}  // namespace wabe
