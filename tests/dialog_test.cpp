// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "anzeige.h"
#include "brett.h"
#include "dialog.h"
#include "einstellungen.h"
#include "hilfen/spieltest.h"
#include "hilfen/texte.h"
#include "konsole.h"

namespace wabe {
namespace {

using enum Seite;
using enum Figurtyp;
using test::aufW;
using test::text;

const std::string& weiss = test::weissfarbe;
const std::string& schwarz = test::schwarzfarbe;

// One refused attempt reads "w>" + retry + "w>", because the message brings its own line end and
// the next prompt follows at once. This string and figurprompt have to stay above the tables:
// objects at namespace scope in one source file are initialised in the order they are written, and
// the tables build their expected texts from both at program start.
const std::string retry = "bitte den Zug als 2 Zahlen eingeben: VON NACH\n";
const std::string figurprompt = " figur(z.B.'wK')>";

// Switches colour off before each test, so the expected texts hold plain letters. A test that
// wants colour sequences turns e.ansi on itself.
class Dialog : public test::Spieltest {
protected:
    void SetUp() override
    {
        // The base goes first, so nothing it does to e can undo the ansi setting on the next line.
        Spieltest::SetUp();
        e.ansi = false;
    }
};

// ---- zugeingabe ------------------------------------------------------------------

// One attempt at the prompt: what it yields (or that it ends the program) and
// everything it writes.
struct Versuch {
    // Empty in two different cases: the program was ended, or the second field was unreadable.
    // Only ende tells them apart.
    std::optional<Eingabe> ergebnis;
    bool ende = false;
    std::string ausgabe;
};

// Runs zugeingabe once on whatever input is connected. The caller connects the input, so two calls
// in a row read on in the same text, and several tests depend on that. An exception other than
// Programmende is not caught and fails the test.
Versuch versuche(const Einstellungen& e, Seite seite)
{
    Versuch v;
    try {
        // When zugeingabe throws, the assignment does not take place and ergebnis stays empty.
        v.ergebnis = zugeingabe(e, seite);
    } catch (const Programmende&) {
        v.ende = true;
    }
    // Taken after the catch, so that the prompt written before a Programmende is recorded too.
    // Taking the text also removes it, which is why a second attempt on the same input shows only
    // its own output.
    v.ausgabe = konsole::nimmAusgabe();
    return v;
}

struct Eingabefall {
    std::string eingabe;
    bool set;
    // expected: the pair (and piece) or the end of the program, and the text
    std::optional<Eingabe> ergebnis;
    // Three outcomes occur in the table: a result with ende false, no result with ende true, and
    // no result with ende false. The last is the case of "12 x", where the attempt ends but the
    // program does not.
    bool ende;
    std::string ausgabe;
};

// Makes results comparable and readable in a failure message. The piece is written with the two
// word arrays and not as the echo writes it: a black d placed on 25 gives "0 25 swd" here, while
// the prompt echoes "(0->25 sD)".
std::string zeige(const std::optional<Eingabe>& e)
{
    if (!e) return "(nichts)";
    std::string t = std::to_string(e->von) + " " + std::to_string(e->nach);
    // The enumerators serve as indices, so both word arrays must keep the order of their enums.
    if (e->figur)
        t += " " + std::string(farbwort[static_cast<std::size_t>(e->figur->seite)]) +
             std::string(typwort[static_cast<std::size_t>(e->figur->typ)]);
    return t;
}

// The count of "w>" is the count of attempts. A small-letter word costs only itself: "abc def"
// gives three prompts, one for each word and one that meets the end of input. An unreadable
// character costs its whole line: after "End 12 23" the move comes from the "4 5" below. Blank
// lines cost nothing. In placement mode a from-field of 0 brings the piece prompt, so "0 0 sb"
// asks and "12 0" does not; there the word end is just another wrong word.
const std::vector<Eingabefall> eingabefaelle = {
    {"12 23\n", false, Eingabe{12, 23, {}}, false, "w>(12->23)\n"},
    {"12\n\n23\n", false, Eingabe{12, 23, {}}, false, "w>(12->23)\n"},
    {"12-3\n", false, Eingabe{12, -3, {}}, false, "w>(12->-3)\n"},
    {"0 0\n", false, Eingabe{0, 0, {}}, false, "w>(0->0)\n"},
    {"0 25\n", false, Eingabe{0, 25, {}}, false, "w>(0->25)\n"},  // no piece prompt outside placement mode
    {"abc 12 23\n", false, Eingabe{12, 23, {}}, false, "w>" + retry + "w>(12->23)\n"},
    {"-> 12 23\n", false, Eingabe{12, 23, {}}, false, "w>" + retry + "w>(12->23)\n"},
    // the word end, also quoted, ends the program without another word
    {"end\n", false, std::nullopt, true, "w>"},
    {"  end 12 23\n", false, std::nullopt, true, "w>"},
    {"'end'\n", false, std::nullopt, true, "w>"},
    {"`end`\n", false, std::nullopt, true, "w>"},
    {"abc end\n", false, std::nullopt, true, "w>" + retry + "w>"},
    // after the from-field a non-number is left for the next prompt
    {"12 end\n", false, std::nullopt, false, "w>"},
    {"12 x\n", false, std::nullopt, false, "w>"},
    // neither number nor word: the rest of the line goes, then the message
    {"End 12 23\n4 5\n", false, Eingabe{4, 5, {}}, false, "w>" + retry + "w>(4->5)\n"},
    {"[1] 2\n4 5\n", false, Eingabe{4, 5, {}}, false, "w>" + retry + "w>(4->5)\n"},
    {"_ 1 2\n4 5\n", false, Eingabe{4, 5, {}}, false, "w>" + retry + "w>(4->5)\n"},
    {"\"1 2\"\n4 5\n", false, Eingabe{4, 5, {}}, false, "w>" + retry + "w>(4->5)\n"},
    {"\xc3\xa4 1 2\n4 5\n", false, Eingabe{4, 5, {}}, false, "w>" + retry + "w>(4->5)\n"},
    {"WK\n\nEND\n4 5\n", false, Eingabe{4, 5, {}}, false, "w>" + retry + "w>" + retry + "w>(4->5)\n"},
    // the end of input ends the program like end, at either number
    {"", false, std::nullopt, true, "w>"},
    {"  \n\t\n", false, std::nullopt, true, "w>"},
    {"12", false, std::nullopt, true, "w>"},
    {"12 \n\n", false, std::nullopt, true, "w>"},
    {"abc def\n", false, std::nullopt, true, "w>" + retry + "w>" + retry + "w>"},
    {"End\n", false, std::nullopt, true, "w>" + retry + "w>"},
    // a quote that the end of input leaves open is unreadable like a capital:
    // the same retry and prompt, with or without the line end
    {"E", false, std::nullopt, true, "w>" + retry + "w>"},
    {"'end", false, std::nullopt, true, "w>" + retry + "w>"},
    {"`end", false, std::nullopt, true, "w>" + retry + "w>"},
    {"'end\n", false, std::nullopt, true, "w>" + retry + "w>"},
    {"  `", false, std::nullopt, true, "w>" + retry + "w>"},
    // placement mode: the piece prompt comes before the echo
    {"0 25 sD\n", true, Eingabe{0, 25, Figurwahl{sw, d}}, false, "w>" + figurprompt + "(0->25 sD)\n"},
    {"0\n25\nwk\n", true, Eingabe{0, 25, Figurwahl{we, k}}, false, "w>" + figurprompt + "(0->25 wK)\n"},
    {"0 0 sb\n", true, Eingabe{0, 0, Figurwahl{sw, b}}, false, "w>" + figurprompt + "(0->0 sB)\n"},
    {"12 0\n", true, Eingabe{12, 0, {}}, false, "w>(12->0)\n"},
    {"12 23\n", true, Eingabe{12, 23, {}}, false, "w>(12->23)\n"},
    {"0 25 wx end 'wK' x\n", true, Eingabe{0, 25, Figurwahl{we, k}}, false,
     "w>" + figurprompt + figurprompt + figurprompt + "(0->25 wK)\n"},
    {"0 25 WK sT\nsT\n", true, Eingabe{0, 25, Figurwahl{sw, t}}, false,
     "w>" + figurprompt + figurprompt + "(0->25 sT)\n"},
    {"0 25 [x]\n5\n_\nwS\n", true, Eingabe{0, 25, Figurwahl{we, s}}, false,
     "w>" + figurprompt + figurprompt + figurprompt + figurprompt + "(0->25 wS)\n"},
    {"0 25", true, std::nullopt, true, "w>" + figurprompt},
    {"0 25 wx\n", true, std::nullopt, true, "w>" + figurprompt + figurprompt},
    {"0 25 WK", true, std::nullopt, true, "w>" + figurprompt + figurprompt},
    {"0 25 'wK", true, std::nullopt, true, "w>" + figurprompt + figurprompt},
    {"0 25 `wK", true, std::nullopt, true, "w>" + figurprompt + figurprompt},
    {"end\n", true, std::nullopt, true, "w>"},
};

TEST_F(Dialog, ZugeingabeFaelle)
{
    for (const Eingabefall& fall : eingabefaelle) {
        SCOPED_TRACE(std::string("Eingabe: \"") + fall.eingabe + "\"" + (fall.set ? " im Setzmodus" : ""));
        // Assigned for each row, false included, because e lives on through the loop.
        e.set = fall.set;
        // Each row needs its own connection. The row "12 end" leaves its second word unread, and
        // the row after it would otherwise meet that word first and end the program.
        konsole::verbindeSpeicher(fall.eingabe);
        const Versuch v = versuche(e, we);
        EXPECT_EQ(v.ende, fall.ende);
        EXPECT_EQ(zeige(v.ergebnis), zeige(fall.ergebnis));
        EXPECT_EQ(v.ausgabe, fall.ausgabe);
    }
}

// An unclosed quote is read up to its line end, which stays unread; the
// discarding must take that line end and nothing of the next line.
TEST_F(Dialog, UnvollstaendigesZitatVerwirftNurSeineZeile)
{
    // The open quote takes "'1 2" and stops before the line end. A discard that first stepped over
    // this line end and then dropped a line would swallow "4 5", and the second prompt would find
    // the end of input instead of a move.
    konsole::verbindeSpeicher("'1 2\n4 5\n");
    Versuch v = versuche(e, we);
    EXPECT_FALSE(v.ende);
    EXPECT_EQ(zeige(v.ergebnis), "4 5");
    EXPECT_EQ(v.ausgabe, "w>" + retry + "w>(4->5)\n");

    // The piece prompt has to discard in the same way: 'wK goes with its line and the second piece
    // prompt takes sD from the next one. The two fields read before are kept, so "w>" appears only
    // once.
    e.set = true;
    konsole::verbindeSpeicher("0 25 'wK\nsD\n");
    v = versuche(e, we);
    EXPECT_FALSE(v.ende);
    EXPECT_EQ(zeige(v.ergebnis), "0 25 swd");
    EXPECT_EQ(v.ausgabe, "w>" + figurprompt + figurprompt + "(0->25 sD)\n");
}

// The first attempt takes 12, meets a word where the to-field should be and gives up without
// message, echo or line end. The word stays unread, and the second attempt, on the same
// connection, finds it at its from-field and ends the program.
TEST_F(Dialog, NachUnlesbaremZweitenFeldNimmtDerNaechstePromptDasWort)
{
    konsole::verbindeSpeicher("12 end\n");
    Versuch v = versuche(e, sw);
    EXPECT_FALSE(v.ende);
    EXPECT_FALSE(v.ergebnis);
    EXPECT_EQ(v.ausgabe, "s>");
    v = versuche(e, sw);
    EXPECT_TRUE(v.ende);
    EXPECT_EQ(v.ausgabe, "s>");

    // Here the word left over is not end. The second attempt reads x, writes the retry message and
    // goes on in the same line, so 4 5 is still there for its next prompt.
    konsole::verbindeSpeicher("12 x 4 5\n");
    v = versuche(e, we);
    EXPECT_FALSE(v.ergebnis);
    v = versuche(e, we);
    EXPECT_EQ(zeige(v.ergebnis), "4 5");
    EXPECT_EQ(v.ausgabe, "w>" + retry + "w>(4->5)\n");
}

// After a from-field, an unreadable character and a quote that the end of
// input leaves open go the same way: no result, then at the next prompt the
// retry message, and the prompt after it ends the program.
TEST_F(Dialog, NachDemErstenFeldEndetOffenesZitatWieUnlesbaresZeichen)
{
    for (const char* eingabe : {"14 X", "14 'x", "14 `x", "14 'x\n", "14 X\n"}) {
        SCOPED_TRACE(eingabe);
        // Connected once for both attempts, since the second must go on exactly where the first
        // stopped.
        konsole::verbindeSpeicher(eingabe);
        Versuch v = versuche(e, we);
        EXPECT_FALSE(v.ende);
        EXPECT_FALSE(v.ergebnis);
        EXPECT_EQ(v.ausgabe, "w>");
        v = versuche(e, we);
        EXPECT_TRUE(v.ende);
        EXPECT_EQ(v.ausgabe, "w>" + retry + "w>");
    }
}

// A complete move does not discard the rest of its line: 34 waits for the next prompt and is
// paired with 45 from the line below. The side passed in changes only the letter of the prompt.
TEST_F(Dialog, DritteZahlBleibtFuerDenNaechstenPrompt)
{
    konsole::verbindeSpeicher("12 23 34\n45\n");
    EXPECT_EQ(zeige(versuche(e, we).ergebnis), "12 23");
    const Versuch v = versuche(e, sw);
    EXPECT_EQ(zeige(v.ergebnis), "34 45");
    EXPECT_EQ(v.ausgabe, "s>(34->45)\n");
}

// The prompt takes the colour of the side to move, while the piece in the echo takes its own: with
// white at the prompt, a black piece brings the black sequence just before "sD". No other sequence
// may appear in between.
TEST_F(Dialog, PromptUndPlatzierungsechoMitFarbe)
{
    e.ansi = true;
    e.set = true;
    konsole::verbindeSpeicher("0 25 sD\n");
    const Versuch v = versuche(e, we);
    EXPECT_EQ(v.ausgabe, weiss + "w>" + figurprompt + "(0->25 " + schwarz + "sD)\n");
    // Placement mode is still on, but the from-field is 1 and not 0, so no piece prompt is
    // expected.
    konsole::verbindeSpeicher("1 2\n");
    EXPECT_EQ(versuche(e, sw).ausgabe, schwarz + "s>(1->2)\n");
}

// ---- zuglegal --------------------------------------------------------------------

struct Legalfall {
    // The side asking for the move, which need not own the piece on von: {we, 42, 29} names the
    // black rook's field and is refused.
    Seite seite;
    int von;
    int nach;
    std::string meldung;  // empty: accepted
};

// w: the white rook on 16 shields its king on 3 from the black rook on 42
// (3, 16, 29, 42 lie on one rook line).
// clang-format off
const std::vector<Figur> stellungW = {{we, k, 3},   {we, t, 16},   {we, b, 27}, {we, t, 58},
                                      {sw, t, 42},  {sw, k, 164},  {sw, s, 69}};
// clang-format on
const std::vector<Legalfall> faelleW = {
    {we, 0, 7, "! Das Feld 0 gibt es nicht\n"},
    {we, 7, 0, "! Das Feld 7 gibt es nicht\n"},
    {we, 5, 167, "! Das Feld 5 gibt es nicht\n"},
    {we, 3, 5, "! Das Feld 5 gibt es nicht\n"},
    {we, 3, -3, "! Das Feld -3 gibt es nicht\n"},
    {we, -3, 3, "! Das Feld -3 gibt es nicht\n"},
    {we, 2, 3, "! Auf dem Feld 2 steht keine Figur von w\n"},
    {we, 42, 29, "! Auf dem Feld 42 steht keine Figur von w\n"},
    {we, 2, 2, "! Auf dem Feld 2 steht keine Figur von w\n"},
    {we, 3, 3, "! Das ist doch kein Zug\n"},
    {we, 58, 27, "! Auf dem Feld 27 steht schon eine Figur von w\n"},
    {we, 58, 70, "! Das ist kein erlaubter Zug fuer T von w\n"},
    {we, 16, 55, "! Das ist kein erlaubter Zug fuer T von w\n"},  // behind the black rook on 42
    {we, 27, 53, "! Das ist kein erlaubter Zug fuer B von w\n"},  // a pawn captures only a piece
    {we, 3, 29, "! Das ist kein erlaubter Zug fuer K von w\n"},
    {sw, 69, 70, "! Das ist kein erlaubter Zug fuer S von s\n"},
    {sw, 42, 164, "! Auf dem Feld 164 steht schon eine Figur von s\n"},
    {sw, 3, 4, "! Auf dem Feld 3 steht keine Figur von s\n"},
    {we, 58, 60, ""},
    {we, 58, 71, ""},
    {we, 27, 40, ""},
    {we, 3, 4, ""},
    {we, 16, 17, ""},  // uncovers the own king: still accepted
    {sw, 42, 16, ""},  // capture
    {sw, 69, 80, ""},
};

// f: the same idea on the column 3, 26, 49, 72.
const std::vector<Figur> stellungF = {{we, k, 3},  {we, t, 26},  {we, b, 38}, {we, t, 60},
                                      {sw, t, 72}, {sw, k, 233}, {sw, s, 106}};
// The refused rows fix the order of the checks, as several of them break more than one rule. {we,
// 5, 235} reports only 5, so von is looked up before nach. {we, 2, 2} reports the missing piece
// before the missing move. {we, 3, 3} reports that it is no move, although a white piece does
// stand on the target. {we, 60, 38} reports the own piece on the target before the way the rook
// moves matters.
const std::vector<Legalfall> faelleF = {
    {we, 0, 7, "! Das Feld 0 gibt es nicht\n"},
    {we, 7, 0, "! Das Feld 7 gibt es nicht\n"},
    {we, 5, 235, "! Das Feld 5 gibt es nicht\n"},
    {we, 3, 5, "! Das Feld 5 gibt es nicht\n"},
    {we, 3, -3, "! Das Feld -3 gibt es nicht\n"},
    {we, -3, 3, "! Das Feld -3 gibt es nicht\n"},
    {we, 2, 3, "! Auf dem Feld 2 steht keine Figur von w\n"},
    {we, 72, 49, "! Auf dem Feld 72 steht keine Figur von w\n"},
    {we, 2, 2, "! Auf dem Feld 2 steht keine Figur von w\n"},
    {we, 3, 3, "! Das ist doch kein Zug\n"},
    {we, 60, 38, "! Auf dem Feld 38 steht schon eine Figur von w\n"},
    {we, 60, 61, "! Das ist kein erlaubter Zug fuer T von w\n"},
    {we, 26, 95, "! Das ist kein erlaubter Zug fuer T von w\n"},  // behind the black rook on 72
    {we, 38, 73, "! Das ist kein erlaubter Zug fuer B von w\n"},  // a pawn captures only a piece
    {we, 3, 49, "! Das ist kein erlaubter Zug fuer K von w\n"},
    {sw, 106, 107, "! Das ist kein erlaubter Zug fuer S von s\n"},
    {sw, 72, 233, "! Auf dem Feld 233 steht schon eine Figur von s\n"},
    {sw, 3, 14, "! Auf dem Feld 3 steht keine Figur von s\n"},
    {we, 60, 83, ""},
    {we, 38, 61, ""},
    {we, 38, 72, ""},  // pawn capture
    {we, 3, 4, ""},
    {we, 26, 37, ""},  // uncovers the own king: still accepted
    {sw, 72, 26, ""},  // capture
    {sw, 106, 116, ""},
};

// Position and case table must be chosen by the same condition, because the field numbers of one
// board mean other places on the other.
TEST_F(Dialog, ZuglegalPrueftInDieserReihenfolgeUndMeldetNurDenErstenFehler)
{
    const Brett brett = brettAus(aufW() ? stellungW : stellungF);
    for (const Legalfall& fall : aufW() ? faelleW : faelleF) {
        SCOPED_TRACE(std::string(farbwort[static_cast<std::size_t>(fall.seite)]) + " " + std::to_string(fall.von) +
                     " " + std::to_string(fall.nach));
        konsole::verbindeSpeicher("");
        const bool angenommen = zuglegal(e, brett, fall.seite, fall.von, fall.nach);
        // The return value and the silence are tied together: an accepted move must give true and
        // write nothing, a refused one false and exactly its one message.
        EXPECT_EQ(angenommen, fall.meldung.empty());
        EXPECT_EQ(konsole::nimmAusgabe(), fall.meldung);
    }
}

// What a page highlights is what the prompt takes: every field a piece's
// move is accepted to without a word, in field order, the own king uncovered
// or not; nothing for a piece of the other side.
TEST_F(Dialog, AnnehmbareZieleSindDieZuegeDieZuglegalOhneMeldungNimmt)
{
    const std::vector<Figur>& stellung = aufW() ? stellungW : stellungF;
    const Brett brett = brettAus(stellung);
    for (const Figur& f : stellung) {
        SCOPED_TRACE(f.feld);
        std::vector<Feld> angenommen;
        // Runs one number past each end and over the gaps in the numbering, so numbers without a
        // field are tried as well. Counting upwards puts angenommen in field order, which the
        // comparison of the two vectors needs.
        for (int nach = -1; nach <= hoechstesFeld + 1; ++nach) {
            konsole::verbindeSpeicher("");
            // After a refused move the && skips nimmAusgabe and its message is not taken. The loop
            // relies on the connection made at the start of the next round to begin with empty
            // output; with the old message still there, an accepted target would be left out.
            if (zuglegal(e, brett, f.seite, f.feld, nach) && konsole::nimmAusgabe().empty()) angenommen.push_back(nach);
        }
        // Without this, two empty lists would count as agreement.
        EXPECT_FALSE(angenommen.empty());
        EXPECT_EQ(annehmbareZiele(brett, f.seite, f.feld), angenommen);
        EXPECT_TRUE(annehmbareZiele(brett, f.seite == we ? sw : we, f.feld).empty());
    }
    // The comparison above would still hold if both functions refused to uncover the king. So one
    // such step of the shielding rook is asked for by number: 16 to 17, or 26 to 37 on the other
    // board.
    const std::vector<Feld> gefesselt = annehmbareZiele(brett, we, aufW() ? 16 : 26);
    EXPECT_NE(std::find(gefesselt.begin(), gefesselt.end(), aufW() ? 17 : 37), gefesselt.end());
}

TEST_F(Dialog, ZuglegalMeldungenTragenDieSeitenfarbe)
{
    e.ansi = true;
    const Brett brett = brettAus(aufW() ? stellungW : stellungF);
    const Feld eigenerBauer = aufW() ? 27 : 38;
    const Feld turm = aufW() ? 58 : 60;
    konsole::verbindeSpeicher("");
    EXPECT_FALSE(zuglegal(e, brett, we, turm, eigenerBauer));
    EXPECT_EQ(konsole::nimmAusgabe(),
              "! Auf dem Feld " + std::to_string(eigenerBauer) + " steht schon eine Figur von " + weiss + "w\n");
    // The target is 58 + 2 * 6 = 70 on one board and 60 + 2 * 1 = 62 on the other. It has to be an
    // existing field without a white piece that the rook cannot move to, or a different check
    // would answer first.
    EXPECT_FALSE(zuglegal(e, brett, we, turm, turm + 2 * (aufW() ? 6 : 1)));
    EXPECT_EQ(konsole::nimmAusgabe(), "! Das ist kein erlaubter Zug fuer T von " + weiss + "w\n");
    EXPECT_FALSE(zuglegal(e, brett, sw, 3, 4));
    EXPECT_EQ(konsole::nimmAusgabe(), "! Auf dem Feld 3 steht keine Figur von " + schwarz + "s\n");
}

// ---- placement -------------------------------------------------------------------

TEST_F(Dialog, KurzlangKenntGenauDie24Figurwoerter)
{
    struct Zeile {
        const char* gross;
        const char* klein;
        Seite farbe;
        Figurtyp typ;
    };
    // Twelve pieces in two spellings give the 24 words. The colour letter is small in both; only
    // the piece letter may be either.
    const Zeile tabelle[] = {
        {"wK", "wk", we, k}, {"sK", "sk", sw, k}, {"wD", "wd", we, d}, {"sD", "sd", sw, d},
        {"wT", "wt", we, t}, {"sT", "st", sw, t}, {"wL", "wl", we, l}, {"sL", "sl", sw, l},
        {"wS", "ws", we, s}, {"sS", "ss", sw, s}, {"wB", "wb", we, b}, {"sB", "sb", sw, b},
    };
    for (const Zeile& z : tabelle) {
        for (const char* wort : {z.gross, z.klein}) {
            SCOPED_TRACE(wort);
            const std::optional<Figurwahl> f = kurzlang(wort);
            // Must be an ASSERT, since the lines below dereference f.
            ASSERT_TRUE(f);
            EXPECT_EQ(f->seite, z.farbe);
            EXPECT_EQ(f->typ, z.typ);
        }
    }
    // Near misses: a capital colour letter, swapped letters, a letter too many or too few, blanks.
    // The word with its quotes is refused too, although the prompt accepts 'wK', so the quotes
    // have to be gone before kurzlang gets the word.
    for (const char* wort : {"wx", "WK", "Wk", "SK", "wKK", "wkk",  "w",   "K",  "",   "end",
                             "kw", "rK", "xK", "wA", "w K", "'wK'", "sB ", "wQ", "wP", "wN"}) {
        SCOPED_TRACE(std::string("\"") + wort + "\"");
        EXPECT_FALSE(kurzlang(wort));
    }
}

// Fields 1..4, 14..16, 26, 27, 38, 39, 58..61 exist on both boards; 5 and 167 on neither.
const std::vector<Figur> aufstellung = {{we, k, 3}, {sw, t, 27}, {we, b, 14}, {sw, k, 60}};

struct Setzfall {
    // 0 stands for off the board: with von 0 the piece in figur is placed on nach, with nach 0 the
    // piece on von is removed. With both 0 it counts as a placement, and field 0 is reported as
    // missing.
    int von;
    int nach;
    std::optional<Figurwahl> figur;
    std::string meldung;     // empty: accepted
    std::vector<Figur> neu;  // the new board's records in order
};

// The order of the records matters. A placed piece comes first, ahead of the old ones, and a
// removal closes the gap without reordering the rest. The number of kings is not checked: either
// king may go, and a second white one may join the first. In refused rows the last member is empty
// and not looked at.
const std::vector<Setzfall> setzfaelle = {
    {27, 0, {}, "", {{we, k, 3}, {we, b, 14}, {sw, k, 60}}},
    {3, 0, {}, "", {{sw, t, 27}, {we, b, 14}, {sw, k, 60}}},  // a king too
    {60, 0, {}, "", {{we, k, 3}, {sw, t, 27}, {we, b, 14}}},
    {0, 38, Figurwahl{sw, d}, "", {{sw, d, 38}, {we, k, 3}, {sw, t, 27}, {we, b, 14}, {sw, k, 60}}},
    {0, 4, Figurwahl{sw, b}, "", {{sw, b, 4}, {we, k, 3}, {sw, t, 27}, {we, b, 14}, {sw, k, 60}}},  // no promotion
    {0, 1, Figurwahl{we, k}, "", {{we, k, 1}, {we, k, 3}, {sw, t, 27}, {we, b, 14}, {sw, k, 60}}},
    {0, 0, Figurwahl{we, k}, "! Das Feld 0 gibt es nicht\n", {}},
    {5, 0, {}, "! Das Feld 5 gibt es nicht\n", {}},
    {-4, 0, {}, "! Das Feld -4 gibt es nicht\n", {}},
    {0, 167, Figurwahl{we, d}, "! Das Feld 167 gibt es nicht\n", {}},
    {0, 5, Figurwahl{we, d}, "! Das Feld 5 gibt es nicht\n", {}},
    {2, 0, {}, "! Auf dem Feld 2 steht keine Figur\n", {}},
    {0, 27, Figurwahl{we, d}, "! Auf dem Feld 27 steht schon eine Figur\n", {}},
    {0, 3, Figurwahl{sw, d}, "! Auf dem Feld 3 steht schon eine Figur\n", {}},
};

TEST_F(Dialog, SetzePrueftUndBautDasNeueBrett)
{
    const Brett brett = brettAus(aufstellung);
    for (const Setzfall& fall : setzfaelle) {
        SCOPED_TRACE(std::to_string(fall.von) + " " + std::to_string(fall.nach));
        konsole::verbindeSpeicher("");
        const std::optional<Brett> neu = setze(brett, fall.von, fall.nach, fall.figur);
        EXPECT_EQ(konsole::nimmAusgabe(), fall.meldung);
        // Stops the test when a board comes back for a refused placement, or none for an accepted
        // one.
        ASSERT_EQ(neu.has_value(), fall.meldung.empty());
        if (neu) {
            EXPECT_EQ(text(figuren(*neu)), text(fall.neu));
        }
        // All rows start from this one board, so a change made by one would also spoil those after
        // it.
        EXPECT_EQ(text(figuren(brett)), text(aufstellung)) << "the old board stays as it was";
    }
}

TEST_F(Dialog, SetzefigurZeichnetNurNachErfolg)
{
    const Brett brett = brettAus(aufstellung);
    konsole::verbindeSpeicher("");
    const std::optional<Brett> neu = setzefigur(e, brett, 0, 38, Figurwahl{sw, d});
    ASSERT_TRUE(neu);
    // This local hides the function text used in the tests above, so that function cannot be
    // called by its bare name below this line.
    const std::string text = konsole::nimmAusgabe();
    // The expected drawing comes from ausgabe itself, so equality means that setzefigur wrote the
    // new board and nothing besides.
    ausgabe(e, *neu);
    EXPECT_EQ(text, konsole::nimmAusgabe());
    // Equal texts could still both lack the new piece, so it is looked for by field and letters,
    // in the notation of the board in use.
    EXPECT_NE(text.find(aufW() ? "  38sD" : "   38:sD"), std::string::npos);

    // A refusal leaves only the message; no board is drawn after it.
    EXPECT_FALSE(setzefigur(e, brett, 2, 0, std::nullopt));
    EXPECT_EQ(konsole::nimmAusgabe(), "! Auf dem Feld 2 steht keine Figur\n");
}

}  // namespace
}  // namespace wabe
