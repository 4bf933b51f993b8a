// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The console layer: every character the game exchanges with the terminal
// passes through here. Output goes to standard output only, buffered, and is
// made visible before the program waits for input and when it ends.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wabe {

void wtext(std::string_view wort);
void wtext(long long zahl);
void wzeilenende();
void wzeichen(int zeichencode);

// One argument of an output template: an integer (for %d) or a word (for %s).
struct Vorlagenwert {
    Vorlagenwert(long long z) : zahl(z) {}
    Vorlagenwert(int z) : zahl(z) {}
    Vorlagenwert(std::string_view w) : istWort(true), wort(w) {}
    Vorlagenwert(const char* w) : istWort(true), wort(w) {}
    bool istWort = false;
    long long zahl = 0;
    std::string_view wort;
};

// Writes a template: %d, %Nd, %s, %Ns and %% convert, ~n and ~Nn write line
// ends, every other character stands for itself.
void wvorlage(std::string_view vorlage, std::initializer_list<Vorlagenwert> werte = {});

// Token reading. A read that finds no token of its kind yields nothing and
// leaves the character that stopped it unread. Numbers are decimal; one too
// large for an int saturates. A quoted word must close on its own line: when
// a line end or the end of input comes first, the read yields nothing, and a
// line end stays unread.
[[nodiscard]] std::optional<int> zahleingabe();
[[nodiscard]] std::optional<std::string> worteingabe();
// True when nothing but blanks is left of the input.
bool eingabeende();
// Discards the unread rest of the current line, its line end included; false
// when there was nothing left to discard because the input has ended.
bool zeileverwerfen();

// Makes all output visible and ends the program (exit status 0).
[[noreturn]] void programmende();

// The command-line words after the program's name, each exactly as typed.
[[nodiscard]] std::vector<std::string> aufrufworte(int argc, const char* const* argv);
std::string anfangsbuchstabe(std::string_view wort);
std::string grossform(std::string_view wort);

// Thrown by `programmende` and caught by the entry point, so that every end of
// the program, however deep in the game it happens, unwinds to one place.
struct Programmende {};

// Where the console reads and writes. The programs use the standard streams;
// tests, fuzzers and benchmarks read from memory and collect or drop output,
// or play on descriptors of their own (the signals are left alone then).
// A descriptor in non-blocking mode is waited for instead of being taken for
// the end of input or for a reader that went away. When standard output is a
// terminal, every end of the program leaves it in the default rendition with
// the cursor at the start of a line, and so do SIGINT and SIGTERM, after
// which the signal ends the program as it would have without this. Output to
// anything else is not changed by a byte.
namespace konsole {
void verbindeStandard();
void verbindeDeskriptoren(int eingabe, int ausgabe);
void verbindeSpeicher(std::string_view eingabe);
void verwirfAusgabe(bool verwerfen);  // with memory input: drop output instead of collecting it
// With memory input: after about this many bytes of output the program ends
// as it does when its reader goes away (a computer-only game ends no other way).
void begrenzeAusgabe(std::size_t bytes);
std::string nimmAusgabe();  // the collected output so far, handed over and cleared
void leere();               // makes pending output visible
}  // namespace konsole

}  // namespace wabe
