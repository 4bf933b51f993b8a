// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Memory that runs out at a chosen moment, for a whole program run with this
// library in LD_PRELOAD: with WABE_MALLOC_AB=n in the environment, the n-th
// call of malloc and every later one fail, as on a machine whose memory is
// used up. Without the variable, or with 0, nothing fails.
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

extern "C" void* __libc_malloc(std::size_t groesse);

namespace {

std::atomic<long> aufrufe{0};

// Read by hand: whatever the C library would use for it may allocate.
long ab()
{
    static const long wert = [] {
        long n = 0;
        const char* text = std::getenv("WABE_MALLOC_AB");
        for (; text != nullptr && *text >= '0' && *text <= '9' && n < 1000000000; ++text) n = n * 10 + (*text - '0');
        return n;
    }();
    return wert;
}

}  // namespace

extern "C" void* malloc(std::size_t groesse)
{
    const long n = ab();
    if (n > 0 && aufrufe.fetch_add(1, std::memory_order_relaxed) + 1 >= n) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_malloc(groesse);
}
