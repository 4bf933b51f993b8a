// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The settings store: filled from the command line at start-up, read-only
// from then on.
#pragma once

#include <string>

#include "wabe.h"

namespace wabe {

struct Einstellungen {
    bool ansi = true;         // colour sequences are written
    bool set = false;         // placement mode
    Farbe beginner = Farbe::we;
    bool menschWe = true;     // sides played by a person at the terminal
    bool menschSw = false;
    bool dbg = false;         // the search writes its trace
    std::string anf = "anormal";

    bool mensch(Farbe seite) const { return seite == Farbe::we ? menschWe : menschSw; }
    // The option words replace the whole set of sides played by a person.
    void setzeMensch(bool weiss, bool schwarz)
    {
        menschWe = weiss;
        menschSw = schwarz;
    }
};

// The one store of the process.
Einstellungen& einstellungen();

}  // namespace wabe
