// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "faden.h"

#include <sched.h>
#include <signal.h>

#include <algorithm>
#include <thread>

namespace wabe {
namespace {

// The search goes four plies deep with a board of a few hundred bytes per
// ply; its move lists live on the heap. A quarter of a megabyte leaves room
// many times over, also for the sanitizers' larger frames.
constexpr std::size_t stapel = 256 * 1024;

}  // namespace

int standardFaeden()
{
    int kerne = 0;
    cpu_set_t maske;
    if (sched_getaffinity(0, sizeof maske, &maske) == 0) kerne = CPU_COUNT(&maske);
    if (kerne <= 0) kerne = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(kerne, 1, hoechstensFaeden);
}

Faden::~Faden() { warte(); }

void* Faden::start(void* faden)
{
    const Faden& f = *static_cast<const Faden*>(faden);
    f.arbeit_(f.daten_);
    return nullptr;
}

bool Faden::starte(void (*arbeit)(void*), void* daten)
{
    if (laeuft_) return false;
    arbeit_ = arbeit;
    daten_ = daten;
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return false;
    // The thread starts with every signal blocked, so that SIGINT and SIGTERM
    // are handled where the console is, on the program's own thread.
    sigset_t alle, vorher;
    sigfillset(&alle);
    pthread_sigmask(SIG_SETMASK, &alle, &vorher);
    pthread_t id{};
    const bool gemacht =
        pthread_attr_setstacksize(&attr, std::max(stapel, static_cast<std::size_t>(PTHREAD_STACK_MIN))) == 0 &&
        pthread_create(&id, &attr, &Faden::start, this) == 0;
    pthread_sigmask(SIG_SETMASK, &vorher, nullptr);
    pthread_attr_destroy(&attr);
    if (!gemacht) return false;
    id_ = id;
    laeuft_ = true;
    return true;
}

void Faden::warte()
{
    if (!laeuft_) return;
    pthread_join(id_, nullptr);
    laeuft_ = false;
}

}  // namespace wabe
