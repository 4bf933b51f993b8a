// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "faden.h"

#include <pthread.h>
#include <sched.h>
#include <signal.h>

#include <algorithm>
#include <new>
#include <thread>

namespace wabe {
namespace {

// The search goes four plies deep with a board of a few hundred bytes per
// ply; its move lists live on the heap. A quarter of a megabyte leaves room
// many times over, also for the sanitizers' larger frames.
constexpr std::size_t stapel = 256 * 1024;

}  // namespace

struct Faden::System {
    void (*arbeit)(void*);
    void* daten;
    pthread_t id{};

    static void* start(void* system)
    {
        const System& s = *static_cast<const System*>(system);
        s.arbeit(s.daten);
        return nullptr;
    }
};

int kerne()
{
    int anzahl = 0;
    cpu_set_t maske;
    if (sched_getaffinity(0, sizeof maske, &maske) == 0) anzahl = CPU_COUNT(&maske);
    if (anzahl <= 0) anzahl = static_cast<int>(std::thread::hardware_concurrency());
    return std::max(anzahl, 1);
}

Faden::Faden() = default;

Faden::~Faden() { warteAufEnde(); }

bool Faden::starte(void (*arbeit)(void*), void* daten)
{
    if (system_) return false;
    std::unique_ptr<System> s(new (std::nothrow) System{arbeit, daten});
    if (!s) return false;
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return false;
    // The thread starts with every signal blocked, so that SIGINT and SIGTERM
    // are handled where the console is, on the program's own thread.
    sigset_t alle, vorher;
    sigfillset(&alle);
    pthread_sigmask(SIG_SETMASK, &alle, &vorher);
    const bool gemacht =
        pthread_attr_setstacksize(&attr, std::max(stapel, static_cast<std::size_t>(PTHREAD_STACK_MIN))) == 0 &&
        pthread_create(&s->id, &attr, &System::start, s.get()) == 0;
    pthread_sigmask(SIG_SETMASK, &vorher, nullptr);
    pthread_attr_destroy(&attr);
    if (!gemacht) return false;
    system_ = std::move(s);
    return true;
}

void Faden::warteAufEnde()
{
    if (!system_) return;
    pthread_join(system_->id, nullptr);
    system_.reset();
}

}  // namespace wabe
