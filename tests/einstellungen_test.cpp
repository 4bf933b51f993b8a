// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "einstellungen.h"

namespace wabe {
namespace {

// The settings as one comparable line.
std::string stand(const Einstellungen& e)
{
    // Indexed by the value of e.anf, so the names must stand in the order of that enum.
    static constexpr const char* anfaenge[] = {"anormal", "a0", "atest"};
    // Both sides share the entry after "mensch=": "wesw" means two persons, and nothing at all
    // means that the computer plays both.
    return std::string("ansi=") + (e.ansi ? "yes" : "no") + " set=" + (e.set ? "yes" : "no") +
           " beginner=" + (e.beginner == Seite::we ? "we" : "sw") + " mensch=" + (e.menschWe ? "we" : "") +
           (e.menschSw ? "sw" : "") + " dbg=" + (e.dbg ? "yes" : "no") +
           " anf=" + anfaenge[static_cast<std::size_t>(e.anf)];
}

// Where the words stopped: "" (they did not), "hilfe", or "unbekannt WORD".
std::string halt(const Optionen& o)
{
    // There is no default, so compilers that check switches over enums can warn when a new
    // enumerator has no case. The return below it covers a value outside the enum.
    switch (o.halt) {
    case Optionen::Halt::keiner: return "";
    case Optionen::Halt::hilfe: return "hilfe";
    case Optionen::Halt::unbekannt: return "unbekannt " + o.wort;
    }
    return "?";
}

struct Optionsfall {
    std::vector<std::string> worte;
    // Expected even when the words stop early, since the settings made up to that point are kept.
    std::string einstellung;  // the settings made
    std::string halt;
};

// Must stay above the table, whose rows copy it during start-up. It is also the expected text for
// a default-made Einstellungen in the last test.
const std::string normal = "ansi=yes set=no beginner=we mensch=we dbg=no anf=anormal";

// Words act from left to right and the later one wins: "a0", "atest" ends at atest, and "cc", "mc"
// is back at the normal game. Repeating a word does not switch it back, as "s", "s" shows. A stop
// keeps what came before and ignores what follows: with "x", "debug", "foo", "mm" the first two
// count, foo is reported and mm has no effect.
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
    {{"MM"}, normal, "unbekannt MM"},
    {{"Help"}, normal, "unbekannt Help"},
    {{"a1"}, normal, "unbekannt a1"},
    {{"ansi"}, normal, "unbekannt ansi"},
    {{""}, normal, "unbekannt "},
    {{"5"}, normal, "unbekannt 5"},
    {{"-x"}, normal, "unbekannt -x"},
    {{"x "}, normal, "unbekannt x "},
    {{"a b"}, normal, "unbekannt a b"},
    // processing stops at the first unknown word
    {{"x", "debug", "foo", "mm"}, "ansi=yes set=yes beginner=we mensch=we dbg=yes anf=anormal", "unbekannt foo"},
    {{"foo", "bar"}, normal, "unbekannt foo"},
    {{"noansi", "foo"}, "ansi=no set=no beginner=we mensch=we dbg=no anf=anormal", "unbekannt foo"},
    // help stops there too
    {{"help"}, normal, "hilfe"},
    {{"noansi", "help"}, "ansi=no set=no beginner=we mensch=we dbg=no anf=anormal", "hilfe"},
    {{"help", "noansi"}, normal, "hilfe"},
    {{"help", "foo"}, normal, "hilfe"},
    {{"foo", "help"}, normal, "unbekannt foo"},
};

TEST(Einstellungen, WoerterSetzenEinstellungenBisHilfeOderEinFremdesWort)
{
    for (const Optionsfall& fall : optionsfaelle) {
        std::string worte;
        // The brackets make an empty word and a trailing blank visible in a failure message: {""}
        // shows as [] and {"x "} as [x ], while no words at all show nothing.
        for (const std::string& w : fall.worte) worte += "[" + w + "]";
        SCOPED_TRACE("Worte: " + worte);
        const Optionen o = optionen(fall.worte);
        EXPECT_EQ(stand(o.einstellungen), fall.einstellung);
        EXPECT_EQ(halt(o), fall.halt);
    }
}

// The first check reads the fields through stand; the other two ask mensch() for each side, so the
// method must agree with menschWe and menschSw.
TEST(Einstellungen, AnfangswerteSindDieEinesNormalenSpiels)
{
    EXPECT_EQ(stand(Einstellungen{}), normal);
    EXPECT_TRUE(Einstellungen{}.mensch(Seite::we));
    EXPECT_FALSE(Einstellungen{}.mensch(Seite::sw));
}

}  // namespace
}  // namespace wabe
