// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The words of the tools that start from an initial position: its name and a
// number within bounds (`perft_w anormal 3`, `partie_f atest 40`).
#pragma once

#include <cstdlib>
#include <optional>

#include "brett.h"

namespace wabe::bench {

struct Aufruf {
    Anfang anfang;
    long zahl;
};

// Nothing when the words are not exactly a position name and a decimal
// number in von..bis.
inline std::optional<Aufruf> aufruf(int argc, char** argv, long von, long bis)
{
    if (argc != 3) return std::nullopt;
    const std::optional<Anfang> welches = anfangAus(argv[1]);
    char* ende = nullptr;
    const long zahl = std::strtol(argv[2], &ende, 10);
    if (!welches || ende == argv[2] || *ende != '\0' || zahl < von || zahl > bis) return std::nullopt;
    return Aufruf{*welches, zahl};
}

}  // namespace wabe::bench
