// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "prozess.h"

#include <cstdlib>
#include <exception>
#include <new>

namespace wabe::prozess {

// No signals reach a WebAssembly program.
void schreibfehlerOhneSignal() {}

// Emscripten's runtime names no exception's type; rethrowing the one under
// way tells it, as no other thread can be in the middle of anything.
bool endeOhneSpeicher()
{
    const std::exception_ptr laufend = std::current_exception();
    if (!laufend) return true;
    try {
        std::rethrow_exception(laufend);
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) {
    }
    return false;
}

// Ends the runtime: Module.onExit hears the status, and Node.js exits with it.
int ende(int status) { std::exit(status); }

}  // namespace wabe::prozess
