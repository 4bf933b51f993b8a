// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// partie_w / partie_f POSITION N [faeden=N]: the computer plays N plies
// against itself from an initial position, white first, as in a `cc` game
// (with the machine's threads, or as many as asked for). One line per
// ply: its number, the side, the move, its value and the positions valued;
// then the totals with time and rate. The moves and counts are exact, so two
// builds can be compared on a whole game.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <variant>

#include "aufruf.h"
#include "brett.h"
#include "suche.h"
#include "zuege.h"

namespace {

using namespace wabe;

int gebrauch(const char* name)
{
    std::fprintf(stderr, "usage: %s anormal|atest|a0 PLIES [faeden=N]\n", name);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<bench::Aufruf> a = bench::aufruf(argc, argv, 0, 100000, true);
    if (!a || a->worte.faeden.size() > 1) return gebrauch(argv[0]);
    const long halbzuege = a->zahl;

    using uhr = std::chrono::steady_clock;
    KeineAusgabe still;
    Sucher sucher(still, a->worte.faedenOder());
    Brett brett = anfang(a->anfang);
    Seite seite = Seite::we;
    double sekunden = 0;
    for (long ply = 1; ply <= halbzuege; ++ply) {
        const long long vorher = sucher.knoten();
        const uhr::time_point start = uhr::now();
        const Suchergebnis ergebnis = sucher.computerzug(brett, seite);
        sekunden += std::chrono::duration<double>(uhr::now() - start).count();
        const char* name = seite == Seite::we ? "w" : "s";
        if (const Ende* e = std::get_if<Ende>(&ergebnis)) {
            std::printf("%4ld %s %s\n", ply, name, *e == Ende::matt ? "matt" : "patt");
            break;
        }
        const Computerzug z = std::get<Computerzug>(ergebnis);
        std::printf("%4ld %s %3d->%-3d wert=%-6d %10lld positions\n", ply, name, z.von, z.nach, z.wert,
                    sucher.knoten() - vorher);
        brett = zug(brett, z.von, z.nach)->brett;
        seite = gegner(seite);
    }
    std::printf("%lld positions in %.3f s, %.0f positions/s\n", sucher.knoten(), sekunden,
                sekunden > 0 ? static_cast<double>(sucher.knoten()) / sekunden : 0.0);
    if (sucher.verworfen() > 0)
        std::printf("%lld positions searched ahead and thrown away (%.1f %% more work)\n", sucher.verworfen(),
                    100.0 * static_cast<double>(sucher.verworfen()) / static_cast<double>(sucher.knoten()));
    return 0;
}
