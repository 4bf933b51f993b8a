// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The seeded generator of the tests and tools: splitmix64, small, fast, and
// the same numbers with every compiler and standard library, so that boards
// drawn from a seed are the same on every machine. The worst-case set is
// drawn from it: a change here changes those boards and their pinned counts.
#pragma once

#include <cstdint>

namespace wabe::pruef {

class Zufall {
public:
    explicit Zufall(std::uint64_t saat) : zustand_(saat) {}
    std::uint64_t naechste()
    {
        std::uint64_t z = (zustand_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // A number in 0..n-1 (n > 0).
    int bis(int n) { return static_cast<int>(naechste() % static_cast<std::uint64_t>(n)); }
    // True in about p of 100 draws.
    bool prozent(int p) { return bis(100) < p; }

private:
    std::uint64_t zustand_;
};

}  // namespace wabe::pruef
