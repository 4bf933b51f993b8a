// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The worker pool: pieces handed out under its lock are each done once,
// whether the owner has workers or none; waiting until they rest waits for
// the piece under way; a pool ends without ever having had work.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "faedenpool.h"

namespace wabe {
namespace {

// Numbered pieces, taken in order; each remembers how often it was done.
class Stapel final : public Faedenpool::Arbeit {
public:
    explicit Stapel(int anzahl, std::chrono::milliseconds dauer = {})
        : erledigt_(static_cast<std::size_t>(anzahl)), dauer_(dauer)
    {
    }

    bool hole(int wer) override
    {
        if (naechstes_ == static_cast<int>(erledigt_.size())) return false;
        stueck_[static_cast<std::size_t>(wer)] = naechstes_++;
        if (pool) gesehen = std::max(gesehen, pool->anzahl());  // the count, read under the lock
        if (pool) pool->weckeEinen();                           // there may be more for the others
        return true;
    }
    void arbeite(int wer, std::unique_lock<std::mutex>& sperre) override
    {
        sperre.unlock();
        std::this_thread::sleep_for(dauer_);
        ++erledigt_[static_cast<std::size_t>(stueck_[static_cast<std::size_t>(wer)])];
        sperre.lock();
        if (++fertige == static_cast<int>(erledigt_.size()) && pool) pool->wecke(0);
    }
    [[nodiscard]] bool alleEinmal() const
    {
        for (const std::atomic<int>& n : erledigt_)
            if (n != 1) return false;
        return true;
    }

    Faedenpool* pool = nullptr;
    int fertige = 0;  // under the pool's lock
    int gesehen = 0;  // the most workers a piece saw started, under the lock

private:
    std::vector<std::atomic<int>> erledigt_;
    std::vector<int> stueck_ = std::vector<int>(16);  // each thread's piece
    int naechstes_ = 0;
    std::chrono::milliseconds dauer_;
};

class Faedenpoolfall : public ::testing::TestWithParam<int> {};

// The owner works along, as the searching thread does, and sleeps when
// nothing is left for it until the last piece is done.
TEST_P(Faedenpoolfall, JedesStueckGenauEinmal)
{
    const int arbeiter = GetParam();
    Stapel stapel(500);
    Faedenpool pool(stapel);
    stapel.pool = &pool;
    EXPECT_EQ(pool.starte(arbeiter), arbeiter);
    EXPECT_EQ(pool.anzahl(), arbeiter);
    std::unique_lock sperre = pool.sperre();
    pool.weckeEinen();
    while (stapel.fertige < 500) {
        if (stapel.hole(0)) stapel.arbeite(0, sperre);
        else pool.warte(0, sperre);
    }
    pool.warteAufRuhe(sperre);
    EXPECT_TRUE(stapel.alleEinmal());
}

INSTANTIATE_TEST_SUITE_P(Arbeiter, Faedenpoolfall, ::testing::Values(0, 1, 3, 8));

// The owner takes nothing itself: waiting until the workers rest returns
// only once the piece one of them has is done.
TEST(Faedenpool, RuheHeisstNichtsUnterwegs)
{
    Stapel stapel(1, std::chrono::milliseconds(20));
    Faedenpool pool(stapel);
    stapel.pool = &pool;
    ASSERT_EQ(pool.starte(2), 2);
    std::unique_lock sperre = pool.sperre();
    pool.weckeEinen();
    pool.warteAufRuhe(sperre);
    EXPECT_EQ(stapel.fertige, 1);
    EXPECT_TRUE(stapel.alleEinmal());
}

// Workers started one after another while those already started take
// pieces and read how many there are, as the searcher does: the list grows
// under the lock they read it with.
TEST(Faedenpool, StartenWaehrendAndereArbeiten)
{
    Stapel stapel(400, std::chrono::milliseconds(1));
    Faedenpool pool(stapel);
    stapel.pool = &pool;
    ASSERT_EQ(pool.starte(1), 1);
    {
        const std::unique_lock sperre = pool.sperre();
        pool.weckeEinen();
    }
    for (int ziel = 2; ziel <= 8; ++ziel) EXPECT_EQ(pool.starte(ziel), ziel);
    std::unique_lock sperre = pool.sperre();
    pool.weckeEinen();
    while (stapel.fertige < 400) pool.warte(0, sperre);
    pool.warteAufRuhe(sperre);
    EXPECT_TRUE(stapel.alleEinmal());
    EXPECT_EQ(stapel.gesehen, 8);
}

TEST(Faedenpool, EndetOhneJeArbeit)
{
    Stapel stapel(0);
    Faedenpool pool(stapel);
    EXPECT_EQ(pool.starte(3), 3);
    pool.stoppe();
    pool.stoppe();  // twice, as the destructor does after an explicit stop
}

}  // namespace
}  // namespace wabe
