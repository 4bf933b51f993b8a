// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Whole-program transcripts: for each case, the program of its board gets the
// words of `<name>.args` (one per line) and the bytes of `<name>.in`, and must
// write exactly `<name>.out`, nothing on standard error, and exit with 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "prozess.h"
#include "pruefhilfen/transkripte.h"

namespace wabe::test {
namespace {

namespace fs = std::filesystem;
using pruef::Transkriptdatei;
using pruef::transkripte;

struct Fall {
    char variante;
    Transkriptdatei datei;
};

void PrintTo(const Fall& fall, std::ostream* os) { PrintTo(fall.datei, os); }

std::vector<Fall> faelle()
{
    std::vector<Fall> alle;
    for (char v : {'w', 'f'})
        for (const Transkriptdatei& t : transkripte(fs::path(WABE_TRANSKRIPTE) / std::string(1, v)))
            alle.push_back({v, t});
    return alle;
}

class Transkript : public ::testing::TestWithParam<Fall> {};

TEST_P(Transkript, SchreibtGenauDieErwarteteAusgabe)
{
    const Fall& fall = GetParam();
    Aufruf aufruf;
    aufruf.programm = programm(fall.variante);
    aufruf.worte = fall.datei.worte();
    aufruf.eingabe = fall.datei.eingabe();
    const Lauf lauf = starte(aufruf);
    ASSERT_FALSE(lauf.zeitUeber);
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "");
    const std::string erwartet = fall.datei.ausgabe();
    if (lauf.ausgabe != erwartet) ADD_FAILURE() << pruef::ersterUnterschied(lauf.ausgabe, erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Transkript, ::testing::ValuesIn(faelle()),
                         [](const ::testing::TestParamInfo<Fall>& fall) {
                             std::string name =
                                 std::string(1, fall.param.variante) + "_" + fall.param.datei.basis.filename().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Transkript);

}  // namespace
}  // namespace wabe::test
