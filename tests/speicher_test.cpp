// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The search allocates nothing per position: once its move lists exist, a
// whole computer move runs without touching the heap.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "brett.h"
#include "einstellungen.h"
#include "hilfen/heapzaehler.h"
#include "konsole.h"
#include "pruefhilfen/bretter.h"
#include "pruefhilfen/stellungen.h"
#include "spur.h"
#include "suche.h"

namespace wabe {
namespace {

// Proves that the counter sees allocations at all, so a zero means something.
void zaehlerSiehtDenHeap()
{
    const long probe = test::heapanforderungen();
    std::vector<int> beweis(100, 7);
    ASSERT_GT(test::heapanforderungen(), probe) << "the counter must see the test's own allocation";
    ASSERT_EQ(beweis[99], 7);
}

// With one thread and with several: the helpers and their recordings are
// made when a search first needs them (a big one: here, from 2000 positions
// on, so that the bench positions are); after that, small and big searches
// alike run in the memory that is there.
TEST(Speicher, DerSucherHoltNachDemStartSeinerHelferKeinenSpeicher)
{
    zaehlerSiehtDenHeap();
    const Brett eroeffnung = anfang(Anfang::anormal);
    for (const int faeden : {1, 3}) {
        KeineAusgabe still;
        Sucher sucher(still, faeden, 2000);
        const std::vector<pruef::Brettstellung> gross = pruef::alsBretter(pruef::benchstellungen());
        for (const pruef::Brettstellung& s : gross) (void)sucher.computerzug(s.brett, s.seite);
        EXPECT_EQ(sucher.gestartet(), faeden);
        const long vorher = test::heapanforderungen();
        for (const Seite seite : {Seite::we, Seite::sw}) {
            const Suchergebnis ergebnis = sucher.computerzug(eroeffnung, seite);
            ASSERT_TRUE(std::holds_alternative<Computerzug>(ergebnis));
        }
        for (const pruef::Brettstellung& s : gross) (void)sucher.computerzug(s.brett, s.seite);
        const long nachher = test::heapanforderungen();
        EXPECT_GT(sucher.knoten(), 0);
        EXPECT_EQ(nachher - vorher, 0) << faeden << " threads";
    }
}

// A search too small for a person to wait for does not start helpers: the
// opening, and the bench positions, whose searches are as big as a normal
// game's.
TEST(Speicher, EineKleineSucheStartetKeineHelfer)
{
    KeineAusgabe still;
    Sucher sucher(still, 3);
    (void)sucher.computerzug(anfang(Anfang::anormal), Seite::we);
    for (const pruef::Brettstellung& s : pruef::alsBretter(pruef::benchstellungen()))
        (void)sucher.computerzug(s.brett, s.seite);
    EXPECT_EQ(sucher.gestartet(), 1);
}

TEST(Speicher, EinComputerzugMitSpurAufDieKonsoleHoltKeinenSpeicher)
{
    zaehlerSiehtDenHeap();
    konsole::verbindeSpeicher("");
    konsole::verwirfAusgabe(true);
    const Einstellungen e = optionen(std::vector<std::string>{"debug"}).einstellungen;
    Konsolenspur spur(e);
    Sucher sucher(spur);
    const Brett brett = anfang(Anfang::anormal);
    (void)sucher.computerzug(brett, Seite::we);  // the console sets up its buffer
    konsole::leere();
    const long vorher = test::heapanforderungen();
    const Suchergebnis ergebnis = sucher.computerzug(brett, Seite::we);
    const long nachher = test::heapanforderungen();
    ASSERT_TRUE(std::holds_alternative<Computerzug>(ergebnis));
    EXPECT_EQ(nachher - vorher, 0);
    konsole::verbindeSpeicher("");
}

}  // namespace
}  // namespace wabe
