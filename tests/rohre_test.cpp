// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The game on real pipes in-process, where a timer signal can interrupt every
// read, write and wait of the console: with the ends non-blocking, a writer
// that trickles, a reader that pauses or goes away, nothing may be lost and
// the game must go on exactly as it does on input from memory.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "brett.h"
#include "hilfen/spieltest.h"
#include "pruefhilfen/rohrspiel.h"
#include "zuege.h"

namespace wabe::test {
namespace {

using namespace std::chrono_literals;
using pruef::Rohre;
using pruef::Rohrlauf;

// A legal game of two persons, with suggestions and unreadable lines on the
// way and `end` at the end; the moves are taken from all over the side's
// list, so the game wanders.
struct Partie {
    std::string text;
    int zuege = 0;
};

Partie partie()
{
    Brett brett = anfang(Anfang::anormal);
    Seite seite = Seite::we;
    auto zuege = std::make_unique<Zugliste>();
    Partie p;
    std::string& text = p.text;
    for (; p.zuege < 40; ++p.zuege) {
        const int i = p.zuege;
        zuege->anzahl = 0;
        erlaubterzug(brett, seite, *zuege);
        if (zuege->empty()) break;
        const Zug z = zuege->zuege[static_cast<std::size_t>((i * 7) % zuege->anzahl)];
        if (i % 7 == 3) text += "0 0\n";
        if (i % 11 == 5) text += "Quatsch (%d)\n";
        text += std::to_string(z.von) + " " + std::to_string(z.nach) + "\n";
        brett = zug(brett, z.von, z.nach)->brett;
        seite = gegner(seite);
    }
    text += "end\n";
    return p;
}

// Report lines of moves made, "w 1. B 42->55", whatever colours surround them.
int zugberichte(const std::string& ausgabe)
{
    int n = 0;
    for (std::size_t i = ausgabe.find(". "); i != std::string::npos; i = ausgabe.find(". ", i + 1)) {
        std::size_t k = i + 2;
        if (k + 1 < ausgabe.size() && ausgabe[k] >= 'A' && ausgabe[k] <= 'Z' && ausgabe[k + 1] == ' ' &&
            ausgabe.find("->", k) == ausgabe.find_first_not_of("0123456789", k + 2))
            ++n;
    }
    return n;
}

struct Rohrfall {
    const char* name;
    std::vector<std::string> worte;
    bool mitPartie;  // the input is the game above; else none
    Rohre rohre;
};

Rohre mit(auto... einstellen)
{
    Rohre r;
    (einstellen(r), ...);
    return r;
}

const auto eingabeNB = [](Rohre& r) { r.eingabeNichtblockierend = true; };
const auto ausgabeNB = [](Rohre& r) { r.ausgabeNichtblockierend = true; };
const auto wecker = [](Rohre& r) { r.wecker = 50us; };
const auto tropfen = [](Rohre& r) {
    r.schreibHappen = 1;
    r.schreibPause = 20us;
};
const auto zaeherLeser = [](Rohre& r) {
    r.rohrgroesse = 4096;
    r.leseHappen = 700;
    r.lesePause = 100us;
};
const auto byteweiserLeser = [](Rohre& r) {
    r.rohrgroesse = 4096;
    r.leseHappen = 1;
};
const auto leserGeht = [](Rohre& r) { r.lesenBis = 50000; };

const std::vector<Rohrfall> rohrfaelle = {
    {"tropfen_nichtblockierend_unterbrochen", {"mm", "noansi"}, true, mit(eingabeNB, tropfen, wecker)},
    {"zaeher_leser_nichtblockierend_unterbrochen", {"mm"}, true, mit(ausgabeNB, zaeherLeser, wecker)},
    {"byteweiser_leser_nichtblockierend_unterbrochen", {"mm", "debug"}, true, mit(ausgabeNB, byteweiserLeser, wecker)},
    {"alles_zugleich", {"mm"}, true, mit(eingabeNB, ausgabeNB, tropfen, zaeherLeser, wecker)},
    {"computer_allein_leser_geht", {"cc", "debug"}, false, mit(eingabeNB, ausgabeNB, zaeherLeser, leserGeht, wecker)},
    {"blockierend_unterbrochen", {"mm"}, true, mit(tropfen, zaeherLeser, wecker)},
};

class Rohrspiel : public Spieltest {};

TEST_F(Rohrspiel, NichtsGehtVerlorenUndDasSpielGehtWeiter)
{
    const Partie eingabe = partie();
    ASSERT_GE(eingabe.zuege, 30);
    for (const Rohrfall& f : rohrfaelle) {
        SCOPED_TRACE(f.name);
        const std::string text = f.mitPartie ? eingabe.text : std::string();
        const std::string erwartet = pruef::spieleImSpeicher(text, f.worte, f.rohre.lesenBis);
        const Rohrlauf lauf = pruef::spieleAufRohren(text, f.worte, f.rohre);
        EXPECT_TRUE(pruef::gleicheAusgabe(lauf.ausgabe, erwartet, f.rohre.lesenBis))
            << lauf.ausgabe.size() << " bytes on pipes, " << erwartet.size() << " in memory";
        // What the case is about happened: the signal came, the output
        // outgrew the pipe, the game went on to its last move or its reader.
        if (f.rohre.wecker.count() > 0) {
            EXPECT_GT(lauf.unterbrechungen, 0);
        }
        if (f.rohre.rohrgroesse > 0) {
            EXPECT_GT(lauf.ausgabe.size(), 8 * f.rohre.rohrgroesse);
        }
        if (f.mitPartie) {
            EXPECT_EQ(zugberichte(lauf.ausgabe), eingabe.zuege);
        } else {
            EXPECT_EQ(lauf.ausgabe.size(), f.rohre.lesenBis);
        }
    }
}

}  // namespace
}  // namespace wabe::test
