// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The rules once more, as plainly as they can be written: a board is just the
// list of records, every question is a walk over that list, and check is found
// by generating every move of the opponent. Slow on purpose; the engine's fast
// generators are compared against it.
#pragma once

#include <optional>
#include <vector>

#include "wabe.h"

namespace wabe::naiv {

using Figuren = std::vector<Figur>;

struct Ergebnis {
    Figuren brett;
    Geschlagen geschlagen;
};

bool istFeld(long long n);
bool leer(const Figuren& brett, long long n);

std::vector<Feld> kannziehen(const Figuren& brett, Figurtyp typ, Feld von);
Figurtyp bauernumwandlung(Seite farbe, Figurtyp typ, Feld nach);
std::optional<Ergebnis> zug(const Figuren& brett, Feld von, Feld nach);
std::vector<Zug> potentiellerzug(const Figuren& brett, Seite seite);
bool imschach(const Figuren& brett, Seite seite);
std::vector<Zug> erlaubterzug(const Figuren& brett, Seite seite);
bool matt(const Figuren& brett, Seite seite);

// Legal move sequences of each length 1..tiefe, `seite` moving first.
std::vector<long long> perft(const Figuren& brett, Seite seite, int tiefe);

}  // namespace wabe::naiv
