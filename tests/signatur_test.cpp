// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The search's regression signature: how many positions it values from each
// bench position and which move it chooses there. A change in move order,
// cut-offs, the search extent or the evaluation moves these numbers.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "brett.h"
#include "hilfen/spieltest.h"
#include "pruefhilfen/signatur.h"
#include "pruefhilfen/stellungen.h"
#include "suche.h"
#include "zuege.h"

namespace wabe {
namespace {

// clang-format off
const pruef::Signaturen signaturW = {
    {"anormal", {150, 14, 54, 29}},
    {"atest", {303, 2, 83, 1683}},
    {"dame45", {7323, 45, 31, -86}},
    {"turm18", {3608, 17, 71, -17}},
    {"turm114", {11293, 15, 45, -4}},
    {"laeufer126", {3909, 126, 114, 109}},
};
const pruef::Signaturen signaturF = {
    {"anormal", {442, 14, 84, 60}},
    {"atest", {314, 15, 117, 1694}},
    {"damen", {3799, 118, 119, 72}},
    {"laeufer155", {7494, 234, 176, -79}},
    {"dame69", {6760, 1, 13, -11}},
    {"dame94", {8474, 94, 82, 76}},
};
// clang-format on
constexpr long long gesamtW = 26586;
constexpr long long gesamtF = 27283;

TEST(Signatur, BenchstellungenBewertenFestgelegteAnzahlPositionen)
{
    const bool aufW = test::aufW();
    for (const int faeden : {1, 2, 3, 8})
        pruef::pruefeSignatur(pruef::benchstellungen(), aufW ? signaturW : signaturF, aufW ? gesamtW : gesamtF, faeden);
}

TEST(Signatur, BenchstellungenSindGueltigeBretter)
{
    // Every record on a field of this board, no two on one field, and the
    // side to move not already giving check (the search would take the king).
    for (const pruef::Benchstellung& s : pruef::benchstellungen()) {
        std::map<Feld, int> belegt;
        for (const Figur& f : s.figuren) {
            EXPECT_TRUE(aufDemBrett(f.feld)) << s.name << " " << f.feld;
            EXPECT_EQ(++belegt[f.feld], 1) << s.name << " " << f.feld;
        }
        const Brett brett = brettAus(s.figuren);
        EXPECT_FALSE(imschach(brett, s.seite == Seite::we ? Seite::sw : Seite::we)) << s.name;
    }
}

}  // namespace
}  // namespace wabe
