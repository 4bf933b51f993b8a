// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The replaced global operator new of the unit test binaries. It lives in a
// file of its own so that the compiler never sees it next to the standard
// library's allocations it pairs with.
#include "heapzaehler.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> anforderungen{0};
}

void* operator new(std::size_t groesse)
{
    ++anforderungen;
    if (void* p = std::malloc(groesse == 0 ? 1 : groesse)) return p;
    throw std::bad_alloc{};
}
// The whole family that pairs with it: a sanitizer keeps its own for any
// form left out, and would see a thread's handle made with its nothrow new
// and freed here.
void* operator new(std::size_t groesse, const std::nothrow_t&) noexcept
{
    ++anforderungen;
    return std::malloc(groesse == 0 ? 1 : groesse);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace wabe::test {

long heapanforderungen() { return anforderungen.load(); }

}  // namespace wabe::test
