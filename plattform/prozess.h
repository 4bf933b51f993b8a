// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The process around the game: what it does at its start, and what an end
// that no handler caught was.
#pragma once

namespace wabe::prozess {

// A reader that goes away, or an output file at its size limit, must not
// end the program with a signal: the console notices the failed write and
// ends quietly.
void schreibfehlerOhneSignal();

// In a terminate handler: whether the program ends for want of memory, that
// is, no exception is under way (one found no memory for itself), or it is a
// std::bad_alloc.
[[nodiscard]] bool endeOhneSpeicher();

// The program's end with `status`, for `main` to return. In WebAssembly a
// `main` that waited for the page's input returns to no one, so the end is
// said to the runtime here.
int ende(int status);

}  // namespace wabe::prozess
