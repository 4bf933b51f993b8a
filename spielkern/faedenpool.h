// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Worker threads that sleep until there is work, and the one lock they
// share with the thread that owns them. What the work is, and when there is
// any, is the owner's: the pool only runs it, wakes and waits.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "faden.h"

namespace wabe {

class Faedenpool {
public:
    // What the workers do, one piece after another. Workers are numbered
    // from 1 (0 is left to the owner). Both are called with the pool's lock
    // held, in the worker's one lock object, `sperre`: `arbeite` lets go of
    // it while it works, and holds it again when it returns.
    class Arbeit {
    public:
        // Whether worker `wer` has a piece to do now; if so, it is its.
        virtual bool hole(int wer) = 0;
        virtual void arbeite(int wer, std::unique_lock<std::mutex>& sperre) = 0;

    protected:
        ~Arbeit() = default;
    };

    explicit Faedenpool(Arbeit& arbeit) : arbeit_(arbeit) {}
    ~Faedenpool() { stoppe(); }
    Faedenpool(const Faedenpool&) = delete;
    Faedenpool& operator=(const Faedenpool&) = delete;

    // Starts workers until `ziel` run, as many as the system gives (each
    // with every signal blocked and a small stack, see `Faden`); returns how
    // many run. Called without the lock.
    int starte(int ziel);
    // Every worker finishes its piece and ends. Called without the lock.
    void stoppe();
    // The workers started so far: read with the lock held, or by the owner,
    // who alone starts them.
    [[nodiscard]] int anzahl() const { return static_cast<int>(arbeiter_.size()); }

    [[nodiscard]] std::unique_lock<std::mutex> sperre() { return std::unique_lock(m_); }

    // With the lock held. One sleeping worker, if any, looks for work.
    void weckeEinen();
    // Thread `wer` (0: the owner, else a worker amid its piece), if it waits
    // in `warte`, looks again.
    void wecke(int wer);
    // Thread `wer` sleeps until woken (or by chance: it must look again).
    // The one way a thread waits for something other than a piece of work.
    void warte(int wer, std::unique_lock<std::mutex>& sperre);
    // The owner waits until every worker sleeps: none is inside `hole` or
    // `arbeite`.
    void warteAufRuhe(std::unique_lock<std::mutex>& sperre);

private:
    // Where one thread sleeps in `warte`, and whether it does.
    struct Wecker {
        std::condition_variable bedingung;
        bool wartet = false;
    };
    struct Arbeiter {
        Arbeiter(Faedenpool& p, int n) : pool(p), nummer(n) {}
        Faedenpool& pool;
        const int nummer;
        Wecker wecker;
        Faden faden;
    };

    [[nodiscard]] Wecker& wecker(int wer);

    static void lauf(void* arbeiter);
    void leerlauf(int wer);

    Arbeit& arbeit_;
    std::mutex m_;
    std::condition_variable ohneArbeit_;  // workers without a piece sleep here
    Wecker eigner_;
    int schlafend_ = 0;
    bool ende_ = false;
    // Grows only in `starte`, by the owner, with the lock held.
    std::vector<std::unique_ptr<Arbeiter>> arbeiter_;
};

}  // namespace wabe
