// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Whole-program transcripts: for each case, the program of its board gets the
// words of `<name>.args` (one per line) and the bytes of `<name>.in`, and must
// write exactly `<name>.out`, nothing on standard error, and exit with 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "prozess.h"

namespace wabe::test {
namespace {

namespace fs = std::filesystem;

struct Fall {
    char variante;
    fs::path basis;  // path without extension
};

std::string lies(const fs::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

std::vector<std::string> worte(const fs::path& pfad)
{
    std::vector<std::string> ergebnis;
    std::istringstream zeilen(lies(pfad));
    for (std::string zeile; std::getline(zeilen, zeile);) ergebnis.push_back(zeile);
    return ergebnis;
}

std::vector<Fall> faelle()
{
    std::vector<Fall> alle;
    for (char v : {'w', 'f'}) {
        const fs::path ordner = fs::path(WABE_TRANSKRIPTE) / std::string(1, v);
        if (!fs::is_directory(ordner)) continue;
        for (const auto& eintrag : fs::directory_iterator(ordner))
            if (eintrag.path().extension() == ".out") alle.push_back({v, fs::path(eintrag.path()).replace_extension()});
    }
    std::sort(alle.begin(), alle.end(), [](const Fall& a, const Fall& b) { return a.basis < b.basis; });
    return alle;
}

class Transkript : public ::testing::TestWithParam<Fall> {};

TEST_P(Transkript, SchreibtGenauDieErwarteteAusgabe)
{
    const Fall& fall = GetParam();
    Aufruf aufruf;
    aufruf.programm = programm(fall.variante);
    aufruf.worte = worte(fs::path(fall.basis).replace_extension(".args"));
    aufruf.eingabe = lies(fs::path(fall.basis).replace_extension(".in"));
    const Lauf lauf = starte(aufruf);
    ASSERT_FALSE(lauf.zeitUeber);
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "");
    const std::string erwartet = lies(fs::path(fall.basis).replace_extension(".out"));
    if (lauf.ausgabe != erwartet) {
        const auto [a, b] = std::mismatch(lauf.ausgabe.begin(), lauf.ausgabe.end(), erwartet.begin(), erwartet.end());
        const std::size_t stelle = static_cast<std::size_t>(a - lauf.ausgabe.begin());
        const std::size_t von = stelle > 200 ? stelle - 200 : 0;
        ADD_FAILURE() << "first difference at byte " << stelle << "\n--- expected from there:\n"
                      << erwartet.substr(von, 400) << "\n--- written:\n"
                      << lauf.ausgabe.substr(von, 400);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Transkript, ::testing::ValuesIn(faelle()),
                         [](const ::testing::TestParamInfo<Fall>& fall) {
                             std::string name = std::string(1, fall.param.variante) + "_" +
                                                fall.param.basis.filename().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Transkript);

}  // namespace
}  // namespace wabe::test
