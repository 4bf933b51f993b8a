// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// WebAssembly runs the program on one thread: the search's output is the same
// bytes with any number of threads, and without helpers it searches alone.
#include "faden.h"

namespace wabe {

struct Faden::System {};

int kerne() { return 1; }

Faden::Faden() = default;

Faden::~Faden() = default;

bool Faden::starte(void (*arbeit)(void*), void* daten)
{
    (void)arbeit;
    (void)daten;
    return false;
}

void Faden::warteAufEnde() {}

}  // namespace wabe
