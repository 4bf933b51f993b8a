// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The search's signature: the positions valued and the move chosen from each
// bench position, and their total. Any change to move order, cut-offs or the
// evaluation shows in these numbers; the time shows whether it got slower.
//
//   signatur_w | signatur_f     (or: signatur w | signatur f)
#include <chrono>
#include <cstdio>

#include "brett.h"
#include "stellungen.h"
#include "suche.h"

int main()
{
    using namespace wabe;
    using uhr = std::chrono::steady_clock;
    KeineAusgabe still;
    Sucher sucher(still, false);

    long long gesamt = 0;
    double sekunden = 0;
    std::printf("board %c\n", variante.kennung);
    for (const bench::Benchstellung& s : bench::benchstellungen()) {
        const Brett brett = brettAus(s.figuren);
        const long long vorher = sucher.knoten();
        const uhr::time_point start = uhr::now();
        const Suchergebnis ergebnis = sucher.computerzug(brett, s.seite);
        const double dauer = std::chrono::duration<double>(uhr::now() - start).count();
        const long long knoten = sucher.knoten() - vorher;
        const Computerzug z = std::get<Computerzug>(ergebnis);  // every bench position has a move
        gesamt += knoten;
        sekunden += dauer;
        std::printf("%-12.*s %s  %10lld positions  %3d->%-3d wert=%-6d %9.3f ms\n", static_cast<int>(s.name.size()),
                    s.name.data(), s.seite == Seite::we ? "w" : "s", knoten, z.von, z.nach, z.wert, dauer * 1e3);
    }
    std::printf("%lld positions in %.3f s, %.0f positions/s\n", gesamt, sekunden, sekunden > 0 ? static_cast<double>(gesamt) / sekunden : 0.0);
    std::printf("Bench: %lld\n", gesamt);
}
