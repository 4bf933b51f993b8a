// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The shared generator is splitmix64 as published: the worst-case set is
// drawn from it, and a changed sequence would change those boards, which
// only the optimised build's test of their counts would notice.
#include <gtest/gtest.h>

#include <cstdint>

#include "pruefhilfen/zufall.h"

namespace wabe {
namespace {

TEST(Zufall, GibtDieFolgeVonSplitmix64)
{
    pruef::Zufall z(0);
    for (const std::uint64_t erwartet : {0xe220a8397b1dcdafULL, 0x6e789e6aa1b965f4ULL, 0x06c45d188009454fULL})
        EXPECT_EQ(z.naechste(), erwartet);
}

}  // namespace
}  // namespace wabe
