// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "suche.h"

#include <atomic>
#include <cassert>
#include <new>
#include <optional>

#include "aufzeichnung.h"
#include "baumsuche.h"
#include "zuege.h"

namespace wabe {
namespace {

// What a recording holds: a progress mark run takes two bytes, a traced leaf
// some thirty. A move whose search writes more is searched again at its turn
// by the searching thread, straight onto the output; so memory stays bounded
// whatever the board and the trace.
constexpr std::size_t aufzeichnungsBytes = 64 * 1024;

}  // namespace

// Who touches what, and when:
// - The plan, the root (`brett_`, `seite_`) and a workplace's order are
//   touched only with the pool's lock held, by every thread; the searching
//   thread holds it whenever it does not search or play back.
// - A workplace's tree search, value and count belong to its thread.
// - A recording is written only by the thread its child was handed to,
//   while that child runs, and read only by the searching thread, playing
//   it back while the child is done and first; the plan hands the recording
//   out again only after that (see `Wurzelplan::teile`), and the lock orders
//   the one after the other.
// - The root's move list is written by the searching thread before the
//   search begins, while every helper rests, and read under the lock.
struct Sucher::Arbeitsplatz {
    Baumsuche baum;
    std::atomic<bool> abbruch{false};
    std::optional<Wurzelplan::Auftrag> auftrag;
    int wert = 0;
    long long knoten = 0;
};

Sucher::Sucher(Suchausgabe& ausgabe, int faeden)
    : ausgabe_(ausgabe), faeden_(std::max(1, faeden)), plan_(faeden_), pool_(*this)
{
    plaetze_.push_back(std::make_unique<Arbeitsplatz>());
}

Sucher::~Sucher() { pool_.stoppe(); }

Suchergebnis Sucher::computerzug(const Brett& brett, Seite seite)
{
    ++knoten_;
    Zugliste& liste = plaetze_[Wurzelplan::sucher]->baum.liste(0);
    erlaubterzug(brett, seite, liste);
    const Zugliste& zuege = liste;
    if (zuege.empty()) return Baumsuche::ohneZug(ausgabe_, brett, seite, 0);
    ausgabe_.fortschritt(seite, 0);
    if (ausgabe_.spur()) ausgabe_.dbgliste(seite, zuege, 0);
    std::unique_lock sperre = pool_.sperre();
    brett_ = &brett;
    seite_ = seite;
    plan_.beginne(seite, zuege, helferVersucht_ ? gestartet() : faeden_);
    try {
        wurzelschleife(sperre);
    } catch (...) {
        beende(sperre);
        throw;
    }
    beende(sperre);
    assert(plan_.laufend() == 0);
    const Ergebnis bester = plan_.schleife().bester;
    sperre.unlock();
    if (ausgabe_.spur()) ausgabe_.dbgbester(seite, bester.zug, bester.wert, 0);
    return Computerzug{bester.zug.von, bester.zug.nach, bester.wert};
}

// The searching thread's one loop, with helpers or without: it takes over
// what is done, in list order; else it searches what the plan hands it (the
// move whose turn it is straight onto the output, or one further on into a
// recording as a helper does); else it sleeps until a helper's report wakes
// it.
void Sucher::wurzelschleife(std::unique_lock<std::mutex>& sperre)
{
    for (;;) {
        if (plan_.helferDazu()) rufeHelfer(sperre);
        if (plan_.uebernehmbar()) {
            if (uebernimm(sperre)) return;
        } else if (hole(Wurzelplan::sucher)) {
            sperre.unlock();
            tue(Wurzelplan::sucher);
            sperre.lock();
            fertig(Wurzelplan::sucher);
        } else {
            pool_.warte(sperre);
        }
    }
}

// The first move not taken over: what its search wrote, played back unless
// it went onto the output already, then its step in the root's loop. True
// when the loop ends with it.
bool Sucher::uebernimm(std::unique_lock<std::mutex>& sperre)
{
    const Wurzelplan::Uebernahme u = plan_.uebernahme();
    if (u.platz >= 0) {
        sperre.unlock();
        if (ausgabe_.spur()) ausgabe_.dbgzug(seite_, u.zug, 0);
        aufzeichnungen_[static_cast<std::size_t>(u.platz)]->abspielen(ausgabe_);
        sperre.lock();
    }
    knoten_ += u.knoten;
    const Schleife::Schritt schritt = plan_.uebernimm();
    if (ausgabe_.spur()) plan_.schleife().schreibe(ausgabe_, schritt, u.zug, u.wert, 0);
    if (Schleife::endet(schritt)) return true;
    wecke();  // the reach moved on
    return false;
}

// The call-off flag is cleared here, under the lock: a call-off that comes
// after it must not be lost.
bool Sucher::hole(int wer)
{
    const std::optional<Wurzelplan::Auftrag> auftrag = plan_.naechstes(wer);
    if (!auftrag) return false;
    Arbeitsplatz& p = *plaetze_[static_cast<std::size_t>(wer)];
    p.auftrag = auftrag;
    p.abbruch.store(false, std::memory_order_relaxed);
    if (!auftrag->direkt()) aufzeichnungen_[static_cast<std::size_t>(auftrag->platz)]->beginne(&p.abbruch);
    wecke();  // there may be more for the others
    return true;
}

void Sucher::tue(int wer)
{
    Arbeitsplatz& p = *plaetze_[static_cast<std::size_t>(wer)];
    const Wurzelplan::Auftrag& a = *p.auftrag;
    Suchausgabe& ziel =
        a.direkt() ? ausgabe_ : static_cast<Suchausgabe&>(*aufzeichnungen_[static_cast<std::size_t>(a.platz)]);
    if (a.direkt() && ausgabe_.spur()) ausgabe_.dbgzug(seite_, a.zug, 0);
    Brett kind;
    (void)ziehe(*brett_, a.zug, kind);
    Baumsuche::Lauf lauf(ziel, p.abbruch);
    p.wert = p.baum.minimax(lauf, kind, gegner(seite_), a.fenster.alpha, a.fenster.beta, 1).wert;
    p.knoten = lauf.knoten;
}

void Sucher::fertig(int wer)
{
    Arbeitsplatz& p = *plaetze_[static_cast<std::size_t>(wer)];
    const Wurzelplan::Auftrag a = *p.auftrag;
    p.auftrag.reset();
    if (!a.direkt() && aufzeichnungen_[static_cast<std::size_t>(a.platz)]->uebergelaufen())
        plan_.zuGross(a.kind, p.knoten);
    else if (p.abbruch.load(std::memory_order_relaxed)) plan_.gestoppt(a.kind, p.knoten);
    else plan_.beendet(a.kind, p.wert, p.knoten);
    wecke();
}

// The call-offs the plan decided reach their threads, and whoever the plan
// has something for is woken: the searching thread, one sleeping helper
// (who wakes the next when there is more).
void Sucher::wecke()
{
    for (const int wer : plan_.abrufe())
        plaetze_[static_cast<std::size_t>(wer)]->abbruch.store(true, std::memory_order_relaxed);
    plan_.abrufeGelesen();
    if (pool_.anzahl() == 0) return;  // the searching thread alone: nobody sleeps
    if (plan_.sucherHatArbeit()) pool_.weckeEigner();
    if (plan_.helferHatArbeit()) pool_.weckeEinen();
}

// The helpers join. The first time, they are started with their workplaces
// and recordings, without the lock (no helper runs yet); what cannot be had
// is done without, and not tried again.
void Sucher::rufeHelfer(std::unique_lock<std::mutex>& sperre)
{
    if (!helferVersucht_) {
        helferVersucht_ = true;
        sperre.unlock();
        stelleHelferEin();
        sperre.lock();
    }
    plan_.teile(static_cast<int>(aufzeichnungen_.size()));
    wecke();
}

// As many helpers as can be had, each with its recordings; the first that
// cannot be made (memory, threads) ends the count. The plan hands nothing
// to a helper before `teile`, so those started already find no work yet.
void Sucher::stelleHelferEin()
{
    const auto neueAufzeichnungen = [this] {
        for (int i = 0; i < vorlaufJeFaden; ++i)
            aufzeichnungen_.push_back(std::make_unique<Aufzeichnung>(aufzeichnungsBytes, ausgabe_.spur()));
    };
    try {
        plaetze_.reserve(static_cast<std::size_t>(faeden_));
        aufzeichnungen_.reserve(static_cast<std::size_t>(vorlaufJeFaden * faeden_));
        neueAufzeichnungen();  // the searching thread's own
        for (int helfer = 1; helfer < faeden_; ++helfer) {
            plaetze_.push_back(std::make_unique<Arbeitsplatz>());
            neueAufzeichnungen();
            if (pool_.starte(helfer) < helfer) break;
        }
    } catch (const std::bad_alloc&) {
    }
    const int helfer = pool_.anzahl();
    plaetze_.resize(static_cast<std::size_t>(1 + helfer));
    aufzeichnungen_.resize(helfer > 0 ? static_cast<std::size_t>(vorlaufJeFaden * (1 + helfer)) : 0);
}

// The search ends, also when writing ends the program: the helpers stop
// what they do, what nobody took over is dropped, and the searching thread
// goes on only when every helper rests.
void Sucher::beende(std::unique_lock<std::mutex>& sperre)
{
    if (!sperre.owns_lock()) sperre.lock();
    plan_.schliesse();
    wecke();
    pool_.warteAufRuhe(sperre);
}

}  // namespace wabe
