// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The entry point of both programs; which board it plays is decided by the
// variant it is linked with.
#include <cstdlib>
#include <exception>
#include <new>

#include "konsole.h"
#include "prozess.h"
#include "spiel.h"

namespace {

// When memory runs out, the output so far stays a correct beginning of the
// game, and one line says why it ends there.
void ohneSpeicher(bool ausgabeLeeren)
{
    char meldung[] = "wabe3?: nicht genug Speicher";
    meldung[5] = wabe::variante.kennung;
    wabe::konsole::endeMitFehler(meldung, ausgabeLeeren);
}

// An exception that found no memory for itself ends the program here, with
// none under way; so does a std::bad_alloc that reached a place no exception
// may leave, such as a helper thread. The program has no other way here:
// it starts its threads without std::thread and rethrows only in handlers.
// Any thread may come here while another writes, so the buffered output
// stays where it is.
[[noreturn]] void beimTerminate()
{
    if (wabe::prozess::endeOhneSpeicher()) {
        ohneSpeicher(false);
        std::_Exit(EXIT_FAILURE);
    }
    std::abort();
}

}  // namespace

int main(int argc, char** argv)
{
    wabe::prozess::schreibfehlerOhneSignal();
    std::set_terminate(beimTerminate);
    try {
        wabe::konsole::verbindeStandard();
        wabe::spiel(wabe::aufrufworte(argc, argv));
    } catch (const std::bad_alloc&) {
        ohneSpeicher(true);
        return wabe::prozess::ende(EXIT_FAILURE);
    }
    return wabe::prozess::ende(0);
}
