// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// perft_w / perft_f POSITION DEPTH: the number of legal move sequences of each
// length 1..DEPTH from an initial position, white moving first. One line per
// length: "<length> <count>". Pins the move generator: any change in which
// moves are legal changes these numbers.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "../tests/hilfen/perft.h"
#include "brett.h"
#include "zuege.h"

namespace {

using namespace wabe;

constexpr int hoechsteTiefe = 8;

int gebrauch(const char* name)
{
    std::fprintf(stderr, "usage: %s anormal|atest|a0 DEPTH   (DEPTH 1..%d)\n", name, hoechsteTiefe);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) return gebrauch(argv[0]);
    const std::optional<Anfang> welches = anfangAus(argv[1]);
    char* ende = nullptr;
    const long tiefe = std::strtol(argv[2], &ende, 10);
    if (!welches || *ende != '\0' || tiefe < 1 || tiefe > hoechsteTiefe) return gebrauch(argv[0]);

    const auto start = std::chrono::steady_clock::now();
    const std::vector<long long> anzahl = test::Perft(static_cast<int>(tiefe)).zaehle(anfang(*welches), Seite::we);
    const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - start;

    for (std::size_t i = 0; i < anzahl.size(); ++i) std::printf("%zu %lld\n", i + 1, anzahl[i]);
    // The time goes to standard error so that the counts can be compared as they are.
    std::fflush(stdout);
    std::fprintf(stderr, "%.3f s\n", dauer.count());
    return 0;
}
