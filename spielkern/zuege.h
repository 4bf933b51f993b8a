// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The rules: where each piece can go, making a move, legal moves, check and
// mate. The order of targets and moves is part of the game: the computer keeps
// the first of equally good moves.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "brett.h"
#include "wabe.h"

namespace wabe {

// Room for every move of one side on any board: each of its pieces reaches
// each field at most once.
constexpr int maxZuege = maxFiguren * (hoechstesFeld / 2);

// A side's moves in generation order, in fixed storage.
struct Zugliste {
    std::array<Zug, maxZuege> zuege;
    int anzahl = 0;
    void add(Zug z) { zuege[static_cast<std::size_t>(anzahl++)] = z; }
    const Zug* begin() const { return zuege.data(); }
    const Zug* end() const { return zuege.data() + anzahl; }
    bool empty() const { return anzahl == 0; }
    operator std::span<const Zug>() const { return {begin(), end()}; }
};

struct Zugergebnis {
    Brett brett;
    Geschlagen geschlagen;
};

// The targets of a piece of that kind on `von`, a field of the board (for any
// other number: none).
[[nodiscard]] std::vector<Feld> kannziehen(const Brett& brett, Figurtyp typ, Feld von);
// A pawn that reaches the last fields of its direction becomes a queen.
[[nodiscard]] inline Figurtyp bauernumwandlung(Seite seite, Figurtyp typ, Feld nach)
{
    if (typ != Figurtyp::b) return typ;
    if (seite == Seite::we && nach > variante.umwandlungWeissUeber) return Figurtyp::d;
    if (seite == Seite::sw && nach < variante.umwandlungSchwarzUnter) return Figurtyp::d;
    return typ;
}
// Makes the move of the piece on `von`; nothing when no piece stands there
// (or either number is not a field).
[[nodiscard]] std::optional<Zugergebnis> zug(const Brett& brett, Feld von, Feld nach);
// `zug` for a move of a piece that stands on `z.von`, written into `neu`: the
// search's way, without a copy of the result.
Geschlagen ziehe(const Brett& brett, Zug z, Brett& neu);
// The material sum after the move `z` of a piece of `seite` onto a field
// that held `opfer` (empty, or a piece of the other side).
[[nodiscard]] inline int materialNach(const Brett& brett, Seite seite, Zug z, Brett::Code opfer)
{
    int material = brett.material + wertfigur(seite, bauernumwandlung(seite, z.typ, z.nach)) - wertfigur(seite, z.typ);
    if (opfer != leeresFeld) material -= wertfigur(seiteVon(opfer), typVon(opfer));
    return material;
}
// The pseudo-legal moves of a side: piece by piece in board order, targets in
// their order, targets held by the side's own pieces left out.
void potentiellerzug(const Brett& brett, Seite seite, Zugliste& zuege);
void erlaubterzug(const Brett& brett, Seite seite, Zugliste& zuege);

// A set of fields, one bit each: asked once per move, so the answer is one
// load and no search.
class Feldmenge {
public:
    void add(int feld) { bits_[static_cast<std::size_t>(feld) >> 6] |= std::uint64_t{1} << (feld & 63); }
    bool enthaelt(int feld) const { return (bits_[static_cast<std::size_t>(feld) >> 6] >> (feld & 63)) & 1u; }

private:
    std::array<std::uint64_t, (hoechstesFeld + 64) / 64> bits_{};
};

// The fields of a side's kings, in board order.
struct Koenige {
    std::array<std::uint8_t, maxFiguren> felder;
    int anzahl = 0;
};

// The legal moves of a side piece by piece, in the order of `erlaubterzug`:
// a search that stops after the first pieces' moves need not generate the
// rest. What holds for the whole position (the kings, whether one is in
// check, the pinned pieces) is worked out once, when it is made.
class Zugfolge {
public:
    Zugfolge(const Brett& brett, Seite seite);
    // The legal moves of the piece at place `i` of the board order, written
    // from `ziel` on (with room for one more than it has), and their number;
    // none for a piece of the other side.
    int figur(int i, Zug* ziel);

private:
    const Brett& brett_;
    Seite seite_;
    Koenige k_;
    bool schachJetzt_ = false;
    Feldmenge gefesselt_;                               // without check: the pieces that alone shield a king
    Feldmenge hebtSchachAuf_;                           // in check: the fields that take or block one checker
    std::array<Brett::Code, hoechstesFeld + 1> probe_;  // a scratch copy of the occupancy
};
[[nodiscard]] bool imschach(const Brett& brett, Seite seite);
[[nodiscard]] bool matt(const Brett& brett, Seite seite);

// Whether `nach` is among the targets of `kannziehen`, without listing them.
[[nodiscard]] bool kannerreichen(const Brett& brett, Figurtyp typ, Feld von, Feld nach);
// The number of pseudo-legal moves of a side, without listing them.
[[nodiscard]] int zaehlezuege(const Brett& brett, Seite seite);

// ---- generators for the inner loops -------------------------------------------

namespace regeln {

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

using Belegung = std::array<Brett::Code, hoechstesFeld + 1>;

// The kind bits no piece has: in a framed occupancy, the code of every number
// that is not a field, so a ray ends at the edge as at a piece.
constexpr Brett::Code randcode = typMaske;

// The occupancy with `feldrand` numbers on either side, and `randcode` on
// every number that is not a field.
struct Gerahmt {
    std::array<Brett::Code, feldrand + hoechstesFeld + 1 + feldrand> codes;
    Brett::Code operator[](int n) const { return codes[static_cast<std::size_t>(n + feldrand)]; }
    Brett::Code& operator[](int n) { return codes[static_cast<std::size_t>(n + feldrand)]; }
    Brett::Code operator[](std::size_t n) const { return codes[n + feldrand]; }
    Brett::Code& operator[](std::size_t n) { return codes[n + feldrand]; }
};
void rahme(const Belegung& belegung, Gerahmt& gerahmt);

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

// Whether a piece of side `angreifer` has a pseudo-legal move onto field `k`,
// which holds a piece of the other side. Looks outwards from `k` instead of
// generating the attacker's moves; the answer is the same.
[[nodiscard]] bool angegriffen(const Belegung& belegung, Feld k, Seite angreifer);
// One piece of side `angreifer` that attacks field `k` as `angegriffen` sees
// it: its field (0 for none) and, for a slider, the step from `k` towards it
// (0 for a piece that jumps or a pawn).
struct Angreifer {
    Feld feld = 0;
    int schritt = 0;
};
[[nodiscard]] Angreifer einAngreifer(const Belegung& belegung, Feld k, Seite angreifer);

}  // namespace regeln

}  // namespace wabe
