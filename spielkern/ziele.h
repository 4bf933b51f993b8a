// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The targets of one piece, for the inner loops: listed in the order of the
// rules, or only counted. All of it is inlined into its callers; the move
// generation and the evaluation spend most of their time here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "brett.h"
#include "gerahmt.h"
#include "wabe.h"

namespace wabe::regeln {

// By occupant code and side: 1 where a piece of the side may move onto a
// field holding that code (empty or the other side's), and 1 where a pawn of
// the side may capture (the other side's only).
using Codetabelle = std::array<std::uint8_t, codeAnzahl>;
constexpr Codetabelle codetabelle(Seite seite, bool nurGegner)
{
    Codetabelle t{};
    for (int c = 0; c < codeAnzahl; ++c)
        t[static_cast<std::size_t>(c)] = (c != leeresFeld || !nurGegner) &&
                                         (c == leeresFeld || (c & schwarzBit) != seitenbit(seite)) &&
                                         (c & typMaske) != randcode;
    return t;
}
constexpr std::array<Codetabelle, 2> freiFuer = {codetabelle(Seite::we, false), codetabelle(Seite::sw, false)};
constexpr std::array<Codetabelle, 2> schlagbarFuer = {codetabelle(Seite::we, true), codetabelle(Seite::sw, true)};

inline bool besetzt(const Brett& b, int n) { return b.belegung[static_cast<std::size_t>(n)] != leeresFeld; }

// Sliding along a step table in two passes: first the nearest field of every
// direction, occupied or not; then, direction by direction, the farther fields
// behind an empty nearest one, up to and including the first occupied field.
template <class Besuch>
inline void gleite(const Brett& b, const Nachbarn& nb, Besuch& besuch)
{
    for (int i = 0; i < nb.anzahl; ++i) besuch(nb.feld[static_cast<std::size_t>(i)]);
    for (int i = 0; i < nb.anzahl; ++i) {
        int n = nb.feld[static_cast<std::size_t>(i)];
        if (besetzt(b, n)) continue;
        const int s = nb.schritt[static_cast<std::size_t>(i)];
        for (n += s; istfeld(n); n += s) {
            besuch(n);
            if (besetzt(b, n)) break;
        }
    }
}

template <class Besuch>
inline void springe(const Nachbarn& nb, Besuch& besuch)
{
    for (int i = 0; i < nb.anzahl; ++i) besuch(nb.feld[static_cast<std::size_t>(i)]);
}

// A pawn steps onto empty fields and captures the other side's pieces; what
// stands between a pawn and a capture two fields away does not matter.
template <class Besuch>
inline void bauer(const Brett& b, Feld von, Besuch& besuch)
{
    const Brett::Code c = b.belegung[static_cast<std::size_t>(von)];
    if (c != code(Seite::we, Figurtyp::b) && c != code(Seite::sw, Figurtyp::b)) return;
    const auto seite = static_cast<std::size_t>(seiteVon(c));
    const Nachbarn& schritte = zieltabellen.bauernschritt[seite][static_cast<std::size_t>(von)];
    for (int i = 0; i < schritte.anzahl; ++i) {
        const int n = schritte.feld[static_cast<std::size_t>(i)];
        if (!besetzt(b, n)) besuch(n);
    }
    const Nachbarn& schlaege = zieltabellen.bauernschlag[seite][static_cast<std::size_t>(von)];
    for (int i = 0; i < schlaege.anzahl; ++i) {
        const int n = schlaege.feld[static_cast<std::size_t>(i)];
        const Brett::Code ziel = b.belegung[static_cast<std::size_t>(n)];
        if (ziel != leeresFeld && (ziel & schwarzBit) != (c & schwarzBit)) besuch(n);
    }
}

// The targets of a piece of kind `typ` on `von`, in the order of the rules.
template <class Besuch>
inline void fuerZiele(const Brett& b, Figurtyp typ, Feld von, Besuch&& besuch)
{
    const auto f = static_cast<std::size_t>(von);
    switch (typ) {
    case Figurtyp::t: gleite(b, zieltabellen.t1[f], besuch); break;
    case Figurtyp::l: gleite(b, zieltabellen.l1[f], besuch); break;
    case Figurtyp::d:
        gleite(b, zieltabellen.l1[f], besuch);
        gleite(b, zieltabellen.t1[f], besuch);
        break;
    case Figurtyp::k: springe(zieltabellen.koenig[f], besuch); break;
    case Figurtyp::s: springe(zieltabellen.springer[f], besuch); break;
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
inline Zug* figurzuege(const Brett& brett, const Codetabelle& frei, Figurtyp typ, int von, Zug* ende)
{
    fuerZiele(brett, typ, von, [&](int n) {
        *ende = Zug{typ, static_cast<std::uint8_t>(von), static_cast<std::uint8_t>(n)};
        ende += frei[brett.belegung[static_cast<std::size_t>(n)]];
    });
    return ende;
}

// The number of pseudo-legal moves of a piece of `seite` and kind `typ` on
// field `von` of the occupancy `bel` (plain or framed): what `fuerZiele`
// would list, less the targets held by the side's own pieces.
template <class Besetzung>
inline int zaehleFigur(const Besetzung& bel, Seite seite, Figurtyp typ, std::size_t von)
{
    const Codetabelle& frei = freiFuer[static_cast<std::size_t>(seite)];
    auto sprungziele = [&](const Nachbarn& nb) {
        int n = 0;
        for (int i = 0; i < nb.anzahl; ++i) n += frei[bel[nb.feld[static_cast<std::size_t>(i)]]];
        return n;
    };
    auto gleitziele = [&](const Nachbarn& nb) {
        int n = sprungziele(nb);
        for (int i = 0; i < nb.anzahl; ++i) {
            int f = nb.feld[static_cast<std::size_t>(i)];
            if (bel[static_cast<std::size_t>(f)] != leeresFeld) continue;
            const int s = nb.schritt[static_cast<std::size_t>(i)];
            for (f += s; istfeld(f); f += s) {
                const Brett::Code c = bel[static_cast<std::size_t>(f)];
                n += frei[c];
                if (c != leeresFeld) break;
            }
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
        const auto bauernseite = static_cast<std::size_t>(seite);
        const Codetabelle& schlagbar = schlagbarFuer[bauernseite];
        int n = 0;
        const Nachbarn& schritte = zieltabellen.bauernschritt[bauernseite][von];
        for (int j = 0; j < schritte.anzahl; ++j) n += bel[schritte.feld[static_cast<std::size_t>(j)]] == leeresFeld;
        const Nachbarn& schlaege = zieltabellen.bauernschlag[bauernseite][von];
        for (int j = 0; j < schlaege.anzahl; ++j) n += schlagbar[bel[schlaege.feld[static_cast<std::size_t>(j)]]];
        return n;
    }
    }
    return 0;
}

}  // namespace wabe::regeln
