// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The occupancy as the inner loops read it: plain, as the board keeps it, or
// framed, with the edge written around it so that a ray needs no field test.
// And the one walk along a ray that every generator uses.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

#include "brett.h"
#include "wabe.h"

namespace wabe::regeln {

using Belegung = Tafel<Brett::Code, hoechstesFeld + 1>;

// The kind bits no piece has: in a framed occupancy, the code of every number
// that is not a field, so a ray ends at the edge as at a piece.
constexpr Brett::Code randcode = typMaske;

// The occupancy with `feldrand` numbers on either side, and `randcode` on
// every number that is not a field.
struct Gerahmt {
    std::array<Brett::Code, feldrand + hoechstesFeld + 1 + feldrand> codes;
    Brett::Code operator[](int n) const { return codes[static_cast<std::size_t>(n + feldrand)]; }
    Brett::Code& operator[](int n) { return codes[static_cast<std::size_t>(n + feldrand)]; }
    Brett::Code operator[](std::size_t n) const { return codes[n + feldrand]; }
    Brett::Code& operator[](std::size_t n) { return codes[n + feldrand]; }
};
void rahme(const Belegung& belegung, Gerahmt& gerahmt);

// Where a ray ends: the first number on it that is not an empty field, and
// the code there (`randcode` where the ray leaves the board).
struct Strahlende {
    int feld;
    Brett::Code code;
    // Whether the piece there is a slider that moves along the ray: `gleiter`
    // (a side's rook or bishop, as the ray runs) or `dame` (the same side's
    // queen). Asked of the end, not answered by a walk of its own: one that
    // returned the field as a `std::optional` took the search 1 % more
    // instructions (partie w anormal 40).
    [[nodiscard]] bool istGleiter(Brett::Code gleiter, Brett::Code dame) const
    {
        return code == gleiter || code == dame;
    }
};

// Walks a ray from `n` on in step `s`, up to and including the first number
// that is not an empty field, calling `besuch(number, code)` for each. On a
// framed occupancy the edge stops the ray as a piece does, so the last call
// can be for a number beyond the edge; on the plain one a ray that leaves
// the board ends after its last field, and `n` need not be a field.
template <class Besetzung, class Besuch>
inline Strahlende strahl(const Besetzung& bel, int n, int s, Besuch&& besuch)
{
    for (;; n += s) {
        Brett::Code c;
        if constexpr (std::is_same_v<Besetzung, Gerahmt>) {
            c = bel[n];
        } else {
            if (!istfeld(n)) return {n, randcode};
            c = bel[static_cast<std::size_t>(n)];
        }
        besuch(n, c);
        if (c != leeresFeld) return {n, c};
    }
}

// `strahl` for where the ray ends alone.
template <class Besetzung>
inline Strahlende strahlende(const Besetzung& bel, int n, int s)
{
    return strahl(bel, n, s, [](int, Brett::Code) {});
}

}  // namespace wabe::regeln
