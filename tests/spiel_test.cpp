// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "anzeige.h"
#include "brett.h"
#include "einstellungen.h"
#include "hilfen/spieltest.h"
#include "konsole.h"
#include "spiel.h"
#include "spur.h"
#include "zuege.h"

namespace wabe {
namespace {

using enum Seite;
using enum Figurtyp;
using test::aufW;
using test::rotfarbe;
using test::weissfarbe;

// Expected texts put this colour switch wherever the program returns to white; with `noansi` it
// must be missing altogether.
const std::string& weiss = weissfarbe;

// Kept free of colour switches, so that one text serves both modes: coloured tests put `weiss` in
// front, the others compare it as it stands.
const std::string banner = " Zugeingabe numerisch : VON NACH\n Beenden mit 'end'\n\n";

// Compared character for character, spaces included, so a change to the usage text has to be
// repeated here.
const std::string gebrauch =
    "AUFRUF: wabe3{f|w} [Optionen]\n"
    " Optionen:  noansi = keine Farben\n"
    "            s      = Schwarz beginnt\n"
    "            x      = Ein- und Aussetzen von Figuren erlaubt\n"
    "            a...   = Anfangsstellung (anormal, a0, atest)\n"
    "            mm     = Mensch   Weiss + Mensch   Schwarz\n"
    "            mc     = Mensch   Weiss + Computer Schwarz (default)\n"
    "            cm     = Computer Weiss + Mensch   Schwarz\n"
    "            cc     = Computer Weiss + Computer Schwarz\n"
    "            debug  = Ausgabe interner Informationen\n"
    "            help   = Ausgabe dieses Textes\n";

// The helpers run start-up code against a console held in memory and return what it wrote. Taking
// the output also empties it, so each text holds only what came after the last take.
class Spiel : public test::Spieltest {
protected:
    // What start-up writes when the words stop it, and whether it ended.
    std::string initMit(const std::vector<std::string>& worte)
    {
        konsole::verbindeSpeicher("");
        // A fatal ASSERT_THROW would not compile here, because it returns without a value and this
        // method yields a string.
        EXPECT_THROW((void)init(worte), Programmende);
        return konsole::nimmAusgabe();
    }

    // Draws with the fixture's `e`, so its colour setting must be right before the call.
    std::string zeichnung(const Brett& brett)
    {
        // Drops what was written before, so that the result is the board alone.
        konsole::nimmAusgabe();
        ausgabe(e, brett);
        return konsole::nimmAusgabe();
    }

    // The banner, the drawing of the initial position and the first prompt,
    // as a game with these settings starts.
    std::string erwarteterStart(Anfang anf, bool ansi, const std::string& prompt)
    {
        // Starts from default settings, so nothing a test changed earlier leaks into the
        // expectation. The changed `e` stays behind after the call.
        e = Einstellungen{};
        e.ansi = ansi;
        konsole::verbindeSpeicher("");
        const std::string brett = zeichnung(anfang(anf));
        return (ansi ? weiss : "") + banner + brett + prompt;
    }

    // Static, as it uses nothing of `e`: the game gets its settings from the words alone.
    static std::string starte(const std::vector<std::string>& worte, std::string_view eingabe = "")
    {
        konsole::verbindeSpeicher(eingabe);
        spiel(worte);  // ends by itself at the end of input
        return konsole::nimmAusgabe();
    }
};

// ---- start-up ------------------------------------------------------------------

// `help` shows the banner in the colour set so far; an unknown word is
// named, and nothing after the stopping word is looked at.
TEST_F(Spiel, InitEndetMitHilfeOderFremdemWortImGebrauchstext)
{
    EXPECT_EQ(initMit({"help"}), weiss + banner + gebrauch);
    EXPECT_EQ(initMit({"noansi", "help"}), banner + gebrauch);
    EXPECT_EQ(initMit({"help", "noansi"}), weiss + banner + gebrauch);
    EXPECT_EQ(initMit({"help", "foo"}), weiss + banner + gebrauch);
    EXPECT_EQ(initMit({"foo", "help"}), "unbekannte Option: foo\n" + gebrauch);
    // `x` and `debug` are accepted silently, `foo` stops the scan and `mm` is not reached. Unlike
    // `help`, an unknown word brings no banner.
    EXPECT_EQ(initMit({"x", "debug", "foo", "mm"}), "unbekannte Option: foo\n" + gebrauch);
    EXPECT_EQ(initMit({""}), "unbekannte Option: \n" + gebrauch);
    EXPECT_EQ(initMit({"a b"}), "unbekannte Option: a b\n" + gebrauch);
}

TEST_F(Spiel, InitBautDieGewaehlteStellungMitDerErstenSeite)
{
    konsole::verbindeSpeicher("");
    const Anfangsstand s = init(std::vector<std::string>{"s", "atest", "noansi"});
    // A successful init writes nothing; banner and board appear only when the game itself starts.
    EXPECT_EQ(konsole::nimmAusgabe(), "");
    EXPECT_EQ(figuren(s.brett), figuren(anfang(Anfang::atest)));
    EXPECT_EQ(s.seite, sw);
    EXPECT_FALSE(s.einstellungen.ansi);
}

TEST_F(Spiel, UsageSchreibtElfZeilenUndEndet)
{
    konsole::verbindeSpeicher("");
    EXPECT_THROW(usage(), Programmende);
    EXPECT_EQ(konsole::nimmAusgabe(), gebrauch);
}

TEST_F(Spiel, BannerMitUndOhneFarbe)
{
    konsole::verbindeSpeicher("");
    info(e);
    EXPECT_EQ(konsole::nimmAusgabe(), weiss + banner);
    e.ansi = false;
    // The first take emptied the output, so this second call is seen alone.
    info(e);
    EXPECT_EQ(konsole::nimmAusgabe(), banner);
}

TEST_F(Spiel, StartOhneWorteBannerBrettPromptUndEndeAmEingabeende)
{
    const std::string erwartet = erwarteterStart(Anfang::anormal, true, weiss + "w>");
    EXPECT_EQ(starte({}), erwartet);
}

TEST_F(Spiel, StartMitEndGibtNichtsMehrAus)
{
    const std::string erwartet = erwarteterStart(Anfang::anormal, true, weiss + "w>");
    // The move behind `end` must stay unread: the text is the same as for a game whose input ends
    // at once.
    EXPECT_EQ(starte({}, "end\n12 23\n"), erwartet);
}

TEST_F(Spiel, StartFolgtDenWorten)
{
    // Both arguments connect the console anew and take their own text before returning, so it does
    // not matter which is evaluated first.
    EXPECT_EQ(starte({"noansi"}), erwarteterStart(Anfang::anormal, false, "w>"));
    EXPECT_EQ(starte({"a0", "noansi"}), erwarteterStart(Anfang::a0, false, "w>"));
    EXPECT_EQ(starte({"noansi", "atest", "mm", "s"}), erwarteterStart(Anfang::atest, false, "s>"));
    // White is the computer here, but `s` lets the human Black begin, so the prompt comes before
    // any search output.
    EXPECT_EQ(starte({"cm", "noansi", "s"}), erwarteterStart(Anfang::anormal, false, "s>"));
}

TEST_F(Spiel, StartMitHilfeOderFremdemWortZeichntKeinBrett)
{
    EXPECT_EQ(starte({"help"}), weiss + banner + gebrauch);
    EXPECT_EQ(starte({"noansi", "help"}), banner + gebrauch);
    EXPECT_EQ(starte({"x", "Help", "noansi"}), "unbekannte Option: Help\n" + gebrauch);
}

TEST_F(Spiel, StartImSetzmodusPlatziertUndFragtDieselbeSeiteWieder)
{
    // In set-up mode the source 0 places a figure instead of moving one: `0 1` asks for the
    // figure, and `wK` puts a white king on field 1. The prompt is `w>` again afterwards, so
    // placing does not use up the turn.
    const std::string text = starte({"x", "a0", "noansi"}, "0 1 wK\n");
    // Has to match the `noansi` above, or the boards drawn for comparison would contain colour
    // switches.
    e.ansi = false;
    const std::vector<Figur> koenig = {{we, Figurtyp::k, 1}};
    konsole::verbindeSpeicher("");
    const std::string leer = zeichnung(anfang(Anfang::a0));
    const std::string mitKoenig = zeichnung(brettAus(koenig));
    EXPECT_EQ(text, banner + leer + "w> figur(z.B.'wK')>(0->1 wK)\n" + mitKoenig + "w>");
}

// ---- the end of the game and the suggestion ---------------------------------------

TEST_F(Spiel, SpielendeSchreibtMattOderPattInRotUndEndet)
{
    struct Fall {
        bool ansi;
        Seite seite;
        Ende ende;
        std::string text;
    };
    const std::string rot = rotfarbe;
    // Mate names the side passed in, the side that has lost; stalemate names nobody, whichever
    // side is passed.
    const Fall faelle[] = {
        {true, sw, Ende::matt, "\n" + rot + "Schwarz ist Matt" + weiss + "\n"},
        {true, we, Ende::matt, "\n" + rot + "Weiss ist Matt" + weiss + "\n"},
        {true, we, Ende::patt, "\n" + rot + "Patt" + weiss + "\n"},
        {false, sw, Ende::matt, "\nSchwarz ist Matt\n"},
        {false, sw, Ende::patt, "\nPatt\n"},
    };
    for (const Fall& f : faelle) {
        e.ansi = f.ansi;
        EXPECT_THROW(spielende(e, f.seite, f.ende), Programmende);
        EXPECT_EQ(konsole::nimmAusgabe(), f.text);
    }
}

// The suggestion is the search's move; whatever it is, it must be a move the
// side may make.
TEST_F(Spiel, VorschlagIstEinErlaubterZug)
{
    // Colour switches would break the plain-text search and the scan below.
    e.ansi = false;
    Konsolenspur spur(e);
    Sucher sucher(spur);
    const Brett brett = anfang(Anfang::anormal);
    vorschlag(e, sucher, brett, we);
    const std::string text = konsole::nimmAusgabe();
    // Searching from the end skips the progress marks the search writes first.
    const std::size_t zeile = text.rfind("\nVorschlag des Computers: ");
    ASSERT_NE(zeile, std::string::npos) << text;
    int von = 0, nach = 0, wert = 0;
    char ende = 0;
    // The fourth conversion succeeds only if the closing bracket matched, so a count of 4 checks
    // the whole line; `ende` then has to be the line break.
    ASSERT_EQ(
        std::sscanf(text.c_str() + zeile, "\nVorschlag des Computers: %d->%d (wert=%d)%c", &von, &nach, &wert, &ende),
        4)
        << text;
    EXPECT_EQ(ende, '\n');
    Zugliste erlaubt;
    erlaubterzug(brett, we, erlaubt);
    // Only the two fields are compared, not the value, so a change in the evaluation does not fail
    // this test.
    EXPECT_TRUE(
        std::any_of(erlaubt.begin(), erlaubt.end(), [&](const Zug& z) { return z.von == von && z.nach == nach; }))
        << von << "->" << nach;
}

// A side without a legal move has lost or drawn, whoever asked for the suggestion.
TEST_F(Spiel, VorschlagOhneErlaubtenZugBeendetDasSpiel)
{
    e.ansi = false;
    Konsolenspur spur(e);
    Sucher sucher(spur);
    // White has no piece at all, hence no move and no king in check: the end must be stalemate,
    // not mate.
    const std::vector<Figur> nurSchwarz = {{sw, k, aufW() ? Feld{164} : Feld{233}}};
    EXPECT_THROW(vorschlag(e, sucher, brettAus(nurSchwarz), we), Programmende);
    const std::string text = konsole::nimmAusgabe();
    // With fewer than 6 characters the subtraction below would wrap around and `substr` would
    // throw.
    ASSERT_GE(text.size(), 6u);
    EXPECT_EQ(text.substr(text.size() - 6), "\nPatt\n") << text;
}

}  // namespace
}  // namespace wabe
