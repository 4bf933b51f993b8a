// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The board and its queries: which numbers are fields, what stands where, and
// the initial positions.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "wabe.h"

namespace wabe {

// The value of a piece, from white's side: a pawn is 100, and black's pieces
// count against white. The board keeps the sum of its pieces' values.
//                                                     b    s    l    t    d      k
inline constexpr Tafel<int, 6> weisswerte = {100, 325, 325, 500, 900, 20000};
constexpr int wertfigur(Seite seite, Figurtyp typ)
{
    const int w = weisswerte[typ];
    return seite == Seite::sw ? -w : w;
}
// The same by occupant code, 0 for an empty field: one load where the search
// needs a value.
inline constexpr std::array<int, codeAnzahl> codewerte = [] {
    std::array<int, codeAnzahl> t{};
    for (const Seite seite : {Seite::we, Seite::sw})
        for (std::size_t typ = 0; typ < weisswerte.size(); ++typ)
            t[code(seite, static_cast<Figurtyp>(typ))] = wertfigur(seite, static_cast<Figurtyp>(typ));
    return t;
}();

// The colour of field n, or nothing when n is not a field of this board:
// the board's field table. Where only that matters, ask `aufDemBrett`.
[[nodiscard]] std::optional<Farbe> feld(long long n);

// Whether n is a field of this board, for any number.
[[nodiscard]] inline bool aufDemBrett(long long n) { return feld(n).has_value(); }

// The piece on field n: the first record in board order standing there.
[[nodiscard]] std::optional<Figur> figur(const Brett& brett, Feld n);

// True when no piece stands on n, whether n is a field or not.
[[nodiscard]] bool leer(const Brett& brett, long long n);

// The records in board order.
[[nodiscard]] std::vector<Figur> figuren(const Brett& brett);

// A board holding these records in this order. Records must stand on
// distinct fields of this board.
[[nodiscard]] Brett brettAus(std::span<const Figur> records);

// The initial position of that name.
[[nodiscard]] Brett anfang(Anfang name);
// The initial position a word names: anormal, a0 or atest.
[[nodiscard]] std::optional<Anfang> anfangAus(std::string_view wort);

// ---- the field test of the inner loops ---------------------------------------

// Steps of the move rules reach at most this far beyond the numbers of the
// board; the padded table needs no range check for them.
constexpr int feldrand = groessterSchritt;
extern const Tafel<std::uint8_t, feldrand + hoechstesFeld + 1 + feldrand> feldtabelle;

// Only for numbers within `feldrand` of a field.
inline bool istfeld(int n) { return feldtabelle[n + feldrand] != 0; }

// The fields one step of a table away from a field that are on the board, in
// table order, each with the step that reaches it. Worked out once from the
// variant's steps, so the move generators test no number against the board.
struct Nachbarn {
    std::uint8_t anzahl = 0;
    Tafel<std::uint8_t, 12> feld{};
    Tafel<std::int8_t, 12> schritt{};
};

// The direction bits of the edge steps and of the diagonal steps.
constexpr std::uint16_t geradeRichtungen = 0x03f;
constexpr std::uint16_t diagonaleRichtungen = 0xfc0;

struct Zieltabellen {
    using JeFeld = Tafel<Nachbarn, hoechstesFeld + 1>;
    JeFeld t1, l1;
    JeFeld koenig;  // the diagonal steps, then the edge steps
    JeFeld springer;
    Tafel<JeFeld, 2> bauernschritt;  // by colour: white, black
    Tafel<JeFeld, 2> bauernschlag;
    // One bit per sliding direction: the edge steps in table order, then the
    // diagonal steps; indexed by step + groessterSchritt.
    Tafel<std::uint16_t, 2 * groessterSchritt + 1> richtungsbit;
    // The step of each direction bit, and per field the directions in which
    // its neighbour is a field.
    Tafel<std::int8_t, 12> richtungsschritt;
    Tafel<std::uint16_t, hoechstesFeld + 1> richtungen;
    // Per field and direction bit, the fields beyond the field, away from
    // that direction, to the edge: the most a ray coming from that direction
    // can lose when the field is filled.
    Tafel<Tafel<std::uint8_t, 12>, hoechstesFeld + 1> bisZumRand;
};
extern const Zieltabellen zieltabellen;

}  // namespace wabe
