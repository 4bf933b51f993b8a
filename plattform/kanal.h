// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The console's bytes in and out. `lies` and `schreibe` read and write a
// descriptor as read(2) and write(2) do: a count, 0 at the end of input, or
// -1 with errno set: EINTR (try again), EAGAIN (not now: wait, then try
// again), or a real error. In the browser, descriptor 0 and 1 are the
// page's, when it gives them. Each backend supplies them, in its
// kanal_system.h where it has them inline: on POSIX, so that where the
// console reads into its buffer the buffer's size is known and a fortified
// C library checks the read. The console itself reads some and writes all
// (uebertragung.h), which say the retries once.
#pragma once

#include <cerrno>
#include <cstddef>

namespace wabe::kanal {

[[nodiscard]] long lies(int fd, char* ziel, std::size_t laenge);
[[nodiscard]] long schreibe(int fd, const char* daten, std::size_t laenge);

// Waits until `fd` can be read, or written, after it said "not now". An
// interrupted wait just returns, and the caller tries again.
enum class Richtung { lesen, schreiben };
void warteBereit(int fd, Richtung richtung);

}  // namespace wabe::kanal

#include "kanal_system.h"

namespace wabe::kanal {

// Whether a failed read or write said "not now" (EAGAIN): the caller waits
// and tries again; after EINTR it tries again at once.
[[nodiscard]] inline bool nichtJetzt() { return errno == EAGAIN || errno == EWOULDBLOCK; }

// Waits until whoever reads `fd` has taken in what was written to it so far,
// where that reader says so: the page's terminal shows the bytes some time
// after they were handed on, and a program that only writes (a computer-only
// game) would otherwise run ahead of it without bound. A pipe or a terminal
// holds the writer by itself when it is full, so on POSIX this returns at
// once. Called only where the program may pause, between two moves.
void warteAufLeser(int fd);

}  // namespace wabe::kanal
