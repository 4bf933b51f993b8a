// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The search's signature: the positions valued and the move chosen from each
// bench position, and their total. Any change to move order, cut-offs or the
// evaluation shows in these numbers; the time shows whether it got slower.
//
//   signatur_w | signatur_f            the bench positions
//   signatur_w schwer | signatur_f schwer  the worst-case set (crowded boards)
//   ... geklettert                     the climbed boards instead
//   ... faeden=N                       searched with N threads (default: the
//                                      machine's); times are wall-clock
//   (or through the dispatcher: signatur w [schwer|geklettert] [faeden=N])
#include <chrono>
#include <cstdio>
#include <optional>

#include "aufruf.h"
#include "brett.h"
#include "suche.h"

using namespace wabe;

int main(int argc, char** argv)
{
    using uhr = std::chrono::steady_clock;
    const std::optional<bench::Werkzeugworte> worte = bench::werkzeugworte({argv + 1, argv + argc}, true);
    if (!worte || worte->faeden.size() > 1) {
        std::fprintf(stderr, "usage: %s [schwer|geklettert] [faeden=N]\n", argv[0]);
        return 2;
    }
    const int faeden = worte->faedenOder();
    KeineAusgabe still;
    Sucher sucher(still, faeden);

    long long gesamt = 0;
    double sekunden = 0;
    std::printf("board %c, %d thread%s\n", variante.kennung, faeden, faeden == 1 ? "" : "s");
    for (const pruef::Schwerstellung& s : bench::stellungsmenge(*worte)) {
        const Brett brett = brettAus(s.figuren);
        const long long vorher = sucher.knoten();
        const uhr::time_point start = uhr::now();
        const Suchergebnis ergebnis = sucher.computerzug(brett, s.seite);
        const double dauer = std::chrono::duration<double>(uhr::now() - start).count();
        const long long knoten = sucher.knoten() - vorher;
        gesamt += knoten;
        sekunden += dauer;
        const Computerzug* z = std::get_if<Computerzug>(&ergebnis);
        std::printf("%-16s %s %11lld positions  %3d->%-3d wert=%-6d %10.3f ms %11.0f positions/s\n", s.name.c_str(),
                    s.seite == Seite::we ? "w" : "s", knoten, z ? z->von : 0, z ? z->nach : 0, z ? z->wert : 0,
                    dauer * 1e3, dauer > 0 ? static_cast<double>(knoten) / dauer : 0.0);
    }
    std::printf("%lld positions in %.3f s, %.0f positions/s\n", gesamt, sekunden,
                sekunden > 0 ? static_cast<double>(gesamt) / sekunden : 0.0);
    if (sucher.verworfen() > 0)
        std::printf("%lld positions searched ahead and thrown away (%.1f %% more work)\n", sucher.verworfen(),
                    100.0 * static_cast<double>(sucher.verworfen()) / static_cast<double>(gesamt));
    if (sucher.geteilteStellungen() > 0)
        std::printf("%lld positions below the root shared their replies; %lld positions of those thrown away\n",
                    sucher.geteilteStellungen(), sucher.untenVerworfen());
    std::printf("Bench: %lld\n", gesamt);
}
