// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The static values of the leaves of the search, worked out from what a move
// changes instead of counting every move afresh: the same numbers as
// `wert + zuglistenwert` for the position after the move.
#pragma once

#include <array>
#include <cstdint>

#include "brett.h"
#include "gerahmt.h"
#include "wabe.h"

namespace wabe {

// The mobility of one side piece by piece, in a position where the other side
// is to move. Almost every position the search values is one move away from
// a position it has expanded; from this, the mobility after each such move is
// worked out by looking only at what the move changes.
struct Beweglichkeit {
    Seite seite = Seite::we;
    int summe = 0;
    // Which kinds `seite` has: the others need not be looked for.
    bool bauern = false, springer = false, koenige = false;
    // The direction bits (`Zieltabellen::richtungsbit`) of the sliders it has.
    std::uint16_t gleiterRichtungen = 0;
    // The moves of the piece on each field; only read for `seite`'s pieces.
    Tafel<std::uint8_t, hoechstesFeld + 1> jeFeld;
    // Per field, the directions (`Zieltabellen::richtungsbit`, seen from the
    // field) in which a slider of `seite` stands whose ray reaches the field
    // (the field that stops it included): only there a slider needs looking for.
    // Indexed by field + `feldrand`: the numbers beyond the edge are marked too.
    Tafel<std::uint16_t, feldrand + hoechstesFeld + 1 + feldrand> erreicht;
};

// One side's mobility in a position together with the position's framed
// occupancy: what the values of the leaves below the position start from.
// It can be counted afresh or carried over a move from the position before,
// which looks only at what the move changes.
struct Blattbasis {
    Beweglichkeit beweglichkeit;
    regeln::Gerahmt belegung;
};

// Counts the mobility of `seite` on the board.
void zaehle(const Brett& brett, Seite seite, Blattbasis& basis);
// Carries `basis` over `zug`, a pseudo-legal move of either side in its
// position: afterwards it is what `zaehle` gives for the position after the
// move (the kinds the side has may include some it has lost).
void uebertrage(Blattbasis& basis, Zug zug);
// `uebertrage` in two halves, for moves of one piece one after the other: the
// piece leaves `von`, then it lands on `zug.nach`; `mover` is its code.
void wegziehen(Blattbasis& basis, Feld von);
void hinziehen(Blattbasis& basis, Zug zug, Brett::Code mover);

// A move is worked out in two halves: the mover leaves `von` (the same for
// all moves of one piece, so done once for them), then it lands on `nach`.
struct Wegzug {
    Feld von = 0;
    int summe = 0;  // the mobility of `Beweglichkeit::seite` with `von` empty
    // How the counts of the sliders whose rays reach `von` changed, by
    // field (0 on every other field): a capture asks whether it takes one
    // of them. Their fields, to clear them for the next piece.
    Tafel<std::int8_t, hoechstesFeld + 1> umAuf{};
    Tafel<std::uint8_t, 12> gleiter;
    int anzahl = 0;
    // The directions (seen from a field beyond `von`) back along their rays:
    // only there a ray can reach a field now that it did not reach before.
    std::uint16_t weiter = 0;
};

// The static values of the positions one move away from a position: set up
// once for the position and the side to move there, then asked move by move
// (moves of one piece one after the other, as the move lists have them).
class Blattwerte {
public:
    void vorbereiten(const Brett& brett, Seite seite);
    // The same from the mobility of the side that does not move, carried
    // over from an earlier position.
    void vorbereiten(const Blattbasis& basis, Seite seite);
    // ... or from that of the position before `zug` with the mover `mover`
    // already gone from `zug.von` (`wegziehen`), carried the rest of the way.
    void vorbereiten(const Blattbasis& weggezogen, Zug zug, Brett::Code mover, Seite seite);
    // ... or from that of the position before `zug`, carried all the way.
    void vorbereiten(const Blattbasis& davor, Zug zug, Seite seite);
    // What `wert + zuglistenwert` gives for the position after `zug`, a
    // pseudo-legal move of the side to move in the prepared position, which
    // `brett` must be (`wert` and `bestenfalls` read the captured piece and
    // the material from it; debug builds check that it is).
    [[nodiscard]] int wert(const Brett& brett, Zug zug);
    // A value that the position after `zug` cannot beat for the side that
    // moves, without working its mobility out. Cheap enough to ask before
    // `wert`.
    [[nodiscard]] int bestenfalls(const Brett& brett, Zug zug) const;
    // The moves of the side that does not move in the prepared position.
    [[nodiscard]] int gegenzuege() const { return basis_.beweglichkeit.summe; }
    // The prepared position's `Blattbasis`, to carry over into the positions
    // below it; `brett` is the prepared position.
    void basis(const Brett& brett, Blattbasis& ziel) const;

private:
    // Forgets what belonged to the position prepared before.
    void neu();

    Seite seite_ = Seite::we;
    // Of the side that does not move; the occupancy with `wegzug_.von` empty.
    Blattbasis basis_;
    Wegzug wegzug_;  // of the piece that moved last
    // What the pawns of the side that does not move lose when the piece on
    // `bauernVon_` leaves it (0: not asked yet in this position).
    mutable Feld bauernVon_ = 0;
    mutable int bauernAmVon_ = 0;
    // Per field, what its pawns, knights and kings next to it add to a move
    // onto it: each of the two worked out when first asked in a position,
    // which `stempel` names. Both at once cost the bench positions w 14 %
    // more instructions.
    struct Nahwert {
        std::uint32_t stempel = 0;
        std::int8_t wert = 0;
    };
    Tafel<Tafel<Nahwert, 2>, hoechstesFeld + 1> nahe_{};  // without a capture, with one
    std::uint32_t stempel_ = 0;
};

}  // namespace wabe
