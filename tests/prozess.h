// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Runs a built program as a player would: command-line words, bytes on
// standard input, and what it writes where.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wabe::test {

struct Lauf {
    std::string ausgabe;     // standard output
    std::string fehler;      // standard error
    int status = -1;         // exit status, or -1 when it did not exit normally
    int endsignal = 0;       // the signal that ended it, or 0
    bool zeitUeber = false;  // killed after the time limit
};

struct Aufruf {
    std::string programm;
    std::vector<std::string> worte;
    std::string eingabe;
    double sekunden = 60;
    // When set, standard output is closed after this many bytes have been
    // read, as a reader like `head` does.
    std::optional<std::size_t> ausgabeBis;
    // When false, standard input is left open until the program ends.
    bool eingabeSchliessen = true;
    // When set, standard output is this regular file, created or emptied
    // first; what the program wrote there is the run's output.
    std::string ausgabeDatei;

    // The program's own ends of its pipes, as a parent or a shell may leave
    // them: non-blocking, or not open at all.
    bool eingabeNichtblockierend = false;
    bool ausgabeNichtblockierend = false;
    bool eingabeZu = false;
    bool ausgabeZu = false;
    // The writer of the input: it starts late, and it writes in pieces of at
    // most `eingabeHappen` bytes (0: as much as the pipe takes) with a pause
    // after each.
    double eingabeAbSekunden = 0;
    std::size_t eingabeHappen = 0;
    double eingabePause = 0;
    // The reader of the output: a pipe of this capacity (0: the system's), and
    // pieces of at most `leseHappen` bytes with a pause after each.
    std::size_t rohrgroesse = 0;
    std::size_t leseHappen = 0;
    double lesePause = 0;
};

Lauf starte(const Aufruf& aufruf);

// The path of a built program, passed in by the build; the environment's
// WABE3W or WABE3F names another one to run instead, such as the
// WebAssembly program's starter (tests/web.sh).
std::string programm(char variante);
// Whether that is the native program built here.
bool nativ(char variante);

}  // namespace wabe::test
