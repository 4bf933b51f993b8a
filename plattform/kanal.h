// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The console's bytes in and out: reading a descriptor and writing one, as
// read(2) and write(2) do. A count, 0 at the end of input, or -1 with errno
// set: EINTR (try again), EAGAIN (not now: wait, then try again), or a real
// error. In the browser, descriptor 0 and 1 are the page's, when it gives
// them.
#pragma once

#include <cstddef>

namespace wabe::kanal {

[[nodiscard]] long lies(int fd, char* ziel, std::size_t laenge);
[[nodiscard]] long schreibe(int fd, const char* daten, std::size_t laenge);

// Waits until `fd` can be read, or written, after it said "not now". An
// interrupted wait just returns, and the caller tries again.
enum class Richtung { lesen, schreiben };
void warte(int fd, Richtung richtung);

}  // namespace wabe::kanal
