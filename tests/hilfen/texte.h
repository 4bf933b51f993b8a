// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Pieces and moves as short text: written into tests as fixtures, and shown
// in failure messages.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "wabe.h"

namespace wabe::test {

// Pieces written as side letter, kind letter and field: "wk3 wt1 sb136".
std::vector<Figur> aufstellung(std::string_view text);
// Readable forms for comparisons and failure messages: "z(s,14,39)", "wk3 sb136".
std::string text(const Zug& z);
std::string text(std::span<const Zug> zuege);
std::string text(std::span<const Figur> figuren);

}  // namespace wabe::test
