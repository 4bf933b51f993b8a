// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "bewertung.h"

#include "zuege.h"

namespace wabe {

// The board keeps its material sum up to date with every change.
int wert(const Brett& brett) { return brett.material; }

int zuglistenwert(const Brett& brett, Seite seite)
{
    const int n = zaehlezuege(brett, seite);
    return seite == Seite::we ? n : -n;
}

int mattwert(Seite seite) { return seite == Seite::we ? -30000 : 30000; }

}  // namespace wabe
