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
// (`liesEtwas`, `schreibeAlles`), which say the retries once.
#pragma once

#include <cerrno>
#include <cstddef>

#include "terminal.h"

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

// What `fd` has, up to `laenge` bytes, into `ziel`; nothing typed yet is
// waited for, and is not the end of input. 0: the input has ended, or a real
// error ended it.
[[nodiscard]] inline std::size_t liesEtwas(int fd, char* ziel, std::size_t laenge)
{
    for (;;) {
        const long n = lies(fd, ziel, laenge);
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno == EINTR) continue;
        if (!nichtJetzt()) return 0;
        warteBereit(fd, Richtung::lesen);
    }
}

// All of `daten` onto `fd`: a partial write goes on where it stopped, a full
// pipe or terminal is waited for, and the terminal notes each write. False
// when a real error (EPIPE, EBADF, EIO ...) gave up.
[[nodiscard]] inline bool schreibeAlles(int fd, const char* daten, std::size_t laenge)
{
    while (laenge > 0) {
        terminal::vorDemSchreiben(fd, daten, laenge);
        const long n = schreibe(fd, daten, laenge);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && nichtJetzt()) {
            warteBereit(fd, Richtung::schreiben);
            continue;
        }
        if (n <= 0) return false;
        terminal::nachDemSchreiben(fd, daten, static_cast<std::size_t>(n));
        daten += n;
        laenge -= static_cast<std::size_t>(n);
    }
    return true;
}

// Waits until whoever reads `fd` has taken in what was written to it so far,
// where that reader says so: the page's terminal shows the bytes some time
// after they were handed on, and a program that only writes (a computer-only
// game) would otherwise run ahead of it without bound. A pipe or a terminal
// holds the writer by itself when it is full, so on POSIX this returns at
// once. Called only where the program may pause, between two moves.
void warteAufLeser(int fd);

}  // namespace wabe::kanal
