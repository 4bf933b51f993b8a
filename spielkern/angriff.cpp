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
            const Strahlende e = strahlende(belegung, richtungen.feld[static_cast<std::size_t>(i)], s);
            if (e.code == gleiter || e.code == dame) return Angreifer{e.feld, s};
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

Koenige koenige(const Brett& brett, Seite seite)
{
    Koenige k;
    const Brett::Code koenig = code(seite, Figurtyp::k);
    const int gezaehlt = brett.koenige[static_cast<std::size_t>(seite)];
    for (int i = 0; i < brett.anzahl && k.anzahl < gezaehlt; ++i) {
        const std::uint8_t f = brett.reihenfolge[static_cast<std::size_t>(i)];
        if (brett.belegung[f] == koenig) k.felder[static_cast<std::size_t>(k.anzahl++)] = f;
    }
    return k;
}

bool einerAngegriffen(const Belegung& belegung, const Koenige& k, Seite angreifer)
{
    for (int i = 0; i < k.anzahl; ++i)
        if (angegriffen(belegung, k.felder[static_cast<std::size_t>(i)], angreifer)) return true;
    return false;
}

}  // namespace wabe::regeln
