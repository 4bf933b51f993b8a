// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// A set of positions as boards to search: the bench positions, the
// worst-case set or the climbed boards (each a name, records in board order
// and the side to move) turned into boards once, before any search.
#pragma once

#include <string>
#include <vector>

#include "brett.h"

namespace wabe::pruef {

struct Brettstellung {
    std::string name;
    Brett brett;
    Seite seite;  // side to move
};

template <class Stellungen>
std::vector<Brettstellung> alsBretter(const Stellungen& stellungen)
{
    std::vector<Brettstellung> alle;
    for (const auto& s : stellungen) alle.push_back({std::string(s.name), brettAus(s.figuren), s.seite});
    return alle;
}

}  // namespace wabe::pruef
