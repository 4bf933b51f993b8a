// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The f board: 111 fields in 21 printed lines, numbered 1 to 234 with gaps
// between the lines. Neighbouring numbers in a line do not touch: they are one
// diagonal step apart.
#include "variantenpruefung.h"
#include "wabe.h"

namespace wabe {
namespace {
namespace felder {

using enum Farbe;

// Lines as drawn, black's side at the top; every field of a line has the
// line's colour.
// clang-format off
//  line  fields     blanks before  line ends after  colour
constexpr Zeile zeilen[] = {
    {21, 231, 234, 12, 1, sw},
    {20, 220, 223, 16, 1, ro},
    {19, 208, 211, 12, 1, we},
    {18, 196, 200,  8, 1, sw},
    {17, 185, 189, 12, 1, ro},
    {16, 173, 177,  8, 1, we},
    {15, 161, 166,  4, 1, sw},
    {14, 150, 155,  8, 1, ro},
    {13, 138, 143,  4, 1, we},
    {12, 126, 132,  0, 1, sw},
    {11, 115, 121,  4, 1, ro},
    {10, 103, 109,  0, 1, we},
    { 9,  92,  97,  4, 1, sw},
    { 8,  81,  86,  8, 1, ro},
    { 7,  69,  74,  4, 1, we},
    { 6,  58,  62,  8, 1, sw},
    { 5,  47,  51, 12, 1, ro},
    { 4,  35,  39,  8, 1, we},
    { 3,  24,  27, 12, 1, sw},
    { 2,  13,  16, 16, 1, ro},
    { 1,   1,   4, 12, 2, we},
};
// clang-format on

constexpr Feldfarben feldfarben = {true, {we, we, we}};

}  // namespace felder

constexpr int bauernschritte[] = {+23};
constexpr int bauernschlaege[] = {+34, +35};

namespace stellungen {

using enum Seite;
using enum Figurtyp;

// clang-format off
constexpr Figur anormal[] = {
    {we, t, 1},   {we, s, 13},  {we, l, 2},   {we, d, 14},
    {we, k, 3},   {we, l, 15},  {we, s, 4},   {we, t, 16},
    {we, b, 24},  {we, b, 36},  {we, b, 25},  {we, b, 37},
    {we, b, 26},  {we, b, 38},  {we, b, 27},  {we, b, 39},
    {sw, t, 231}, {sw, s, 220}, {sw, l, 232}, {sw, d, 221},
    {sw, k, 233}, {sw, l, 222}, {sw, s, 234}, {sw, t, 223},
    {sw, b, 208}, {sw, b, 197}, {sw, b, 209}, {sw, b, 198},
    {sw, b, 210}, {sw, b, 199}, {sw, b, 211}, {sw, b, 200},
};
// clang-format on

// clang-format off
constexpr Figur atest[] = {
    {we, k, 3},   {we, t, 1},   {we, d, 15},  {we, t, 26},
    {sw, k, 233}, {sw, b, 198}, {sw, b, 210}, {sw, b, 199},
};
// clang-format on

}  // namespace stellungen

constexpr Variante daten = {
    .kennung = 'f',
    .zeilen = felder::zeilen,
    .feldfarben = felder::feldfarben,
    .zelleBesetzt = "  %3d:",
    .zelleLeer = "  %3d   ",
    .t1 = {+11, -11, +12, -12, +23, -23},
    .l1 = {+1, -1, +34, -34, +35, -35},
    .springer = {+10, -10, +13, -13, +45, -45, +47, -47, +57, -57, +58, -58},
    .bauer = {bauernschritte, bauernschlaege},
    .umwandlungWeissUeber = 219,
    .umwandlungSchwarzUnter = 17,
    .anormal = stellungen::anormal,
    .atest = stellungen::atest,
};
static_assert(pruefung::gueltig(daten));

}  // namespace

constinit const Variante variante = daten;

}  // namespace wabe
