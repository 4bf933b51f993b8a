// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The entry point of both programs; which board it plays is decided by the
// variant it is linked with.
#include <csignal>

#include "konsole.h"
#include "spiel.h"

int main(int argc, char** argv)
{
    // A reader that goes away, or an output file at its size limit, must not
    // kill the game with a signal: the console notices the failed write and
    // ends quietly.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    wabe::konsole::verbindeStandard();
    wabe::spiel(wabe::aufrufworte(argc, argv));
    return 0;
}
