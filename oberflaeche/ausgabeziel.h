// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Where the console's output goes: to a file descriptor, collected in
// memory, or dropped. It is buffered and handed on in large pieces; before
// the program waits for input and when it ends, the console makes it visible.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wabe {

// Thrown by `programmende` and caught by the entry point, so that every end of
// the program, however deep in the game it happens, unwinds to one place.
// Output whose reader went away ends the program the same way.
struct Programmende {};

namespace konsole {
void verwirfAusgabe(bool verwerfen);  // with memory input: drop output instead of collecting it
// With memory input: after about this many bytes of output the program ends
// as it does when its reader goes away (a computer-only game ends no other way).
void begrenzeAusgabe(std::size_t bytes);
std::string nimmAusgabe();  // the collected output so far, handed over and cleared
void leere();               // makes pending output visible
// Lets a reader that is behind catch up with the output handed on so far
// (kanal::warteAufLeser); only where the game may pause, between moves.
void lassAufholen();
}  // namespace konsole

// For the console's other parts.
namespace ausgabeziel {
void verbindeDeskriptor(int fd);
void verbindeSpeicher();
void schreibe(std::string_view text);
void schreibe(char c);
// Hands the buffer to its destination. A destination that is gone throws
// Programmende, except at the end of the program, which is under way anyway.
void leere(bool ausProgrammende);
// The destination is gone: a reader went away, or memory output is full.
bool weg();
}  // namespace ausgabeziel

}  // namespace wabe
