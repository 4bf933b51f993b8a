// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Hostile input for the real programs: whatever bytes arrive, and however
// early the input ends or the reader goes away, the game ends with status 0,
// writes nothing to standard error and never prompts without end.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "prozess.h"

namespace wabe::test {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

constexpr std::string_view wiederholung = "bitte den Zug als 2 Zahlen eingeben: VON NACH\n";
constexpr std::string_view figurprompt = " figur(z.B.'wK')>";

// Moves and fields of each board that the inputs below are built from.
struct Brettdaten {
    char kennung;
    std::string weissVon, weissNach;       // white's first move
    std::string schwarzVon, schwarzNach;   // black's answer
    std::string weissZwei, weissZweiNach;  // white's second move
    std::string leer;                      // a field empty at the start
};

void PrintTo(const Brettdaten& b, std::ostream* os) { *os << b.kennung; }

const Brettdaten brettW{'w', "42", "55", "149", "108", "15", "69", "60"};
const Brettdaten brettF{'f', "14", "84", "221", "153", "84", "153", "47"};

std::size_t zaehle(std::string_view text, std::string_view muster)
{
    std::size_t n = 0;
    for (std::size_t i = text.find(muster); i != std::string_view::npos; i = text.find(muster, i + muster.size())) ++n;
    return n;
}

// Fills {V} {N} (white's first move) and {L} (the empty field) into a text.
std::string fuelle(std::string text, const Brettdaten& b)
{
    const std::pair<std::string_view, const std::string*> platzhalter[] = {
        {"{V}", &b.weissVon}, {"{N}", &b.weissNach}, {"{L}", &b.leer}};
    for (const auto& [name, wert] : platzhalter)
        for (std::size_t i = text.find(name); i != std::string::npos; i = text.find(name, i + wert->size()))
            text.replace(i, name.size(), *wert);
    return text;
}

std::string echo(const Brettdaten& b) { return "(" + b.weissVon + "->" + b.weissNach + ")\n"; }

Lauf lauf(const Brettdaten& b, std::vector<std::string> worte, std::string eingabe, double sekunden = 20)
{
    Aufruf aufruf;
    aufruf.programm = programm(b.kennung);
    aufruf.worte = std::move(worte);
    aufruf.eingabe = std::move(eingabe);
    aufruf.sekunden = sekunden;
    return starte(aufruf);
}

// The end of every run: on time, status 0, standard error empty.
void endetRuhig(const Lauf& l)
{
    EXPECT_FALSE(l.zeitUeber);
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.fehler, "");
}

bool endetMit(std::string_view text, std::string_view ende)
{
    return text.size() >= ende.size() && text.substr(text.size() - ende.size()) == ende;
}

class Feindlich : public ::testing::TestWithParam<Brettdaten> {};

// A game in placement mode with two persons: placing, removing, a rejected
// placement, garbage at both prompts, moves of both sides, and `end`. Cut
// after any byte, the input ends at some read of a prompt, and there the
// program must end as `end` ends it: at once, the prompt as its last output.
TEST_P(Feindlich, EndeDerEingabeNachJedemByteBeendetDasSpielWieEnd)
{
    const Brettdaten& b = GetParam();
    const std::string eingabe = fuelle(
        "0 {L}\nsD\n{L} 0\n0 0\nWK wK\n\0wk\n"
        "abc\n[x]\n\xff\n{V}\x01{N}\r\n"s +
            b.schwarzVon + " " + b.schwarzNach + "\n0 {L} 'wT'\n" + b.weissZwei + " " + b.weissZweiNach + "\n12 end\n",
        b);
    for (std::size_t n = 0; n <= eingabe.size(); ++n) {
        SCOPED_TRACE("input cut after " + std::to_string(n) + " bytes: " + eingabe.substr(0, n));
        const Lauf l = lauf(b, {"noansi", "x", "mm"}, eingabe.substr(0, n), 10);
        endetRuhig(l);
        EXPECT_TRUE(endetMit(l.ausgabe, "w>") || endetMit(l.ausgabe, "s>") || endetMit(l.ausgabe, figurprompt))
            << l.ausgabe.substr(l.ausgabe.size() > 200 ? l.ausgabe.size() - 200 : 0);
    }
}

// Lines of several megabytes. The program must get through each in one
// attempt (one retry message at most) and then read the next line as usual.
TEST_P(Feindlich, RiesigeZeilenKostenEinenVersuchUndDieNaechsteZeileZaehlt)
{
    const Brettdaten& b = GetParam();
    constexpr std::size_t groesse = 4u << 20;
    std::string muell(groesse, '\0');
    std::mt19937 zufall(17);
    for (char& c : muell) {
        c = static_cast<char>(zufall() % 256);
        if (c == '\n') c = '|';
    }
    muell[0] = 'X';
    struct Fall {
        const char* name;
        std::string zeile;
        std::size_t wiederholungen;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"letters", std::string(groesse, 'q') + "\n", 1, ""},
        {"digits", std::string(groesse, '7') + " 5\n", 0, "! Das Feld 2147483647 gibt es nicht\n"},
        {"garbage", muell + "\n", 1, ""},
        {"blanks", std::string(groesse, ' ') + "\t\r\n", 0, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Lauf l = lauf(b, {"noansi"}, f.zeile + fuelle("{V} {N}\nend\n", b), 60);
        endetRuhig(l);
        EXPECT_EQ(zaehle(l.ausgabe, wiederholung), f.wiederholungen);
        if (!f.meldung.empty()) {
            EXPECT_EQ(zaehle(l.ausgabe, f.meldung), 1u);
        }
        EXPECT_EQ(zaehle(l.ausgabe, echo(b)), 1u);
    }
}

// NUL, other control characters and DEL are blanks; a byte above 127 is no
// part of any token and costs the rest of its line.
TEST_P(Feindlich, SteuerzeichenTrennenUndHoheBytesKostenDieZeile)
{
    const Brettdaten& b = GetParam();
    struct Fall {
        std::string eingabe;
        std::size_t wiederholungen;
        std::size_t echos;
    };
    // clang-format off
    const Fall faelle[] = {
        {"\0{V}\x01\x02\x1b\x7f{N}\r\n"s, 0, 1},
        {"\0\0\0\n\0\0{V}\0{N}\0\n"s, 0, 1},
        {"\x80{V} {N}\n", 1, 0},
        {"\xc3\xa4\xff\n{V} {N}\n", 1, 1},
        {"{V}\xff{N}\n{V} {N}\n", 1, 1},  // the to-field is unreadable: the line goes at the next prompt
        {"{V} {N}\xe2\x82\xac\n", 1, 1},  // the move is complete before the high bytes; they cost the next prompt a line
    };
    // clang-format on
    for (const Fall& f : faelle) {
        const std::string eingabe = fuelle(f.eingabe, b) + "end\n";
        SCOPED_TRACE(testing::PrintToString(eingabe));
        const Lauf l = lauf(b, {"noansi", "mm"}, eingabe);
        endetRuhig(l);
        EXPECT_EQ(zaehle(l.ausgabe, wiederholung), f.wiederholungen);
        EXPECT_EQ(zaehle(l.ausgabe, echo(b)), f.echos);
    }
}

// Numbers saturate at the int range and are then rejected like any other
// number that is not a field; leading zeros do not matter.
TEST_P(Feindlich, UebergrosseUndNegativeZahlenSindKeineFelder)
{
    const Brettdaten& b = GetParam();
    const std::string dreissig(30, '9');
    struct Fall {
        std::string eingabe;
        std::string erwartet;
    };
    const Fall faelle[] = {
        {dreissig + " 5\n", "! Das Feld 2147483647 gibt es nicht\n"},
        {"-" + dreissig + " 5\n", "! Das Feld -2147483648 gibt es nicht\n"},
        {"2147483648 5\n", "! Das Feld 2147483647 gibt es nicht\n"},
        {"-2147483648 5\n", "! Das Feld -2147483648 gibt es nicht\n"},
        {"-2147483649 5\n", "! Das Feld -2147483648 gibt es nicht\n"},
        {"{V} " + dreissig + "\n", "! Das Feld 2147483647 gibt es nicht\n"},
        {"{V} -3\n", "! Das Feld -3 gibt es nicht\n"},
        {"{V}-3\n", "! Das Feld -3 gibt es nicht\n"},
        {"-0 {V}\n", "! Das Feld 0 gibt es nicht\n"},
        {std::string(30, '0') + "{V} 000{N}\n", echo(b)},
    };
    for (const Fall& f : faelle) {
        const std::string eingabe = fuelle(f.eingabe, b);
        SCOPED_TRACE(eingabe);
        const Lauf l = lauf(b, {"noansi"}, eingabe + "end\n");
        endetRuhig(l);
        EXPECT_EQ(zaehle(l.ausgabe, fuelle(f.erwartet, b)), 1u) << l.ausgabe;
        EXPECT_EQ(zaehle(l.ausgabe, wiederholung), 0u);
    }
}

// Each kind of line that holds no move costs exactly one retry message, and
// the line after it is read as usual.
TEST_P(Feindlich, JedeArtMuellzeileKostetGenauEinenVersuch)
{
    const Brettdaten& b = GetParam();
    // clang-format off
    const std::string arten[] = {"WK",    "Zug 1 2", "[x]", "{", "|", "%d", "\"end\"", "_x", "\xc3\xa4",
                                 "'offen", "`offen",  "abc", "!", ",", "-", "ende"};
    // clang-format on
    for (const std::string& art : arten) {
        SCOPED_TRACE(art);
        const Lauf l = lauf(b, {"noansi"}, art + "\n" + fuelle("{V} {N}\nend\n", b));
        endetRuhig(l);
        EXPECT_EQ(zaehle(l.ausgabe, wiederholung), 1u) << l.ausgabe;
        EXPECT_EQ(zaehle(l.ausgabe, echo(b)), 1u);
    }
}

// Thousands of garbage lines in a row: one retry message and one prompt each,
// never a prompt that repeats by itself.
TEST_P(Feindlich, TausendeMuellzeilenGebenJeEineMeldung)
{
    const Brettdaten& b = GetParam();
    const std::string arten[] = {"WK", "[x]", "|", "%", "\"a", "_x", "\xff\xfe", "abc", "!", "\x01X"};
    constexpr std::size_t zeilen = 5000;
    std::string eingabe;
    for (std::size_t i = 0; i < zeilen; ++i) eingabe += arten[i % std::size(arten)] + "\n";
    const Lauf l = lauf(b, {"noansi"}, eingabe + "end\n", 60);
    endetRuhig(l);
    EXPECT_EQ(zaehle(l.ausgabe, wiederholung), zeilen);
    EXPECT_EQ(zaehle(l.ausgabe, "w>"), zeilen + 1);
}

// The piece prompt in placement mode: what is no piece word brings it back,
// unreadable input costs the rest of the line, and the end of input ends the
// program there, with the prompt as the last output.
TEST_P(Feindlich, FigurpromptUeberstehtMuellUndEndetAmEingabeende)
{
    const Brettdaten& b = GetParam();
    struct Fall {
        std::string eingabe;
        std::size_t prompts;  // piece prompts written
        std::string echo;     // empty: the input ends at the piece prompt
    };
    const Fall faelle[] = {
        {"0 {L}\nWK\nwK\n", 2, "(0->{L} wK)\n"},
        {"0 {L}\n5\nsd\n", 2, "(0->{L} sD)\n"},
        {"0 {L}\n[ wK\nwt\n", 2, "(0->{L} wT)\n"},
        {"0 {L}\n\xc3\xa4\nsB\n", 2, "(0->{L} sB)\n"},
        {"0 {L}\n'offen\nwl\n", 2, "(0->{L} wL)\n"},
        {"0 {L}\nwx end wd\n", 3, "(0->{L} wD)\n"},
        {"0 {L} WK wK\nsS\n", 2, "(0->{L} sS)\n"},
        {"0 {L}\n\0\x01wK\x7f\0\n"s, 1, "(0->{L} wK)\n"},
        {"0 {L}\n", 1, ""},
        {"0 {L}\nwx\n\n", 2, ""},
        {"0 {L}\nWK\n", 2, ""},
    };
    for (const Fall& f : faelle) {
        const std::string eingabe = fuelle(f.eingabe, b);
        SCOPED_TRACE(eingabe);
        const bool mitEnde = !f.echo.empty();
        const Lauf l = lauf(b, {"noansi", "x"}, mitEnde ? eingabe + "end\n" : eingabe);
        endetRuhig(l);
        EXPECT_EQ(zaehle(l.ausgabe, figurprompt), f.prompts) << l.ausgabe;
        if (mitEnde) {
            EXPECT_EQ(zaehle(l.ausgabe, fuelle(f.echo, b)), 1u);
        } else {
            EXPECT_TRUE(endetMit(l.ausgabe, figurprompt));
        }
        EXPECT_EQ(zaehle(l.ausgabe, wiederholung), 0u);
    }
}

// Asking again and again changes nothing: every suggestion is the same, and
// each is followed by one new prompt.
TEST_P(Feindlich, ImmerWiederVorschlaegeAendernNichts)
{
    const Brettdaten& b = GetParam();
    constexpr std::size_t anzahl = 150;
    std::string eingabe;
    for (std::size_t i = 0; i < anzahl; ++i) eingabe += "0 0\n";
    const Lauf l = lauf(b, {"noansi"}, eingabe + "end\n", 60);
    endetRuhig(l);
    const std::string_view kopf = "Vorschlag des Computers: ";
    ASSERT_EQ(zaehle(l.ausgabe, kopf), anzahl);
    const std::size_t erster = l.ausgabe.find(kopf);
    const std::string zeile = l.ausgabe.substr(erster, l.ausgabe.find('\n', erster) - erster + 1);
    EXPECT_EQ(zaehle(l.ausgabe, zeile), anzahl);
    EXPECT_EQ(zaehle(l.ausgabe, "w>"), anzahl + 1);
}

// A reader that goes away after a few hundred bytes (`wabe3w cc | head -c 300`)
// must end the game quietly and soon: the computer's game must not play on
// unseen, and a person's game must not go on reading moves for nobody.
TEST_P(Feindlich, GeschlosseneAusgabeBeendetDasSpielLeise)
{
    const Brettdaten& b = GetParam();
    std::string vorschlaege;
    for (int i = 0; i < 200; ++i) vorschlaege += "0 0\n";
    struct Fall {
        std::vector<std::string> worte;
        std::string eingabe;
    };
    const Fall faelle[] = {{{"cc"}, ""}, {{"noansi"}, vorschlaege}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.worte[0]);
        Aufruf aufruf;
        aufruf.programm = programm(b.kennung);
        aufruf.worte = f.worte;
        aufruf.eingabe = f.eingabe;
        aufruf.sekunden = 30;
        aufruf.ausgabeBis = 300;
        const auto anfang = std::chrono::steady_clock::now();
        const Lauf l = starte(aufruf);
        endetRuhig(l);
        EXPECT_EQ(l.ausgabe.size(), 300u);
        EXPECT_LT(std::chrono::steady_clock::now() - anfang, 15s);
    }
}

INSTANTIATE_TEST_SUITE_P(Bretter, Feindlich, ::testing::Values(brettW, brettF),
                         [](const ::testing::TestParamInfo<Brettdaten>& brett) {
                             return std::string(1, brett.param.kennung);
                         });

}  // namespace
}  // namespace wabe::test
