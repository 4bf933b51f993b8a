// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Counts the heap requests of the test binary, so a test can show that a
// piece of the engine makes none.
#pragma once

namespace wabe::test {

long heapanforderungen();

}  // namespace wabe::test
