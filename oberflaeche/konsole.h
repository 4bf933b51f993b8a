// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The console layer: every character the game exchanges with the terminal
// passes through here. Output goes to standard output only, buffered, and is
// made visible before the program waits for input and when it ends. The rest
// of the program includes this header; its parts are the template writer
// (vorlage.h), the input and token reader (leser.h), the output destinations
// (ausgabeziel.h) and, from the platform below, the bytes in and out
// (kanal.h) and the terminal (terminal.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ausgabeziel.h"
#include "leser.h"
#include "vorlage.h"

namespace wabe {

// Makes all output visible and ends the program (exit status 0).
[[noreturn]] void programmende();

// The command-line words after the program's name, each exactly as typed.
[[nodiscard]] std::vector<std::string> aufrufworte(int argc, const char* const* argv);
std::string anfangsbuchstabe(std::string_view wort);
std::string grossform(std::string_view wort);

// Where the console reads and writes. The programs use the standard streams;
// tests, fuzzers and benchmarks read from memory and collect or drop output,
// or play on descriptors of their own (the signals are left alone then).
// A descriptor in non-blocking mode is waited for instead of being taken for
// the end of input or for a reader that went away. When standard output is a
// terminal, every end of the program leaves it in the default rendition with
// the cursor at the start of a line, and so do the signals that end a
// process, as far as the terminal takes it within a moment, after which the
// signal ends the program as it would have without this (terminal.h).
// Output to anything else is not changed by a byte.
namespace konsole {
void verbindeStandard();
void verbindeDeskriptoren(int eingabe, int ausgabe);
void verbindeSpeicher(std::string_view eingabe);
// For an end the game cannot reach on its own, such as memory running out:
// the output so far is made visible as far as that needs no memory (unless
// `ausgabeLeeren` is false, as where another thread may be writing it), the
// terminal is left in order, and `zeile` and a line end go to standard
// error. Allocates nothing; the caller then ends the program.
void endeMitFehler(std::string_view zeile, bool ausgabeLeeren);
}  // namespace konsole

}  // namespace wabe
