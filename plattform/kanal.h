// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The console's bytes in and out: reading a descriptor and writing one, as
// read(2) and write(2) do. A count, 0 at the end of input, or -1 with errno
// set: EINTR (try again), EAGAIN (not now: wait, then try again), or a real
// error. In the browser, descriptor 0 and 1 are the page's, when it gives
// them.
//
//   long lies(int fd, char* ziel, std::size_t laenge);
//   long schreibe(int fd, const char* daten, std::size_t laenge);
//
// come from the backend's kanal_system.h: on POSIX they are inline, so that
// where the console reads into its buffer the buffer's size is known and a
// fortified C library checks the read.
#pragma once

#include <cstddef>

#include "kanal_system.h"

namespace wabe::kanal {

// Waits until `fd` can be read, or written, after it said "not now". An
// interrupted wait just returns, and the caller tries again.
enum class Richtung { lesen, schreiben };
void warte(int fd, Richtung richtung);

// Waits until whoever reads `fd` has taken in what was written to it so far,
// where that reader says so: the page's terminal shows the bytes some time
// after they were handed on, and a program that only writes (a computer-only
// game) would otherwise run ahead of it without bound. A pipe or a terminal
// holds the writer by itself when it is full, so on POSIX this returns at
// once. Called only where the program may pause, between two moves.
void warteAufLeser(int fd);

}  // namespace wabe::kanal
