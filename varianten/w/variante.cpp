// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The w board: 108 fields in 13 rows, numbered 1 to 166 with gaps between the
// rows, so that a step off the board never lands on another field.
#include "variantenpruefung.h"
#include "wabe.h"

namespace wabe {
namespace {
namespace felder {

using enum Farbe;

// Rows as drawn, black's side at the top. Within a row the numbers run left
// to right and neighbouring numbers are neighbouring fields.
// clang-format off
//  row   fields     blanks before  line ends after
constexpr Zeile zeilen[] = {
    {13, 163, 166, 21, 2},
    {12, 149, 153, 18, 2},
    {11, 134, 141,  9, 2},
    {10, 119, 129,  0, 2},
    { 9, 106, 115,  3, 2},
    { 8,  92, 102,  0, 2},
    { 7,  79,  88,  3, 2},
    { 6,  65,  75,  0, 2},
    { 5,  52,  61,  3, 2},
    { 4,  38,  48,  0, 2},
    { 3,  26,  33,  9, 2},
    { 2,  14,  18, 18, 2},
    { 1,   1,   4, 21, 3},
};
// clang-format on

// A field's colour follows its number: divisible by three is white,
// remainder 1 red, remainder 2 black.
constexpr Feldfarben feldfarben = {false, {we, ro, sw}};

}  // namespace felder

constexpr int bauernschritte[] = {+13, +14};
constexpr int bauernschlaege[] = {+26, +27, +28};  // two fields ahead, over whatever stands between

namespace stellungen {

using enum Seite;
using enum Figurtyp;

// clang-format off
constexpr Figur anormal[] = {
    {we, t, 1},   {we, d, 2},   {we, k, 3},   {we, t, 4},
    {we, s, 14},  {we, l, 15},  {we, l, 16},  {we, l, 17},  {we, s, 18},
    {we, b, 26},  {we, b, 27},  {we, b, 28},  {we, b, 29},
    {we, b, 30},  {we, b, 31},  {we, b, 32},  {we, b, 33},
    {we, b, 42},  {we, b, 43},  {we, b, 44},
    {sw, t, 163}, {sw, k, 164}, {sw, d, 165}, {sw, t, 166},
    {sw, s, 149}, {sw, l, 150}, {sw, l, 151}, {sw, l, 152}, {sw, s, 153},
    {sw, b, 134}, {sw, b, 135}, {sw, b, 136}, {sw, b, 137},
    {sw, b, 138}, {sw, b, 139}, {sw, b, 140}, {sw, b, 141},
    {sw, b, 123}, {sw, b, 124}, {sw, b, 125},
};
// clang-format on

// clang-format off
constexpr Figur atest[] = {
    {we, k, 3},   {we, t, 1},   {we, d, 2},   {we, t, 4},
    {sw, k, 164}, {sw, b, 136}, {sw, b, 137}, {sw, b, 138},
};
// clang-format on

}  // namespace stellungen

constexpr Variante daten = {
    .kennung = 'w',
    .zeilen = felder::zeilen,
    .feldfarben = felder::feldfarben,
    .zelleBesetzt = " %3d",
    .zelleLeer = " %3d  ",
    .t1 = {+1, -1, +13, -13, +14, -14},
    .l1 = {+12, -12, +15, -15, +27, -27},
    .springer = {+11, -11, +16, -16, +25, -25, +29, -29, +40, -40, +41, -41},
    .bauer = {bauernschritte, bauernschlaege},
    .umwandlungWeissUeber = 162,
    .umwandlungSchwarzUnter = 5,
    .anormal = stellungen::anormal,
    .atest = stellungen::atest,
};
static_assert(pruefung::gueltig(daten));

}  // namespace

constinit const Variante variante = daten;

}  // namespace wabe
