// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "bewertung.h"

#include "zuege.h"

namespace wabe {
namespace {

//                                       b    s    l    t    d      k
constexpr std::array<int, 6> weisswert = {100, 325, 325, 500, 900, 20000};

}  // namespace

int wertfigur(Farbe seite, Figurtyp typ)
{
    const int w = weisswert[static_cast<std::size_t>(typ)];
    return seite == Farbe::sw ? -w : w;
}

int wert(const Brett& brett) { return brett.material; }

int zuglistenwert(const Brett& brett, Farbe seite)
{
    const int n = zaehlezuege(brett, seite);
    return seite == Farbe::we ? n : -n;
}

int mattwert(Farbe seite) { return seite == Farbe::we ? -30000 : 30000; }

}  // namespace wabe
