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
// - A shared position's plan, whether it is shared (`belegt`), its owner,
//   its position (`brett`, `seite`, `lauf`) and each thread's order in it,
//   and the count of the pool's helpers, are touched only with the pool's
//   lock held, by every thread; the owner holds it whenever it does not
//   search or play back. Two reads need no lock: a thread reads its own
//   order while it searches it, and the position it searches, which stays
//   as it is until every search the plan handed out has stopped
//   (`schliesse`); the board below the root lives on its owner's stack
//   until then.
// - A workplace's tree search, value and count belong to its thread; the
//   owner's `lauf` to the owner (another thread reads only its call-off
//   flag).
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
        if (s.faeden_ > 1) baum.teileMit(this);
    }
    bool teile(Baumsuche::Stellungsschleife& schleife, int naechstes) override
    {
        return sucher.teileAntworten(wer, schleife, naechstes);
    }

    Sucher& sucher;
    const int wer;  // the thread's number
    Baumsuche baum;
    GeteilteStellung* geholt = nullptr;  // a helper's: whose order `hole` gave it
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

Sucher::GeteilteStellung::GeteilteStellung(int faeden, long long ab, int vorlauf, int t)
    : plan(faeden, ab),
      vorlaufJeFaden(vorlauf),
      tiefe(t),
      auftraege(std::make_unique<Auftragsplatz[]>(static_cast<std::size_t>(faeden)))
{
}

Sucher::Sucher(Suchausgabe& ausgabe, int faeden, long long ab)
    : ausgabe_(ausgabe),
      faeden_(std::max(1, faeden)),
      wurzel_(faeden_, ab, vorlaufJeFaden, 0),
      antworten_(faeden_, ab, vorlaufUntenJeFaden, Baumsuche::teilTiefe),
      pool_(*this)
{
    plaetze_.push_back(std::make_unique<Arbeitsplatz>(*this, Zugplan::sucher));
}

Sucher::~Sucher() { pool_.stoppe(); }

Suchergebnis Sucher::computerzug(const Brett& brett, Seite seite)
{
    ++knoten_;
    Zugliste& liste = arbeitsplatz(Zugplan::sucher).baum.liste(0);
    erlaubterzug(brett, seite, liste);
    const Zugliste& zuege = liste;
    if (zuege.empty()) return Baumsuche::ohneZug(ausgabe_, brett, seite, 0);
    ausgabe_.fortschritt(seite, 0);
    if (ausgabe_.spur()) ausgabe_.dbgliste(seite, zuege, 0);
    Baumsuche::Lauf lauf(ausgabe_);
    std::unique_lock sperre = pool_.sperre();
    wurzel_.brett = &brett;
    wurzel_.seite = seite;
    wurzel_.lauf = &lauf;
    wurzel_.plan.beginne(seite, zuege, helferVersucht_ ? gestartet() : faeden_);
    try {
        eignerschleife(wurzel_, sperre);
    } catch (...) {
        beende(sperre);
        throw;
    }
    beende(sperre);
    assert(wurzel_.plan.laufend() == 0);
    const Ergebnis bester = wurzel_.plan.schleife().bester;
    sperre.unlock();
    knoten_ += lauf.knoten;
    if (ausgabe_.spur()) ausgabe_.dbgbester(seite, bester.zug, bester.wert, 0);
    return Computerzug{bester.zug.von, bester.zug.nach, bester.wert};
}

// The one loop of a shared position, its owner's, at the root and below it:
// it takes over what is done, in list order; else it searches what the
// plans hand it (the move whose turn it is straight onto the position's own
// output, a move further on into a recording as a helper does, or a reply
// that another thread shares); else it sleeps until a report wakes it. It
// ends with the position's loop, or when the owner's search of the position
// is called off.
void Sucher::eignerschleife(GeteilteStellung& s, std::unique_lock<std::mutex>& sperre)
{
    while (!s.lauf->abgebrochen()) {
        if (s.plan.helferDazu()) rufeHelfer(s, sperre);
        if (s.plan.uebernehmbar()) {
            if (uebernimm(s, sperre)) return;
        } else if (GeteilteStellung* g = hole(s.eigner, s)) {
            sperre.unlock();
            tue(*g, s.eigner);
            sperre.lock();
            fertig(*g, s.eigner);
        } else {
            warte(s, sperre);
        }
    }
}

// The first move not taken over: what its search wrote, played back unless
// it went onto the output already (a leaf's trace is its value), then its
// step in the position's loop. True when the loop ends with it.
bool Sucher::uebernimm(GeteilteStellung& s, std::unique_lock<std::mutex>& sperre)
{
    const Zugplan::Uebernahme u = s.plan.uebernahme();
    Baumsuche::Lauf& lauf = *s.lauf;
    if (u.platz >= 0 || (u.fest && lauf.spur)) {
        sperre.unlock();
        if (lauf.spur) lauf.ausgabe.dbgzug(s.seite, u.zug, s.tiefe);
        if (u.platz >= 0) s.aufzeichnung(u.platz).abspielen(lauf.ausgabe);
        else lauf.ausgabe.dbgwert("wert", u.wert, s.tiefe + 1);
        sperre.lock();
    }
    lauf.knoten += u.fest ? 1 : u.knoten;
    const Fensterbuch::Schritt schritt = s.plan.uebernimm();
    if (lauf.spur) s.plan.schleife().schreibe(lauf.ausgabe, schritt, u.zug, u.wert, s.tiefe);
    if (Fensterbuch::endet(schritt)) return true;
    wecke();  // the reach moved on
    return false;
}

// A helper looks for work in the root's plan, and below it.
bool Sucher::hole(int wer)
{
    Arbeitsplatz& p = arbeitsplatz(wer);
    p.geholt = hole(wer, wurzel_);
    return p.geholt != nullptr;
}

void Sucher::tue(int wer) { tue(*arbeitsplatz(wer).geholt, wer); }

void Sucher::fertig(int wer) { fertig(*arbeitsplatz(wer).geholt, wer); }

// A thread takes a reply another thread shares before a move of `s`: that
// reply is searched for certain once it is in the window, a root move only
// if no move before it changes the window.
Sucher::GeteilteStellung* Sucher::hole(int wer, GeteilteStellung& s)
{
    if (antworten_.eigner != wer && vergib(antworten_, wer)) return &antworten_;
    return vergib(s, wer) ? &s : nullptr;
}

// The call-off flag is cleared here, under the lock: a call-off that comes
// after it must not be lost.
bool Sucher::vergib(GeteilteStellung& s, int wer)
{
    const std::optional<Zugplan::Auftrag> auftrag = s.plan.naechstes(wer);
    if (!auftrag) return false;
    GeteilteStellung::Auftragsplatz& o = s.platz(wer);
    o.auftrag = auftrag;
    o.abbruch.store(false, std::memory_order_relaxed);
    if (!auftrag->direkt()) s.aufzeichnung(auftrag->platz).beginne(&o.abbruch);
    wecke();  // there may be more for the others
    return true;
}

// A move of a shared position searched: the one whose turn it is by the
// owner, onto the position's own output and stopped only with the owner's
// search; any other into a recording. A root move's search offers its
// replies to share (`teileAntworten`).
void Sucher::tue(GeteilteStellung& s, int wer)
{
    Arbeitsplatz& p = arbeitsplatz(wer);
    GeteilteStellung::Auftragsplatz& o = s.platz(wer);
    const Zugplan::Auftrag& a = *o.auftrag;
    Suchausgabe& ziel = a.direkt() ? s.lauf->ausgabe : static_cast<Suchausgabe&>(s.aufzeichnung(a.platz));
    if (a.direkt() && s.lauf->spur) ziel.dbgzug(s.seite, a.zug, s.tiefe);
    Baumsuche::Lauf lauf(ziel, a.direkt() ? s.lauf->abbruch : o.abbruch);
    p.wert = p.baum.kind(lauf, *s.brett, s.seite, a.zug, a.fenster.alpha, a.fenster.beta, s.tiefe).wert;
    p.knoten = lauf.knoten;
}

void Sucher::fertig(GeteilteStellung& s, int wer)
{
    const Arbeitsplatz& p = arbeitsplatz(wer);
    GeteilteStellung::Auftragsplatz& o = s.platz(wer);
    const Zugplan::Auftrag a = *o.auftrag;
    o.auftrag.reset();
    if (!a.direkt() && s.aufzeichnung(a.platz).uebergelaufen()) s.plan.zuGross(a.kind, p.knoten);
    else if (o.abbruch.load(std::memory_order_relaxed)) s.plan.gestoppt(a.kind, p.knoten);
    else s.plan.beendet(a.kind, p.wert, p.knoten);
    wecke();
}

void Sucher::warte(GeteilteStellung& s, std::unique_lock<std::mutex>& sperre)
{
    s.eignerWartet = true;
    s.wecker.wait(sperre);
    s.eignerWartet = false;
}

// A root move's position, after one of its replies was searched below. The
// replies after that one are shared when the move's window is final (it is
// the first move not taken over), it has valued `untenAb` positions and the
// whole search, with it, `helferAb`, no other replies are shared, and there
// are helpers. Those that lead to leaves
// are valued at once (no window changes their value), the others go to
// whoever is free, and the thread that searches the move takes them over in
// list order. False when they are not shared: the loop goes on alone.
bool Sucher::teileAntworten(int wer, Baumsuche::Stellungsschleife& schleife, int erstes)
{
    Baumsuche::Lauf& lauf = schleife.lauf();
    if (lauf.knoten < untenAb) return false;
    std::unique_lock sperre = pool_.sperre();
    GeteilteStellung& s = antworten_;
    if (s.belegt || !wurzel_.plan.gross(lauf.knoten) || !helferDa(sperre)) return false;
    const Zugplan::Auftrag& wurzelzug = *wurzel_.platz(wer).auftrag;
    if (wurzelzug.kind != wurzel_.plan.erstes() || wurzel_.plan.stand(wurzelzug.kind) != Zugplan::Stand::laeuft)
        return false;
    s.belegt = true;  // no other thread shares, and nobody takes a reply before the plan begins below
    s.eigner = wer;
    sperre.unlock();
    // Without the trace the loop may have generated only the first pieces'
    // moves, into the same list: all of them now, in the same order.
    const Brett& brett = schleife.brett();
    Zugliste& zuege = schleife.liste();
    erlaubterzug(brett, schleife.schleife().seite, zuege);
    if (erstes >= zuege.anzahl) {
        sperre.lock();
        s.belegt = false;
        return false;
    }
    Blaetter& blaetter = *blaetter_;
    blaetter.zuege.anzahl = 0;
    for (int j = erstes; j < zuege.anzahl; ++j)
        if (schleife.fuehrtZumBlatt(zuege.zuege[static_cast<std::size_t>(j)]))
            blaetter.zuege.add(zuege.zuege[static_cast<std::size_t>(j)]);
    schleife.blattwerte(std::as_const(blaetter.zuege), blaetter.werte.data());
    sperre.lock();
    s.plan.beginne(schleife.schleife(), std::as_const(zuege), erstes, gestartet(), wer);
    for (int j = erstes, b = 0; j < zuege.anzahl; ++j)
        if (schleife.fuehrtZumBlatt(zuege.zuege[static_cast<std::size_t>(j)]))
            s.plan.setzeFest(j, blaetter.werte[static_cast<std::size_t>(b++)]);
    s.plan.mitHelfern(static_cast<int>(s.aufzeichnungen.size()));
    s.brett = &brett;
    s.seite = schleife.schleife().seite;
    s.lauf = &lauf;
    ++geteilteStellungen_;
    // A root move big enough to share is most often one that changes the
    // root's window, and then every move searched ahead of it is dropped
    // when its value comes: their threads come here at once instead. (On
    // the climbed boards, the work thrown away went from 11 % to 4 %.)
    wurzel_.plan.rufeVorlaufAb();
    wecke();
    try {
        eignerschleife(s, sperre);
    } catch (...) {
        schliesse(s, sperre);
        throw;
    }
    schliesse(s, sperre);
    schleife.nimmErgebnis(s.plan.schleife().bester);
    return true;
}

// A shared position is done with, also when writing ended the program amid
// its owner's own search of a move (that search counts as stopped): every
// search of its moves still running is called off, and the owner goes on
// once all have stopped.
void Sucher::schliesse(GeteilteStellung& s, std::unique_lock<std::mutex>& sperre)
{
    if (!sperre.owns_lock()) sperre.lock();
    GeteilteStellung::Auftragsplatz& eigener = s.platz(s.eigner);
    if (eigener.auftrag) {
        s.plan.gestoppt(eigener.auftrag->kind, 0);
        eigener.auftrag.reset();
    }
    s.plan.schliesse();
    wecke();
    while (!s.plan.ruht()) warte(s, sperre);
    s.belegt = false;
}

// The call-offs the plans decided reach their threads, and whoever the
// plans have something for is woken: the owner of a shared position, one
// sleeping helper (who wakes the next when there is more).
void Sucher::wecke()
{
    for (GeteilteStellung* s : {&wurzel_, &antworten_}) {
        for (const int wer : s->plan.abrufe()) s->platz(wer).abbruch.store(true, std::memory_order_relaxed);
        s->plan.abrufeGelesen();
    }
    if (pool_.anzahl() == 0) return;  // the searching thread alone: nobody sleeps
    for (GeteilteStellung* s : {&wurzel_, &antworten_})
        if (s->eignerWartet && eignerHatArbeit(*s)) s->wecker.notify_one();
    if (helferHatArbeit()) pool_.weckeEinen();
}

// In its loop, the owner of `s` has a move of it to take over or search, or
// a reply that another thread shares; or its loop ends (its search was
// called off) or it waits for the position to rest.
bool Sucher::eignerHatArbeit(const GeteilteStellung& s) const
{
    return s.plan.eignerHatArbeit() || s.plan.geschlossen() || s.lauf->abgebrochen() ||
           (antworten_.eigner != s.eigner && antworten_.plan.helferHatArbeit());
}

bool Sucher::helferHatArbeit() const { return antworten_.plan.helferHatArbeit() || wurzel_.plan.helferHatArbeit(); }

// The helpers join. The first time, they are started with their workplaces
// and recordings, without the lock (no helper runs yet); what cannot be had
// is done without, and not tried again.
void Sucher::rufeHelfer(GeteilteStellung& s, std::unique_lock<std::mutex>& sperre)
{
    (void)helferDa(sperre);
    s.plan.mitHelfern(static_cast<int>(s.aufzeichnungen.size()));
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
// cannot be made (memory, threads) ends the count. The plans hand nothing
// to a helper before `mitHelfern`, so those started already find no work
// yet.
void Sucher::stelleHelferEin()
{
    const std::array<GeteilteStellung*, 2> stellungen{&wurzel_, &antworten_};
    const auto neueAufzeichnungen = [&] {
        for (GeteilteStellung* s : stellungen)
            for (int i = 0; i < s->vorlaufJeFaden; ++i)
                s->aufzeichnungen.push_back(std::make_unique<Aufzeichnung>(aufzeichnungsBytes, ausgabe_.spur()));
    };
    try {
        if (faeden_ > 1) blaetter_ = std::make_unique<Blaetter>();
        plaetze_.reserve(static_cast<std::size_t>(faeden_));
        for (GeteilteStellung* s : stellungen)
            s->aufzeichnungen.reserve(static_cast<std::size_t>(s->vorlaufJeFaden * faeden_));
        antworten_.plan.reserviere(maxZuege);
        neueAufzeichnungen();  // the searching thread's own
        for (int helfer = 1; helfer < faeden_; ++helfer) {
            plaetze_.push_back(std::make_unique<Arbeitsplatz>(*this, helfer));
            neueAufzeichnungen();
            if (pool_.starte(helfer) < helfer) break;
        }
    } catch (const std::bad_alloc&) {
    }
    const int helfer = pool_.anzahl();
    plaetze_.resize(static_cast<std::size_t>(1 + helfer));
    for (GeteilteStellung* s : stellungen)
        s->aufzeichnungen.resize(helfer > 0 ? static_cast<std::size_t>(s->vorlaufJeFaden * (1 + helfer)) : 0);
}

// The search ends, also when writing ends the program: the root is done
// with, and the searching thread goes on only when every helper rests.
void Sucher::beende(std::unique_lock<std::mutex>& sperre)
{
    schliesse(wurzel_, sperre);
    pool_.warteAufRuhe(sperre);
}

}  // namespace wabe
