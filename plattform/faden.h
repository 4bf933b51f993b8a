// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The threads the machine gives the process, and a thread with a stack sized
// for the search rather than the system's default of several megabytes.
#pragma once

#include <pthread.h>

#include <cstddef>

namespace wabe {

// No more threads than this by default: the root split gains little past
// it, and each further helper throws away more than it finds (see `teilung`).
inline constexpr int hoechstensFaeden = 8;

// How many threads a searcher uses unless told otherwise: one per CPU this
// process may run on (its affinity mask, which `taskset` and cpusets set),
// at most `hoechstensFaeden`.
[[nodiscard]] int standardFaeden();

// One native thread running `arbeit(daten)`. Starting it can fail (the
// system's thread or memory limits); the caller then does without it.
class Faden {
public:
    Faden() = default;
    ~Faden();
    Faden(const Faden&) = delete;
    Faden& operator=(const Faden&) = delete;

    // False when no thread could be made.
    [[nodiscard]] bool starte(void (*arbeit)(void*), void* daten);
    // Waits for the thread's end; nothing when none was started.
    void warte();

private:
    static void* start(void* faden);

    void (*arbeit_)(void*) = nullptr;
    void* daten_ = nullptr;
    pthread_t id_{};
    bool laeuft_ = false;
};

}  // namespace wabe
