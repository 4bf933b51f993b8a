// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The legal moves of a side one piece at a time, as the search asks for
// them: what holds for the whole position is worked out once, and a move
// needs the check test only where it can change the answer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "angriff.h"
#include "brett.h"
#include "wabe.h"
#include "ziele.h"

namespace wabe {

// A set of fields, one bit each: asked once per move, so the answer is one
// load and no search.
class Feldmenge {
public:
    void add(int feld) { bits_[feld >> 6] |= std::uint64_t{1} << (feld & 63); }
    bool enthaelt(int feld) const { return (bits_[feld >> 6] >> (feld & 63)) & 1u; }

private:
    Tafel<std::uint64_t, (hoechstesFeld + 64) / 64> bits_{};
};

// The legal moves of a side piece by piece, in the order of `erlaubterzug`:
// a search that stops after the first pieces' moves need not generate the
// rest. What holds for the whole position (the kings, whether one is in
// check, the pinned pieces) is worked out once, when it is made.
class Zugfolge {
public:
    Zugfolge(const Brett& brett, Seite seite);
    // Writes the legal moves of the piece at place `i` of the board order
    // from `ziel` on (with room for one more than it has); their number,
    // none for a piece of the other side. Inline: it runs for every piece of
    // every position the search expands, and most pieces need no check test.
    int schreibeZuege(int i, Zug* ziel)
    {
        const int von = brett_.reihenfolge[i];
        const Brett::Code c = brett_.belegung[von];
        if ((c & schwarzBit) != seitenbit(seite_)) return 0;
        const Figurtyp typ = typVon(c);
        const int anzahl =
            static_cast<int>(regeln::figurzuege(brett_, regeln::freiFuer[seite_], typ, von, ziel) - ziel);
        if (k_.anzahl == 0 || (!schachJetzt_ && typ != Figurtyp::k && !gefesselt_.enthaelt(von))) return anzahl;
        return erlaubte(ziel, anzahl);
    }

private:
    // Of the `anzahl` pseudo-legal moves at `ziel`, the legal ones, moved to
    // the front, and their number.
    int erlaubte(Zug* ziel, int anzahl);

    const Brett& brett_;
    Seite seite_;
    regeln::Koenige k_;
    bool schachJetzt_ = false;
    Feldmenge gefesselt_;      // without check: the pieces that alone shield a king
    Feldmenge hebtSchachAuf_;  // in check: the fields that take or block one checker
    regeln::Belegung probe_;   // a scratch copy of the occupancy
};

}  // namespace wabe
