// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "faedenpool.h"

#include <new>

namespace wabe {

// A worker that cannot be had, for want of memory or of threads, is done
// without: the pool runs with the ones it has, possibly none.
int Faedenpool::starte(int ziel)
{
    try {
        {
            const std::lock_guard gesperrt(m_);  // the workers running read the list's size
            arbeiter_.reserve(static_cast<std::size_t>(ziel));
        }
        while (anzahl() < ziel) {
            auto a = std::make_unique<Arbeiter>(*this, anzahl() + 1);
            if (!a->faden.starte(&Faedenpool::lauf, a.get())) break;
            const std::lock_guard gesperrt(m_);
            arbeiter_.push_back(std::move(a));  // room was reserved: this cannot fail
        }
    } catch (const std::bad_alloc&) {
    }
    return anzahl();
}

void Faedenpool::stoppe()
{
    {
        const std::lock_guard gesperrt(m_);
        ende_ = true;
    }
    ohneArbeit_.notify_all();
    for (auto& a : arbeiter_) a->faden.warteAufEnde();
}

void Faedenpool::weckeEinen()
{
    if (schlafend_ > 0) ohneArbeit_.notify_one();
}

Faedenpool::Wecker& Faedenpool::wecker(int wer)
{
    return wer == 0 ? eigner_ : arbeiter_[static_cast<std::size_t>(wer - 1)]->wecker;
}

void Faedenpool::wecke(int wer)
{
    Wecker& w = wecker(wer);
    if (w.wartet) w.bedingung.notify_one();
}

void Faedenpool::warte(int wer, std::unique_lock<std::mutex>& sperre)
{
    Wecker& w = wecker(wer);
    w.wartet = true;
    w.bedingung.wait(sperre);
    w.wartet = false;
}

void Faedenpool::warteAufRuhe(std::unique_lock<std::mutex>& sperre)
{
    while (schlafend_ < anzahl()) warte(0, sperre);
}

void Faedenpool::lauf(void* arbeiter)
{
    const auto& a = *static_cast<const Arbeiter*>(arbeiter);
    a.pool.leerlauf(a.nummer);
}

// The one loop of every worker: a piece when there is one, else sleep. The
// last to fall asleep tells the owner, who may wait for it.
void Faedenpool::leerlauf(int wer)
{
    std::unique_lock sperre(m_);
    for (;;) {
        while (!ende_ && !arbeit_.hole(wer)) {
            if (++schlafend_ == anzahl()) wecke(0);
            ohneArbeit_.wait(sperre);
            --schlafend_;
        }
        if (ende_) return;
        arbeit_.arbeite(wer, sperre);
    }
}

}  // namespace wabe
