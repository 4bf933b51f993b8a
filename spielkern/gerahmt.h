// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The occupancy as the inner loops read it: plain, as the board keeps it, or
// framed, with the edge written around it so that a ray needs no field test.
#pragma once

#include <array>
#include <cstddef>

#include "brett.h"
#include "wabe.h"

namespace wabe::regeln {

using Belegung = std::array<Brett::Code, hoechstesFeld + 1>;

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

}  // namespace wabe::regeln
