// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "anzeige.h"
#include "brett.h"
#include "einstellungen.h"
#include "hilfen/spieltest.h"
#include "konsole.h"

namespace wabe {
namespace {

using enum Seite;
using enum Figurtyp;

// Pins down the console text of the board display, character by character, for both boards; aufW()
// picks which set of expectations applies. A test wraps each display call in ausgabeVon, which
// hands back the text written by that call, and compares it with strings spelled out here. For the
// whole board, leeresBrett builds the expected text from the row tables, with farbsequenz and
// leereZelle supplying colour and cell. Tests that leave ansi alone count on colour being switched
// on at their start.
const std::string esc = "\x1b";
const std::string& weiss = test::weissfarbe;
const std::string& schwarz = test::schwarzfarbe;
const std::string& rot = test::rotfarbe;

class Anzeige : public test::Spieltest {
protected:
    // The first nimmAusgabe throws away whatever was written before, so the text returned at the
    // end stems from schreiben alone. Dropping that first call would let earlier output slip into
    // the comparison.
    static std::string ausgabeVon(auto&& schreiben)
    {
        konsole::nimmAusgabe();
        schreiben();
        return konsole::nimmAusgabe();
    }
};

using test::aufW;

// ---- colour switches -------------------------------------------------------------

TEST_F(Anzeige, AnsifarbeSchreibtImmerFarbeUndFeldfarbeNurMitAnsi)
{
    struct Fall {
        Farbe farbe;
        std::string sequenz;
    };
    const Fall faelle[] = {{Farbe::we, weiss}, {Farbe::sw, schwarz}, {Farbe::ro, rot}};
    // Both passes expect ansifarbe to write its sequence, since it is given no settings; farbe has
    // to stay silent in the second pass.
    for (bool ansi : {true, false}) {
        e.ansi = ansi;
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(farbwort[static_cast<std::size_t>(f.farbe)]) + (ansi ? " ansi" : " noansi"));
            EXPECT_EQ(ausgabeVon([&] { ansifarbe(f.farbe); }), f.sequenz);
            EXPECT_EQ(ausgabeVon([&] { farbe(e, f.farbe); }), ansi ? f.sequenz : "");
        }
    }
}

TEST_F(Anzeige, FeldfarbeSchreibtDieFarbeDesFeldesNurMitAnsi)
{
    struct Fall {
        Feld feld;
        std::string sequenz;  // empty: not a field
    };
    // clang-format off
    const std::vector<Fall> w = {{1, rot},     {2, schwarz}, {3, weiss}, {42, weiss}, {83, schwarz},
                                 {84, weiss}, {166, rot},   {0, ""},    {5, ""},     {167, ""},
                                 {-3, ""}};
    const std::vector<Fall> f = {{1, weiss},   {4, weiss},   {13, rot}, {16, rot}, {24, schwarz},
                                 {106, weiss}, {118, rot},   {129, schwarz}, {231, schwarz},
                                 {234, schwarz}, {0, ""},    {5, ""},   {235, ""}, {-3, ""}};
    // clang-format on
    for (const Fall& fall : aufW() ? w : f) {
        SCOPED_TRACE("Feld " + std::to_string(fall.feld));
        // Each number is tried with both settings: one that is no field, such as 0, 5 or -3, has
        // to give empty text even with colour on, and a real field has to give none with colour
        // off.
        e.ansi = true;
        EXPECT_EQ(ausgabeVon([&] { feldfarbe(e, fall.feld); }), fall.sequenz);
        e.ansi = false;
        EXPECT_EQ(ausgabeVon([&] { feldfarbe(e, fall.feld); }), "");
    }
}

// ---- cells -----------------------------------------------------------------------

TEST_F(Anzeige, ZellenHabenDieBreiteUndVorlageIhresBretts)
{
    e.ansi = false;
    struct Fall {
        // Where besetzt is false, figur still supplies the number of the field to draw; its side
        // and type are fillers and never reach the board.
        Figur figur;  // the piece, when `besetzt`
        bool besetzt;
        std::string zelle;
    };
    // clang-format off
    const std::vector<Fall> w = {
        {{sw, t, 163}, true, " 163sT"}, {{we, k, 3}, true, "   3wK"},  {{we, b, 42}, true, "  42wB"},
        {{sw, s, 1}, true, "   1sS"},   {{we, d, 1}, false, "   1  "}, {{we, d, 42}, false, "  42  "},
        {{we, d, 166}, false, " 166  "},
    };
    // A cell on f is eight characters wide and puts a colon between number and piece; on w it is
    // six wide without one. An empty cell on f has a blank in the colon's place, so the width
    // stays the same.
    const std::vector<Fall> f = {
        {{sw, k, 233}, true, "  233:sK"}, {{we, l, 3}, true, "    3:wL"},  {{sw, b, 36}, true, "   36:sB"},
        {{we, s, 1}, false, "    1   "},  {{we, s, 36}, false, "   36   "}, {{we, s, 234}, false, "  234   "},
    };
    // clang-format on
    for (const Fall& fall : aufW() ? w : f) {
        SCOPED_TRACE("Feld " + std::to_string(fall.figur.feld));
        // Both arms name the vector type because a bare {} cannot stand in a conditional
        // expression. An empty list gives a board without pieces, while figur.feld still says
        // which cell to draw.
        const std::vector<Figur> records = fall.besetzt ? std::vector<Figur>{fall.figur} : std::vector<Figur>{};
        const Brett brett = brettAus(records);
        EXPECT_EQ(ausgabeVon([&] { aus(e, brett, fall.figur.feld); }), fall.zelle);
    }
}

// With colour, an occupied cell is field colour, template, the side's colour
// twice (once for the piece, once with the side letter), then the letters.
TEST_F(Anzeige, BesetzteZelleMitAnsiSchaltetFeldfarbeUndZweimalSeitenfarbe)
{
    struct Fall {
        Figur figur;
        std::string zelle;
    };
    // No switch is saved when colours coincide: the white king on the white field 3 gives the same
    // sequence three times, whereas the black rook on 1 gives red once and black twice.
    const std::vector<Fall> w = {
        {{we, k, 3}, weiss + "   3" + weiss + weiss + "wK"},
        {{sw, t, 1}, rot + "   1" + schwarz + schwarz + "sT"},
        {{we, b, 83}, schwarz + "  83" + weiss + weiss + "wB"},
    };
    const std::vector<Fall> f = {
        {{we, k, 3}, weiss + "    3:" + weiss + weiss + "wK"},
        {{we, b, 24}, schwarz + "   24:" + weiss + weiss + "wB"},
        {{sw, d, 118}, rot + "  118:" + schwarz + schwarz + "sD"},
    };
    for (const Fall& fall : aufW() ? w : f) {
        SCOPED_TRACE("Feld " + std::to_string(fall.figur.feld));
        const std::vector<Figur> records = {fall.figur};
        const Brett brett = brettAus(records);
        EXPECT_EQ(ausgabeVon([&] { aus(e, brett, fall.figur.feld); }), fall.zelle);
    }
}

// One switch per empty cell, and none after the number: the blanks that stand in for the piece
// keep the field colour.
TEST_F(Anzeige, LeereZelleMitAnsiSchaltetNurDieFeldfarbe)
{
    const Brett brett = brettAus({});
    if (aufW()) {
        EXPECT_EQ(ausgabeVon([&] { aus(e, brett, 42); }), weiss + "  42  ");
        EXPECT_EQ(ausgabeVon([&] { aus(e, brett, 2); }), schwarz + "   2  ");
    } else {
        EXPECT_EQ(ausgabeVon([&] { aus(e, brett, 1); }), weiss + "    1   ");
        EXPECT_EQ(ausgabeVon([&] { aus(e, brett, 129); }), schwarz + "  129   ");
    }
}

// ---- the whole board ---------------------------------------------------------------

// The row layout as the boards are drawn, top row first, written out here on
// its own so that the drawing is checked against something other than itself.
struct Reihe {
    Feld erstes;
    // Inclusive, so 163 to 166 makes four cells. Numbers between one row's end and the next row's
    // start, such as 19 to 25 on w, belong to no field.
    Feld letztes;
    // Blanks before the first cell, in steps of half a cell: multiples of 3 on w and of 4 on f.
    // This is what staggers neighbouring rows.
    int einrueckung;
    // Newlines after the last cell. Two on w leave an empty line between rows; the bottom row of
    // either board has one more than the others.
    int zeilenenden;
};

// clang-format off
const std::vector<Reihe> reihenW = {
    {163, 166, 21, 2}, {149, 153, 18, 2}, {134, 141, 9, 2}, {119, 129, 0, 2}, {106, 115, 3, 2},
    {92, 102, 0, 2},   {79, 88, 3, 2},    {65, 75, 0, 2},   {52, 61, 3, 2},   {38, 48, 0, 2},
    {26, 33, 9, 2},    {14, 18, 18, 2},   {1, 4, 21, 3},
};

const std::vector<Reihe> reihenF = {
    {231, 234, 12, 1}, {220, 223, 16, 1}, {208, 211, 12, 1}, {196, 200, 8, 1}, {185, 189, 12, 1},
    {173, 177, 8, 1},  {161, 166, 4, 1},  {150, 155, 8, 1},  {138, 143, 4, 1}, {126, 132, 0, 1},
    {115, 121, 4, 1},  {103, 109, 0, 1},  {92, 97, 4, 1},    {81, 86, 8, 1},   {69, 74, 4, 1},
    {58, 62, 8, 1},    {47, 51, 12, 1},   {35, 39, 8, 1},    {24, 27, 12, 1},  {13, 16, 16, 1},
    {1, 4, 12, 2},
};
// clang-format on

// Field colours, again independently: by remainder on w, by line on f.
std::string farbsequenz(Feld n)
{
    // Field 42 leaves 0 and is white, 163 leaves 1 and is red, 83 leaves 2 and is black.
    if (aufW()) return n % 3 == 0 ? weiss : n % 3 == 1 ? rot : schwarz;
    // Expects n to be a field of the table; line numbers count from 1, and 0 means that no row has
    // matched yet.
    int zeile = 0;
    for (std::size_t i = 0; i < reihenF.size(); ++i)
        if (n >= reihenF[i].erstes && n <= reihenF[i].letztes) zeile = 21 - static_cast<int>(i);
    const std::string vonUnten[] = {weiss, rot, schwarz};
    return vonUnten[(zeile - 1) % 3];
}

std::string leereZelle(Feld n)
{
    const std::string ziffern = std::to_string(n);
    // Right-aligns the number in three places, which presumes at most three digits; the highest
    // fields are 166 and 234. For 42 one blank goes in front.
    const std::string zahl = std::string(3 - ziffern.size(), ' ') + ziffern;
    return aufW() ? " " + zahl + "  " : "  " + zahl + "   ";
}

std::string leeresBrett(bool mitFarbe)
{
    std::string text;
    for (const Reihe& r : aufW() ? reihenW : reihenF) {
        // The indentation comes before the first colour switch of its row, so with colour on it is
        // still written in the colour of the row above.
        text += std::string(static_cast<std::size_t>(r.einrueckung), ' ');
        for (Feld n = r.erstes; n <= r.letztes; ++n) text += (mitFarbe ? farbsequenz(n) : "") + leereZelle(n);
        text += std::string(static_cast<std::size_t>(r.zeilenenden), '\n');
    }
    return text;
}

// Splits at each newline and keeps empty lines, so that an index into the result matches a line on
// the screen.
std::vector<std::string> zeilenVon(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::string::size_type anfang = 0;
    for (std::string::size_type ende; (ende = text.find('\n', anfang)) != std::string::npos; anfang = ende + 1)
        zeilen.push_back(text.substr(anfang, ende - anfang));
    // The rest after the last newline is added even when it is empty: "a\n\n" gives "a", "" and
    // "". The line counts expected below include this entry.
    zeilen.push_back(text.substr(anfang));
    return zeilen;
}

TEST_F(Anzeige, LeeresBrettOhneFarbeFolgtDerReihentabelle)
{
    e.ansi = false;
    const Brett brett = brettAus({});
    EXPECT_EQ(ausgabeVon([&] { ausgabe(e, brett); }), leeresBrett(false));
}

// The last switch is that of field 4; nothing switches back afterwards.
TEST_F(Anzeige, LeeresBrettMitFarbeSchaltetVorJedemFeldUndNieZurueck)
{
    const Brett brett = brettAus({});
    const std::string text = ausgabeVon([&] { ausgabe(e, brett); });
    EXPECT_EQ(text, leeresBrett(true));
    // Cutting at the last escape character leaves the tail of the drawing. Were colour switched
    // back at the end, the tail would start at that later sequence and the comparison would fail.
    EXPECT_EQ(text.substr(text.rfind(esc)), farbsequenz(4) + leereZelle(4) + (aufW() ? "\n\n\n" : "\n\n"));
}

TEST_F(Anzeige, NormalstellungErsteUndLetzteZeilen)
{
    e.ansi = false;
    const Brett brett = anfang(Anfang::anormal);
    const std::string text = ausgabeVon([&] { ausgabe(e, brett); });
    const std::vector<std::string> zeilen = zeilenVon(text);
    if (aufW()) {
        // Thirteen rows with two newlines each, one more after the bottom row, and the empty rest
        // behind it make 28 entries. Table row i therefore sits at entry 2 * i, for example fields
        // 119 to 129 at 6.
        ASSERT_EQ(zeilen.size(), 13u * 2 + 2);
        EXPECT_EQ(zeilen[0], std::string(21, ' ') + " 163sT 164sK 165sD 166sT");
        EXPECT_EQ(zeilen[1], "");
        EXPECT_EQ(zeilen[6], " 119   120   121   122   123sB 124sB 125sB 126   127   128   129  ");
        EXPECT_EQ(zeilen[24], std::string(21, ' ') + "   1wT   2wD   3wK   4wT");
        EXPECT_EQ(text.substr(text.size() - 3), "\n\n\n");
        EXPECT_EQ(zeilen[18], "  38    39    40    41    42wB  43wB  44wB  45    46    47    48  ");
    } else {
        // Here each row ends in a single newline, so table row i is entry i. The extra newline at
        // the bottom and the empty rest account for the 2.
        ASSERT_EQ(zeilen.size(), 21u + 2);
        EXPECT_EQ(zeilen[0], std::string(12, ' ') + "  231:sT  232:sL  233:sK  234:sS");
        EXPECT_EQ(zeilen[1], std::string(16, ' ') + "  220:sS  221:sD  222:sL  223:sT");
        EXPECT_EQ(zeilen[2], std::string(12, ' ') + "  208:sB  209:sB  210:sB  211:sB");
        EXPECT_EQ(zeilen[9], "  126     127     128     129     130     131     132   ");
        EXPECT_EQ(zeilen[20], std::string(12, ' ') + "    1:wT    2:wL    3:wK    4:wS");
        EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
    }
}

TEST_F(Anzeige, DatensatzErscheintNurUeberSeinFeld)
{
    e.ansi = false;
    const std::vector<Figur> vorn = {{we, k, 3}, {sw, d, 16}};
    // The same two pieces in reverse order: the drawing has to depend on where a piece stands, not
    // on its place in the list.
    const std::vector<Figur> hinten = {{sw, d, 16}, {we, k, 3}};
    const std::string a = ausgabeVon([&] { ausgabe(e, brettAus(vorn)); });
    const std::string b = ausgabeVon([&] { ausgabe(e, brettAus(hinten)); });
    EXPECT_EQ(a, b);
    EXPECT_NE(a.find(aufW() ? "   3wK" : "    3:wK"), std::string::npos);
    EXPECT_NE(a.find(aufW() ? "  16sD" : "   16:sD"), std::string::npos);
    EXPECT_EQ(a.size(), leeresBrett(false).size());  // an occupied cell is as wide as an empty one
}

// ---- letters, names and reports -------------------------------------------------------

TEST_F(Anzeige, SeitenUndFigurbuchstabenUndNamen)
{
    e.ansi = false;
    EXPECT_EQ(ausgabeVon([&] { wspieler(e, we); }), "w");
    EXPECT_EQ(ausgabeVon([&] { wspieler(e, sw); }), "s");
    // All six letters are gathered in one capture, so stray text between two of them would show as
    // well.
    EXPECT_EQ(ausgabeVon([&] {
                  for (Figurtyp t : {b, s, l, t, d, k}) wfigur(t);
              }),
              "BSLTDK");
    EXPECT_EQ(spielername(we), "Weiss");
    EXPECT_EQ(spielername(sw), "Schwarz");
    e.ansi = true;
    EXPECT_EQ(ausgabeVon([&] { wspieler(e, we); }), weiss + "w");
    EXPECT_EQ(ausgabeVon([&] { wspieler(e, sw); }), schwarz + "s");
    // With colour on, the piece letter still comes without a switch, unlike the side letter above.
    EXPECT_EQ(ausgabeVon([&] { wfigur(d); }), "D");
}

// Fields 1..4, 14..16, 26, 27, 38, 39, 58..61 exist on both boards.
TEST_F(Anzeige, ZugausgabeTexte)
{
    e.ansi = false;  // white by a person, black by the computer
    const std::vector<Figur> records = {{we, t, 4}, {sw, s, 60}, {we, b, 27}, {sw, b, 38}};
    // Holds the position before the move, so the piece letter is that of the piece standing on
    // von; nach is empty in all the cases.
    const Brett brett = brettAus(records);
    struct Fall {
        long long nummer;
        Seite seite;
        Feld von;
        Feld nach;
        // Empty means that no value came with the move. A value of 0 is still a value and has to
        // be printed, as the move 38 to 15 shows.
        std::optional<int> wert;
        std::string text;
    };
    const Fall faelle[] = {
        {1, we, 4, 16, std::nullopt, "\n\nw 1. T 4->16\n\n"},
        {3, we, 4, 16, 40, "\n\nw 3. T 4->16\n\n"},  // a person's move never shows a value
        {1, sw, 60, 39, -15, "\n\ns 1. S 60->39  wert=-15\n\n"},
        {2, sw, 38, 15, 0, "\n\ns 2. B 38->15  wert=0\n\n"},
        {10, we, 27, 39, std::nullopt, "\n\nw 10. B 27->39\n\n"},
        {123, sw, 60, 39, 1234, "\n\ns 123. S 60->39  wert=1234\n\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(ausgabeVon([&] { zugausgabe(e, f.nummer, f.seite, brett, f.von, f.nach, f.wert); }), f.text);
    }
}

TEST_F(Anzeige, ZugausgabeMitComputerWeissUndFarbe)
{
    // With the roles swapped, the same value 7 appears for white and is left out for black, so it
    // is the player's kind that decides and not the colour of the pieces.
    e.menschWe = false;
    e.menschSw = true;
    const std::vector<Figur> records = {{we, d, 2}, {sw, k, 3}};
    const Brett brett = brettAus(records);
    EXPECT_EQ(ausgabeVon([&] { zugausgabe(e, 5, we, brett, 2, 14, 7); }), "\n\n" + weiss + "w 5. D 2->14  wert=7\n\n");
    // The single switch stands after the two leading newlines and before the side letter; the rest
    // of the report follows in that colour.
    EXPECT_EQ(ausgabeVon([&] { zugausgabe(e, 5, sw, brett, 3, 4, 7); }), "\n\n" + schwarz + "s 5. K 3->4\n\n");
}

TEST_F(Anzeige, UmwandelnderBauerWirdAlsBGemeldet)
{
    e.ansi = false;
    // A step from the last row but one onto the last row of either board. As the board passed in
    // is the one before the move, the piece on von is still a pawn and the report says B.
    const Feld von = aufW() ? 150 : 197;
    const Feld nach = aufW() ? 163 : 220;
    const std::vector<Figur> records = {{we, b, von}};
    const Brett brett = brettAus(records);
    EXPECT_EQ(ausgabeVon([&] { zugausgabe(e, 7, we, brett, von, nach, std::nullopt); }),
              "\n\nw 7. B " + std::to_string(von) + "->" + std::to_string(nach) + "\n\n");
}

TEST_F(Anzeige, SchlagausgabeNenntDenGegnerUndDasZielfeld)
{
    e.ansi = false;
    // An empty type stands for a move without a capture and has to leave the console untouched.
    EXPECT_EQ(ausgabeVon([&] { schlagausgabe(e, std::nullopt, sw, 30); }), "");
    // The side passed is that of the captured piece, not of the capturer. The blank before the
    // newlines is part of the text.
    EXPECT_EQ(ausgabeVon([&] { schlagausgabe(e, s, sw, 30); }), "sS auf 30 geschlagen \n\n");
    EXPECT_EQ(ausgabeVon([&] { schlagausgabe(e, d, we, 3); }), "wD auf 3 geschlagen \n\n");
    EXPECT_EQ(ausgabeVon([&] { schlagausgabe(e, k, sw, 164); }), "sK auf 164 geschlagen \n\n");
    e.ansi = true;
    EXPECT_EQ(ausgabeVon([&] { schlagausgabe(e, b, sw, 25); }), schwarz + "sB auf 25 geschlagen \n\n");
    // Even the colour switch has to be held back when nothing was captured.
    EXPECT_EQ(ausgabeVon([&] { schlagausgabe(e, std::nullopt, we, 25); }), "");
}

}  // namespace
}  // namespace wabe
