// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The static value of a position, from white's side: material, plus one
// point per pseudo-legal move of the side to move, and fixed mate values.
#pragma once

#include "wabe.h"

namespace wabe {

int wertfigur(Farbe seite, Figurtyp typ);
int wert(const Brett& brett);
int zuglistenwert(const Brett& brett, Farbe seite);
int mattwert(Farbe seite);

}  // namespace wabe
