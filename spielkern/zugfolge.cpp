// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "zugfolge.h"

#include "gerahmt.h"

namespace wabe {

using regeln::einerAngegriffen;
using regeln::Koenige;

namespace {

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
            const int s = richtungen.schritt[i];
            // The first piece on the ray, when it is the side's own, and the
            // one behind it.
            const regeln::Strahlende vorne = regeln::strahlende(brett.belegung, richtungen.feld[i], s);
            if (vorne.code == regeln::randcode || (vorne.code & schwarzBit) != eigen) continue;
            if (regeln::strahlende(brett.belegung, vorne.feld + s, s).istGleiter(gleiter, dame)) g.add(vorne.feld);
        }
    };
    for (int i = 0; i < k.anzahl; ++i) {
        const Feld f = k.felder[i];
        linien(zieltabellen.t1[f], code(angreifer, Figurtyp::t));
        linien(zieltabellen.l1[f], code(angreifer, Figurtyp::l));
    }
    return g;
}

}  // namespace

// Each pseudo-legal move is tried on a scratch copy of the field table and
// taken back: the check test needs nothing but the table and the kings. When
// the side is not in check, a move of another piece than a king can only
// expose a king by leaving the field between it and a slider that has nothing
// else in the way, so other moves need no test.
Zugfolge::Zugfolge(const Brett& brett, Seite seite) : brett_(brett), seite_(seite), k_(regeln::koenige(brett, seite))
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
            koenig = k_.felder[i];
            schachgeber = regeln::einAngreifer(brett.belegung, koenig, angreifer);
        }
        hebtSchachAuf_.add(schachgeber.feld);
        if (schachgeber.schritt != 0)
            for (int n = koenig + schachgeber.schritt; n != schachgeber.feld; n += schachgeber.schritt)
                hebtSchachAuf_.add(n);
    }
    probe_ = brett.belegung;
}

int Zugfolge::erlaubte(Zug* ziel, int anzahl)
{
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
                if (verschoben.felder[m] == z.von) verschoben.felder[m] = z.nach;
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

}  // namespace wabe
