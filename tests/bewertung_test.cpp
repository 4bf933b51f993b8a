// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include <gtest/gtest.h>

#include <vector>

#include "bewertung.h"
#include "blattwerte.h"
#include "brett.h"
#include "hilfen/spieltest.h"
#include "zuege.h"

namespace wabe {
namespace {

using enum Seite;
using enum Figurtyp;

using test::aufW;

TEST(Bewertung, FigurwerteSindFuerSchwarzDieNegiertenWeissen)
{
    struct Fall {
        Figurtyp typ;
        int weiss;
    };
    const Fall faelle[] = {{b, 100}, {s, 325}, {l, 325}, {t, 500}, {d, 900}, {k, 20000}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(wertfigur(we, f.typ), f.weiss) << typwort[static_cast<std::size_t>(f.typ)];
        EXPECT_EQ(wertfigur(sw, f.typ), -f.weiss) << typwort[static_cast<std::size_t>(f.typ)];
    }
}

TEST(Bewertung, MaterialZaehltJedeFigurUndKeinFeld)
{
    struct Fall {
        const char* name;
        std::vector<Figur> w;
        std::vector<Figur> f;
        int wert;
    };
    const Fall faelle[] = {
        {"empty board", {}, {}, 0},
        {"same pieces on both sides",
         {{we, k, 3}, {we, t, 1}, {we, s, 14}, {sw, k, 164}, {sw, t, 166}, {sw, l, 150}},
         {{we, k, 3}, {we, t, 1}, {we, s, 13}, {sw, k, 233}, {sw, t, 231}, {sw, l, 232}},
         0},
        {"only the white king", {{we, k, 3}}, {{we, k, 3}}, 20000},
        {"black king missing", {{we, k, 3}, {we, b, 42}, {sw, b, 123}}, {{we, k, 3}, {we, b, 36}, {sw, b, 197}}, 20000},
        {"white king missing", {{sw, k, 164}, {we, d, 2}}, {{sw, k, 233}, {we, d, 14}}, -20000 + 900},
        {"a pawn up", {{we, k, 3}, {we, b, 42}, {sw, k, 164}}, {{we, k, 3}, {we, b, 36}, {sw, k, 233}}, 100},
        {"black queen against white rook and knight",
         {{we, k, 3}, {we, t, 1}, {we, s, 14}, {sw, k, 164}, {sw, d, 165}},
         {{we, k, 3}, {we, t, 1}, {we, s, 13}, {sw, k, 233}, {sw, d, 221}},
         -75},
    };
    for (const Fall& f : faelle) {
        const Brett brett = brettAus(aufW() ? f.w : f.f);
        EXPECT_EQ(wert(brett), f.wert) << f.name;
    }
    EXPECT_EQ(wert(anfang(Anfang::anormal)), 0);
}

TEST(Bewertung, UmgewandelterBauerZaehltAlsDame)
{
    // The pawn steps onto its last row and stands on the new board as a queen.
    const Feld von = aufW() ? 150 : 197;
    const Feld nach = aufW() ? 163 : 220;
    const Brett vorher = brettAus(std::vector<Figur>{{we, b, von}, {we, k, 3}, {sw, k, aufW() ? 166 : 234}});
    ASSERT_EQ(wert(vorher), 100);
    const std::optional<Zugergebnis> e = zug(vorher, von, nach);
    ASSERT_TRUE(e);
    EXPECT_EQ(wert(e->brett), 900);
}

// Counted by hand from the step tables: the king in the corner, a knight
// pinned against it by a black slider, a knight that can jump onto the black
// king, a lone black king, pawns that cannot move.
TEST(Bewertung, BeweglichkeitZaehltPseudolegaleZuegeDerSeiteAmZug)
{
    struct Fall {
        const char* name;
        std::vector<Figur> w;
        std::vector<Figur> f;
        Seite seite;
        int wert;
    };
    // clang-format off
    const Fall faelle[] = {
        // w: king on 1 reaches 16 28 2 14 15, the pinned knight on 2 jumps to
        // 18 27 31 42 43; the king's step onto its own knight is not a move.
        // f: king on 1 reaches 2 35 36 13 24, the knight on 2 jumps to
        // 15 47 49 59 60.
        {"pinned knight's moves count",
         {{we, k, 1}, {we, s, 2}, {sw, t, 4}},
         {{we, k, 1}, {we, s, 2}, {sw, l, 4}},
         we, 4 + 5},
        {"a jump onto the black king counts",
         {{we, s, 2}, {sw, k, 18}},
         {{we, s, 2}, {sw, k, 15}},
         we, 5},
        // w: king on 18 reaches 30 33 3 45 17 31 32 4; f: king on 15 reaches
        // 16 14 49 50 26 4 27 3 38.
        {"black's moves are negated",
         {{we, s, 2}, {sw, k, 18}},
         {{we, s, 2}, {sw, k, 15}},
         sw, aufW() ? -8 : -9},
        {"pawn without a target", {{we, b, 119}, {sw, k, 164}}, {{we, b, 121}, {sw, k, 233}}, we, 0},
        {"black pawn without a target", {{sw, b, 26}, {we, k, 3}}, {{sw, b, 35}, {we, k, 3}}, sw, 0},
        {"side without pieces", {{we, k, 3}}, {{we, k, 3}}, sw, 0},
        {"empty board", {}, {}, we, 0},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        const Brett brett = brettAus(aufW() ? f.w : f.f);
        EXPECT_EQ(zuglistenwert(brett, f.seite), f.wert) << f.name;
    }
}

TEST(Bewertung, BeweglichkeitZaehltAuchZuegeDieDenKoenigImSchachLassen)
{
    // White's king stands in check from the rook; a knight move does not
    // help, yet every one of them is counted.
    const Brett brett = aufW() ? brettAus(std::vector<Figur>{{we, k, 1}, {we, s, 69}, {sw, t, 4}})
                               : brettAus(std::vector<Figur>{{we, k, 1}, {we, s, 106}, {sw, l, 4}});
    ASSERT_TRUE(imschach(brett, we));
    Zugliste legal;
    erlaubterzug(brett, we, legal);
    // king 5 targets (w: 16 28 2 14 15; f: 2 35 36 13 24) plus 12 knight jumps
    EXPECT_EQ(zuglistenwert(brett, we), 5 + 12);
    EXPECT_LT(legal.anzahl, 5 + 12);
}

// A leaf value asked with another board than the one the values were
// prepared for would be wrong without a sign; debug builds stop there.
TEST(BewertungDeathTest, BlattwerteNurFuerDieVorbereiteteStellung)
{
#ifdef NDEBUG
    GTEST_SKIP() << "an assert checks it, and NDEBUG (release, sanitizer builds) leaves it out";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::vector<Figur> figuren = {{we, k, 1}, {we, s, 2}, {sw, k, aufW() ? 18 : 15}};
    const Brett brett = brettAus(figuren);
    figuren.push_back({sw, t, aufW() ? 69 : 106});
    const Brett anderes = brettAus(figuren);
    Zugliste liste;
    potentiellerzug(brett, we, liste);
    ASSERT_FALSE(liste.empty());
    Blattwerte blattwerte;
    blattwerte.vorbereiten(brett, we);
    EXPECT_DEATH((void)blattwerte.wert(anderes, liste.zuege[0]), "vorbereitetAus");
    (void)blattwerte.wert(brett, liste.zuege[0]);
#endif
}

TEST(Bewertung, MattwertHaengtNurVonDerSeiteAb)
{
    EXPECT_EQ(mattwert(we), -30000);
    EXPECT_EQ(mattwert(sw), 30000);
}

}  // namespace
}  // namespace wabe
