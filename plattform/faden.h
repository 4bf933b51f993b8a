// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The CPUs the machine gives the process, and a thread with a stack sized
// for the search rather than the system's default of several megabytes.
#pragma once

#include <memory>

namespace wabe {

// The CPUs this process may run on (its affinity mask, which `taskset` and
// cpusets set), at least 1.
[[nodiscard]] int kerne();

// One native thread running `arbeit(daten)`. Starting it can fail (the
// system's thread or memory limits); the caller then does without it.
class Faden {
public:
    Faden();
    ~Faden();
    Faden(const Faden&) = delete;
    Faden& operator=(const Faden&) = delete;

    // False when no thread could be made.
    [[nodiscard]] bool starte(void (*arbeit)(void*), void* daten);
    // Waits for the thread's end; nothing when none was started.
    void warteAufEnde();

private:
    struct System;                    // the backend's handle, while a thread runs
    std::unique_ptr<System> system_;  // null: none runs
};

}  // namespace wabe
