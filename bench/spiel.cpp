// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// spiel_w / spiel_f [faeden=N] WORDS...: the program itself on standard input
// and output, with the computer searching on N threads (default: as the
// program chooses). For comparing thread counts on whole games without
// changing what the machine gives the process.
#include <string>
#include <vector>

#include "aufruf.h"
#include "konsole.h"
#include "prozess.h"
#include "spiel.h"

int main(int argc, char** argv)
{
    std::vector<std::string> worte = wabe::aufrufworte(argc, argv);
    int faeden = wabe::standardFaeden();
    if (!worte.empty()) {
        if (const std::optional<int> n = wabe::bench::faedenAus(worte.front())) {
            faeden = *n;
            worte.erase(worte.begin());
        }
    }
    wabe::prozess::schreibfehlerOhneSignal();  // as the program does
    wabe::konsole::verbindeStandard();
    wabe::spiel(worte, faeden);
    return 0;
}
