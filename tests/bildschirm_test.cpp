// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// What a signal writes to a terminal, from what the game's writes left on
// it: whole writes, parts of a write, and a write still under way when the
// signal comes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bildschirm.h"

namespace wabe::terminal::bildschirm {
namespace {

constexpr int terminal = 7;

// One write of `text`: the lengths of the parts that reached the screen,
// one write call each; a write whose parts do not add up to the text is
// still under way.
struct Schreiben {
    std::string text;
    std::vector<std::size_t> teile;
};

struct Fall {
    const char* name;
    std::vector<Schreiben> schreiben;
    std::string abschlussFrei;  // what the signal writes when the terminal takes bytes
    std::string abschlussVoll;  // when it took nothing as the signal came
    std::string anhalten;
    std::string weiter;
};

const std::vector<Fall> faelle = {
    {"nichts geschrieben", {}, "", "", "", ""},
    {"ohne Farbe, Zeile offen", {{"w>", {2}}}, "\n", "\n", "", ""},
    {"Farbe, Zeile zu", {{"\x1b[1;37mabc\n", {11}}}, "\x1b[0m", "\x1b[0m", "\x1b[0m", "\x1b[1;37m"},
    {"Grundeinstellung zuletzt", {{"\x1b[1;37ma\x1b[0mw>", {14}}}, "\x1b[0m\n", "\x1b[0m\n", "\x1b[0m", ""},
    // Under way: on a full terminal a write may stop inside a sequence; one
    // that had room went out whole.
    {"unterwegs", {{"ab\x1b[1;31mcd", {}}}, "\x1b[0m\n", "\x18\x1b[0m\n", "\x1b[0m", "\x1b[1;31m"},
    {"unterwegs ohne Sequenz", {{"\x1b[1;31ma\n", {9}}, {"xy", {}}}, "\x1b[0m\n", "\x1b[0m\n", "\x1b[0m", "\x1b[1;31m"},
    // A part that ends inside a sequence leaves the screen there, whatever
    // the terminal takes when the signal comes.
    {"Teil endet in Parametern", {{"x\x1b[1;31my", {4}}}, "\x18\x1b[0m\n", "\x18\x1b[0m\n", "\x1b[0m", ""},
    {"Teil endet nach ESC", {{"x\x1b[1;31my", {2}}}, "\x18\x1b[0m\n", "\x18\x1b[0m\n", "\x1b[0m", ""},
    {"Teil endet nach ESC, Rest mit [", {{"x\x1b[1;31my", {2, 1}}}, "\x18\x1b[0m\n", "\x18\x1b[0m\n", "\x1b[0m", ""},
    {"Teil endet nach der Sequenz", {{"x\x1b[1;31my", {8}}}, "\x1b[0m\n", "\x1b[0m\n", "\x1b[0m", "\x1b[1;31m"},
    // Once the rest is out, no sequence is open. (A colour switch split
    // between two writes is not noted for after a stop.)
    {"Rest geschrieben", {{"x\x1b[1;31my\n", {4, 6}}}, "\x1b[0m", "\x1b[0m", "\x1b[0m", ""},
};

std::string text(std::size_t (*art)(char*))
{
    char puffer[farbeLaenge];
    return std::string(puffer, art(puffer));
}

TEST(Bildschirm, WasEinSignalSchreibtFolgtAusDemGeschriebenen)
{
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        neu(terminal, false);
        for (const Schreiben& s : f.schreiben) {
            const char* daten = s.text.data();
            std::size_t rest = s.text.size();
            vorDemSchreiben(terminal, daten, rest);
            for (std::size_t teil : s.teile) {
                nachDemSchreiben(terminal, daten, teil);
                daten += teil;
                rest -= teil;
                if (rest > 0) vorDemSchreiben(terminal, daten, rest);
            }
        }
        char puffer[abschlussLaenge];
        EXPECT_EQ(std::string(puffer, abschluss(puffer, false)), f.abschlussFrei);
        EXPECT_EQ(std::string(puffer, abschluss(puffer, true)), f.abschlussVoll);
        EXPECT_EQ(text(vorDemAnhalten), f.anhalten);
        EXPECT_EQ(text(nachDemAnhalten), f.weiter);
    }
    neu(-1, false);
}

}  // namespace
}  // namespace wabe::terminal::bildschirm
