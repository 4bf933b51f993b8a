// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "zuege.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <memory>

namespace wabe {

using regeln::fuerZiele;

std::vector<Feld> kannziehen(const Brett& brett, Figurtyp typ, Feld von)
{
    std::vector<Feld> ziele;
    if (!feld(von)) return ziele;
    fuerZiele(brett, typ, von, [&](int n) { ziele.push_back(n); });
    return ziele;
}

bool kannerreichen(const Brett& brett, Figurtyp typ, Feld von, Feld nach)
{
    if (!feld(von)) return false;
    bool gefunden = false;
    fuerZiele(brett, typ, von, [&](int n) { gefunden = gefunden || n == nach; });
    return gefunden;
}

// The moved piece goes to the front; the others keep their order, less a
// captured piece.
Geschlagen ziehe(const Brett& brett, Zug z, Brett& neu)
{
    assert(feld(z.von) && feld(z.nach) && !leer(brett, z.von) && "a piece moves between fields of the board");
    const Brett::Code mover = brett.belegung[z.von];
    const Brett::Code opfer = brett.belegung[z.nach];
    const Seite seite = seiteVon(mover);
    Geschlagen geschlagen;
    if (opfer != leeresFeld && seiteVon(opfer) != seite) geschlagen = typVon(opfer);

    neu.belegung = brett.belegung;
    // Copy the records around the one or two that leave their place.
    const std::uint8_t* alt = brett.reihenfolge.data();
    const std::size_t n = brett.anzahl;
    auto stelle = [&](std::uint8_t f) {
        return static_cast<std::size_t>(static_cast<const std::uint8_t*>(std::memchr(alt, f, n)) - alt);
    };
    std::size_t erste = stelle(z.von);
    std::size_t zweite = geschlagen ? stelle(z.nach) : n;
    if (zweite < erste) std::swap(erste, zweite);
    std::uint8_t* ziel = neu.reihenfolge.data();
    ziel[0] = z.nach;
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
    neu.material = materialNach(brett, seite, Zug{typVon(mover), z.von, z.nach}, geschlagen ? opfer : leeresFeld);
    return geschlagen;
}

std::optional<Zugergebnis> zug(const Brett& brett, Feld von, Feld nach)
{
    if (!feld(von) || !feld(nach) || leer(brett, von)) return std::nullopt;
    Zugergebnis e;
    const Brett::Code mover = brett.belegung[static_cast<std::size_t>(von)];
    e.geschlagen =
        ziehe(brett, Zug{typVon(mover), static_cast<std::uint8_t>(von), static_cast<std::uint8_t>(nach)}, e.brett);
    return e;
}

namespace {

// Every target is written and the end moves on only when the target is free:
// on a crowded board, whether the next field holds an own piece cannot be
// guessed, and a store costs less than a wrong guess. The end is a local
// pointer, as a count kept in the list would be read back after every byte
// stored. The list has room for the one move written beyond its end.
Zug* figurzuege(const Brett& brett, const regeln::Codetabelle& frei, Figurtyp typ, int von, Zug* ende)
{
    fuerZiele(brett, typ, von, [&](int n) {
        *ende = Zug{typ, static_cast<std::uint8_t>(von), static_cast<std::uint8_t>(n)};
        ende += frei[brett.belegung[static_cast<std::size_t>(n)]];
    });
    return ende;
}

}  // namespace

void potentiellerzug(const Brett& brett, Seite seite, Zugliste& zuege)
{
    const Brett::Code eigen = seitenbit(seite);
    const regeln::Codetabelle& frei = regeln::freiFuer[static_cast<std::size_t>(seite)];
    Zug* ende = zuege.zuege.data();
    for (int i = 0; i < brett.anzahl; ++i) {
        const int von = brett.reihenfolge[static_cast<std::size_t>(i)];
        const Brett::Code c = brett.belegung[static_cast<std::size_t>(von)];
        if ((c & schwarzBit) != eigen) continue;
        ende = figurzuege(brett, frei, typVon(c), von, ende);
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
        const std::size_t von = brett.reihenfolge[static_cast<std::size_t>(i)];
        const Brett::Code c = brett.belegung[von];
        if ((c & schwarzBit) != eigen) continue;
        anzahl += regeln::zaehleFigur(brett.belegung, seite, typVon(c), von);
    }
    return anzahl;
}

namespace {

Koenige koenige(const Brett& brett, Seite seite)
{
    Koenige k;
    const Brett::Code koenig = code(seite, Figurtyp::k);
    for (int i = 0; i < brett.anzahl; ++i) {
        const std::uint8_t f = brett.reihenfolge[static_cast<std::size_t>(i)];
        if (brett.belegung[f] == koenig) k.felder[static_cast<std::size_t>(k.anzahl++)] = f;
    }
    return k;
}

bool einerAngegriffen(const std::array<Brett::Code, hoechstesFeld + 1>& belegung, const Koenige& k, Seite angreifer)
{
    for (int i = 0; i < k.anzahl; ++i)
        if (regeln::angegriffen(belegung, k.felder[static_cast<std::size_t>(i)], angreifer)) return true;
    return false;
}

// The side's pieces that alone stand between one of its kings and an enemy
// slider that moves along that line: only moving one of them (or a king) can
// expose a king when none is attacked.
using Gefesselte = Feldmenge;

Gefesselte gefesselte(const Brett& brett, const Koenige& k, Seite seite)
{
    Gefesselte g;
    const Seite angreifer = gegner(seite);
    const Brett::Code eigen = seitenbit(seite);
    const Brett::Code dame = code(angreifer, Figurtyp::d);
    auto linien = [&](const Nachbarn& richtungen, Brett::Code gleiter) {
        for (int i = 0; i < richtungen.anzahl; ++i) {
            const int s = richtungen.schritt[static_cast<std::size_t>(i)];
            int vorne = 0;  // the first piece on the ray, when it is the side's own
            for (int n = richtungen.feld[static_cast<std::size_t>(i)]; istfeld(n); n += s) {
                const Brett::Code c = brett.belegung[static_cast<std::size_t>(n)];
                if (c == leeresFeld) continue;
                if (vorne == 0) {
                    if ((c & schwarzBit) != eigen) break;
                    vorne = n;
                    continue;
                }
                if (c == gleiter || c == dame) g.add(vorne);
                break;
            }
        }
    };
    for (int i = 0; i < k.anzahl; ++i) {
        const std::size_t f = k.felder[static_cast<std::size_t>(i)];
        linien(zieltabellen.t1[f], code(angreifer, Figurtyp::t));
        linien(zieltabellen.l1[f], code(angreifer, Figurtyp::l));
    }
    return g;
}

}  // namespace

bool imschach(const Brett& brett, Seite seite)
{
    return einerAngegriffen(brett.belegung, koenige(brett, seite), gegner(seite));
}

// Each pseudo-legal move is tried on a scratch copy of the field table and
// taken back: the check test needs nothing but the table and the kings. When
// the side is not in check, a move of another piece than a king can only
// expose a king by leaving the field between it and a slider that has nothing
// else in the way, so other moves need no test.
Zugfolge::Zugfolge(const Brett& brett, Seite seite) : brett_(brett), seite_(seite), k_(koenige(brett, seite))
{
    if (k_.anzahl == 0) return;
    const Seite angreifer = gegner(seite);
    schachJetzt_ = einerAngegriffen(brett.belegung, k_, angreifer);
    if (!schachJetzt_) {
        gefesselt_ = gefesselte(brett, k_, seite);
    } else {
        // In check, a move of another piece than a king that neither takes
        // one attacker of an attacked king nor steps between the two leaves
        // that king attacked: such moves need no test.
        Feld koenig = 0;
        regeln::Angreifer schachgeber;
        for (int i = 0; schachgeber.feld == 0; ++i) {
            koenig = k_.felder[static_cast<std::size_t>(i)];
            schachgeber = regeln::einAngreifer(brett.belegung, koenig, angreifer);
        }
        hebtSchachAuf_.add(schachgeber.feld);
        if (schachgeber.schritt != 0)
            for (int n = koenig + schachgeber.schritt; n != schachgeber.feld; n += schachgeber.schritt)
                hebtSchachAuf_.add(n);
    }
    probe_ = brett.belegung;
}

int Zugfolge::figur(int i, Zug* ziel)
{
    const int von = brett_.reihenfolge[static_cast<std::size_t>(i)];
    const Brett::Code c = brett_.belegung[static_cast<std::size_t>(von)];
    if ((c & schwarzBit) != seitenbit(seite_)) return 0;
    const Figurtyp typ = typVon(c);
    const int anzahl =
        static_cast<int>(figurzuege(brett_, regeln::freiFuer[static_cast<std::size_t>(seite_)], typ, von, ziel) - ziel);
    if (k_.anzahl == 0 || (!schachJetzt_ && typ != Figurtyp::k && !gefesselt_.enthaelt(von))) return anzahl;
    const Seite angreifer = gegner(seite_);
    int behalten = 0;
    for (int j = 0; j < anzahl; ++j) {
        const Zug z = ziel[j];
        if (schachJetzt_ && z.typ != Figurtyp::k && !hebtSchachAuf_.enthaelt(z.nach)) continue;
        const Brett::Code mover = probe_[z.von];
        const Brett::Code opfer = probe_[z.nach];
        probe_[z.von] = leeresFeld;
        probe_[z.nach] = mover;
        bool schach;
        if (z.typ == Figurtyp::k) {
            Koenige verschoben = k_;
            for (int m = 0; m < verschoben.anzahl; ++m)
                if (verschoben.felder[static_cast<std::size_t>(m)] == z.von)
                    verschoben.felder[static_cast<std::size_t>(m)] = z.nach;
            schach = einerAngegriffen(probe_, verschoben, angreifer);
        } else {
            schach = einerAngegriffen(probe_, k_, angreifer);
        }
        probe_[z.von] = mover;
        probe_[z.nach] = opfer;
        if (!schach) ziel[behalten++] = z;
    }
    return behalten;
}

void erlaubterzug(const Brett& brett, Seite seite, Zugliste& zuege)
{
    Zugfolge folge(brett, seite);
    int anzahl = 0;
    for (int i = 0; i < brett.anzahl; ++i) anzahl += folge.figur(i, zuege.zuege.data() + anzahl);
    zuege.anzahl = anzahl;
}

bool matt(const Brett& brett, Seite seite)
{
    if (!imschach(brett, seite)) return false;
    // Asked once per move of a person, never by the search: its list can
    // come from the heap.
    const auto zuege = std::make_unique<Zugliste>();
    erlaubterzug(brett, seite, *zuege);
    return zuege->empty();
}

namespace regeln {

// Numbers that are not fields are always empty on the board.
void rahme(const Belegung& belegung, Gerahmt& gerahmt)
{
    std::fill_n(gerahmt.codes.begin(), feldrand, randcode);
    std::fill_n(gerahmt.codes.end() - feldrand, feldrand, randcode);
    for (std::size_t i = 0; i < belegung.size(); ++i)
        gerahmt.codes[i + feldrand] = belegung[i] | (feldtabelle[i + feldrand] == 0 ? randcode : leeresFeld);
}

bool angegriffen(const Belegung& belegung, Feld k, Seite angreifer)
{
    return einAngreifer(belegung, k, angreifer).feld != 0;
}

Angreifer einAngreifer(const Belegung& belegung, Feld k, Seite angreifer)
{
    const auto f = static_cast<std::size_t>(k);
    auto einer = [&](const Nachbarn& felder, Brett::Code gesucht) {
        for (int i = 0; i < felder.anzahl; ++i)
            if (belegung[felder.feld[static_cast<std::size_t>(i)]] == gesucht)
                return Angreifer{felder.feld[static_cast<std::size_t>(i)], 0};
        return Angreifer{};
    };
    // Sliders: walk out from the king to the first occupied field.
    const Brett::Code dame = code(angreifer, Figurtyp::d);
    auto gleitend = [&](const Nachbarn& richtungen, Brett::Code gleiter) {
        for (int i = 0; i < richtungen.anzahl; ++i) {
            const int s = richtungen.schritt[static_cast<std::size_t>(i)];
            for (int n = richtungen.feld[static_cast<std::size_t>(i)]; istfeld(n); n += s) {
                const Brett::Code c = belegung[static_cast<std::size_t>(n)];
                if (c == leeresFeld) continue;
                if (c == gleiter || c == dame) return Angreifer{n, s};
                break;
            }
        }
        return Angreifer{};
    };
    Angreifer a = gleitend(zieltabellen.t1[f], code(angreifer, Figurtyp::t));
    if (a.feld == 0) a = gleitend(zieltabellen.l1[f], code(angreifer, Figurtyp::l));
    // Kings and knights jump, whatever stands between; every jump comes with
    // its opposite, so the fields they reach the king from are the king's own.
    if (a.feld == 0) a = einer(zieltabellen.koenig[f], code(angreifer, Figurtyp::k));
    if (a.feld == 0) a = einer(zieltabellen.springer[f], code(angreifer, Figurtyp::s));
    // A pawn that captures onto the king stands where a pawn of the king's
    // side would capture from the king's field.
    if (a.feld == 0)
        a = einer(zieltabellen.bauernschlag[static_cast<std::size_t>(gegner(angreifer))][f],
                  code(angreifer, Figurtyp::b));
    return a;
}

}  // namespace regeln

}  // namespace wabe
