// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The whole dialogue on real pipes: the first four bytes choose how the pipes
// behave (non-blocking ends, the writer's and the reader's pieces and pauses,
// a small pipe, a reader that goes away, a timer signal that interrupts the
// console's calls), the rest is read like the dialogue fuzzer's data: the
// command-line words, then the input. The output must be exactly what the
// same game writes in memory; any difference is a finding.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pruefhilfen/rohrspiel.h"
#include "worte.h"

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::microseconds pausen[] = {0us, 0us, 0us, 20us};
// More output than this is not read: byte by byte and with pauses it would
// take seconds, and the descriptor code has long been through every path.
constexpr std::size_t lesegrenze = 128 << 10;

wabe::pruef::Rohre rohre(std::string_view& daten)
{
    unsigned char b[4] = {};
    for (unsigned char& x : b) {
        if (daten.empty()) break;
        x = static_cast<unsigned char>(daten[0]);
        daten.remove_prefix(1);
    }
    wabe::pruef::Rohre r;
    r.eingabeNichtblockierend = b[0] & 1;
    r.ausgabeNichtblockierend = b[0] & 2;
    if (b[0] & 4) r.rohrgroesse = 4096;
    if (b[0] & 8) r.wecker = 40us + std::chrono::microseconds(b[3] & 0x3f) * 4;
    // A reader that goes away after 1 to 7 KB, in the middle of the game.
    if (const unsigned weg = (b[0] >> 4) & 7; weg != 0) r.lesenBis = weg * 1024;
    r.schreibHappen = b[1];                       // 0: all at once, 1: a byte at a time
    r.leseHappen = b[2] <= 1 ? b[2] : b[2] * 8u;  // 0: all there is, 1: a byte at a time
    r.schreibPause = pausen[(b[3] >> 6) & 3];
    r.lesePause = pausen[(b[0] >> 7) | ((b[3] >> 5) & 2)];
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t laenge)
{
    std::string_view daten(reinterpret_cast<const char*>(bytes), laenge);
    wabe::pruef::Rohre r = rohre(daten);
    const std::vector<std::string> worte = wabe::fuzz::aufrufworte(daten);
    // A computer-only game ends only when its reader goes away.
    r.lesenBis = std::min({r.lesenBis, wabe::fuzz::ausgabegrenze(worte), lesegrenze});

    const std::string erwartet = wabe::pruef::spieleImSpeicher(daten, worte, r.lesenBis);
    const wabe::pruef::Rohrlauf lauf = wabe::pruef::spieleAufRohren(daten, worte, r);
    if (!wabe::pruef::gleicheAusgabe(lauf.ausgabe, erwartet, r.lesenBis)) __builtin_trap();
    return 0;
}
