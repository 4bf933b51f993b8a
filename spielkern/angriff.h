// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Whether a field is attacked, found by looking outwards from it instead of
// generating the attacker's moves: the check test of the rules and of the
// legal move generation.
#pragma once

#include <array>
#include <cstdint>

#include "brett.h"
#include "gerahmt.h"
#include "wabe.h"

namespace wabe::regeln {

// Whether a piece of side `angreifer` has a pseudo-legal move onto field `k`,
// which holds a piece of the other side. The answer is the one the attacker's
// moves would give.
[[nodiscard]] bool angegriffen(const Belegung& belegung, Feld k, Seite angreifer);
// One piece of side `angreifer` that attacks field `k` as `angegriffen` sees
// it: its field (0 for none) and, for a slider, the step from `k` towards it
// (0 for a piece that jumps or a pawn).
struct Angreifer {
    Feld feld = 0;
    int schritt = 0;
};
[[nodiscard]] Angreifer einAngreifer(const Belegung& belegung, Feld k, Seite angreifer);

// The fields of a side's kings, in board order.
struct Koenige {
    Tafel<std::uint8_t, maxFiguren> felder;
    int anzahl = 0;
};
[[nodiscard]] Koenige koenige(const Brett& brett, Seite seite);
// Whether any of the kings `k` is attacked by side `angreifer`.
[[nodiscard]] bool einerAngegriffen(const Belegung& belegung, const Koenige& k, Seite angreifer);

}  // namespace wabe::regeln
