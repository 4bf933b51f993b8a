// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "suche.h"

#include <atomic>
#include <cassert>
#include <new>
#include <optional>
#include <utility>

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
// - The plans, the root (`brett_`, `seite_`), the shared replies' position
//   (`imKnoten_`, `knotenbrett_`, `knotenseite_`) and a workplace's orders
//   are touched only with the pool's lock held, by every thread; the
//   searching thread holds it whenever it does not search or play back.
//   The position below the root lives on the searching thread's stack
//   until every search of its replies has stopped (`schliesseKnoten`).
// - A workplace's tree search, value and count belong to its thread.
// - A recording is written only by the thread its child was handed to,
//   while that child runs, and read only by the searching thread, playing
//   it back while the child is done and first; the plan hands the recording
//   out again only after that (see `Zugplan::teile`), and the lock orders
//   the one after the other.
// - The root's move list is written by the searching thread before the
//   search begins, while every helper rests, and read under the lock.
// A thread holds at most one order of each plan: a root move and, below
// it, one of its own shared replies; or a reply of another's.
struct Sucher::Arbeitsplatz {
    Baumsuche baum;
    std::atomic<bool> abbruch{false};       // of its search of a root move
    std::atomic<bool> abbruchUnten{false};  // of its search of a reply
    std::optional<Zugplan::Auftrag> auftrag;
    std::optional<Zugplan::Auftrag> auftragUnten;
    int wert = 0;
    long long knoten = 0;
};

// Of the replies shared, those that lead to leaves, and their values: the
// thread that owns them fills this in, and only one position shares its
// replies at a time. Made with the helpers, as no search without them
// shares; some 100 KB a thread would otherwise hold, needed or not.
struct Sucher::Blaetter {
    Zugliste zuege;
    std::array<int, maxZuege> werte{};
};

Sucher::Sucher(Suchausgabe& ausgabe, int faeden)
    : ausgabe_(ausgabe), faeden_(std::max(1, faeden)), plan_(faeden_), knotenplan_(faeden_), pool_(*this)
{
    plaetze_.push_back(std::make_unique<Arbeitsplatz>());
}

Sucher::~Sucher() { pool_.stoppe(); }

Suchergebnis Sucher::computerzug(const Brett& brett, Seite seite)
{
    ++knoten_;
    Zugliste& liste = plaetze_[Zugplan::sucher]->baum.liste(0);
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
        } else if (hole(Zugplan::sucher)) {
            sperre.unlock();
            tue(Zugplan::sucher);
            sperre.lock();
            fertig(Zugplan::sucher);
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
    const Zugplan::Uebernahme u = plan_.uebernahme();
    if (u.platz >= 0) {
        sperre.unlock();
        if (ausgabe_.spur()) ausgabe_.dbgzug(seite_, u.zug, 0);
        aufzeichnungen_[static_cast<std::size_t>(u.platz)]->abspielen(ausgabe_);
        sperre.lock();
    }
    knoten_ += u.knoten;
    const Fensterbuch::Schritt schritt = plan_.uebernimm();
    if (ausgabe_.spur()) plan_.schleife().schreibe(ausgabe_, schritt, u.zug, u.wert, 0);
    if (Fensterbuch::endet(schritt)) return true;
    wecke();  // the reach moved on
    return false;
}

// A thread takes a shared reply before a root move: that reply is searched
// for certain once it is in the window, a root move only if no move before
// it changes the window. The call-off flag is cleared here, under the lock:
// a call-off that comes after it must not be lost.
bool Sucher::hole(int wer) { return (imKnoten_ && wer != knotenEigner_ && vergib(wer, true)) || vergib(wer, false); }

// The shared replies' plan knows the thread that owns them as its searching
// thread, 0, and that one by the owner's number: the two swap.
int Sucher::knotenId(int wer) const
{
    return wer == knotenEigner_ ? Zugplan::sucher : wer == Zugplan::sucher ? knotenEigner_ : wer;
}

bool Sucher::vergib(int wer, bool unten)
{
    const std::optional<Zugplan::Auftrag> auftrag = unten ? knotenplan_.naechstes(knotenId(wer)) : plan_.naechstes(wer);
    if (!auftrag) return false;
    Arbeitsplatz& p = *plaetze_[static_cast<std::size_t>(wer)];
    (unten ? p.auftragUnten : p.auftrag) = auftrag;
    std::atomic<bool>& abbruch = unten ? p.abbruchUnten : p.abbruch;
    abbruch.store(false, std::memory_order_relaxed);
    if (!auftrag->direkt()) aufzeichnung(unten, auftrag->platz).beginne(&abbruch);
    wecke();  // there may be more for the others
    return true;
}

Aufzeichnung& Sucher::aufzeichnung(bool unten, int platz)
{
    return *(unten ? knotenaufzeichnungen_ : aufzeichnungen_)[static_cast<std::size_t>(platz)];
}

// A shared reply is searched into a recording (the one whose turn it is
// never comes here: the owner searches it in its loop over them); a root
// move onto the output or into a recording, offering its replies to share.
void Sucher::tue(int wer)
{
    Arbeitsplatz& p = *plaetze_[static_cast<std::size_t>(wer)];
    if (p.auftragUnten) {
        const Zugplan::Auftrag& a = *p.auftragUnten;
        assert(!a.direkt());
        Baumsuche::Lauf lauf(aufzeichnung(true, a.platz), p.abbruchUnten);
        p.wert = p.baum.kind(lauf, *knotenbrett_, knotenseite_, a.zug, a.fenster.alpha, a.fenster.beta, 1).wert;
        p.knoten = lauf.knoten;
        return;
    }
    const Zugplan::Auftrag& a = *p.auftrag;
    Suchausgabe& ziel = a.direkt() ? ausgabe_ : static_cast<Suchausgabe&>(aufzeichnung(false, a.platz));
    if (a.direkt() && ausgabe_.spur()) ausgabe_.dbgzug(seite_, a.zug, 0);
    Brett kind;
    (void)ziehe(*brett_, a.zug, kind);
    Baumsuche::Lauf lauf(ziel, p.abbruch);
    p.baum.teileMit(faeden_ > 1 ? this : nullptr);
    p.wert = p.baum.minimax(lauf, kind, gegner(seite_), a.fenster.alpha, a.fenster.beta, 1).wert;
    p.baum.teileMit(nullptr);
    p.knoten = lauf.knoten;
}

void Sucher::fertig(int wer)
{
    Arbeitsplatz& p = *plaetze_[static_cast<std::size_t>(wer)];
    const bool unten = p.auftragUnten.has_value();
    std::optional<Zugplan::Auftrag>& auftrag = unten ? p.auftragUnten : p.auftrag;
    const Zugplan::Auftrag a = *auftrag;
    auftrag.reset();
    Zugplan& plan = unten ? knotenplan_ : plan_;
    if (!a.direkt() && aufzeichnung(unten, a.platz).uebergelaufen()) plan.zuGross(a.kind, p.knoten);
    else if ((unten ? p.abbruchUnten : p.abbruch).load(std::memory_order_relaxed)) plan.gestoppt(a.kind, p.knoten);
    else plan.beendet(a.kind, p.wert, p.knoten);
    wecke();
}

// A root move's position, after one of its replies was searched below. The
// replies after that one are shared when the move's window is final (it is
// the first move not taken over), it has valued `untenAb` positions, no
// other replies are shared, and there are helpers. Those that lead to leaves
// are valued at once (no window changes their value), the others go to
// whoever is free, and the thread that searches the move takes them over in
// list order. False when they are not shared: the loop goes on alone.
bool Sucher::teile(Baumsuche::Knotenschleife& schleife, int erstes)
{
    Baumsuche::Lauf& lauf = schleife.lauf();
    if (lauf.knoten < untenAb) return false;
    std::unique_lock sperre = pool_.sperre();
    if (imKnoten_ || !helferDa(sperre)) return false;
    int wer = 0;
    while (&plaetze_[static_cast<std::size_t>(wer)]->baum != &schleife.baum()) ++wer;
    Arbeitsplatz& p = *plaetze_[static_cast<std::size_t>(wer)];
    if (p.auftrag->kind != plan_.erstes() || plan_.stand(p.auftrag->kind) != Zugplan::Stand::laeuft) return false;
    knotenEigner_ = wer;
    imKnoten_ = true;  // no other thread shares, and nobody takes a reply before `teile` below
    sperre.unlock();
    // Without the trace the loop may have generated only the first pieces'
    // moves, into the same list: all of them now, in the same order.
    const Brett& brett = schleife.brett();
    Zugliste& zuege = schleife.liste();
    erlaubterzug(brett, schleife.schleife().seite, zuege);
    if (erstes >= zuege.anzahl) {
        sperre.lock();
        imKnoten_ = false;
        return false;
    }
    Blaetter& blaetter = *blaetter_;
    blaetter.zuege.anzahl = 0;
    for (int j = erstes; j < zuege.anzahl; ++j)
        if (schleife.fuehrtZumBlatt(zuege.zuege[static_cast<std::size_t>(j)]))
            blaetter.zuege.add(zuege.zuege[static_cast<std::size_t>(j)]);
    schleife.blattwerte(std::as_const(blaetter.zuege), blaetter.werte.data());
    sperre.lock();
    knotenplan_.beginne(schleife.schleife(), std::as_const(zuege), erstes, gestartet());
    for (int j = erstes, b = 0; j < zuege.anzahl; ++j)
        if (schleife.fuehrtZumBlatt(zuege.zuege[static_cast<std::size_t>(j)]))
            knotenplan_.setzeFest(j, blaetter.werte[static_cast<std::size_t>(b++)]);
    knotenplan_.teile(static_cast<int>(knotenaufzeichnungen_.size()));
    knotenbrett_ = &brett;
    knotenseite_ = schleife.schleife().seite;
    ++geteilteKnoten_;
    // A root move big enough to share is most often one that changes the
    // root's window, and then every move searched ahead of it is dropped
    // when its value comes: their threads come here at once instead. (On
    // the climbed boards, the work thrown away went from 11 % to 4 %.)
    plan_.rufeVorlaufAb();
    wecke();
    try {
        knotenschleife(sperre, schleife, p);
    } catch (...) {
        // Writing ended the program amid the owner's own search of a reply:
        // that search counts as stopped.
        if (!sperre.owns_lock()) sperre.lock();
        if (p.auftragUnten) {
            knotenplan_.gestoppt(p.auftragUnten->kind, 0);
            p.auftragUnten.reset();
        }
        schliesseKnoten(sperre);
        throw;
    }
    schliesseKnoten(sperre);
    return true;
}

// The owner's loop over the shared replies, as over the root's moves: it
// takes over what is done, in list order (a recording played back, a leaf's
// trace written), searches what the plan hands it (the reply whose turn it
// is straight into the move's own output), or sleeps. It ends with the
// loop, or when the root move's search is called off.
void Sucher::knotenschleife(std::unique_lock<std::mutex>& sperre, Baumsuche::Knotenschleife& schleife, Arbeitsplatz& p)
{
    Baumsuche::Lauf& lauf = schleife.lauf();
    while (!lauf.abgebrochen()) {
        if (knotenplan_.uebernehmbar()) {
            const Zugplan::Uebernahme u = knotenplan_.uebernahme();
            sperre.unlock();
            if (u.platz >= 0) {
                if (lauf.spur) lauf.ausgabe.dbgzug(knotenseite_, u.zug, 1);
                aufzeichnung(true, u.platz).abspielen(lauf.ausgabe);
                lauf.knoten += u.knoten;
            }
            const bool ende = schleife.nimmWert(u.zug, u.kind, knotenplan_.anzahl(), u.wert);
            sperre.lock();
            [[maybe_unused]] const Fensterbuch::Schritt schritt = knotenplan_.uebernimm();
            assert(Fensterbuch::endet(schritt) == ende);
            if (ende) return;
            wecke();  // the reach moved on
        } else if (vergib(knotenEigner_, true)) {
            const Zugplan::Auftrag a = *p.auftragUnten;
            sperre.unlock();
            if (a.direkt()) {
                p.wert = schleife.suche(a.zug);  // its positions are counted on the way
                p.knoten = 0;
            } else {
                tue(knotenEigner_);
            }
            sperre.lock();
            fertig(knotenEigner_);
        } else {
            knotenWecker_.wait(sperre);
        }
    }
}

// The shared replies are done with: every search of one still running is
// called off, and the owner goes on once all have stopped.
void Sucher::schliesseKnoten(std::unique_lock<std::mutex>& sperre)
{
    if (!sperre.owns_lock()) sperre.lock();
    knotenplan_.schliesse();
    wecke();
    while (!knotenplan_.ruht()) knotenWecker_.wait(sperre);
    imKnoten_ = false;
}

// The call-offs the plans decided reach their threads, and whoever the
// plans have something for is woken: the owner of shared replies, the
// searching thread, one sleeping helper (who wakes the next when there is
// more).
void Sucher::wecke()
{
    for (const int wer : plan_.abrufe()) {
        plaetze_[static_cast<std::size_t>(wer)]->abbruch.store(true, std::memory_order_relaxed);
        if (imKnoten_ && wer == knotenEigner_) knotenWecker_.notify_one();
    }
    plan_.abrufeGelesen();
    for (const int wer : knotenplan_.abrufe())
        plaetze_[static_cast<std::size_t>(knotenId(wer))]->abbruchUnten.store(true, std::memory_order_relaxed);
    knotenplan_.abrufeGelesen();
    if (pool_.anzahl() == 0) return;  // the searching thread alone: nobody sleeps
    if (imKnoten_ && (knotenplan_.sucherHatArbeit() || knotenplan_.ruht())) knotenWecker_.notify_one();
    if (sucherHatArbeit()) pool_.weckeEigner();
    if (helferHatArbeit()) pool_.weckeEinen();
}

// In the root's loop, the searching thread has a root move to take over or
// search, or a shared reply when it does not own them.
bool Sucher::sucherHatArbeit() const
{
    return plan_.sucherHatArbeit() || (imKnoten_ && knotenEigner_ != Zugplan::sucher && knotenplan_.helferHatArbeit());
}

bool Sucher::helferHatArbeit() const { return (imKnoten_ && knotenplan_.helferHatArbeit()) || plan_.helferHatArbeit(); }

// The helpers join. The first time, they are started with their workplaces
// and recordings, without the lock (no helper runs yet); what cannot be had
// is done without, and not tried again.
void Sucher::rufeHelfer(std::unique_lock<std::mutex>& sperre)
{
    (void)helferDa(sperre);
    plan_.teile(static_cast<int>(aufzeichnungen_.size()));
    wecke();
}

// Whether there are helpers, started now if never tried.
bool Sucher::helferDa(std::unique_lock<std::mutex>& sperre)
{
    if (!helferVersucht_) {
        helferVersucht_ = true;
        sperre.unlock();
        stelleHelferEin();
        sperre.lock();
    }
    return pool_.anzahl() > 0;
}

// As many helpers as can be had, each with its recordings; the first that
// cannot be made (memory, threads) ends the count. The plan hands nothing
// to a helper before `teile`, so those started already find no work yet.
void Sucher::stelleHelferEin()
{
    const auto neueAufzeichnungen = [this] {
        for (int i = 0; i < vorlaufJeFaden; ++i)
            aufzeichnungen_.push_back(std::make_unique<Aufzeichnung>(aufzeichnungsBytes, ausgabe_.spur()));
        for (int i = 0; i < vorlaufUntenJeFaden; ++i)
            knotenaufzeichnungen_.push_back(std::make_unique<Aufzeichnung>(aufzeichnungsBytes, ausgabe_.spur()));
    };
    try {
        if (faeden_ > 1) blaetter_ = std::make_unique<Blaetter>();
        plaetze_.reserve(static_cast<std::size_t>(faeden_));
        aufzeichnungen_.reserve(static_cast<std::size_t>(vorlaufJeFaden * faeden_));
        knotenaufzeichnungen_.reserve(static_cast<std::size_t>(vorlaufUntenJeFaden * faeden_));
        knotenplan_.reserviere(maxZuege);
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
    knotenaufzeichnungen_.resize(helfer > 0 ? static_cast<std::size_t>(vorlaufUntenJeFaden * (1 + helfer)) : 0);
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
