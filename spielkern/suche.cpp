// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "suche.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cassert>
#include <new>
#include <optional>
#include <span>
#include <utility>

#include "aufzeichnung.h"
#include "baumsuche.h"
#include "faden.h"
#include "zuege.h"

namespace wabe {
namespace {

// What a recording holds: a progress mark run takes two bytes, a traced leaf
// some thirty. A move whose search writes more is searched again at its turn
// by the searching thread, straight onto the output; so memory stays bounded
// whatever the board and the trace.
constexpr std::size_t aufzeichnungsBytes = 64 * 1024;

// A thread's recordings for each shared position.
using Aufzeichnungen = std::array<std::vector<std::unique_ptr<Aufzeichnung>>, 2>;

Aufzeichnungen neueAufzeichnungen(bool spur)
{
    Aufzeichnungen neu;
    for (const Ebene e : ebenen)
        for (int i = 0; i < Planer::vorlaufJeFaden(e); ++i)
            neu[static_cast<std::size_t>(e)].push_back(std::make_unique<Aufzeichnung>(aufzeichnungsBytes, spur));
    return neu;
}

}  // namespace

// Who touches what, and when. One mutex, the pool's, guards what threads
// share; each thread has one lock object for it (its workplace's `sperre`),
// which the search below a root move takes again to share its replies.
// - The plans and every decision between them (`planer_`: each thread's
//   order, which position's replies are shared and whose, the helpers'
//   count) and the pool's own books are touched only with the lock held, by
//   every thread; the owner of a shared position holds it whenever it does
//   not search or play back. Between searches, while every helper rests,
//   the searching thread reads the counts without it.
// - The lists `plaetze_` and each position's `aufzeichnungen` change only
//   with the lock held (room made, then each element pushed; those of a
//   helper that could not start dropped), and only by the searching thread,
//   which starts the helpers; every other thread reads them only with the
//   lock held. An element found there is an object of its own that stays
//   where it is: a thread keeps using the one it found after it let go.
//   `blaetter_` is set the same way, once; the owner of the shared replies
//   fills it in before they are handed out, and only one position shares
//   its replies at a time.
// - A thread's workplace records, for that thread alone, its lock object
//   and the order `hole` gave it.
// - A shared position's `brett`, `seite` and `lauf` are set by its owner with
//   the lock held before its plan hands out a move, and stay as they are
//   until every search the plan handed out has stopped (`schliesse`); a
//   thread searching one of its moves reads them without the lock. The
//   board below the root lives on its owner's stack until then.
// - A workplace's tree search, value and count belong to its thread; the
//   owner's `lauf` to the owner (another thread reads only its call-off
//   flag). A thread's call-off flag is cleared by itself with the lock held
//   when it takes up an order, raised by any thread with the lock held, and
//   read without it by the search it calls off.
// - A recording is written only by the thread its move was handed to,
//   while that search runs, and read only by the owner, playing it back
//   while the move is done and first; the plan hands the recording out
//   again only after that (see `Zugplan::mitHelfern`), and the lock orders
//   the one after the other.
// - The root's move list is written by the searching thread before the
//   search begins, while every helper rests, and read under the lock.
// A thread holds at most one order of each shared position: a root move
// and, below it, one of its own shared replies; or a reply of another's.
struct Sucher::Arbeitsplatz final : Baumsuche::Teiler {
    Arbeitsplatz(Sucher& s, int nummer) : sucher(s), wer(nummer)
    {
        if (s.planer_.faeden() > 1) baum.teileMit(this);
    }
    bool teile(Baumsuche::Stellungsschleife& schleife, int naechstes) override
    {
        return sucher.teileAntworten(*this, schleife, naechstes);
    }

    Sucher& sucher;
    const int wer;  // the thread's number
    Baumsuche baum;
    std::unique_lock<std::mutex>* sperre = nullptr;  // the thread's, while it searches an order
    Planer::Arbeit geholt{};                         // a helper's: the order `hole` gave it
};

// Of the replies shared, those that lead to leaves, and their values: the
// thread that owns them fills this in, and only one position shares its
// replies at a time. Made with the helpers, as no search without them
// shares; some 100 KB a thread would otherwise hold, needed or not.
struct Sucher::Blaetter {
    // All of the loop's moves, and of those from `erstes` on, the ones that
    // lead to leaves, with their values. Without the trace the loop may have
    // generated only the first pieces' moves, into the same list: all of
    // them now, in the same order.
    const Zugliste& sammle(Baumsuche::Stellungsschleife& schleife, int erstes)
    {
        Zugliste& alle = schleife.liste();
        erlaubterzug(schleife.brett(), schleife.fensterbuch().seite, alle);
        zuege.anzahl = 0;
        for (int j = erstes; j < alle.anzahl; ++j)
            if (schleife.fuehrtZumBlatt(alle.zuege[static_cast<std::size_t>(j)]))
                zuege.add(alle.zuege[static_cast<std::size_t>(j)]);
        schleife.blattwerte(std::as_const(zuege), werte.data());
        return alle;
    }
    [[nodiscard]] std::span<const int> blattwerte() const
    {
        return {werte.data(), static_cast<std::size_t>(zuege.anzahl)};
    }

    Zugliste zuege;
    std::array<int, maxZuege> werte{};
};

// A shared position is closed when its owner leaves its loop, at its end or
// when writing ended the program amid it: the lock is taken again if it was
// let go, and the owner goes on once every search of its moves has stopped.
class Sucher::Abschluss {
public:
    Abschluss(Sucher& sucher, Ebene e, std::unique_lock<std::mutex>& sperre) : sucher_(sucher), e_(e), sperre_(sperre)
    {
    }
    ~Abschluss() { sucher_.schliesse(e_, sperre_); }
    Abschluss(const Abschluss&) = delete;
    Abschluss& operator=(const Abschluss&) = delete;

private:
    Sucher& sucher_;
    const Ebene e_;
    std::unique_lock<std::mutex>& sperre_;
};

Sucher::GeteilteStellung::GeteilteStellung(int faeden, int t)
    : tiefe(t), abbrueche(std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(faeden)))
{
}

int standardFaeden() { return std::clamp(kerne(), 1, hoechstensFaeden); }

Sucher::Sucher(Suchausgabe& ausgabe, int faeden, long long ab)
    : ausgabe_(ausgabe),
      planer_(faeden, ab),
      wurzel_(planer_.faeden(), 0),
      antworten_(planer_.faeden(), Baumsuche::teilTiefe),
      pool_(*this)
{
    plaetze_.push_back(std::make_unique<Arbeitsplatz>(*this, Zugplan::hauptfaden));
}

Sucher::~Sucher() { pool_.stoppe(); }

Suchergebnis Sucher::computerzug(const Brett& brett, Seite seite)
{
    ++knoten_;
    Arbeitsplatz& p = arbeitsplatz(Zugplan::hauptfaden);
    Zugliste& liste = p.baum.liste(0);
    erlaubterzug(brett, seite, liste);
    const Zugliste& zuege = liste;
    if (zuege.empty()) return Baumsuche::ohneZug(ausgabe_, brett, seite, 0);
    ausgabe_.fortschritt(seite, 0);
    if (ausgabe_.spur()) ausgabe_.dbgliste(seite, zuege, 0);
    Baumsuche::Lauf lauf(ausgabe_);
    std::unique_lock sperre = pool_.sperre();
    p.sperre = &sperre;
    wurzel_.brett = &brett;
    wurzel_.seite = seite;
    wurzel_.lauf = &lauf;
    planer_.beginne(seite, zuege);
    {
        const Abschluss abschluss(*this, Ebene::wurzel, sperre);
        eignerschleife(Ebene::wurzel, sperre);
    }
    assert(planer_.plan(Ebene::wurzel).laufend() == 0);
    const Ergebnis bester = planer_.plan(Ebene::wurzel).fensterbuch().bester;
    sperre.unlock();
    knoten_ += lauf.knoten;
    if (ausgabe_.spur()) ausgabe_.dbgbester(seite, bester.zug, bester.wert, 0);
    return Computerzug{bester.zug.von, bester.zug.nach, bester.wert};
}

// The one loop of a shared position, its owner's, at the root and below it:
// it does what the plan says (see `Planer::eignerschritt`). It ends with the
// position's loop, or when the owner's search of the position is called off.
void Sucher::eignerschleife(Ebene e, std::unique_lock<std::mutex>& sperre)
{
    const GeteilteStellung& s = stellung(e);
    Arbeitsplatz& p = arbeitsplatz(planer_.eigner(e));
    while (!s.lauf->abgebrochen()) {
        const Planer::Eignerschritt x = planer_.eignerschritt(e);
        switch (x.schritt) {
        case Planer::Schritt::helferStarten: stelleHelferEin(sperre); break;
        case Planer::Schritt::uebernimm:
            if (uebernimm(e, sperre)) return;
            break;
        case Planer::Schritt::suche: suche(p, x.arbeit, sperre); break;
        case Planer::Schritt::warte:
            wecke();  // the helpers may have joined just now
            pool_.warte(p.wer, sperre);
            break;
        }
    }
}

// The first move not taken over: what its search wrote, played back unless
// it went onto the output already (a leaf's trace is its value), then its
// step in the position's loop. True when the loop ends with it.
bool Sucher::uebernimm(Ebene e, std::unique_lock<std::mutex>& sperre)
{
    GeteilteStellung& s = stellung(e);
    const Zugplan::Uebernahme u = planer_.uebernahme(e);
    Baumsuche::Lauf& lauf = *s.lauf;
    if (u.aufzeichnung >= 0 || (u.fest && lauf.spur)) {
        const Aufzeichnung* a =
            u.aufzeichnung >= 0 ? s.aufzeichnungen[static_cast<std::size_t>(u.aufzeichnung)].get() : nullptr;
        sperre.unlock();
        if (lauf.spur) lauf.ausgabe.dbgzug(s.seite, u.zug, s.tiefe);
        if (a) a->abspielen(lauf.ausgabe);
        else lauf.ausgabe.dbgwert("wert", u.wert, s.tiefe + 1);
        sperre.lock();
    }
    lauf.knoten += u.fest ? 1 : u.knoten;
    const Fensterbuch::Schritt schritt = planer_.uebernimm(e);
    if (lauf.spur) planer_.plan(e).fensterbuch().schreibe(lauf.ausgabe, schritt, u.zug, u.wert, s.tiefe);
    if (Fensterbuch::endet(schritt)) return true;
    wecke();  // the reach moved on
    return false;
}

bool Sucher::hole(int wer)
{
    const std::optional<Planer::Arbeit> a = planer_.naechstes(wer, Ebene::wurzel);
    if (!a) return false;
    arbeitsplatz(wer).geholt = *a;
    return true;
}

void Sucher::arbeite(int wer, std::unique_lock<std::mutex>& sperre)
{
    Arbeitsplatz& p = arbeitsplatz(wer);
    suche(p, p.geholt, sperre);
}

// A move of a shared position searched, the lock let go meanwhile: the one
// whose turn it is by the owner, onto the position's own output and stopped
// only with the owner's search; any other into a recording. A root move's
// search offers its replies to share (`teileAntworten`). The call-off flag
// is cleared under the lock: a call-off that comes after it must not be
// lost.
void Sucher::suche(Arbeitsplatz& p, Planer::Arbeit arbeit, std::unique_lock<std::mutex>& sperre)
{
    GeteilteStellung& s = stellung(arbeit.ebene);
    const Zugplan::Auftrag& a = arbeit.auftrag;
    std::atomic<bool>& abbruch = s.abbruch(p.wer);
    abbruch.store(false, std::memory_order_relaxed);
    Aufzeichnung* aufzeichnung = nullptr;
    if (!a.direkt()) {
        aufzeichnung = s.aufzeichnungen[static_cast<std::size_t>(a.aufzeichnung)].get();
        aufzeichnung->beginne(&abbruch);
    }
    p.sperre = &sperre;
    wecke();  // there may be more for the others
    sperre.unlock();
    Suchausgabe& ziel = aufzeichnung ? static_cast<Suchausgabe&>(*aufzeichnung) : s.lauf->ausgabe;
    if (!aufzeichnung && s.lauf->spur) ziel.dbgzug(s.seite, a.zug, s.tiefe);
    Baumsuche::Lauf lauf(ziel, aufzeichnung ? abbruch : s.lauf->abbruch);
    const int wert = p.baum.zugsuche(lauf, *s.brett, s.seite, a.zug, a.fenster.alpha, a.fenster.beta, s.tiefe).wert;
    sperre.lock();
    Planer::Ausgang ausgang = Planer::Ausgang::beendet;
    if (aufzeichnung && aufzeichnung->uebergelaufen()) ausgang = Planer::Ausgang::zuGross;
    else if (abbruch.load(std::memory_order_relaxed)) ausgang = Planer::Ausgang::gestoppt;
    planer_.fertig(arbeit.ebene, p.wer, ausgang, wert, lauf.knoten);
    wecke();
}

// A root move's position, after one of its replies was searched below: its
// replies after that one are shared when the plan says so. Those that lead
// to leaves are valued at once (no window changes their value), the others
// go to whoever is free, and the thread that searches the move takes them
// over in list order. False when they are not shared: the loop goes on
// alone. The thread's own lock object, let go while it searches, is taken
// again here and let go again before the search goes on.
bool Sucher::teileAntworten(Arbeitsplatz& p, Baumsuche::Stellungsschleife& schleife, int erstes)
{
    Baumsuche::Lauf& lauf = schleife.lauf();
    if (!Planer::antwortenLohnen(lauf.knoten)) return false;
    std::unique_lock<std::mutex>& sperre = *p.sperre;
    sperre.lock();
    Planer::Teilen teilen = planer_.teileAntworten(p.wer, lauf.knoten);
    if (teilen == Planer::Teilen::helferStarten) {
        stelleHelferEin(sperre);
        teilen = planer_.teileAntworten(p.wer, lauf.knoten);
    }
    Blaetter* blaetter = blaetter_.get();
    sperre.unlock();
    if (teilen != Planer::Teilen::ja) return false;
    const Zugliste& zuege = blaetter->sammle(schleife, erstes);
    sperre.lock();
    if (erstes >= zuege.anzahl) {
        planer_.gibFrei(Ebene::antworten);
        sperre.unlock();
        return false;
    }
    planer_.beginneAntworten(schleife.fensterbuch(), zuege, erstes, std::as_const(blaetter->zuege),
                             blaetter->blattwerte());
    antworten_.brett = &schleife.brett();
    antworten_.seite = schleife.fensterbuch().seite;
    antworten_.lauf = &lauf;
    {
        const Abschluss abschluss(*this, Ebene::antworten, sperre);
        wecke();
        eignerschleife(Ebene::antworten, sperre);
    }
    schleife.nimmErgebnis(planer_.plan(Ebene::antworten).fensterbuch().bester);
    sperre.unlock();
    return true;
}

// Every search of the position's moves still running is called off, and
// the owner goes on once all have stopped; the root's, once every helper
// rests.
void Sucher::schliesse(Ebene e, std::unique_lock<std::mutex>& sperre)
{
    if (!sperre.owns_lock()) sperre.lock();
    planer_.schliesse(e);
    wecke();
    const int eigner = planer_.eigner(e);
    while (!planer_.ruht(e)) pool_.warte(eigner, sperre);
    planer_.gibFrei(e);
    if (e == Ebene::wurzel) pool_.warteAufRuhe(sperre);
}

// The call-offs the plans decided reach their threads, and whoever the
// plans have something for is woken.
void Sucher::wecke()
{
    planer_.abrufe([this](Ebene e, int wer) { stellung(e).abbruch(wer).store(true, std::memory_order_relaxed); });
    if (pool_.anzahl() == 0) return;  // the searching thread alone: nobody sleeps
    const Planer::Wecken w = planer_.wecken();
    for (const int wer : w.eigner)
        if (wer >= 0) pool_.wecke(wer);
    if (w.helfer) pool_.weckeEinen();
}

// As many helpers as can be had, each with its workplace and recordings;
// the first that cannot be made (memory, threads) ends the count. They are
// made without the lock, and the lists take them with it held, with room
// made first, before their thread starts. The plans hand nothing to a
// helper before they know how many there are (`Planer::helferGestartet`),
// so those started already find no work yet. Called with the lock held, by
// the owner of the root, once.
void Sucher::stelleHelferEin(std::unique_lock<std::mutex>& sperre)
{
    const int faeden = planer_.faeden();
    const auto nimm = [&](Aufzeichnungen& neu) {
        for (const Ebene e : ebenen)
            for (auto& a : neu[static_cast<std::size_t>(e)]) stellung(e).aufzeichnungen.push_back(std::move(a));
    };
    try {
        planer_.reserviere();
        plaetze_.reserve(static_cast<std::size_t>(faeden));
        for (const Ebene e : ebenen)
            stellung(e).aufzeichnungen.reserve(static_cast<std::size_t>(Planer::vorlaufJeFaden(e) * faeden));
        sperre.unlock();
        auto blaetter = std::make_unique<Blaetter>();
        Aufzeichnungen eigene = neueAufzeichnungen(ausgabe_.spur());  // the searching thread's own
        sperre.lock();
        blaetter_ = std::move(blaetter);
        nimm(eigene);
        for (int helfer = 1; helfer < faeden; ++helfer) {
            sperre.unlock();
            auto platz = std::make_unique<Arbeitsplatz>(*this, helfer);
            Aufzeichnungen neu = neueAufzeichnungen(ausgabe_.spur());
            sperre.lock();
            plaetze_.push_back(std::move(platz));
            nimm(neu);
            sperre.unlock();
            const bool laeuft = pool_.starte(helfer) == helfer;
            sperre.lock();
            if (!laeuft) break;
        }
    } catch (const std::bad_alloc&) {
        if (!sperre.owns_lock()) sperre.lock();
    }
    const int helfer = pool_.anzahl();
    plaetze_.resize(static_cast<std::size_t>(1 + helfer));
    planer_.helferGestartet(helfer);
    for (const Ebene e : ebenen) stellung(e).aufzeichnungen.resize(static_cast<std::size_t>(planer_.aufzeichnungen(e)));
}

}  // namespace wabe
