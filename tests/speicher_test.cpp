// The search allocates nothing per position: once its move lists exist, a
// whole computer move runs without touching the heap.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "brett.h"
#include "konsole.h"
#include "suche.h"

namespace {
std::atomic<long> anforderungen{0};
}

void* operator new(std::size_t groesse)
{
    ++anforderungen;
    if (void* p = std::malloc(groesse == 0 ? 1 : groesse)) return p;
    throw std::bad_alloc{};
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace wabe {
namespace {

TEST(Speicher, EinComputerzugHoltKeinenSpeicherVomHeap)
{
    konsole::verbindeSpeicher("", {});
    konsole::verwirfAusgabe(true);
    const Brett brett = *anfang("anormal");
    (void)computerzug(brett, Farbe::we);  // the first search sets up its lists
    konsole::leere();
    const long vorher = anforderungen.load();
    const Computerzug z = computerzug(brett, Farbe::we);
    const long nachher = anforderungen.load();
    EXPECT_GT(bewertetePositionen(), 0);
    EXPECT_NE(z.von, z.nach);
    EXPECT_EQ(nachher - vorher, 0);
}

}  // namespace
}  // namespace wabe
