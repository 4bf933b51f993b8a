// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The real programs on descriptors that do not simply block: a parent or a
// shell may leave standard input or output non-blocking, a writer may come
// late or trickle a byte at a time, a reader may pause while the pipe fills
// up. None of it may lose a byte or end the game: the output must be exactly
// what plain blocking pipes give.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "prozess.h"

namespace wabe::test {
namespace {

constexpr std::size_t ccSchnitt = 90000;  // a computer-only game ends when its reader does

void endetRuhig(const Lauf& l)
{
    EXPECT_FALSE(l.zeitUeber);
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.fehler, "");
}

// The moves of the computer's own game, "von nach" a line each: legal from the
// opening position in this order, so two persons can replay them in `mm`.
std::string partiezuege(char variante)
{
    static std::map<char, std::string> schon;
    if (auto it = schon.find(variante); it != schon.end()) return it->second;
    Aufruf aufruf;
    aufruf.programm = programm(variante);
    aufruf.worte = {"cc", "noansi"};
    aufruf.ausgabeBis = 60000;
    const Lauf l = starte(aufruf);
    std::string zuege;
    // Report lines look like "w 12. B 42->55" or "s 3. S 149->108  wert=-29".
    std::size_t zeile = 0;
    while (zeile < l.ausgabe.size()) {
        std::size_t ende = l.ausgabe.find('\n', zeile);
        if (ende == std::string::npos) break;  // a line cut by the reader counts not
        const std::string_view z(l.ausgabe.data() + zeile, ende - zeile);
        zeile = ende + 1;
        if (z.size() < 4 || (z[0] != 'w' && z[0] != 's') || z[1] != ' ') continue;
        const std::size_t pfeil = z.find("->");
        const std::size_t punkt = z.find(". ");
        if (pfeil == std::string_view::npos || punkt == std::string_view::npos) continue;
        const std::size_t vonAnfang = z.rfind(' ', pfeil) + 1;
        std::size_t nachEnde = pfeil + 2;
        while (nachEnde < z.size() && z[nachEnde] >= '0' && z[nachEnde] <= '9') ++nachEnde;
        zuege += std::string(z.substr(vonAnfang, pfeil - vonAnfang)) + " " +
                 std::string(z.substr(pfeil + 2, nachEnde - pfeil - 2)) + "\n";
    }
    return schon[variante] = zuege;
}

std::size_t zeilen(std::string_view text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Echoes of accepted readings, "(42->55)", whatever colour sequences the
// output carries elsewhere.
std::size_t echos(std::string_view text)
{
    std::size_t n = 0;
    for (std::size_t i = text.find('('); i != std::string_view::npos; i = text.find('(', i + 1)) {
        std::size_t k = i + 1;
        auto ziffern = [&] {
            const std::size_t a = k;
            while (k < text.size() && text[k] >= '0' && text[k] <= '9') ++k;
            return k > a;
        };
        if (ziffern() && text.substr(k, 2) == "->" && (k += 2, ziffern()) && k < text.size() && text[k] == ')') ++n;
    }
    return n;
}

struct Fall {
    const char* name;
    std::vector<std::string> worte;
    std::string eingabe;  // "{PARTIE}" stands for the moves of the computer's game
    Aufruf art;           // how the descriptors behave; words, input and program are filled in
};

Aufruf mit(auto... einstellen)
{
    Aufruf a;
    (einstellen(a), ...);
    return a;
}

const auto eingabeNB = [](Aufruf& a) { a.eingabeNichtblockierend = true; };
const auto ausgabeNB = [](Aufruf& a) { a.ausgabeNichtblockierend = true; };
const auto spaet = [](Aufruf& a) { a.eingabeAbSekunden = 1; };
const auto tropfen = [](Aufruf& a) {
    a.eingabeHappen = 1;
    a.eingabePause = 0.001;
};
const auto zaeherLeser = [](Aufruf& a) {
    a.rohrgroesse = 4096;
    a.leseHappen = 1000;
    a.lesePause = 0.01;
};
const auto byteweiserLeser = [](Aufruf& a) {
    a.rohrgroesse = 4096;
    a.leseHappen = 1;
};
const auto ccSchnittLesen = [](Aufruf& a) { a.ausgabeBis = ccSchnitt; };

// clang-format off
const std::vector<Fall> faelle = {
    {"eingabe_nichtblockierend_schreiber_kommt_spaet", {"noansi"}, "{V} {N}\nend\n", mit(eingabeNB, spaet)},
    {"eingabe_nichtblockierend_tropft", {"noansi", "mm"}, "{PARTIE}end\n", mit(eingabeNB, tropfen)},
    {"eingabe_blockierend_tropft", {"noansi", "mm"}, "{PARTIE}end\n", mit(tropfen)},
    {"ausgabe_nichtblockierend_zaeher_leser_mm", {"mm"}, "{PARTIE}end\n", mit(ausgabeNB, zaeherLeser)},
    {"ausgabe_nichtblockierend_byteweiser_leser_mm", {"mm", "debug"}, "{PARTIE}end\n", mit(ausgabeNB, byteweiserLeser)},
    {"ausgabe_nichtblockierend_zaeher_leser_cc", {"cc"}, "", mit(ausgabeNB, zaeherLeser, ccSchnittLesen)},
    {"ausgabe_nichtblockierend_zaeher_leser_cc_debug", {"cc", "debug", "noansi"}, "",
     mit(ausgabeNB, zaeherLeser, ccSchnittLesen)},
    {"beides_nichtblockierend_spaet_tropfend_zaeh", {"noansi", "mm"}, "{PARTIE}end\n",
     mit(eingabeNB, ausgabeNB, spaet, tropfen, zaeherLeser)},
    {"eingabe_nichtblockierend_endet_ohne_zeilenende", {"noansi"}, "{V} {N}", mit(eingabeNB, spaet, tropfen)},
};
// clang-format on

class Deskriptoren : public ::testing::TestWithParam<char> {};

// Each case against the same program, words and input on plain blocking
// pipes: the output must be the same, byte for byte.
TEST_P(Deskriptoren, NichtsGehtVerlorenUndDasSpielGehtWeiter)
{
    const char v = GetParam();
    const std::string erster = v == 'w' ? "42 55" : "14 84";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string eingabe = f.eingabe;
        if (auto i = eingabe.find("{PARTIE}"); i != std::string::npos) eingabe.replace(i, 8, partiezuege(v));
        if (auto i = eingabe.find("{V} {N}"); i != std::string::npos) eingabe.replace(i, 7, erster);

        Aufruf schlicht;
        schlicht.programm = programm(v);
        schlicht.worte = f.worte;
        schlicht.eingabe = eingabe;
        schlicht.ausgabeBis = f.art.ausgabeBis;
        const Lauf erwartet = starte(schlicht);
        endetRuhig(erwartet);

        Aufruf aufruf = f.art;
        aufruf.programm = schlicht.programm;
        aufruf.worte = f.worte;
        aufruf.eingabe = eingabe;
        aufruf.sekunden = 120;
        const Lauf l = starte(aufruf);
        endetRuhig(l);
        EXPECT_EQ(l.ausgabe.size(), erwartet.ausgabe.size());
        EXPECT_TRUE(l.ausgabe == erwartet.ausgabe) << "the output differs";
        // What the cases are about happened: the game went on past the pipe's
        // capacity, and every move typed was played.
        if (f.art.rohrgroesse > 0) {
            EXPECT_GT(l.ausgabe.size(), 8 * f.art.rohrgroesse);
        }
        if (f.art.ausgabeBis) {
            EXPECT_EQ(l.ausgabe.size(), ccSchnitt);
        }
        if (f.eingabe.find("{PARTIE}") != std::string::npos) {
            EXPECT_EQ(echos(l.ausgabe), zeilen(partiezuege(v)));
        }
        if (f.eingabe.find("{V} {N}") != std::string::npos) {
            EXPECT_EQ(echos(l.ausgabe), 1u);
        }
    }
}

TEST_P(Deskriptoren, DieReplayPartieHatVieleZuege) { EXPECT_GE(zeilen(partiezuege(GetParam())), 30u); }

// Descriptors that are not open at all: the game ends quietly where it would
// end without input, and without a reader.
TEST_P(Deskriptoren, GeschlosseneDeskriptorenBeendenDasSpielRuhig)
{
    const char v = GetParam();
    std::string vorschlaege;
    for (int i = 0; i < 100; ++i) vorschlaege += "0 0\n";
    struct Zu {
        const char* name;
        std::vector<std::string> worte;
        Aufruf art;
    };
    const Zu zu[] = {
        {"ausgabe_zu", {"noansi"}, mit([](Aufruf& a) { a.ausgabeZu = true; })},
        {"ausgabe_zu_cc", {"cc"}, mit([](Aufruf& a) { a.ausgabeZu = true; })},
        {"eingabe_zu", {"noansi"}, mit([](Aufruf& a) { a.eingabeZu = true; })},
        {"beide_zu", {}, mit([](Aufruf& a) { a.eingabeZu = a.ausgabeZu = true; })},
    };
    for (const Zu& f : zu) {
        SCOPED_TRACE(f.name);
        Aufruf aufruf = f.art;
        aufruf.programm = programm(v);
        aufruf.worte = f.worte;
        aufruf.eingabe = vorschlaege;
        aufruf.sekunden = 30;
        const Lauf l = starte(aufruf);
        endetRuhig(l);
        if (aufruf.ausgabeZu) {
            EXPECT_EQ(l.ausgabe, "");
        } else {
            Aufruf ohneEingabe;
            ohneEingabe.programm = programm(v);
            ohneEingabe.worte = f.worte;
            EXPECT_EQ(l.ausgabe, starte(ohneEingabe).ausgabe);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bretter, Deskriptoren, ::testing::Values('w', 'f'),
                         [](const ::testing::TestParamInfo<char>& brett) { return std::string(1, brett.param); });

}  // namespace
}  // namespace wabe::test
