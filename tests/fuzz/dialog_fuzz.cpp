// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The whole dialogue in-process on hostile input: the first bytes choose the
// command-line words, the rest is what the person types. Every run must end
// (end of input ends the game), without a sanitizer report; output is dropped.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "konsole.h"
#include "spiel.h"

namespace {

// No `cc`: with no person at the board the game would not read its input,
// and a computer-only game is a search benchmark, not a dialogue.
constexpr std::array<std::string_view, 8> optionsworte = {"x", "a0", "atest", "mm", "cm", "s", "debug", "noansi"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t laenge)
{
    std::string_view daten(reinterpret_cast<const char*>(bytes), laenge);
    // First byte: how many words (0 to 3); each following byte picks one.
    std::vector<std::string> worte;
    if (!daten.empty()) {
        const std::size_t anzahl = static_cast<unsigned char>(daten[0]) % 4;
        daten.remove_prefix(1);
        for (std::size_t i = 0; i < anzahl && !daten.empty(); ++i) {
            worte.emplace_back(optionsworte[static_cast<unsigned char>(daten[0]) % optionsworte.size()]);
            daten.remove_prefix(1);
        }
    }
    wabe::konsole::verbindeSpeicher(daten);
    wabe::konsole::verwirfAusgabe(true);
    wabe::spiel(worte);
    (void)wabe::konsole::nimmAusgabe();
    return 0;
}
