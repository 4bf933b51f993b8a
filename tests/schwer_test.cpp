// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The search's signature on the worst-case set: how many positions it values
// from each crowded board and which move it chooses there. Part of the
// search's signature like the bench positions; built with the optimised
// tools, because these boards take millions of positions each.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "brett.h"
#include "pruefhilfen/schwer.h"
#include "pruefhilfen/signatur.h"
#include "suche.h"
#include "zuege.h"

namespace wabe {
namespace {

// clang-format off
const pruef::Signaturen signaturW = {
    {"damenvoll", {4176114, 69, 54, 275}},
    {"damen25", {3019145, 55, 67, 351}},
    {"tld30", {3256888, 41, 54, 1413}},
    {"springer50", {268161, 31, 72, 150}},
    {"damen25geordnet", {3490146, 70, 124, 351}},
    {"tld30geordnet", {4021549, 41, 54, 1413}},
};
const pruef::Signaturen signaturF = {
    {"damenvoll", {2949699, 116, 81, 1186}},
    {"damen25", {850718, 36, 96, 349}},
    {"tld30", {1720109, 108, 85, -2770}},
    {"springer50", {352918, 13, 71, 147}},
    {"damen25geordnet", {767915, 36, 96, 349}},
    {"tld30geordnet", {1790714, 108, 85, -2770}},
};
// clang-format on
constexpr long long gesamtW = 18232003;
constexpr long long gesamtF = 8432073;

// The boards the climber found: pinned like the others, kept apart so that
// the totals above stay those of the set before them.
const pruef::Signaturen gekletterteW = {
    {"klettern1bis30M", {30823094, 110, 82, 323}},
    {"klettern3schritt181", {133486070, 72, 126, -4810}},
    {"klettern7schritt413", {241202100, 96, 109, -3970}},
};
const pruef::Signaturen gekletterteF = {
    {"klettern1bis30M", {30185322, 200, 131, -565}},
    {"klettern3schritt251", {71686386, 131, 130, 781}},
    {"klettern7schritt686", {250246556, 118, 72, -2410}},
};
constexpr long long gekletterteGesamtW = 405511264;
constexpr long long gekletterteGesamtF = 352118264;

TEST(Schwer, StellungenSindGueltigUndVoll)
{
    std::vector<pruef::Schwerstellung> alle = pruef::schwerstellungen();
    for (pruef::Schwerstellung& s : pruef::gekletterte()) alle.push_back(s);
    for (const pruef::Schwerstellung& s : alle) {
        std::set<Feld> belegt;
        for (const Figur& f : s.figuren) {
            EXPECT_TRUE(aufDemBrett(f.feld)) << s.name << " " << f.feld;
            EXPECT_TRUE(belegt.insert(f.feld).second) << s.name << " " << f.feld;
        }
        EXPECT_GE(s.figuren.size(), 50u) << s.name;
    }
}

// A person sets a climbed board up in placement mode with black to move and
// then moves black's first piece onto its field: it must be black's, and
// have come from an empty field by a move of its kind.
TEST(Schwer, GekletterteSindVonHandAufzustellen)
{
    EXPECT_FALSE(pruef::gekletterte().empty());
    for (const pruef::Schwerstellung& s : pruef::gekletterte()) {
        ASSERT_FALSE(s.figuren.empty()) << s.name;
        const Figur& erste = s.figuren.front();
        EXPECT_EQ(erste.seite, Seite::sw) << s.name;
        EXPECT_EQ(s.seite, Seite::we) << s.name;
        const Brett brett = brettAus(s.figuren);
        bool herkunft = false;
        for (const Feld n : kannziehen(brett, erste.typ, erste.feld)) herkunft = herkunft || leer(brett, n);
        EXPECT_TRUE(herkunft) << s.name;
    }
}

// With one thread and with several: the helpers search ahead and throw much
// away on these boards, and must still come to the same count and move.
TEST(Schwer, BewertenFestgelegteAnzahlPositionen)
{
    const bool aufW = variante.kennung == 'w';
    for (const int faeden : {1, 2, 3, 8})
        pruef::pruefeSignatur(pruef::schwerstellungen(), aufW ? signaturW : signaturF, aufW ? gesamtW : gesamtF,
                              faeden);
}

TEST(Schwer, GekletterteBewertenFestgelegteAnzahlPositionen)
{
    const bool aufW = variante.kennung == 'w';
    for (const int faeden : {1, 2, 3, 8})
        pruef::pruefeSignatur(pruef::gekletterte(), aufW ? gekletterteW : gekletterteF,
                              aufW ? gekletterteGesamtW : gekletterteGesamtF, faeden);
}

}  // namespace
}  // namespace wabe
