// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The search allocates nothing per position: once its move lists exist, a
// whole computer move runs without touching the heap.
#include <gtest/gtest.h>

#include <vector>

#include "brett.h"
#include "hilfen/heapzaehler.h"
#include "konsole.h"
#include "suche.h"

namespace wabe {
namespace {

TEST(Speicher, EinComputerzugHoltKeinenSpeicherVomHeap)
{
    konsole::verbindeSpeicher("", {});
    konsole::verwirfAusgabe(true);
    const Brett brett = *anfang("anormal");
    (void)computerzug(brett, Farbe::we);  // the first search sets up its lists
    konsole::leere();
    const long probe = test::heapanforderungen();
    std::vector<int> beweis(100, 7);
    ASSERT_GT(test::heapanforderungen(), probe) << "the counter must see the test's own allocation";
    ASSERT_EQ(beweis[99], 7);
    const long vorher = test::heapanforderungen();
    const Computerzug z = computerzug(brett, Farbe::we);
    const long nachher = test::heapanforderungen();
    EXPECT_GT(bewertetePositionen(), 0);
    EXPECT_NE(z.von, z.nach);
    EXPECT_EQ(nachher - vorher, 0);
}

}  // namespace
}  // namespace wabe
