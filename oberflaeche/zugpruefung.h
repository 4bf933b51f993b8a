// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Whether the game accepts a person's move, without a word on the console:
// the move prompt writes the message of what it finds, a page shows where a
// chosen piece may go.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "wabe.h"

namespace wabe {

// What is wrong with a person's move, in the order the game looks: each has
// its message. A pair with none is accepted, even where it leaves the own
// king attacked.
enum class Zugfehler : std::uint8_t { keinVonfeld, keinNachfeld, keineFigur, keinZug, eigeneFigur, nichtErlaubt };
[[nodiscard]] std::optional<Zugfehler> zugfehler(const Brett& brett, Seite seite, int von, int nach);
// Every field a person's move from `von` is accepted to, in field order:
// what a page shows before the person types the move.
[[nodiscard]] std::vector<Feld> annehmbareZiele(const Brett& brett, Seite seite, int von);

}  // namespace wabe
