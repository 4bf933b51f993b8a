// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The search's signature on the worst-case set: how many positions it values
// from each crowded board and which move it chooses there. Part of the
// search's signature like the bench positions; built with the optimised
// tools, because these boards take millions of positions each.
#include <gtest/gtest.h>

#include <set>

#include "../tests/hilfen/signatur.h"
#include "brett.h"
#include "schwer.h"
#include "suche.h"
#include "zuege.h"

namespace wabe {
namespace {

const test::Signaturen signaturW = {
    {"damenvoll", {4176114, 69, 54, 275}},
    {"damen25", {3019145, 55, 67, 351}},
    {"tld30", {3256888, 41, 54, 1413}},
    {"springer50", {268161, 31, 72, 150}},
    {"damen25geordnet", {3490146, 70, 124, 351}},
    {"tld30geordnet", {4021549, 41, 54, 1413}},
};
const test::Signaturen signaturF = {
    {"damenvoll", {2949699, 116, 81, 1186}},
    {"damen25", {850718, 36, 96, 349}},
    {"tld30", {1720109, 108, 85, -2770}},
    {"springer50", {352918, 13, 71, 147}},
    {"damen25geordnet", {767915, 36, 96, 349}},
    {"tld30geordnet", {1790714, 108, 85, -2770}},
};
constexpr long long gesamtW = 18232003;
constexpr long long gesamtF = 8432073;

TEST(Schwer, StellungenSindGueltigUndVoll)
{
    for (const bench::Schwerstellung& s : bench::schwerstellungen()) {
        std::set<Feld> belegt;
        for (const Figur& f : s.figuren) {
            EXPECT_TRUE(feld(f.feld)) << s.name << " " << f.feld;
            EXPECT_TRUE(belegt.insert(f.feld).second) << s.name << " " << f.feld;
        }
        EXPECT_GE(s.figuren.size(), 50u) << s.name;
    }
}

// With one thread and with several: the helpers search ahead and throw much
// away on these boards, and must still come to the same count and move.
TEST(Schwer, BewertenFestgelegteAnzahlPositionen)
{
    const bool aufW = variante.kennung == 'w';
    for (const int faeden : {1, 2, 3, 8})
        test::pruefeSignatur(bench::schwerstellungen(), aufW ? signaturW : signaturF, aufW ? gesamtW : gesamtF, faeden);
}

}  // namespace
}  // namespace wabe
