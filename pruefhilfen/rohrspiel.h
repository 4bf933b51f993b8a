// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The whole game in-process on real pipes, with a writer thread that feeds
// the input and a reader thread that takes the output, each as slow and in
// pieces as small as asked, and optionally a timer signal that keeps
// interrupting the game's reads, writes and waits. Everything the game does
// on descriptors runs as in the programs; only the ends are the test's.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wabe::pruef {

struct Rohre {
    // The game's own ends: non-blocking, as a parent may leave them.
    bool eingabeNichtblockierend = false;
    bool ausgabeNichtblockierend = false;
    // The writer: pieces of at most this many bytes (0: as much as the pipe
    // takes), with a pause after each.
    std::size_t schreibHappen = 0;
    std::chrono::microseconds schreibPause{0};
    // The reader: a pipe of this capacity (0: the system's), pieces of at most
    // this many bytes (0: as much as there is), a pause after each; it closes
    // its end after `lesenBis` bytes, as `head` does.
    std::size_t rohrgroesse = 0;
    std::size_t leseHappen = 0;
    std::chrono::microseconds lesePause{0};
    std::size_t lesenBis = SIZE_MAX;
    // A timer signal with this period, aimed at the game's thread, whose
    // handler does nothing but lets the calls it interrupts fail with EINTR
    // (0: none).
    std::chrono::microseconds wecker{0};
};

struct Rohrlauf {
    std::string ausgabe;       // what the reader took, at most `lesenBis` bytes
    long unterbrechungen = 0;  // how often the timer signal arrived
};

// Plays with the given words and input. The game ends as the program would:
// at the end of its input, by `end`, or when its reader has gone.
Rohrlauf spieleAufRohren(std::string_view eingabe, const std::vector<std::string>& worte, const Rohre& rohre);

// The same game in memory, the reference: its output up to about `grenze`
// bytes, where a game that ended earlier is complete.
std::string spieleImSpeicher(std::string_view eingabe, const std::vector<std::string>& worte,
                             std::size_t grenze = SIZE_MAX);

// Whether the run on pipes lost, changed or added nothing: with the reader
// there to the end, both outputs are the same; when it closed after
// `lesenBis` bytes, those bytes are the first of the reference.
bool gleicheAusgabe(const std::string& aufRohren, const std::string& imSpeicher, std::size_t lesenBis);

}  // namespace wabe::pruef
