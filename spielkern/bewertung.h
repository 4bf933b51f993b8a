// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The static value of a position, from white's side: material, plus one
// point per pseudo-legal move of the side to move, and fixed mate values.
#pragma once

#include "wabe.h"

namespace wabe {

[[nodiscard]] int wert(const Brett& brett);
[[nodiscard]] int zuglistenwert(const Brett& brett, Seite seite);
[[nodiscard]] int mattwert(Seite seite);

}  // namespace wabe
