// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// perft_w / perft_f POSITION DEPTH: the number of legal move sequences of each
// length 1..DEPTH from an initial position, white moving first. One line per
// length: "<length> <count>". Pins the move generator: any change in which
// moves are legal changes these numbers.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "brett.h"
#include "zuege.h"

namespace {

using namespace wabe;

constexpr int hoechsteTiefe = 8;

// A Zugliste is tens of kilobytes; one per ply, allocated once.
struct Zaehler {
    std::vector<std::unique_ptr<Zugliste>> listen;
    std::vector<long long> anzahl;

    explicit Zaehler(int tiefe) : anzahl(static_cast<std::size_t>(tiefe), 0)
    {
        for (int i = 0; i < tiefe; ++i) listen.push_back(std::make_unique<Zugliste>());
    }

    // Every node below the last ply adds its legal moves to the count of the
    // next length, so one walk yields all lengths at once.
    void zaehle(const Brett& brett, Farbe seite, int ebene)
    {
        Zugliste& zuege = *listen[static_cast<std::size_t>(ebene)];
        erlaubterzug(brett, seite, zuege);
        anzahl[static_cast<std::size_t>(ebene)] += zuege.anzahl;
        if (ebene + 1 == static_cast<int>(anzahl.size())) return;
        for (const Zug& z : zuege) {
            const std::optional<Zugergebnis> kind = zug(brett, z.von, z.nach);
            zaehle(kind->brett, gegner(seite), ebene + 1);
        }
    }
};

int gebrauch(const char* name)
{
    std::fprintf(stderr, "usage: %s anormal|atest|a0 DEPTH   (DEPTH 1..%d)\n", name, hoechsteTiefe);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) return gebrauch(argv[0]);
    const std::optional<Brett> anfangsbrett = anfang(argv[1]);
    char* ende = nullptr;
    const long tiefe = std::strtol(argv[2], &ende, 10);
    if (!anfangsbrett || *ende != '\0' || tiefe < 1 || tiefe > hoechsteTiefe) return gebrauch(argv[0]);

    Zaehler zaehler(static_cast<int>(tiefe));
    const auto start = std::chrono::steady_clock::now();
    zaehler.zaehle(*anfangsbrett, Farbe::we, 0);
    const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - start;

    for (std::size_t i = 0; i < zaehler.anzahl.size(); ++i) std::printf("%zu %lld\n", i + 1, zaehler.anzahl[i]);
    // The time goes to standard error so that the counts can be compared as they are.
    std::fflush(stdout);
    std::fprintf(stderr, "%.3f s\n", dauer.count());
    return 0;
}
