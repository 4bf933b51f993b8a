// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The command line of the dialogue fuzzers, taken from the front of the data:
// one byte for the number of words (0 to 7), then one byte per word. A byte
// below 0x80 picks a word from the table: every option word, and words that
// are not options but look like them; the first eight come first, so older
// seeds keep their meaning. A byte from 0x80 on takes a word of the data's own
// bytes: the next byte gives its length (0 to 23), the bytes after it are the
// word.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wabe::fuzz {

inline constexpr std::array<std::string_view, 22> tabellenworte = {
    "x",       "a0", "atest", "mm", "cm",   "s",  "debug", "noansi", "help", "mc", "cc",
    "anormal", "",   "ansi",  "MM", "Help", "a1", "5",     "CC",     "end",  "x ", "-"};

inline std::vector<std::string> aufrufworte(std::string_view& daten)
{
    std::vector<std::string> worte;
    if (daten.empty()) return worte;
    const std::size_t anzahl = static_cast<unsigned char>(daten[0]) % 8;
    daten.remove_prefix(1);
    for (std::size_t i = 0; i < anzahl && !daten.empty(); ++i) {
        const unsigned char wahl = static_cast<unsigned char>(daten[0]);
        daten.remove_prefix(1);
        if (wahl < 0x80) {
            worte.emplace_back(tabellenworte[wahl % tabellenworte.size()]);
            continue;
        }
        std::size_t n = 0;
        if (!daten.empty()) {
            n = std::min<std::size_t>(static_cast<unsigned char>(daten[0]) % 24, daten.size() - 1);
            daten.remove_prefix(1);
        }
        worte.emplace_back(daten.substr(0, n));
        daten.remove_prefix(n);
    }
    return worte;
}

// How much output a run may write. A game in which the computer plays both
// sides reads no input and ends only when a side has no move, which may be
// never: it is stopped after a few moves. Every other game ends with its
// input, but the search writes a character per position it expands, so the
// limit also bounds the time spent searching: on a board crowded by placement
// one search writes some 100 KB. A megabyte still holds a placement game on
// every field, each placement drawing the board in colour.
inline std::size_t ausgabegrenze(const std::vector<std::string>& worte)
{
    bool computerAllein = false;
    for (const std::string& w : worte) {
        if (w == "mm" || w == "mc" || w == "cm") computerAllein = false;
        if (w == "cc") computerAllein = true;
    }
    return computerAllein ? std::size_t{24} << 10 : std::size_t{1} << 20;
}

}  // namespace wabe::fuzz
