// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "brett.h"
#include "einstellungen.h"
#include "hilfen/spieltest.h"
#include "konsole.h"
#include "pruefhilfen/felder.h"
#include "pruefhilfen/zufall.h"
#include "spur.h"
#include "suche.h"
#include "zuege.h"

namespace wabe {
namespace {

using enum Seite;
using enum Figurtyp;

using test::aufW;
using test::rotfarbe;
using test::schwarzfarbe;
using test::weissfarbe;

class Suche : public test::Spieltest {
protected:
    static Brett stellung(const std::vector<Figur>& w, const std::vector<Figur>& f) { return brettAus(aufW() ? w : f); }
    // A search as the game runs it, on the console, with the settings as the
    // test has made them.
    Suchergebnis suche(const Brett& brett, Seite seite)
    {
        Konsolenspur spur(e);
        Sucher sucher(spur);
        const Suchergebnis ergebnis = sucher.computerzug(brett, seite);
        knoten = sucher.knoten();
        return ergebnis;
    }
    Computerzug computerzug(const Brett& brett, Seite seite)
    {
        const Suchergebnis ergebnis = suche(brett, seite);
        EXPECT_TRUE(std::holds_alternative<Computerzug>(ergebnis));
        return std::holds_alternative<Computerzug>(ergebnis) ? std::get<Computerzug>(ergebnis) : Computerzug{};
    }

    long long knoten = 0;  // positions valued by the last search
};

struct Erwartet {
    Feld von;
    Feld nach;
    int wert;
};

void pruefe(const Computerzug& z, const Erwartet& e, const char* name)
{
    EXPECT_EQ(z.von, e.von) << name;
    EXPECT_EQ(z.nach, e.nach) << name;
    EXPECT_EQ(z.wert, e.wert) << name;
}

// Smothered kings: the defender's king is walled in by its own pawns, and two
// knights of the attacker can each give an uncapturable check. Which of them
// mates first depends on which knight stands earlier on the board.
//
// w, white: knight 134 jumps -11 to 123, then +16 to 150, and 150 + 16 = 166.
//   Knight 112 goes 123 101 128 96, then 137 (check, but the pawn on 165
//   takes it), 87, then 141, and 141 + 25 = 166. The black king on 166 has
//   only 151 139 165 153 152 around it, all held by its own pawns.
// w, black: the same turned by half a turn (n -> 167 - n).
// f, white: knights 208 (198, then 221) and 174 (164, 187 which the pawn on
//   222 takes, 161, 129, then 221); 234 - 13 = 221. King 234 is walled in
//   by 233 200 199 223 222 211.
// f, black: knights 27 (37, then 14) and 61 (71 51 74, 48 which the pawn on
//   13 takes, 106 16 108, then 14); king 1 is walled in by 2 35 36 13 24.
struct Mattfall {
    const char* name;
    std::vector<Figur> brett;
    Seite seite;
    Erwartet ergebnis;
};

std::vector<Mattfall> mattfaelle()
{
    const std::vector<Figur> swW = {{sw, k, 166}, {sw, b, 165}, {sw, b, 153}, {sw, b, 152}, {sw, b, 151}, {sw, b, 139}};
    const std::vector<Figur> weW = {{we, k, 1}, {we, b, 2}, {we, b, 14}, {we, b, 15}, {we, b, 16}, {we, b, 28}};
    const std::vector<Figur> swF = {{sw, k, 234}, {sw, b, 233}, {sw, b, 200}, {sw, b, 199},
                                    {sw, b, 223}, {sw, b, 222}, {sw, b, 211}};
    const std::vector<Figur> weF = {{we, k, 1}, {we, b, 2}, {we, b, 35}, {we, b, 36}, {we, b, 13}, {we, b, 24}};
    auto mit = [](std::vector<Figur> vorne, const std::vector<Figur>& rest) {
        vorne.insert(vorne.end(), rest.begin(), rest.end());
        return vorne;
    };
    if (aufW()) {
        return {
            {"white, knight 134 first", mit({{we, k, 1}, {we, s, 134}, {we, s, 112}}, swW), we, {134, 150, 30000}},
            {"white, knight 112 first", mit({{we, k, 1}, {we, s, 112}, {we, s, 134}}, swW), we, {112, 141, 30000}},
            {"black, knight 33 first", mit({{sw, k, 166}, {sw, s, 33}, {sw, s, 55}}, weW), sw, {33, 17, -30000}},
            {"black, knight 55 first", mit({{sw, k, 166}, {sw, s, 55}, {sw, s, 33}}, weW), sw, {55, 26, -30000}},
        };
    }
    return {
        {"white, knight 208 first", mit({{we, k, 3}, {we, s, 208}, {we, s, 174}}, swF), we, {208, 221, 30000}},
        {"white, knight 174 first", mit({{we, k, 3}, {we, s, 174}, {we, s, 208}}, swF), we, {174, 221, 30000}},
        {"black, knight 27 first", mit({{sw, k, 234}, {sw, s, 27}, {sw, s, 61}}, weF), sw, {27, 14, -30000}},
        {"black, knight 61 first", mit({{sw, k, 234}, {sw, s, 61}, {sw, s, 27}}, weF), sw, {61, 14, -30000}},
    };
}

TEST_F(Suche, MattInEinemSpieltDenErstenMattzugDerListe)
{
    for (const Mattfall& f : mattfaelle()) pruefe(computerzug(brettAus(f.brett), f.seite), f.ergebnis, f.name);
}

TEST_F(Suche, MattzugSchneidetDieWurzelAb)
{
    // The mate is worth more than beta at the root, so the root stops there
    // with a cut-off line and never looks at the moves behind it.
    e.ansi = false;
    e.dbg = true;
    const Mattfall f = mattfaelle()[0];
    (void)computerzug(brettAus(f.brett), f.seite);
    const std::string spur = konsole::nimmAusgabe();
    ASSERT_EQ(f.seite, we);
    const std::string ende = aufW() ? " beta  schnitt : wert=30000 > beta =20000 wS 134->150 (0)\n"
                                      "w best=30000 S 134->150 (0)\n"
                                    : " beta  schnitt : wert=30000 > beta =20000 wS 208->221 (0)\n"
                                      "w best=30000 S 208->221 (0)\n";
    ASSERT_GE(spur.size(), ende.size());
    EXPECT_EQ(spur.substr(spur.size() - ende.size()), ende);
    EXPECT_EQ(spur.find(" w matt  wert=30000 (1)\n"), spur.rfind(" w matt  wert=30000 (1)\n"))
        << "only one mate valued";
    EXPECT_NE(spur.find(" w matt  wert=30000 (1)\n"), std::string::npos);
}

// White king and two knights against a lone king. No piece can capture, so
// every reply leaves white to move with the same mobility: knights and kings
// jump over whatever is there. The best moves take one knight to a field
// with twelve jumps; both knights can, with the same total.
// w: king 16 (11 moves), knights 14 and 18 (6 each, mirror images); 14 -> 55
//    and 18 -> 58 give 11 + 12 + 6 = 29, plus 650 for the knights.
// f: king 59 (12 moves), knights 161 and 115 (6 each); 161 -> 151 and
//    115 -> 105 give 12 + 12 + 6 = 30, plus 650.
TEST_F(Suche, VonGleichGutenZuegenBleibtDerErste)
{
    struct Fall {
        const char* name;
        std::vector<Figur> w;
        std::vector<Figur> f;
        Erwartet ew;
        Erwartet ef;
    };
    const Fall faelle[] = {
        {"first knight first",
         {{we, k, 16}, {we, s, 14}, {we, s, 18}, {sw, k, 151}},
         {{we, k, 59}, {we, s, 161}, {we, s, 115}, {sw, k, 211}},
         {14, 55, 679},
         {161, 151, 680}},
        {"second knight first",
         {{we, k, 16}, {we, s, 18}, {we, s, 14}, {sw, k, 151}},
         {{we, k, 59}, {we, s, 115}, {we, s, 161}, {sw, k, 211}},
         {18, 58, 679},
         {115, 105, 680}},
    };
    for (const Fall& f : faelle) pruefe(computerzug(stellung(f.w, f.f), we), aufW() ? f.ew : f.ef, f.name);
}

// Two white pawns and, behind the second, two black pawns that both attack
// it (w: 29 56 | 83 84, f: 26 60 | 94 95), plus a white pawn far away whose
// quiet move leaves the chain standing: black takes on 56/60 (depth 2 is
// expanded), white takes back (depth 3), black takes again (depth 4, valued
// at once).
TEST_F(Suche, SchlagfolgeWirdBisTiefeVierVerfolgt)
{
    const Brett brett = stellung({{we, b, 100}, {we, b, 29}, {we, b, 56}, {sw, b, 83}, {sw, b, 84}},
                                 {{we, b, 130}, {we, b, 26}, {we, b, 60}, {sw, b, 94}, {sw, b, 95}});
    e.ansi = false;
    (void)computerzug(brett, we);
    const std::string fortschritt = konsole::nimmAusgabe();
    EXPECT_NE(fortschritt.find('"'), std::string::npos) << fortschritt;
    EXPECT_NE(fortschritt.find('#'), std::string::npos) << fortschritt;
    EXPECT_EQ(fortschritt.find('$'), std::string::npos) << fortschritt;

    e.dbg = true;
    (void)computerzug(brett, we);
    const std::string spur = konsole::nimmAusgabe();
    int tiefe4 = 0;
    for (std::size_t pos = spur.find(" (4)\n"); pos != std::string::npos; pos = spur.find(" (4)\n", pos + 1)) {
        ++tiefe4;
        const std::size_t anfang = spur.rfind('\n', pos) + 1;
        EXPECT_EQ(spur.substr(anfang, 7), "  wert=") << "depth 4 is only ever valued statically";
    }
    EXPECT_GT(tiefe4, 0);
    EXPECT_NE(spur.find("#s (3) :: ["), std::string::npos);
}

// Pawns that never meet: w 29 and 56 against 110, f 26 and 60 against 130.
// Every root move is examined (no mate, so no cut-off at the root) and every
// reply position has one or two quiet moves.
TEST_F(Suche, FortschrittZeigtJeWurzelzugEinAusrufezeichen)
{
    const Brett brett = stellung({{we, b, 29}, {we, b, 56}, {sw, b, 110}}, {{we, b, 26}, {we, b, 60}, {sw, b, 130}});
    const int wurzelzuege = aufW() ? 4 : 2;

    e.ansi = false;
    (void)computerzug(brett, we);
    EXPECT_EQ(konsole::nimmAusgabe(), " " + std::string(static_cast<std::size_t>(wurzelzuege), '!'));

    e.ansi = true;
    (void)computerzug(brett, we);
    std::string farbig = weissfarbe + " ";
    for (int i = 0; i < wurzelzuege; ++i) farbig += schwarzfarbe + "!";
    EXPECT_EQ(konsole::nimmAusgabe(), farbig);
}

TEST_F(Suche, ZugOhneAntwortSchreibtKeinZeichen)
{
    // w: 56 -> 69 and 56 -> 70 leave black a move; 56 takes 83 and leaves
    // black without a piece, a stalemate one ply down that only gets value 0.
    // f: 60 -> 83 leaves black 94 -> 71; 60 takes 94 leaves nothing.
    const Brett brett = stellung({{we, b, 56}, {sw, b, 83}}, {{we, b, 60}, {sw, b, 94}});
    e.ansi = false;
    (void)computerzug(brett, we);
    EXPECT_EQ(konsole::nimmAusgabe(), aufW() ? " !!" : " !");
}

// The search reports the end; ending the game is the game's business.
TEST_F(Suche, WurzelOhneZugMeldetMattOderPatt)
{
    struct Fall {
        const char* name;
        std::vector<Figur> w;
        std::vector<Figur> f;
        Seite seite;
        Ende ende;
        std::string spur;
    };
    // The positions right after the mates of the test above; a black pawn
    // that can neither step nor capture; a white king walled in by its own
    // pawns, which are blocked and have nothing to take.
    // clang-format off
    const Fall faelle[] = {
        {"black mated",
         {{we, s, 150}, {we, k, 1}, {we, s, 112}, {sw, k, 166}, {sw, b, 165}, {sw, b, 153}, {sw, b, 152}, {sw, b, 151}, {sw, b, 139}},
         {{we, s, 221}, {we, k, 3}, {we, s, 174}, {sw, k, 234}, {sw, b, 233}, {sw, b, 200}, {sw, b, 199}, {sw, b, 223}, {sw, b, 222}, {sw, b, 211}},
         sw, Ende::matt, " w matt  wert=30000 (0)\n"},
        {"white mated",
         {{sw, s, 17}, {sw, k, 166}, {sw, s, 55}, {we, k, 1}, {we, b, 2}, {we, b, 14}, {we, b, 15}, {we, b, 16}, {we, b, 28}},
         {{sw, s, 14}, {sw, k, 234}, {sw, s, 61}, {we, k, 1}, {we, b, 2}, {we, b, 35}, {we, b, 36}, {we, b, 13}, {we, b, 24}},
         we, Ende::matt, " w matt  wert=-30000 (0)\n"},
        {"black stalemated", {{we, k, 3}, {sw, b, 26}}, {{we, k, 3}, {sw, b, 35}}, sw, Ende::patt, " patt  wert=   0 (0)\n"},
        {"white without pieces", {{sw, k, 164}}, {{sw, k, 233}}, we, Ende::patt, " patt  wert=   0 (0)\n"},
    };
    // clang-format on
    for (bool dbg : {false, true}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + (dbg ? " debug" : ""));
            e.dbg = dbg;
            EXPECT_EQ(suche(stellung(f.w, f.f), f.seite), Suchergebnis{f.ende});
            EXPECT_EQ(konsole::nimmAusgabe(), dbg ? f.spur : "") << "no progress mark, no end line";
            EXPECT_EQ(knoten, 1);
        }
    }
}

// One promoting pawn move at the root. Counted by hand:
// w: queen on 163 has 10 diagonal targets and, with the black pawn on 108,
//    20 edge targets (900 - 100 + 30 = 830); with it on 107 the line
//    149 135 121 107 ends there (17 edge targets, 827). Black takes 827.
// f: queen on 220 has 12 diagonal and 22 edge targets with the pawn on 107,
//    the only square the pawn on 130 can go to (900 - 100 + 34 = 834).
TEST_F(Suche, EinzigerZugWirdMitSeinemWertGespielt)
{
    const Brett brett = stellung({{we, b, 149}, {sw, b, 121}}, {{we, b, 197}, {sw, b, 130}});
    e.ansi = false;
    e.dbg = true;
    pruefe(computerzug(brett, we), aufW() ? Erwartet{149, 163, 827} : Erwartet{197, 220, 834}, "single move");
    const std::string erwartet = aufW() ? " w (0) :: [z(b,149,163)]\n"
                                          "wB 149->163 (0)\n"
                                          "!s (1) :: [z(b,121,108),z(b,121,107)]\n"
                                          "sB 121->108 (1)\n"
                                          "  wert= 830 (2)\n"
                                          "  beta= 830 (1)\n"
                                          "sB 121->107 (1)\n"
                                          "  wert= 827 (2)\n"
                                          "s best= 827 B 121->107 (1)\n"
                                          "w best= 827 B 149->163 (0)\n"
                                        : " w (0) :: [z(b,197,220)]\n"
                                          "wB 197->220 (0)\n"
                                          "!s (1) :: [z(b,130,107)]\n"
                                          "sB 130->107 (1)\n"
                                          "  wert= 834 (2)\n"
                                          "s best= 834 B 130->107 (1)\n"
                                          "w best= 834 B 197->220 (0)\n";
    EXPECT_EQ(konsole::nimmAusgabe(), erwartet);
}

// Black to move with pawns only. Worked through by hand, move by move:
//
// w: black 79 -> 66 lets white choose 38 -> 52 (-100 material, black then
//    has 66 -> 53, 17 -> 4, 17 -> 3: -103) or 38 takes 66, after which black
//    promotes on 4 (-800, white pawn 66 has 79 and 80: -798), below alpha.
//    79 -> 65: white's 38 -> 52 leaves black only 17's two steps (-102),
//    above beta -103. 17 -> 4 makes a queen with 30 moves, the pawn on 79
//    has 66 65 and takes 52 (-933); 17 -> 3: queen 33 moves (-936).
// f: black 49 -> 26: white 97 (-203) or takes 108, after which 26 -> 3
//    promotes (-899 with white's single step 108 -> 131). 95 -> 72: after
//    74 -> 97 black has only 49 -> 26 and 108 -> 85 (-202). 108 -> 85:
//    -203 again. 108 takes 74: white has no piece left, stalemate 0.
TEST_F(Suche, SpurEinerKleinenStellung)
{
    e.ansi = false;
    e.dbg = true;
    const Brett brett =
        stellung({{sw, b, 79}, {we, b, 38}, {sw, b, 17}}, {{sw, b, 49}, {sw, b, 95}, {we, b, 74}, {sw, b, 108}});
    const std::string spurW =
        " s (0) :: [z(b,79,66),z(b,79,65),z(b,17,4),z(b,17,3)]\n"
        "sB  79-> 66 (0)\n"
        "!w (1) :: [z(b,38,52),z(b,38,66)]\n"
        "wB  38-> 52 (1)\n"
        "  wert=-103 (2)\n"
        " alpha=-103 (1)\n"
        "wB  38-> 66 (1)\n"
        "\"s (2) :: [z(b,17,4),z(b,17,3)]\n"
        "sB  17->  4 (2)\n"
        "  wert=-798 (3)\n"
        " alpha schnitt : wert=-798 < alpha=-103 sB  17->  4 (2)\n"
        "s best=-798 B  17->  4 (2)\n"
        "w best=-103 B  38-> 52 (1)\n"
        "  beta=-103 (0)\n"
        "sB  79-> 65 (0)\n"
        "!w (1) :: [z(b,38,52),z(b,38,65)]\n"
        "wB  38-> 52 (1)\n"
        "  wert=-102 (2)\n"
        " beta  schnitt : wert=-102 > beta =-103 wB  38-> 52 (1)\n"
        "w best=-102 B  38-> 52 (1)\n"
        "sB  17->  4 (0)\n"
        "!w (1) :: [z(b,38,52)]\n"
        "wB  38-> 52 (1)\n"
        "  wert=-933 (2)\n"
        "w best=-933 B  38-> 52 (1)\n"
        "  beta=-933 (0)\n"
        "sB  17->  3 (0)\n"
        "!w (1) :: [z(b,38,52)]\n"
        "wB  38-> 52 (1)\n"
        "  wert=-936 (2)\n"
        "w best=-936 B  38-> 52 (1)\n"
        "s best=-936 B  17->  3 (0)\n";
    const std::string spurF =
        " s (0) :: [z(b,49,26),z(b,95,72),z(b,108,85),z(b,108,74)]\n"
        "sB  49-> 26 (0)\n"
        "!w (1) :: [z(b,74,97),z(b,74,108)]\n"
        "wB  74-> 97 (1)\n"
        "  wert=-203 (2)\n"
        " alpha=-203 (1)\n"
        "wB  74->108 (1)\n"
        "\"s (2) :: [z(b,26,3),z(b,95,72)]\n"
        "sB  26->  3 (2)\n"
        "  wert=-899 (3)\n"
        " alpha schnitt : wert=-899 < alpha=-203 sB  26->  3 (2)\n"
        "s best=-899 B  26->  3 (2)\n"
        "w best=-203 B  74-> 97 (1)\n"
        "  beta=-203 (0)\n"
        "sB  95-> 72 (0)\n"
        "!w (1) :: [z(b,74,97),z(b,74,108)]\n"
        "wB  74-> 97 (1)\n"
        "  wert=-202 (2)\n"
        " beta  schnitt : wert=-202 > beta =-203 wB  74-> 97 (1)\n"
        "w best=-202 B  74-> 97 (1)\n"
        "sB 108-> 85 (0)\n"
        "!w (1) :: [z(b,74,97)]\n"
        "wB  74-> 97 (1)\n"
        "  wert=-203 (2)\n"
        "w best=-203 B  74-> 97 (1)\n"
        "sB 108-> 74 (0)\n"
        " patt  wert=   0 (1)\n"
        "s best=-203 B  49-> 26 (0)\n";
    pruefe(computerzug(brett, sw), aufW() ? Erwartet{17, 3, -936} : Erwartet{49, 26, -203}, "traced position");
    EXPECT_EQ(konsole::nimmAusgabe(), aufW() ? spurW : spurF);
}

TEST_F(Suche, SpurFaerbtSeitenbuchstabenUndFortschritt)
{
    // With colour, each side letter carries its colour switch; value lines
    // switch nothing.
    e.dbg = true;
    const Brett brett = stellung({{we, b, 149}, {sw, b, 121}}, {{we, b, 197}, {sw, b, 130}});
    (void)computerzug(brett, we);
    const std::string spur = konsole::nimmAusgabe();
    const std::string erstes = aufW() ? "z(b,149,163)" : "z(b,197,220)";
    EXPECT_EQ(spur.substr(0, weissfarbe.size() * 2 + 6), weissfarbe + " " + weissfarbe + "w (0)");
    EXPECT_NE(spur.find(schwarzfarbe + "!" + schwarzfarbe + "s (1) :: ["), std::string::npos);
    EXPECT_NE(spur.find("\n" + weissfarbe + "w best="), std::string::npos);
    EXPECT_NE(spur.find("\n  wert="), std::string::npos);
}

TEST_F(Suche, OhneSpurNurFortschritt)
{
    e.ansi = false;
    const Brett brett =
        stellung({{sw, b, 79}, {we, b, 38}, {sw, b, 17}}, {{sw, b, 49}, {sw, b, 95}, {we, b, 74}, {sw, b, 108}});
    (void)computerzug(brett, sw);
    EXPECT_EQ(konsole::nimmAusgabe(), aufW() ? " !\"!!!" : " !\"!!");
}

TEST_F(Suche, ZaehltJedenAufrufDerBewertungMitWurzel)
{
    // w: root, 4 children, 2 under 79->66 and 1 below its capture (then the
    // cut), 1 under 79->65 (cut), 1 under each promotion: 1+4+3+1+2 = 11.
    // f: root, 4 children, 2+1 under 49->26, 1 under 95->72, 1 under
    // 108->85, none under the stalemate: 1+4+3+1+1 = 10.
    e.ansi = false;
    const Brett brett =
        stellung({{sw, b, 79}, {we, b, 38}, {sw, b, 17}}, {{sw, b, 49}, {sw, b, 95}, {we, b, 74}, {sw, b, 108}});
    (void)computerzug(brett, sw);
    EXPECT_EQ(knoten, aufW() ? 11 : 10);
}

// The progress marks, one thread, nothing else.
class Fortschritte final : public KeineAusgabe {
public:
    explicit Fortschritte(bool spur) : KeineAusgabe(spur) {}
    std::string marken;
    void fortschritt(Seite seite, int tiefe) override
    {
        marken += seite == Seite::we ? 'w' : 's';
        marken += static_cast<char>('0' + tiefe);
    }
};

// Without the trace the search takes short cuts: it generates an expanded
// position's moves only as far as its loop gets, and passes over leaves whose
// material cannot beat the best value so far. With the trace every leaf is
// valued exactly. Both must come to the same move, value, positions counted
// and progress marks, on boards of every kind: crowded, with and without
// kings, in check, with pawns about to promote.
TEST(SucheMitUndOhneSpur, KommenZumSelbenZugWertUndFortschritt)
{
    pruef::Zufall z(0x5c4e11);
    std::vector<Feld> felder = pruef::alleFelder();
    long long gesamt = 0;
    for (int fall = 0; fall < 60; ++fall) {
        for (std::size_t i = felder.size() - 1; i > 0; --i)
            std::swap(felder[i], felder[static_cast<std::size_t>(z.bis(static_cast<int>(i) + 1))]);
        std::vector<Figur> figuren;
        const int koenige = fall % 3;  // none, one or two a side
        for (int k = 0; k < 2 * koenige; ++k)
            figuren.push_back({k % 2 ? sw : we, Figurtyp::k, felder[static_cast<std::size_t>(k)]});
        const int anzahl = 12 + z.bis(fall % 4 == 3 ? 40 : 20);
        for (std::size_t i = figuren.size(); static_cast<int>(i) < anzahl; ++i) {
            const auto typ = static_cast<Figurtyp>(z.bis(5));
            const Figur f{z.bis(2) ? sw : we, typ, felder[i]};
            if (bauernumwandlung(f.seite, f.typ, f.feld) == f.typ) figuren.push_back(f);
        }
        for (std::size_t i = figuren.size() - 1; i > 0; --i)
            std::swap(figuren[i], figuren[static_cast<std::size_t>(z.bis(static_cast<int>(i) + 1))]);
        const Brett brett = brettAus(figuren);
        const Seite seite = z.bis(2) ? sw : we;
        Fortschritte mit(true), ohne(false);
        Sucher sucherMit(mit, 1), sucherOhne(ohne, 1);
        const Suchergebnis ergebnisMit = sucherMit.computerzug(brett, seite);
        const Suchergebnis ergebnisOhne = sucherOhne.computerzug(brett, seite);
        EXPECT_EQ(ergebnisMit, ergebnisOhne) << "board " << fall;
        EXPECT_EQ(sucherMit.knoten(), sucherOhne.knoten()) << "board " << fall;
        EXPECT_EQ(mit.marken, ohne.marken) << "board " << fall;
        gesamt += sucherOhne.knoten();
    }
    std::printf("%lld positions valued\n", gesamt);
}

}  // namespace
}  // namespace wabe
