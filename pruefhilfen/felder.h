// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The fields of the board this program was built with, for tests and tools
// to walk or to draw from: all of them, and a seeded choice of them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "pruefhilfen/zufall.h"
#include "wabe.h"

namespace wabe::pruef {

// Every field, in ascending order. Read from the board's rows rather than
// from `feld()`, so that the tests of the field queries walk the board as
// its tables draw it.
inline const std::vector<Feld>& alleFelder()
{
    static const std::vector<Feld> felder = [] {
        std::vector<Feld> f;
        for (const Zeile& z : variante.zeilen)
            for (Feld n = z.erstes; n <= z.letztes; ++n) f.push_back(n);
        std::sort(f.begin(), f.end());
        return f;
    }();
    return felder;
}

// `anzahl` fields of the board, chosen by the seed, in ascending order.
inline std::vector<Feld> waehleFelder(Zufall& z, std::size_t anzahl)
{
    std::vector<Feld> felder = alleFelder();
    for (std::size_t i = felder.size() - 1; i > 0; --i)
        std::swap(felder[i], felder[static_cast<std::size_t>(z.bis(static_cast<int>(i) + 1))]);
    felder.resize(std::min(anzahl, felder.size()));
    std::sort(felder.begin(), felder.end());
    return felder;
}

}  // namespace wabe::pruef
