// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// What every board variant's tables must satisfy for the engine to work on
// them, as checks the compiler runs over the constant data.
#pragma once

#include <algorithm>
#include <span>

#include "wabe.h"

namespace wabe::pruefung {

constexpr bool istFeld(const Variante& v, int n)
{
    return std::any_of(v.zeilen.begin(), v.zeilen.end(),
                       [n](const Zeile& z) { return z.erstes <= n && n <= z.letztes; });
}

// Rows are listed top first, numbered down to 1, each a run of numbers above
// the runs of the rows drawn below it, all within the engine's range.
constexpr bool zeilenGeordnet(const Variante& v)
{
    if (v.zeilen.empty() || v.zeilen.back().nummer != 1 || v.zeilen.back().erstes < 1) return false;
    if (v.zeilen.front().letztes > hoechstesFeld) return false;
    for (std::size_t i = 0; i < v.zeilen.size(); ++i) {
        const Zeile& z = v.zeilen[i];
        if (z.erstes > z.letztes || z.einrueckung < 0 || z.zeilenenden < 1) return false;
        if (i + 1 < v.zeilen.size()) {
            const Zeile& darunter = v.zeilen[i + 1];
            if (darunter.nummer != z.nummer - 1 || darunter.letztes >= z.erstes) return false;
        }
    }
    return true;
}

constexpr int feldanzahl(const Variante& v)
{
    int n = 0;
    for (const Zeile& z : v.zeilen) n += z.letztes - z.erstes + 1;
    return n;
}

// Every step comes with its opposite, so "a piece on a reaches b" and "a
// piece on b reaches a" are the same question: the check test relies on it.
template <std::size_t N>
constexpr bool symmetrisch(const std::array<int, N>& schritte)
{
    return std::all_of(schritte.begin(), schritte.end(), [&](int s) {
        return s != 0 && std::find(schritte.begin(), schritte.end(), -s) != schritte.end();
    });
}

constexpr bool schrittKurz(int s) { return s != 0 && -groessterSchritt <= s && s <= groessterSchritt; }

constexpr bool schritteKurz(const Variante& v)
{
    auto kurz = [](const auto& schritte) { return std::all_of(schritte.begin(), schritte.end(), schrittKurz); };
    return kurz(v.t1) && kurz(v.l1) && kurz(v.springer) && kurz(v.bauer.schritte) && kurz(v.bauer.schlaege);
}

// Promotion happens on fields of the board: there are fields beyond each
// threshold, and fields short of it.
constexpr bool umwandlungAufDemBrett(const Variante& v)
{
    const int unterstes = v.zeilen.back().erstes;
    const int oberstes = v.zeilen.front().letztes;
    return unterstes <= v.umwandlungWeissUeber && v.umwandlungWeissUeber < oberstes &&
           unterstes < v.umwandlungSchwarzUnter && v.umwandlungSchwarzUnter <= oberstes;
}

// An initial position holds at most one piece per field, on fields of the board.
constexpr bool stellungGueltig(const Variante& v, std::span<const Figur> figuren)
{
    for (std::size_t i = 0; i < figuren.size(); ++i) {
        if (!istFeld(v, figuren[i].feld)) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (figuren[j].feld == figuren[i].feld) return false;
    }
    return true;
}

constexpr bool gueltig(const Variante& v)
{
    return zeilenGeordnet(v) && feldanzahl(v) <= maxFiguren && symmetrisch(v.t1) && symmetrisch(v.l1) &&
           symmetrisch(v.springer) && schritteKurz(v) && umwandlungAufDemBrett(v) && stellungGueltig(v, v.anormal) &&
           stellungGueltig(v, v.atest);
}

}  // namespace wabe::pruefung
