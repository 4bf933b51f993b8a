// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "gerahmt.h"

#include <algorithm>

namespace wabe::regeln {

// Numbers that are not fields are always empty on the board.
void rahme(const Belegung& belegung, Gerahmt& gerahmt)
{
    std::fill_n(gerahmt.codes.begin(), feldrand, randcode);
    std::fill_n(gerahmt.codes.end() - feldrand, feldrand, randcode);
    for (std::size_t i = 0; i < belegung.size(); ++i)
        gerahmt.codes[i + feldrand] = belegung[i] | (feldtabelle[i + feldrand] == 0 ? randcode : leeresFeld);
}

}  // namespace wabe::regeln
