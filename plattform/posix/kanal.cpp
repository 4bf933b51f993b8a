// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "kanal.h"

#include <poll.h>
#include <unistd.h>

namespace wabe::kanal {

long lies(int fd, char* ziel, std::size_t laenge) { return ::read(fd, ziel, laenge); }

long schreibe(int fd, const char* daten, std::size_t laenge) { return ::write(fd, daten, laenge); }

void warte(int fd, Richtung richtung)
{
    pollfd p{fd, richtung == Richtung::lesen ? short{POLLIN} : short{POLLOUT}, 0};
    (void)::poll(&p, 1, -1);
}

}  // namespace wabe::kanal
