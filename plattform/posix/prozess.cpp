// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "prozess.h"

#include <csignal>
#include <cxxabi.h>
#include <new>
#include <typeinfo>

namespace wabe::prozess {

void schreibfehlerOhneSignal()
{
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

// Asks the C++ runtime for the type alone: rethrowing here would need
// memory for nothing.
bool endeOhneSpeicher()
{
    const std::type_info* art = abi::__cxa_current_exception_type();
    return art == nullptr || *art == typeid(std::bad_alloc) || *art == typeid(std::bad_array_new_length);
}

int ende(int status) { return status; }

}  // namespace wabe::prozess
