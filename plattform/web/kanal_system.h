// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Reading and writing a descriptor in WebAssembly: Node.js's or the page's,
// in kanal.cpp (see kanal.h).
#pragma once

#include <cstddef>

namespace wabe::kanal {

[[nodiscard]] long lies(int fd, char* ziel, std::size_t laenge);
[[nodiscard]] long schreibe(int fd, const char* daten, std::size_t laenge);

}  // namespace wabe::kanal
