// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "konsole.h"

namespace wabe {
namespace {

// ---- token reading ------------------------------------------------------------

// One read and what it must yield; no value means "yields nothing".
struct Lesung {
    char art;  // 'z' zahleingabe, 'w' worteingabe
    std::optional<std::string> ergebnis;
};

// Numbers are expected as decimal text, so that both kinds of reading compare as the same optional
// string.
Lesung zahl(int n) { return {'z', std::to_string(n)}; }
Lesung keineZahl() { return {'z', std::nullopt}; }
Lesung wort(std::string w) { return {'w', std::move(w)}; }
Lesung keinWort() { return {'w', std::nullopt}; }

// The reads of a case run one after another on the same input, so each also shows what the one
// before it consumed or left.
struct Tokenfall {
    std::string eingabe;
    std::vector<Lesung> lesungen;
    bool nurNochLeer;  // after the reads only blanks (or nothing) are left unread
};

// The number is turned back into text, which drops its spelling: "007" is compared as "7". Any art
// other than 'z' reads a word.
std::optional<std::string> lies(char art)
{
    if (art == 'z') {
        if (std::optional<int> n = zahleingabe()) return std::to_string(*n);
        return std::nullopt;
    }
    return worteingabe();
}

// The quotes keep an empty word, shown as '', apart from a read that yields nothing.
std::string zeige(const std::optional<std::string>& e) { return e ? "'" + *e + "'" : "(nichts)"; }

// A failed read often leaves its text for the next one: in "12->23" the number read after 12
// yields nothing, the word read then gets "->" whole, and 23 follows as a positive number. In
// "12-23" the minus touches a digit and belongs to the number, giving -23. The flag at the end
// tells the cases apart in which an unreadable character blocks the input from those read to the
// end.
const std::vector<Tokenfall> tokenfaelle = {
    // numbers
    {"12 23", {zahl(12), zahl(23)}, true},
    {"12\n23\n", {zahl(12), zahl(23)}, true},
    {"\t12\r\n\x01 23\x7f", {zahl(12), zahl(23)}, true},
    {"12-23", {zahl(12), zahl(-23)}, true},
    {"12->23", {zahl(12), keineZahl(), wort("->"), zahl(23)}, true},
    {"- 5", {keineZahl(), wort("-"), zahl(5)}, true},
    {"--5", {keineZahl(), wort("--"), zahl(5)}, true},
    {"-x", {keineZahl(), wort("-"), wort("x")}, true},
    {"007", {zahl(7)}, true},
    {"-007", {zahl(-7)}, true},
    {"12abc", {zahl(12), wort("abc")}, true},
    {"0x1F", {zahl(0), wort("x1F")}, true},
    {"12 23 34", {zahl(12), zahl(23), zahl(34)}, true},
    {"12 23 34", {zahl(12), zahl(23)}, false},
    {"1.5", {zahl(1), keineZahl(), wort("."), zahl(5)}, true},
    // words
    {"end", {wort("end")}, true},
    {"end", {keineZahl(), wort("end")}, true},
    {"wK,", {wort("wK"), wort(",")}, true},
    {"wK, 3", {wort("wK"), keineZahl(), wort(","), zahl(3)}, true},
    {"->", {wort("->")}, true},
    {"a_1", {wort("a_1")}, true},
    {"aB9_c-d", {wort("aB9_c"), wort("-"), wort("d")}, true},
    {"#$&*+-./:<=>?@^~\\x", {wort("#$&*+-./:<=>?@^~\\"), wort("x")}, true},
    {"!!;", {wort("!"), wort("!"), wort(";")}, true},
    {"'end'", {wort("end")}, true},
    {"`end`", {wort("end")}, true},
    {"'a b`c' x", {wort("a b`c"), wort("x")}, true},
    {"`it's`", {wort("it's")}, true},
    {"''", {wort("")}, true},
    {"'end' 'x", {wort("end"), keinWort()}, true},
    // what no word starts: it stays unread, for words and numbers alike
    {"End", {keinWort(), keinWort(), keineZahl()}, false},
    {"Ende 5", {keinWort(), keineZahl()}, false},
    {"5x", {keinWort(), zahl(5), wort("x")}, true},
    {"_a", {keinWort(), keinWort(), keineZahl()}, false},
    {"(a)", {keinWort(), keinWort()}, false},
    {"[a]", {keinWort()}, false},
    {"{a}", {keinWort()}, false},
    {"|a", {keinWort()}, false},
    {"%a", {keinWort()}, false},
    {"\"end\"", {keinWort(), keinWort(), keineZahl()}, false},
    {"\xc3\xa4nd", {keinWort(), keineZahl()}, false},
    // a quoted word closes on its own line or not at all; the line end stays
    {"'abc\n12", {keinWort(), zahl(12)}, true},
    {"`abc\nx`", {keinWort(), wort("x"), keinWort()}, true},
    // the end of input stays the end
    {"", {keineZahl(), keinWort(), keineZahl(), keinWort(), keineZahl()}, true},
    {"   \n\t\n", {keinWort(), keineZahl(), keinWort()}, true},
    {"12", {zahl(12), keineZahl(), keinWort(), keineZahl()}, true},
    {"-", {keineZahl(), wort("-"), keineZahl(), keinWort()}, true},
    {"'abc", {keinWort(), keinWort(), keineZahl()}, true},
    // too large for an int: clamped to the int range, every digit consumed
    {"2147483647 -2147483648", {zahl(INT_MAX), zahl(INT_MIN)}, true},
    {"2147483648 -2147483649", {zahl(INT_MAX), zahl(INT_MIN)}, true},
    {"99999999999999999999999999x", {zahl(INT_MAX), wort("x")}, true},
    {"-99999999999999999999999999 7", {zahl(INT_MIN), zahl(7)}, true},
    {"00000000000000000000000000012", {zahl(12)}, true},
};

TEST(Tokenlesen, JederFallLiestGenauDieErwartetenTokens)
{
    for (const Tokenfall& fall : tokenfaelle) {
        SCOPED_TRACE("Eingabe: \"" + fall.eingabe + "\"");
        // Each case gets its own input, so text left unread by one case can't reach the next.
        konsole::verbindeSpeicher(fall.eingabe);
        for (std::size_t i = 0; i < fall.lesungen.size(); ++i) {
            const Lesung& l = fall.lesungen[i];
            const std::optional<std::string> ist = lies(l.art);
            // EXPECT rather than ASSERT lets the remaining reads and cases run after a mismatch;
            // the message counts reads from 1.
            EXPECT_EQ(zeige(ist), zeige(l.ergebnis)) << "Lesung " << i + 1 << " (" << l.art << ")";
        }
        // Has to come after all reads, since it judges what they left over.
        EXPECT_EQ(eingabeende(), fall.nurNochLeer);
        EXPECT_EQ(konsole::nimmAusgabe(), "") << "reading writes nothing";
    }
}

// A hostile line must neither grow memory without bound nor be misread: the
// word keeps a prefix only, but the whole token is consumed.
TEST(Tokenlesen, SehrLangerNameWirdGanzGelesenAberNurAlsPraefixBehalten)
{
    // The name begins with a word that also occurs alone as "end", and finishes with a capital, a
    // digit and an underscore, so the reader must recognise every kind of name character up to the
    // blank.
    const std::string name = "end" + std::string(200000, 'a') + "Z9_";
    const std::string eingabe = name + " 7\n";
    konsole::verbindeSpeicher(eingabe);
    const std::optional<std::string> w = worteingabe();
    // ASSERT, because the following lines dereference w.
    ASSERT_TRUE(w);
    EXPECT_LT(w->size(), name.size());
    EXPECT_GE(w->size(), 3u);
    EXPECT_EQ(name.substr(0, w->size()), *w);
    // A prefix cut down to its first three letters would pass the checks above, yet read as a
    // different, complete word.
    EXPECT_NE(*w, "end");
    // Yields 7 only if the dropped part of the name was consumed as well; a remaining letter would
    // make this read fail.
    EXPECT_EQ(zahleingabe(), 7);
    EXPECT_TRUE(eingabeende());
}

TEST(Tokenlesen, SehrLangeSymbolfolgeUndLangesZitatWerdenGanzVerbraucht)
{
    // The digit follows the dashes without a blank, so the next number shows whether all of them
    // were consumed: a single dash left over would turn 5 into -5.
    const std::string symbole(100000, '-');
    const std::string zitat = "'" + std::string(100000, 'q') + "'";
    const std::string eingabe = symbole + "5 " + zitat + " 8";
    konsole::verbindeSpeicher(eingabe);
    std::optional<std::string> w = worteingabe();
    ASSERT_TRUE(w);
    EXPECT_LT(w->size(), symbole.size());
    EXPECT_EQ(*w, std::string(w->size(), '-'));
    EXPECT_EQ(zahleingabe(), 5);
    w = worteingabe();
    ASSERT_TRUE(w);
    // Neither quote mark belongs to the word. Reading 8 next shows that the closing one was
    // consumed along with the letters that weren't kept.
    EXPECT_EQ(*w, std::string(w->size(), 'q'));
    EXPECT_EQ(zahleingabe(), 8);
}

TEST(Tokenlesen, ZahlMitSehrVielenZiffernSaettigt)
{
    // Both numbers are far beyond the range of an int and stop at its limits, one at each end. The
    // 3 behind them is reached only if all the digits were consumed.
    const std::string eingabe = std::string(100000, '9') + " -" + std::string(100000, '8') + " 3";
    konsole::verbindeSpeicher(eingabe);
    EXPECT_EQ(zahleingabe(), INT_MAX);
    EXPECT_EQ(zahleingabe(), INT_MIN);
    EXPECT_EQ(zahleingabe(), 3);
}

TEST(Tokenlesen, ZeileverwerfenNimmtDenRestDerZeileMitZeilenende)
{
    konsole::verbindeSpeicher("12 abc 34\n56\n");
    EXPECT_EQ(zahleingabe(), 12);
    // Drops " abc 34" together with its line end, so the next number is 56 from the second line.
    // The call after that has only the line end behind 56 to take.
    zeileverwerfen();
    EXPECT_EQ(zahleingabe(), 56);
    zeileverwerfen();
    EXPECT_TRUE(eingabeende());
    zeileverwerfen();  // at the end: nothing to drop, no hang
    EXPECT_EQ(zahleingabe(), std::nullopt);
}

// ---- output --------------------------------------------------------------------

struct Vorlagenfall {
    // This view and those in werte don't own their text; the table fills them from string
    // literals, which live as long as the program.
    std::string_view vorlage;
    std::vector<std::variant<int, std::string_view>> werte;
    std::string erwartet;
};

// A width is a minimum, filled with blanks on the left, and never cuts: " %3d" turns 7 into "
// 7", where the first blank is the template's own, and 1234 into " 1234". The minus sign counts
// towards the width, so -5 gets one blank of padding. "~3n" writes three line ends, "%%" one
// percent sign.
const std::vector<Vorlagenfall> vorlagenfaelle = {
    {" %3d", {7}, "   7"},
    {" %3d", {1234}, " 1234"},
    {" %3d", {-5}, "  -5"},
    {" %3d", {-55}, " -55"},
    {" %4d", {37}, "   37"},
    {" %5s=%4d (%d)~n", {"wert", 37, 2}, "  wert=  37 (2)\n"},
    {" auf %d geschlagen ~2n", {30}, " auf 30 geschlagen \n\n"},
    {"  wert=%d~n~n", {-15}, "  wert=-15\n\n"},
    {"%d", {0}, "0"},
    {"%d->%d", {12, -3}, "12->-3"},
    {"~2n", {}, "\n\n"},
    {"~n", {}, "\n"},
    {"~3nx~1n", {}, "\n\n\nx\n"},
    {"%%", {}, "%"},
    {"100%% %d%%~n", {5}, "100% 5%\n"},
    {"%5s|", {"abcdefg"}, "abcdefg|"},
    {"%5s|", {"abcde"}, "abcde|"},
    {"%5s|", {""}, "     |"},
    {"%s%s", {"w", "K"}, "wK"},
    {"! Das ist doch kein Zug", {}, "! Das ist doch kein Zug"},
    {"", {}, ""},
};

// The template routine takes an initializer list; the table holds up to three
// arguments, so the call is spelled out per count.
void schreibeVorlage(const Vorlagenfall& f)
{
    auto wert = [&](std::size_t i) -> Vorlagenwert {
        // get_if gives a null pointer when the value isn't an int, which leaves only the string
        // view for the line below.
        if (const int* n = std::get_if<int>(&f.werte[i])) return Vorlagenwert(*n);
        return Vorlagenwert(std::get<std::string_view>(f.werte[i]));
    };
    switch (f.werte.size()) {
    case 0: wvorlage(f.vorlage); break;
    case 1: wvorlage(f.vorlage, {wert(0)}); break;
    case 2: wvorlage(f.vorlage, {wert(0), wert(1)}); break;
    // Takes exactly three values; a table row with four would need a case of its own, as the
    // fourth would not be passed on.
    default: wvorlage(f.vorlage, {wert(0), wert(1), wert(2)}); break;
    }
}

TEST(Vorlage, JederFallSchreibtGenauDenErwartetenText)
{
    for (const Vorlagenfall& fall : vorlagenfaelle) {
        SCOPED_TRACE("Vorlage: \"" + std::string(fall.vorlage) + "\"");
        konsole::verbindeSpeicher("");
        schreibeVorlage(fall);
        EXPECT_EQ(konsole::nimmAusgabe(), fall.erwartet);
    }
}

TEST(Konsolenausgabe, SchreibtInAufrufreihenfolgeOhneZusaetze)
{
    // The expected text joins all the calls without separators: "ab", "-15", "0", the line end,
    // and then the three single characters before the last number.
    konsole::verbindeSpeicher("");
    wtext("ab");
    wtext(-15LL);
    wtext(0LL);
    wzeilenende();
    // Character codes, not numbers to print: 27 comes out as the byte \x1b, 35 as '#' and 255 as
    // the single byte \xff.
    wzeichen(27);
    wzeichen(32 + 3);
    wzeichen(255);
    wtext("");
    // Too large for a 32-bit int, so a narrowing on the way to the output would show.
    wtext(1234567890123LL);
    // The literal is split where the \xff escape ends.
    // clang-format off
    EXPECT_EQ(konsole::nimmAusgabe(), "ab-150\n\x1b#\xff" "1234567890123");
    // clang-format on
    EXPECT_EQ(konsole::nimmAusgabe(), "") << "output is handed over once";
}

TEST(Konsolenausgabe, ProgrammendeLeertDieAusgabeUndWirftProgrammende)
{
    konsole::verbindeSpeicher("");
    wtext("w>");
    // The end of the program arrives as an exception, so the test can go on and find the prompt,
    // which has no line end, in the collected output.
    EXPECT_THROW(programmende(), Programmende);
    EXPECT_EQ(konsole::nimmAusgabe(), "w>");
}

TEST(Konsolenausgabe, GrosseAusgabeGehtNichtVerloren)
{
    konsole::verbindeSpeicher("");
    std::string erwartet;
    for (int i = 0; i < 50000; ++i) {
        wvorlage(" %3d", {i});
        const std::string ziffern = std::to_string(i);
        // Rebuilds " %3d" by hand: 7 gets two blanks of padding, 12345 none. The size test must
        // come first, since the unsigned 3 - size would wrap round for longer numbers. In all,
        // 289000 characters are expected.
        erwartet += " " + std::string(ziffern.size() < 3 ? 3 - ziffern.size() : 0, ' ') + ziffern;
    }
    EXPECT_EQ(konsole::nimmAusgabe(), erwartet);
}

// The limit is what lets a computer-only game end in memory: once that much
// output has been handed on, the next write ends the program as a reader that
// went away does, and nothing written before it is lost.
TEST(Konsolenausgabe, BegrenzteAusgabeEndetWieEinLeserDerGeht)
{
    konsole::verbindeSpeicher("");
    konsole::begrenzeAusgabe(10);
    // Nine characters stay below the limit of ten, so this write must still go through normally.
    wtext("123456789");
    EXPECT_EQ(konsole::nimmAusgabe(), "123456789");
    bool beendet = false;
    std::string geschrieben;
    try {
        // The bound makes the test fail instead of running forever if the limit never takes
        // effect.
        for (int i = 0; i < 100; ++i) {
            wtext("ab");
            geschrieben += "ab";
        }
    } catch (const Programmende&) {
        beendet = true;
    }
    EXPECT_TRUE(beendet);
    // The write that throws skips the line adding to geschrieben, yet its own "ab" has been taken
    // into the output, hence the extra pair.
    EXPECT_EQ(konsole::nimmAusgabe(), geschrieben + "ab");
}

// ---- words -----------------------------------------------------------------------

TEST(Konsolenwoerter, GrossformErsetztNurKleinbuchstaben)
{
    EXPECT_EQ(grossform("k"), "K");
    EXPECT_EQ(grossform("b"), "B");
    EXPECT_EQ(grossform("wK"), "WK");
    EXPECT_EQ(grossform("a_1-z"), "A_1-Z");
    // The byte \xe4 lies outside a to z and stays as it is, while the x after it is still
    // replaced.
    EXPECT_EQ(grossform("\xe4x"), "\xe4X");
    EXPECT_EQ(grossform(""), "");
}

TEST(Konsolenwoerter, AnfangsbuchstabeIstDasErsteZeichen)
{
    EXPECT_EQ(anfangsbuchstabe("sw"), "s");
    EXPECT_EQ(anfangsbuchstabe("we"), "w");
    EXPECT_EQ(anfangsbuchstabe("x"), "x");
}

TEST(Konsolenwoerter, AufrufworteKommenUnveraendertInIhrerReihenfolge)
{
    // The arrays are laid out as main receives them: the program's name first, a null pointer last
    // that the count leaves out. The name isn't part of the result, so a count of 1 gives an empty
    // list.
    const char* ohne[] = {"wabe3w", nullptr};
    EXPECT_TRUE(aufrufworte(1, ohne).empty());
    const char* zwei[] = {"wabe3w", "x", "noansi", nullptr};
    EXPECT_EQ(aufrufworte(3, zwei), (std::vector<std::string>{"x", "noansi"}));
    // An empty word keeps its place, and a word containing a blank stays one word.
    const char* seltsam[] = {"wabe3f", "", "MM", "a b", "Help", nullptr};
    EXPECT_EQ(aufrufworte(5, seltsam), (std::vector<std::string>{"", "MM", "a b", "Help"}));
}

}  // namespace
}  // namespace wabe
