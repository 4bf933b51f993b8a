// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "zuege.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <memory>

#include "angriff.h"
#include "ziele.h"
#include "zugfolge.h"

namespace wabe {

using regeln::fuerZiele;

// The kind comes from the caller, and only for a pawn is the piece on `von` looked at. `fuerZiele`
// visits the first occupied field of a line whoever holds it, so fields of the side's own pieces
// are listed too, except for pawns.
std::vector<Feld> kannziehen(const Brett& brett, Figurtyp typ, Feld von)
{
    std::vector<Feld> ziele;
    if (!aufDemBrett(von)) return ziele;
    fuerZiele(brett, typ, von, [&](int n) { ziele.push_back(n); });
    return ziele;
}

bool kannerreichen(const Brett& brett, Figurtyp typ, Feld von, Feld nach)
{
    if (!aufDemBrett(von)) return false;
    bool gefunden = false;
    // A visit cannot end the walk, so a hit has to survive the targets that follow it.
    fuerZiele(brett, typ, von, [&](int n) { gefunden = gefunden || n == nach; });
    return gefunden;
}

// The moved piece goes to the front; the others keep their order, less a
// captured piece.
Geschlagen ziehe(const Brett& brett, Zug z, Brett& neu)
{
    assert(aufDemBrett(z.von) && aufDemBrett(z.nach) && !leer(brett, z.von) &&
           "a piece moves between fields of the board");
    const Brett::Code mover = brett.belegung[z.von];
    const Brett::Code opfer = brett.belegung[z.nach];
    const Seite seite = seiteVon(mover);
    Geschlagen geschlagen;
    if (opfer != leeresFeld && seiteVon(opfer) != seite) geschlagen = typVon(opfer);

    neu.belegung = brett.belegung;
    // Copy the records around the one or two that leave their place.
    const std::uint8_t* alt = brett.reihenfolge.data();
    const std::size_t n = brett.anzahl;
    // Needs a hit: `f` must be among the first `n` records, as the subtraction has no answer for a
    // null pointer.
    auto stelle = [&](std::uint8_t f) {
        return static_cast<std::size_t>(static_cast<const std::uint8_t*>(std::memchr(alt, f, n)) - alt);
    };
    std::size_t erste = stelle(z.von);
    std::size_t zweite = geschlagen ? stelle(z.nach) : n;
    // From here on the two are just gaps in board order; which was the mover's no longer matters.
    if (zweite < erste) std::swap(erste, zweite);
    std::uint8_t* ziel = neu.reihenfolge.data();
    ziel[0] = z.nach;
    // With five records and gaps at places 1 and 3, the old places 0, 2 and 4 land at 1, 2 and 3
    // behind the mover, and four records remain. `memcpy` needs `neu` to be another board than
    // `brett`.
    std::memcpy(ziel + 1, alt, erste);
    if (zweite < n) {
        std::memcpy(ziel + 1 + erste, alt + erste + 1, zweite - erste - 1);
        std::memcpy(ziel + zweite, alt + zweite + 1, n - zweite - 1);
        neu.anzahl = static_cast<std::uint8_t>(n - 1);
    } else {
        std::memcpy(ziel + 1 + erste, alt + erste + 1, n - erste - 1);
        neu.anzahl = static_cast<std::uint8_t>(n);
    }
    const Figurtyp danach = bauernumwandlung(seite, typVon(mover), z.nach);
    neu.belegung[z.von] = leeresFeld;
    neu.belegung[z.nach] = code(seite, danach);
    // Gets the kind before the move: `materialNach` works out the promotion itself, and given the
    // queen it would leave out the gain.
    neu.material = materialNach(brett, seite, Zug{typVon(mover), z.von, z.nach}, geschlagen ? opfer : leeresFeld);
    neu.koenige = brett.koenige;
    if (geschlagen == Figurtyp::k) --neu.koenige[gegner(seite)];
    return geschlagen;
}

// Checks only that there is a piece to move, not that it can reach `nach` or that its king stays
// out of check.
std::optional<Zugergebnis> zug(const Brett& brett, Feld von, Feld nach)
{
    // Must come before the casts to one byte, which would turn 300 into 44.
    if (!aufDemBrett(von) || !aufDemBrett(nach) || leer(brett, von)) return std::nullopt;
    Zugergebnis e;
    const Brett::Code mover = brett.belegung[von];
    e.geschlagen =
        ziehe(brett, Zug{typVon(mover), static_cast<std::uint8_t>(von), static_cast<std::uint8_t>(nach)}, e.brett);
    return e;
}

void potentiellerzug(const Brett& brett, Seite seite, Zugliste& zuege)
{
    const Brett::Code eigen = seitenbit(seite);
    const regeln::Codetabelle& frei = regeln::freiFuer[seite];
    Zug* ende = zuege.zuege.data();
    for (int i = 0; i < brett.anzahl; ++i) {
        const int von = brett.reihenfolge[i];
        const Brett::Code c = brett.belegung[von];
        if ((c & schwarzBit) != eigen) continue;
        // The next piece starts at the returned end, so it overwrites the one move written beyond
        // it.
        ende = regeln::figurzuege(brett, frei, typVon(c), von, ende);
    }
    zuege.anzahl = static_cast<int>(ende - zuege.zuege.data());
}

// Counts what `potentiellerzug` would list, without listing it: the order of
// the moves does not matter for their number.
int zaehlezuege(const Brett& brett, Seite seite)
{
    const Brett::Code eigen = seitenbit(seite);
    int anzahl = 0;
    for (int i = 0; i < brett.anzahl; ++i) {
        const std::size_t von = brett.reihenfolge[i];
        const Brett::Code c = brett.belegung[von];
        if ((c & schwarzBit) != eigen) continue;
        // `zielzahl` states the rules a second time: a change to `fuerZiele` or `figurzuege` has
        // to be made there too, or count and list differ.
        anzahl += regeln::zielzahl(brett.belegung, seite, typVon(c), von);
    }
    return anzahl;
}

bool imschach(const Brett& brett, Seite seite)
{
    return regeln::einerAngegriffen(brett.belegung, regeln::koenige(brett, seite), gegner(seite));
}

void erlaubterzug(const Brett& brett, Seite seite, Zugliste& zuege)
{
    // Keeps a reference to `brett`, which must stay unchanged while `folge` is in use.
    Zugfolge folge(brett, seite);
    int anzahl = 0;
    // Each piece writes all its pseudo-legal moves first: if 3 of 8 are legal, the next piece
    // starts at the fourth and overwrites the rest.
    for (int i = 0; i < brett.anzahl; ++i) anzahl += folge.schreibeZuege(i, zuege.zuege.data() + anzahl);
    zuege.anzahl = anzahl;
}

bool matt(const Brett& brett, Seite seite)
{
    // A side without a legal move that is not in check is not mated.
    if (!imschach(brett, seite)) return false;
    // Asked once per move of a person, never by the search: its list can
    // come from the heap.
    const auto zuege = std::make_unique<Zugliste>();
    erlaubterzug(brett, seite, *zuege);
    return zuege->empty();
}

}  // namespace wabe
