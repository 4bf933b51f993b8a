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

#include "aufruf.h"
#include "brett.h"
#include "pruefhilfen/perft.h"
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
    const std::optional<bench::Aufruf> a = bench::aufruf(argc, argv, 1, hoechsteTiefe);
    if (!a) return gebrauch(argv[0]);

    const auto start = std::chrono::steady_clock::now();
    const std::vector<long long> anzahl = pruef::Perft(static_cast<int>(a->zahl)).zaehle(anfang(a->anfang), Seite::we);
    const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - start;

    for (std::size_t i = 0; i < anzahl.size(); ++i) std::printf("%zu %lld\n", i + 1, anzahl[i]);
    // The time goes to standard error so that the counts can be compared as they are.
    std::fflush(stdout);
    std::fprintf(stderr, "%.3f s\n", dauer.count());
    return 0;
}
