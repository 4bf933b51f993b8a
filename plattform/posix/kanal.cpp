// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "kanal.h"

#include <poll.h>

namespace wabe::kanal {

void warte(int fd, Richtung richtung)
{
    pollfd p{fd, richtung == Richtung::lesen ? short{POLLIN} : short{POLLOUT}, 0};
    (void)::poll(&p, 1, -1);
}

void warteAufLeser(int) {}

}  // namespace wabe::kanal
