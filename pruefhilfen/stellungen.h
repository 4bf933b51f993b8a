// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The positions the search is measured on, for the board this program was
// built with: the normal and the small initial position, and middle games
// taken from games the computer played against itself, each with captures on
// offer. Shared by the tools, the benchmarks and the tests of the search.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "wabe.h"

namespace wabe::pruef {

struct Benchstellung {
    std::string_view name;
    std::span<const Figur> figuren;  // in board order
    Seite seite;                     // side to move
};

namespace stellungsdaten {

using enum Seite;
using enum Figurtyp;

// clang-format off
// w board. Black's queen has come deep into white's half, to 45; black to
// move with seven captures on offer.
inline constexpr Figur w_dame45[] = {
    {we, b, 46}, {sw, d, 45}, {we, t, 66}, {we, l, 82}, {sw, b, 111}, {we, b, 41},
    {sw, t, 93}, {sw, b, 122}, {we, b, 56}, {sw, s, 113}, {we, s, 59}, {sw, s, 108},
    {we, s, 54}, {we, d, 2}, {we, k, 3}, {we, t, 4}, {we, l, 15}, {we, l, 17},
    {we, b, 26}, {we, b, 28}, {we, b, 29}, {we, b, 30}, {we, b, 31}, {we, b, 32},
    {we, b, 42}, {we, b, 44}, {sw, k, 164}, {sw, t, 166}, {sw, l, 150}, {sw, l, 151},
    {sw, l, 152}, {sw, b, 134}, {sw, b, 136}, {sw, b, 137}, {sw, b, 138}, {sw, b, 139},
    {sw, b, 140}, {sw, b, 141}, {sw, b, 123}, {sw, b, 125},
};

// w board, the queen back on 121; rooks on 18 and 66, white to move.
inline constexpr Figur w_turm18[] = {
    {sw, d, 121}, {we, b, 58}, {we, t, 18}, {we, b, 46}, {we, t, 66}, {we, l, 82},
    {sw, b, 111}, {we, b, 41}, {sw, t, 93}, {sw, b, 122}, {we, b, 56}, {sw, s, 113},
    {we, s, 59}, {sw, s, 108}, {we, s, 54}, {we, d, 2}, {we, k, 3}, {we, l, 15},
    {we, l, 17}, {we, b, 26}, {we, b, 28}, {we, b, 29}, {we, b, 30}, {we, b, 32},
    {we, b, 42}, {sw, k, 164}, {sw, t, 166}, {sw, l, 150}, {sw, l, 151}, {sw, l, 152},
    {sw, b, 134}, {sw, b, 136}, {sw, b, 137}, {sw, b, 138}, {sw, b, 139}, {sw, b, 140},
    {sw, b, 141}, {sw, b, 123}, {sw, b, 125},
};

// w board, black's rook on 114 next to the pawn chain, white to move.
inline constexpr Figur w_turm114[] = {
    {sw, t, 114}, {we, b, 43}, {sw, b, 126}, {we, l, 71}, {sw, d, 121}, {we, b, 58},
    {we, t, 18}, {we, b, 46}, {we, t, 66}, {we, l, 82}, {sw, b, 111}, {we, b, 41},
    {sw, t, 93}, {sw, b, 122}, {we, b, 56}, {sw, s, 113}, {we, s, 59}, {sw, s, 108},
    {we, s, 54}, {we, d, 2}, {we, k, 3}, {we, l, 15}, {we, b, 26}, {we, b, 28},
    {we, b, 29}, {we, b, 32}, {we, b, 42}, {sw, k, 164}, {sw, l, 150}, {sw, l, 151},
    {sw, l, 152}, {sw, b, 134}, {sw, b, 136}, {sw, b, 137}, {sw, b, 138}, {sw, b, 139},
    {sw, b, 141}, {sw, b, 123}, {sw, b, 125},
};

// w board after the first exchanges, white's bishop on 126 in black's camp.
inline constexpr Figur w_laeufer126[] = {
    {sw, s, 124}, {we, l, 126}, {sw, t, 102}, {sw, t, 114}, {we, b, 43}, {we, l, 71},
    {sw, d, 121}, {we, b, 58}, {we, t, 18}, {we, b, 46}, {we, t, 66}, {we, l, 82},
    {sw, b, 111}, {we, b, 41}, {sw, b, 122}, {we, b, 56}, {sw, s, 113}, {we, s, 59},
    {we, s, 54}, {we, d, 2}, {we, k, 3}, {we, b, 26}, {we, b, 28}, {we, b, 29},
    {we, b, 32}, {we, b, 42}, {sw, k, 164}, {sw, l, 150}, {sw, l, 151}, {sw, l, 152},
    {sw, b, 134}, {sw, b, 136}, {sw, b, 137}, {sw, b, 138}, {sw, b, 139}, {sw, b, 141},
    {sw, b, 123}, {sw, b, 125},
};

// f board, both queens in the middle (118 and 105), white to move.
inline constexpr Figur f_damen[] = {
    {sw, s, 163}, {we, d, 118}, {sw, d, 105}, {we, b, 59}, {we, s, 71}, {we, t, 1},
    {we, l, 2}, {we, k, 3}, {we, l, 15}, {we, s, 4}, {we, t, 16}, {we, b, 24},
    {we, b, 25}, {we, b, 37}, {we, b, 26}, {we, b, 38}, {we, b, 27}, {we, b, 39},
    {sw, t, 231}, {sw, l, 232}, {sw, k, 233}, {sw, l, 222}, {sw, s, 234}, {sw, t, 223},
    {sw, b, 208}, {sw, b, 197}, {sw, b, 209}, {sw, b, 198}, {sw, b, 210}, {sw, b, 199},
    {sw, b, 211}, {sw, b, 200},
};

// f board, white's bishop has just reached 155; black to move.
inline constexpr Figur f_laeufer155[] = {
    {we, l, 155}, {sw, l, 164}, {we, b, 60}, {sw, b, 175}, {we, d, 119}, {sw, s, 163},
    {sw, d, 105}, {we, b, 59}, {we, s, 71}, {we, t, 1}, {we, l, 2}, {we, k, 3},
    {we, s, 4}, {we, t, 16}, {we, b, 24}, {we, b, 25}, {we, b, 26}, {we, b, 38},
    {we, b, 27}, {we, b, 39}, {sw, t, 231}, {sw, k, 233}, {sw, l, 222}, {sw, s, 234},
    {sw, t, 223}, {sw, b, 208}, {sw, b, 197}, {sw, b, 209}, {sw, b, 210}, {sw, b, 199},
    {sw, b, 211}, {sw, b, 200},
};

// f board, black's queen on 69 in white's half, white to move.
inline constexpr Figur f_dame69[] = {
    {sw, d, 69}, {we, l, 107}, {sw, t, 234}, {we, d, 95}, {sw, s, 176}, {we, l, 155},
    {sw, l, 164}, {we, b, 60}, {sw, b, 175}, {sw, s, 163}, {we, b, 59}, {we, s, 71},
    {we, t, 1}, {we, k, 3}, {we, s, 4}, {we, t, 16}, {we, b, 24}, {we, b, 25},
    {we, b, 26}, {we, b, 38}, {we, b, 27}, {we, b, 39}, {sw, t, 231}, {sw, k, 233},
    {sw, l, 222}, {sw, b, 208}, {sw, b, 197}, {sw, b, 209}, {sw, b, 210}, {sw, b, 199},
    {sw, b, 211}, {sw, b, 200},
};

// f board, the queens on 94 and 69, bishops on 96 and 188; white to move.
inline constexpr Figur f_dame94[] = {
    {sw, l, 96}, {we, d, 94}, {we, t, 2}, {sw, l, 188}, {sw, d, 69}, {we, l, 107},
    {sw, t, 234}, {sw, s, 176}, {we, l, 155}, {we, b, 60}, {sw, b, 175}, {sw, s, 163},
    {we, b, 59}, {we, s, 71}, {we, k, 3}, {we, s, 4}, {we, t, 16}, {we, b, 24},
    {we, b, 25}, {we, b, 26}, {we, b, 38}, {we, b, 27}, {we, b, 39}, {sw, t, 231},
    {sw, k, 233}, {sw, b, 208}, {sw, b, 197}, {sw, b, 209}, {sw, b, 210}, {sw, b, 199},
    {sw, b, 211}, {sw, b, 200},
};
// clang-format on

}  // namespace stellungsdaten

// Initial positions first, then the middle games.
inline std::vector<Benchstellung> benchstellungen()
{
    using namespace stellungsdaten;
    // clang-format off
    if (variante.kennung == 'w') {
        return {
            {"anormal", variante.anormal, we},
            {"atest", variante.atest, we},
            {"dame45", w_dame45, sw},
            {"turm18", w_turm18, we},
            {"turm114", w_turm114, we},
            {"laeufer126", w_laeufer126, we},
        };
    }
    return {
        {"anormal", variante.anormal, we},
        {"atest", variante.atest, we},
        {"damen", f_damen, we},
        {"laeufer155", f_laeufer155, sw},
        {"dame69", f_dame69, we},
        {"dame94", f_dame94, we},
    };
    // clang-format on
}

}  // namespace wabe::pruef
