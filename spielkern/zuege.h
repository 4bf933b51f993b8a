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
    Tafel<Zug, maxZuege> zuege;
    int anzahl = 0;
    void add(Zug z) { zuege[anzahl++] = z; }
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
    const int material = brett.material - codewerte[opfer];
    if (z.typ != Figurtyp::b) return material;
    return material + wertfigur(seite, bauernumwandlung(seite, z.typ, z.nach)) - wertfigur(seite, z.typ);
}
// The pseudo-legal moves of a side: piece by piece in board order, targets in
// their order, targets held by the side's own pieces left out.
void potentiellerzug(const Brett& brett, Seite seite, Zugliste& zuege);
void erlaubterzug(const Brett& brett, Seite seite, Zugliste& zuege);

[[nodiscard]] bool imschach(const Brett& brett, Seite seite);
[[nodiscard]] bool matt(const Brett& brett, Seite seite);

// Whether `nach` is among the targets of `kannziehen`, without listing them.
[[nodiscard]] bool kannerreichen(const Brett& brett, Figurtyp typ, Feld von, Feld nach);
// The number of pseudo-legal moves of a side, without listing them.
[[nodiscard]] int zaehlezuege(const Brett& brett, Seite seite);

}  // namespace wabe
