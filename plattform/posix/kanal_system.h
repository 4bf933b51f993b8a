// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Reading and writing a descriptor on POSIX: the system calls themselves,
// inline (see kanal.h).
#pragma once

#include <cstddef>
#include <unistd.h>

namespace wabe::kanal {

inline long lies(int fd, char* ziel, std::size_t laenge) { return ::read(fd, ziel, laenge); }
inline long schreibe(int fd, const char* daten, std::size_t laenge) { return ::write(fd, daten, laenge); }

}  // namespace wabe::kanal
