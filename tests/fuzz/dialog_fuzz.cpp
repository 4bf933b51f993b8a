// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The whole dialogue in-process on hostile input: the first bytes choose the
// command-line words, the rest is what the person types. Every run must end
// (end of input ends the game, a computer-only game ends at its output
// limit), without a sanitizer report; output is dropped. The computer
// searches with one thread here: starting the helpers for every input would
// halve the runs, and the threaded search is checked against one thread by
// the tests and under ThreadSanitizer, and runs in the pipe fuzzer.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "konsole.h"
#include "spiel.h"
#include "worte.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t laenge)
{
    std::string_view daten(reinterpret_cast<const char*>(bytes), laenge);
    const std::vector<std::string> worte = wabe::fuzz::aufrufworte(daten);
    wabe::konsole::verbindeSpeicher(daten);
    wabe::konsole::verwirfAusgabe(true);
    wabe::konsole::begrenzeAusgabe(wabe::fuzz::ausgabegrenze(worte));
    wabe::spiel(worte, 1);
    (void)wabe::konsole::nimmAusgabe();
    return 0;
}
