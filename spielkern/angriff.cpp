// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "angriff.h"

namespace wabe::regeln {

bool angegriffen(const Belegung& belegung, Feld k, Seite angreifer)
{
    return einAngreifer(belegung, k, angreifer).feld != 0;
}

Angreifer einAngreifer(const Belegung& belegung, Feld k, Seite angreifer)
{
    auto einer = [&](const Nachbarn& felder, Brett::Code gesucht) {
        for (int i = 0; i < felder.anzahl; ++i)
            if (belegung[felder.feld[i]] == gesucht) return Angreifer{felder.feld[i], 0};
        return Angreifer{};
    };
    // Sliders: walk out from the king to the first occupied field.
    const Brett::Code dame = code(angreifer, Figurtyp::d);
    auto gleitend = [&](const Nachbarn& richtungen, Brett::Code gleiter) {
        for (int i = 0; i < richtungen.anzahl; ++i) {
            const int s = richtungen.schritt[i];
            const Strahlende e = strahlende(belegung, richtungen.feld[i], s);
            // `Strahlende::istGleiter` written out: through it this test took
            // 4 % more instructions (partie w anormal 40), and through a free
            // function in its place the leaves' values 1 % more.
            if (e.code == gleiter || e.code == dame) return Angreifer{e.feld, s};
        }
        return Angreifer{};
    };
    Angreifer a = gleitend(zieltabellen.t1[k], code(angreifer, Figurtyp::t));
    if (a.feld == 0) a = gleitend(zieltabellen.l1[k], code(angreifer, Figurtyp::l));
    // Kings and knights jump, whatever stands between; every jump comes with
    // its opposite, so the fields they reach the king from are the king's own.
    if (a.feld == 0) a = einer(zieltabellen.koenig[k], code(angreifer, Figurtyp::k));
    if (a.feld == 0) a = einer(zieltabellen.springer[k], code(angreifer, Figurtyp::s));
    // A pawn that captures onto the king stands where a pawn of the king's
    // side would capture from the king's field.
    if (a.feld == 0) a = einer(zieltabellen.bauernschlag[gegner(angreifer)][k], code(angreifer, Figurtyp::b));
    return a;
}

Koenige koenige(const Brett& brett, Seite seite)
{
    Koenige k;
    const Brett::Code koenig = code(seite, Figurtyp::k);
    const int gezaehlt = brett.koenige[seite];
    for (int i = 0; i < brett.anzahl && k.anzahl < gezaehlt; ++i) {
        const std::uint8_t f = brett.reihenfolge[i];
        if (brett.belegung[f] == koenig) k.felder[k.anzahl++] = f;
    }
    return k;
}

bool einerAngegriffen(const Belegung& belegung, const Koenige& k, Seite angreifer)
{
    for (int i = 0; i < k.anzahl; ++i)
        if (angegriffen(belegung, k.felder[i], angreifer)) return true;
    return false;
}

}  // namespace wabe::regeln
