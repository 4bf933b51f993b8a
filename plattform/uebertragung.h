// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The console reads some and writes all: the retries that kanal.h's calls
// ask for, said once, and each write noted for the terminal. Apart from
// kanal.h because the terminal's own writes at the end use kanal.h too.
#pragma once

#include <cerrno>
#include <cstddef>

#include "kanal.h"
#include "terminal.h"

namespace wabe::kanal {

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

}  // namespace wabe::kanal
