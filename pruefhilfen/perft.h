// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Counting the legal move sequences from a position with the engine's own
// generator: the test pins the counts, the perft tool prints them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "zuege.h"

namespace wabe::pruef {

class Perft {
public:
    // A Zugliste is tens of kilobytes; one per ply, allocated once.
    explicit Perft(int tiefe) : anzahl_(static_cast<std::size_t>(tiefe), 0)
    {
        for (int i = 0; i < tiefe; ++i) listen_.push_back(std::make_unique<Zugliste>());
    }

    // The number of legal move sequences of each length 1..tiefe, `seite`
    // moving first.
    std::vector<long long> zaehle(const Brett& brett, Seite seite)
    {
        std::fill(anzahl_.begin(), anzahl_.end(), 0);
        if (!anzahl_.empty()) zaehle(brett, seite, 0);
        return anzahl_;
    }

private:
    // Every node below the last ply adds its legal moves to the count of the
    // next length, so one walk yields all lengths at once.
    void zaehle(const Brett& brett, Seite seite, std::size_t ebene)
    {
        Zugliste& zuege = *listen_[ebene];
        erlaubterzug(brett, seite, zuege);
        anzahl_[ebene] += zuege.anzahl;
        if (ebene + 1 == anzahl_.size()) return;
        for (const Zug& z : zuege) {
            const std::optional<Zugergebnis> kind = zug(brett, z.von, z.nach);
            zaehle(kind->brett, gegner(seite), ebene + 1);
        }
    }

    std::vector<std::unique_ptr<Zugliste>> listen_;
    std::vector<long long> anzahl_;
};

}  // namespace wabe::pruef
