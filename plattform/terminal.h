// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The terminal that shows the output. When the output is a terminal, the
// program leaves it as it found it: in the default rendition and with the
// cursor at the start of a line, also when a signal ends it, and in the
// default rendition while the game is suspended. What the screen shows (its
// colour, whether a line is begun) is noted here as bytes reach it, in a
// form that a signal handler may read. Output to anything else is not
// changed by a byte.
#pragma once

#include <cstddef>

namespace wabe::terminal {

// Whether `ausgabe` is a terminal, and whether what is read from `eingabe`
// is echoed on it; what an earlier terminal showed is forgotten.
void verbinde(int eingabe, int ausgabe);
void trenne();  // the output is no terminal
bool verbunden();

// The signals whose default ends a process (SIGINT, SIGTERM, SIGHUP,
// SIGQUIT, SIGXCPU, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF) first put
// the terminal in order, as far as it takes the bytes within a moment (a
// busy terminal is waited for while it takes output), and then end the
// program as they would have without this, also while the terminal is
// paused. SIGTSTP and SIGTTIN reset the colour before the program stops and
// switch it on again when it continues. A signal that whoever started the
// program ignored stays ignored.
void schuetzeVorSignalen();

// Around each write to `fd`: before it, what may reach the screen is noted on
// the safe side; after it, where the cursor stands now.
void vorDemSchreiben(int fd, const char* daten, std::size_t laenge);
void nachDemSchreiben(int fd, const char* daten, std::size_t laenge);
// Input typed at the terminal that shows the output is echoed there: a line
// ended with Enter leaves the cursor at the start of a line.
void eingabeGelesen(const char* daten, std::size_t laenge);

// Resets the rendition and ends the line when the screen needs it.
// Async-signal-safe.
void herrichten();

}  // namespace wabe::terminal
