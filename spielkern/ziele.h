// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The targets of one piece, for the inner loops: listed in the order of the
// rules, or only counted. All of it is inlined into its callers; the move
// generation and the evaluation spend most of their time here.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "bibliothek.h"
#include "brett.h"
#include "gerahmt.h"
#include "wabe.h"

namespace wabe::regeln {

// By occupant code and side: 1 where a piece of the side may move onto a
// field holding that code (empty or the other side's), and 1 where a pawn of
// the side may capture (the other side's only).
using Codetabelle = Tafel<std::uint8_t, codeAnzahl>;
constexpr Codetabelle codetabelle(Seite seite, bool nurGegner)
{
    Codetabelle t{};
    for (int c = 0; c < codeAnzahl; ++c)
        t[c] = (c != leeresFeld || !nurGegner) && (c == leeresFeld || (c & schwarzBit) != seitenbit(seite)) &&
               (c & typMaske) != randcode;
    return t;
}
constexpr Tafel<Codetabelle, 2> freiFuer = {codetabelle(Seite::we, false), codetabelle(Seite::sw, false)};
constexpr Tafel<Codetabelle, 2> schlagbarFuer = {codetabelle(Seite::we, true), codetabelle(Seite::sw, true)};

// A pawn of `seite` on `von` steps onto empty fields and captures the other
// side's pieces; what stands between a pawn and a capture two fields away
// does not matter. Calls `besuch(field)` for each target, in order.
template <class Besetzung, class Besuch>
inline void bauernziele(const Besetzung& bel, Seite seite, Feld von, Besuch&& besuch)
{
    const Nachbarn& schritte = zieltabellen.bauernschritt[seite][von];
    for (int i = 0; i < schritte.anzahl; ++i) {
        const Feld n = schritte.feld[i];
        if (bel[n] == leeresFeld) besuch(n);
    }
    const Codetabelle& schlagbar = schlagbarFuer[seite];
    const Nachbarn& schlaege = zieltabellen.bauernschlag[seite][von];
    for (int i = 0; i < schlaege.anzahl; ++i) {
        const Feld n = schlaege.feld[i];
        if (schlagbar[bel[n]]) besuch(n);
    }
}

// Sliding along a step table in two passes: first the nearest field of every
// direction, occupied or not; then, direction by direction, the farther fields
// behind an empty nearest one, up to and including the first occupied field.
// The walk is `strahl`'s, written out: it reads the field after the visit,
// which writes a move. Through `strahl` (which reads it before) the legal
// moves took 3 to 8 % longer (perft w anormal 5, best of 11 to 31, side by
// side with this), the search no less.
template <class Besuch>
inline void gleite(const Brett& b, const Nachbarn& nb, Besuch& besuch)
{
    const int anzahl = nb.anzahl;
    for (int i = 0; i < anzahl; ++i) besuch(nb.feld[i]);
    for (int i = 0; i < anzahl; ++i) {
        const int n = nb.feld[i];
        if (b.belegung[n] != leeresFeld) continue;
        const int s = nb.schritt[i];
        for (int f = n + s; istfeld(f); f += s) {
            besuch(f);
            if (b.belegung[f] != leeresFeld) break;
        }
    }
}

template <class Besuch>
inline void springe(const Nachbarn& nb, Besuch& besuch)
{
    for (int i = 0; i < nb.anzahl; ++i) besuch(nb.feld[i]);
}

// The pawn's targets, when a pawn stands on `von`: the kind asked for names
// the rule, the piece on the field its side.
template <class Besuch>
inline void bauer(const Brett& b, Feld von, Besuch& besuch)
{
    const Brett::Code c = b.belegung[von];
    if (c != code(Seite::we, Figurtyp::b) && c != code(Seite::sw, Figurtyp::b)) return;
    bauernziele(b.belegung, seiteVon(c), von, [&](Feld n) { besuch(n); });
}

// The targets of a piece of kind `typ` on `von`, in the order of the rules.
template <class Besuch>
inline void fuerZiele(const Brett& b, Figurtyp typ, Feld von, Besuch&& besuch)
{
    switch (typ) {
    case Figurtyp::t: gleite(b, zieltabellen.t1[von], besuch); break;
    case Figurtyp::l: gleite(b, zieltabellen.l1[von], besuch); break;
    case Figurtyp::d:
        gleite(b, zieltabellen.l1[von], besuch);
        gleite(b, zieltabellen.t1[von], besuch);
        break;
    case Figurtyp::k: springe(zieltabellen.koenig[von], besuch); break;
    case Figurtyp::s: springe(zieltabellen.springer[von], besuch); break;
    case Figurtyp::b: bauer(b, von, besuch); break;
    }
}

// The moves of the piece of kind `typ` on `von`, written from `ende` on,
// less those onto the side's own pieces (`frei` is the side's table); the
// new end. Every target is written and the end moves on only when the target
// is free: on a crowded board, whether the next field holds an own piece
// cannot be guessed, and a store costs less than a wrong guess. The end is a
// local pointer, as a count kept in a list would be read back after every
// byte stored. The list needs room for the one move written beyond its end.
// A move is stored as one word, its kind and from-field made once: stored
// member by member, it took four byte stores, after each of which the step
// tables were read again.
inline Zug* figurzuege(const Brett& brett, const Codetabelle& frei, Figurtyp typ, int von, Zug* ende)
{
    const Zug kopf{typ, static_cast<std::uint8_t>(von), 0};
    const auto wort = bit_cast<std::uint32_t>(kopf);
    constexpr int nachBits = std::endian::native == std::endian::little ? 16 : 8;
    static_assert(offsetof(Zug, nach) == 2 && sizeof(Zug) == sizeof(std::uint32_t) &&
                  (std::endian::native == std::endian::little || std::endian::native == std::endian::big));
    fuerZiele(brett, typ, von, [&](int n) {
        *ende = bit_cast<Zug>(wort | static_cast<std::uint32_t>(n) << nachBits);
        ende += frei[brett.belegung[n]];
    });
    return ende;
}

// The number of pseudo-legal moves of a piece of `seite` and kind `typ` on
// field `von` of the occupancy `bel` (plain or framed): what `fuerZiele`
// would list, less the targets held by the side's own pieces.
template <class Besetzung>
inline int zielzahl(const Besetzung& bel, Seite seite, Figurtyp typ, std::size_t von)
{
    const Codetabelle& frei = freiFuer[seite];
    auto sprungziele = [&](const Nachbarn& nb) {
        int n = 0;
        for (int i = 0; i < nb.anzahl; ++i) n += frei[bel[nb.feld[i]]];
        return n;
    };
    auto gleitziele = [&](const Nachbarn& nb) {
        int n = sprungziele(nb);
        for (int i = 0; i < nb.anzahl; ++i) {
            const int f = nb.feld[i];
            if (bel[f] != leeresFeld) continue;
            const int s = nb.schritt[i];
            strahl(bel, f + s, s, [&](int, Brett::Code c) { n += frei[c]; });
        }
        return n;
    };
    switch (typ) {
    case Figurtyp::t: return gleitziele(zieltabellen.t1[von]);
    case Figurtyp::l: return gleitziele(zieltabellen.l1[von]);
    case Figurtyp::d: return gleitziele(zieltabellen.l1[von]) + gleitziele(zieltabellen.t1[von]);
    case Figurtyp::k: return sprungziele(zieltabellen.koenig[von]);
    case Figurtyp::s: return sprungziele(zieltabellen.springer[von]);
    case Figurtyp::b: {
        // `bauernziele` counted: the same rule, without a branch per target.
        // Through the visit the opening's leaves took some 5 % more
        // instructions (pawns are most of its pieces).
        const Codetabelle& schlagbar = schlagbarFuer[seite];
        const Nachbarn& schritte = zieltabellen.bauernschritt[seite][von];
        const Nachbarn& schlaege = zieltabellen.bauernschlag[seite][von];
        int n = 0;
        for (int i = 0; i < schritte.anzahl; ++i) n += bel[schritte.feld[i]] == leeresFeld;
        for (int i = 0; i < schlaege.anzahl; ++i) n += schlagbar[bel[schlaege.feld[i]]];
        return n;
    }
    }
    return 0;
}

}  // namespace wabe::regeln
