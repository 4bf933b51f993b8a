// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The computer player: alpha-beta search of fixed extent over the legal
// moves, two plies deep and up to four along lines of captures.
#pragma once

#include "wabe.h"

namespace wabe {

struct Computerzug {
    Feld von;
    Feld nach;
    int wert;
};

// Chooses the move for `seite`. When the side has no legal move the game ends
// here with mate or stalemate, and this does not return.
Computerzug computerzug(const Brett& brett, Farbe seite);

// Positions valued since the program started (one per call of minimax).
long long bewertetePositionen();

}  // namespace wabe
