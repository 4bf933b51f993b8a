// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Under Node.js and in the browser the output is never a terminal the
// program must put in order: the page's terminal emulator, or whoever
// started Node.js, owns it, and no signal reaches the program.
#include "terminal.h"

namespace wabe::terminal {

void verbinde(int, int) {}
void trenne() {}
bool verbunden() { return false; }
void schuetzeVorSignalen() {}
void vorDemSchreiben(int, const char*, std::size_t) {}
void nachDemSchreiben(int, const char*, std::size_t) {}
void eingabeGelesen(const char*, std::size_t) {}
void herrichten() {}

}  // namespace wabe::terminal
