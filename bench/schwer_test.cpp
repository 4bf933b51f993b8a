// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The search's signature on the worst-case set: how many positions it values
// from each crowded board and which move it chooses there. Part of the
// search's signature like the bench positions; built with the optimised
// tools, because these boards take millions of positions each.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <variant>

#include "brett.h"
#include "schwer.h"
#include "suche.h"
#include "zuege.h"

namespace wabe {
namespace {

struct Signatur {
    long long positionen;
    Feld von;
    Feld nach;
    int wert;
};

const std::map<std::string, Signatur, std::less<>> signaturW = {
    {"damenvoll", {4176114, 69, 54, 275}},
    {"damen25", {3019145, 55, 67, 351}},
    {"tld30", {3256888, 41, 54, 1413}},
    {"springer50", {268161, 31, 72, 150}},
    {"damen25geordnet", {3490146, 70, 124, 351}},
    {"tld30geordnet", {4021549, 41, 54, 1413}},
};
const std::map<std::string, Signatur, std::less<>> signaturF = {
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

TEST(Schwer, BewertenFestgelegteAnzahlPositionen)
{
    const bool aufW = variante.kennung == 'w';
    const auto& erwartet = aufW ? signaturW : signaturF;
    KeineAusgabe still;
    Sucher sucher(still, false);
    long long gesamt = 0;
    int gesehen = 0;
    for (const bench::Schwerstellung& s : bench::schwerstellungen()) {
        const auto e = erwartet.find(s.name);
        ASSERT_NE(e, erwartet.end()) << s.name;
        ++gesehen;
        const long long vorher = sucher.knoten();
        const Suchergebnis ergebnis = sucher.computerzug(brettAus(s.figuren), s.seite);
        const long long positionen = sucher.knoten() - vorher;
        gesamt += positionen;
        ASSERT_TRUE(std::holds_alternative<Computerzug>(ergebnis)) << s.name;
        const Computerzug z = std::get<Computerzug>(ergebnis);
        EXPECT_EQ(positionen, e->second.positionen) << s.name;
        EXPECT_EQ(z.von, e->second.von) << s.name;
        EXPECT_EQ(z.nach, e->second.nach) << s.name;
        EXPECT_EQ(z.wert, e->second.wert) << s.name;
    }
    EXPECT_EQ(gesehen, static_cast<int>(erwartet.size()));
    EXPECT_EQ(gesamt, aufW ? gesamtW : gesamtF);
}

}  // namespace
}  // namespace wabe
