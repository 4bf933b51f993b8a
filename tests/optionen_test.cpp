// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anzeige.h"
#include "brett.h"
#include "einstellungen.h"
#include "konsole.h"
#include "spiel.h"
#include "hilfen/spieltest.h"

namespace wabe {
namespace {

using enum Farbe;

// Terminal escape for bold white text. The console output captured below holds it as ordinary
// bytes, so expected texts carry it wherever ansi is on and leave it out after "noansi".
const std::string weiss = "\x1b[1;37m";

const std::string banner = " Zugeingabe numerisch : VON NACH\n Beenden mit 'end'\n\n";

// Compared byte for byte with what usage() writes, blanks and the final line end included, so a
// change to either text needs the same change in the other.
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

class Optionen : public test::Spieltest {};

// The settings as one comparable line.
std::string stand(const Einstellungen& e)
{
    // Both human flags are written side by side: "mensch=wesw" means two human players, "mensch="
    // none. One string per state lets a case also catch a word that changes a setting it should
    // leave alone.
    return std::string("ansi=") + (e.ansi ? "yes" : "no") + " set=" + (e.set ? "yes" : "no") +
           " beginner=" + std::string(farbwort[static_cast<std::size_t>(e.beginner)]) + " mensch=" +
           (e.menschWe ? "we" : "") + (e.menschSw ? "sw" : "") + " dbg=" + (e.dbg ? "yes" : "no") + " anf=" + e.anf;
}

// `ausgabe` also tells whether the program ends: a case with text expects Programmende, an empty
// one expects optionen() to return without having written anything.
struct Optionsfall {
    std::vector<std::string> worte;
    std::string einstellung;  // the settings afterwards
    std::string ausgabe;      // with an end of the program; empty: processing returned
};

// The state before any word is read, and also what "mc" and "anormal" lead back to after other
// choices.
const std::string normal = "ansi=yes set=no beginner=we mensch=we dbg=no anf=anormal";

// Built from `normal`, `weiss`, `banner` and `gebrauch`, so it must stay below them: globals of
// one file are initialised in order of definition. Among words for the same setting the last one
// wins, as in "mm", "cm" giving mensch=sw, while a second "s" does not switch back to white.
const std::vector<Optionsfall> optionsfaelle = {
    {{}, normal, ""},
    {{"noansi"}, "ansi=no set=no beginner=we mensch=we dbg=no anf=anormal", ""},
    {{"s"}, "ansi=yes set=no beginner=sw mensch=we dbg=no anf=anormal", ""},
    {{"s", "s"}, "ansi=yes set=no beginner=sw mensch=we dbg=no anf=anormal", ""},
    {{"x"}, "ansi=yes set=yes beginner=we mensch=we dbg=no anf=anormal", ""},
    {{"a0"}, "ansi=yes set=no beginner=we mensch=we dbg=no anf=a0", ""},
    {{"atest"}, "ansi=yes set=no beginner=we mensch=we dbg=no anf=atest", ""},
    {{"a0", "atest"}, "ansi=yes set=no beginner=we mensch=we dbg=no anf=atest", ""},
    {{"atest", "anormal"}, normal, ""},
    {{"mm"}, "ansi=yes set=no beginner=we mensch=wesw dbg=no anf=anormal", ""},
    {{"cm"}, "ansi=yes set=no beginner=we mensch=sw dbg=no anf=anormal", ""},
    {{"cc"}, "ansi=yes set=no beginner=we mensch= dbg=no anf=anormal", ""},
    {{"cc", "mc"}, normal, ""},
    {{"mm", "mc"}, normal, ""},
    {{"mm", "cm"}, "ansi=yes set=no beginner=we mensch=sw dbg=no anf=anormal", ""},
    {{"cm", "mm"}, "ansi=yes set=no beginner=we mensch=wesw dbg=no anf=anormal", ""},
    {{"debug"}, "ansi=yes set=no beginner=we mensch=we dbg=yes anf=anormal", ""},
    {{"noansi", "x", "s", "cc", "debug", "a0"}, "ansi=no set=yes beginner=sw mensch= dbg=yes anf=a0", ""},
    // not options: letter case, near misses, the empty word, digits
    {{"MM"}, normal, "unbekannte Option: MM\n" + gebrauch},
    {{"Help"}, normal, "unbekannte Option: Help\n" + gebrauch},
    {{"a1"}, normal, "unbekannte Option: a1\n" + gebrauch},
    {{"ansi"}, normal, "unbekannte Option: ansi\n" + gebrauch},
    {{""}, normal, "unbekannte Option: \n" + gebrauch},
    {{"5"}, normal, "unbekannte Option: 5\n" + gebrauch},
    {{"-x"}, normal, "unbekannte Option: -x\n" + gebrauch},
    {{"x "}, normal, "unbekannte Option: x \n" + gebrauch},
    {{"a b"}, normal, "unbekannte Option: a b\n" + gebrauch},
    // processing stops at the first unknown word
    {{"x", "debug", "foo", "mm"}, "ansi=yes set=yes beginner=we mensch=we dbg=yes anf=anormal",
     "unbekannte Option: foo\n" + gebrauch},
    {{"foo", "bar"}, normal, "unbekannte Option: foo\n" + gebrauch},
    {{"noansi", "foo"}, "ansi=no set=no beginner=we mensch=we dbg=no anf=anormal",
     "unbekannte Option: foo\n" + gebrauch},
    // help: the banner in the colour as set so far, then the usage text
    {{"help"}, normal, weiss + banner + gebrauch},
    {{"noansi", "help"}, "ansi=no set=no beginner=we mensch=we dbg=no anf=anormal", banner + gebrauch},
    {{"help", "noansi"}, normal, weiss + banner + gebrauch},
    {{"help", "foo"}, normal, weiss + banner + gebrauch},
    {{"foo", "help"}, normal, "unbekannte Option: foo\n" + gebrauch},
};

TEST_F(Optionen, WoerterSetzenEinstellungenOderEndenMitDemGebrauchstext)
{
    for (const Optionsfall& fall : optionsfaelle) {
        std::string worte;
        // The brackets keep an empty word or a trailing blank visible in a failure message: "x "
        // appears as [x ].
        for (const std::string& w : fall.worte) worte += "[" + w + "]";
        SCOPED_TRACE("Worte: " + worte);
        // The settings are shared by the whole program, so each case has to start from the initial
        // values or it would inherit those of the case before.
        einstellungen() = Einstellungen{};
        konsole::verbindeSpeicher("");
        bool ende = false;
        try {
            optionen(fall.worte);
        } catch (const Programmende&) {
            ende = true;
        }
        EXPECT_EQ(ende, !fall.ausgabe.empty());
        EXPECT_EQ(konsole::nimmAusgabe(), fall.ausgabe);
        // Checked after an end of the program as well: words before the stopping one keep their
        // effect and later ones have none. With "x", "debug", "foo", "mm", set and dbg are yes,
        // but mensch stays "we".
        EXPECT_EQ(stand(einstellungen()), fall.einstellung);
    }
}

TEST_F(Optionen, UsageSchreibtElfZeilenUndEndet)
{
    konsole::verbindeSpeicher("");
    EXPECT_THROW(usage(), Programmende);
    EXPECT_EQ(konsole::nimmAusgabe(), gebrauch);
}

TEST_F(Optionen, BannerMitUndOhneFarbe)
{
    konsole::verbindeSpeicher("");
    // Relies on ansi still being on when the test begins. Taking the output after each call keeps
    // the second comparison free of the first banner.
    info();
    EXPECT_EQ(konsole::nimmAusgabe(), weiss + banner);
    einstellungen().ansi = false;
    info();
    EXPECT_EQ(konsole::nimmAusgabe(), banner);
}

// ---- start-up ------------------------------------------------------------------

std::string zeichnung(const Brett& brett)
{
    // Drops whatever was written before, so that the result is the drawing alone. A caller that
    // still needs earlier output must take it first.
    konsole::nimmAusgabe();
    ausgabe(brett);
    return konsole::nimmAusgabe();
}

// The drawing is made with the settings the words chose; spiel() starts from
// the initial settings itself.
std::string erwarteterStart(const std::string& anf, bool ansi, const std::string& prompt)
{
    // Overwrites the shared settings and reconnects the console, so output of an earlier run must
    // already have been taken. `anf` has to be a name that anfang() knows, because its result is
    // dereferenced unchecked.
    einstellungen() = Einstellungen{};
    einstellungen().ansi = ansi;
    konsole::verbindeSpeicher("");
    const std::string brett = zeichnung(*anfang(anf));
    // Only the banner gets its colour here; callers put `weiss` into `prompt` themselves when ansi
    // is on.
    return (ansi ? weiss : "") + banner + brett + prompt;
}

std::string starte(const std::vector<std::string>& worte, std::string_view eingabe = "")
{
    // The words travel with the console connection, and spiel() without arguments picks them up
    // there. With the default empty input, a human's first prompt already meets the end of input.
    konsole::verbindeSpeicher(eingabe, worte);
    spiel();  // ends by itself at the end of input
    return konsole::nimmAusgabe();
}

TEST_F(Optionen, StartOhneWorteBannerBrettPromptUndEndeAmEingabeende)
{
    // Worked out before the run, because it resets the settings, and the last check reads those
    // that the run leaves behind.
    const std::string erwartet = erwarteterStart("anormal", true, weiss + "w>");
    EXPECT_EQ(starte({}), erwartet);
    EXPECT_EQ(stand(einstellungen()), normal);
}

TEST_F(Optionen, StartMitEndGibtNichtsMehrAus)
{
    const std::string erwartet = erwarteterStart("anormal", true, weiss + "w>");
    // The second line would be a move. The same text as with empty input shows that nothing after
    // "end" is acted on.
    EXPECT_EQ(starte({}, "end\n12 23\n"), erwartet);
}

TEST_F(Optionen, StartFolgtDenWorten)
{
    EXPECT_EQ(starte({"noansi"}), erwarteterStart("anormal", false, "w>"));
    EXPECT_EQ(starte({"a0", "noansi"}), erwarteterStart("a0", false, "w>"));
    EXPECT_EQ(starte({"noansi", "atest", "mm", "s"}), erwarteterStart("atest", false, "s>"));
    // "cm" leaves only black to a human, so "s" is needed for the first turn to stop at a prompt
    // instead of a computer move.
    EXPECT_EQ(starte({"cm", "noansi", "s"}), erwarteterStart("anormal", false, "s>"));
}

TEST_F(Optionen, StartMitHilfeOderFremdemWortZeichntKeinBrett)
{
    EXPECT_EQ(starte({"help"}), weiss + banner + gebrauch);
    EXPECT_EQ(starte({"noansi", "help"}), banner + gebrauch);
    // "noansi" comes after the unknown word and is never reached, yet the message has no colour
    // code: unlike "help", this path writes no banner.
    EXPECT_EQ(starte({"x", "Help", "noansi"}), "unbekannte Option: Help\n" + gebrauch);
}

// Settings of an earlier run do not carry over into the next start.
TEST_F(Optionen, StartBeginntMitDenAnfangswerten)
{
    einstellungen().ansi = false;
    einstellungen().menschWe = false;
    einstellungen().beginner = sw;
    einstellungen().anf = "a0";
    EXPECT_EQ(starte({}), erwarteterStart("anormal", true, weiss + "w>"));
}

TEST_F(Optionen, StartImSetzmodusPlatziertUndFragtDieselbeSeiteWieder)
{
    const std::string text = starte({"x", "a0", "noansi"}, "0 1 wK\n");
    // The run left its own settings behind. Both drawings below must be made without colour, as
    // the run's were.
    einstellungen() = Einstellungen{};
    einstellungen().ansi = false;
    const std::vector<Figur> koenig = {{we, Figurtyp::k, 1}};
    konsole::verbindeSpeicher("");
    const std::string leer = zeichnung(*anfang("a0"));
    const std::string mitKoenig = zeichnung(brettAus(koenig));
    // The input line is not echoed by itself; "(0->1 wK)" is the program's answer to it. The
    // second "w>" shows that placing a piece does not pass the turn to black.
    EXPECT_EQ(text, banner + leer + "w> figur(z.B.'wK')>(0->1 wK)\n" + mitKoenig + "w>");
}

}  // namespace
}  // namespace wabe
