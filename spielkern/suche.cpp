// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "suche.h"

#include <condition_variable>
#include <mutex>
#include <new>
#include <vector>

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

// The helper threads and what they share with the searcher, all guarded by
// `m` but the call-off flags. The policy is the searcher's `Wurzelplan`;
// this is only the mechanics: who sleeps, who is woken, who is told to stop.
struct Sucher::Mannschaft {
    struct Helfer {
        Helfer(Mannschaft& t, int n, bool spur) : mannschaft(t), nummer(n), baum(keine, spur) {}
        Mannschaft& mannschaft;
        const int nummer;  // its thread number in the plan
        KeineAusgabe keine;
        Baumsuche baum;
        std::atomic<bool> abbruch{false};
        Faden faden;
    };

    Mannschaft(int anzahl, bool spur, Wurzelplan& plan, std::atomic<bool>& sucherAbbruch);
    ~Mannschaft();
    Mannschaft(const Mannschaft&) = delete;
    Mannschaft& operator=(const Mannschaft&) = delete;

    static void starte(void* helfer)
    {
        auto& h = *static_cast<Helfer*>(helfer);
        h.mannschaft.arbeite(h);
    }
    void arbeite(Helfer& h);
    void melde(int j, int wert, long long knoten, const Aufzeichnung& a, const std::atomic<bool>& abbruch);
    void wecke();
    Aufzeichnung& aufzeichnung(int j) { return *aufzeichnungen[static_cast<std::size_t>(j) % aufzeichnungen.size()]; }
    int vorlauf() const { return static_cast<int>(aufzeichnungen.size()); }

    Wurzelplan& plan;
    std::atomic<bool>& sucherAbbruch;
    std::mutex m;
    std::condition_variable helferWecker;  // helpers wait here for a move to search, or the end
    std::condition_variable sucherWecker;  // the searcher waits here for a move done, or the helpers' rest
    int wartendeHelfer = 0;
    bool sucherWartet = false;
    bool aktiv = false;  // a search is under way and open to helpers
    bool ende = false;
    int beschaeftigt = 0;
    const Brett* brett = nullptr;
    Seite seite = Seite::we;
    std::vector<std::unique_ptr<Aufzeichnung>> aufzeichnungen;
    std::vector<std::unique_ptr<Helfer>> helfer;
};

// As many helpers as can be had, each with its recordings; the first that
// cannot be made (memory, threads) ends the count.
Sucher::Mannschaft::Mannschaft(int anzahl, bool spur, Wurzelplan& p, std::atomic<bool>& abbruch)
    : plan(p), sucherAbbruch(abbruch)
{
    try {
        helfer.reserve(static_cast<std::size_t>(anzahl));
        aufzeichnungen.reserve(static_cast<std::size_t>(vorlaufJeFaden * (anzahl + 1)));
        for (int i = 0; i < vorlaufJeFaden; ++i)
            aufzeichnungen.push_back(std::make_unique<Aufzeichnung>(aufzeichnungsBytes));
        for (int i = 0; i < anzahl; ++i) {
            auto h = std::make_unique<Helfer>(*this, i + 1, spur);
            for (int r = 0; r < vorlaufJeFaden; ++r)
                aufzeichnungen.push_back(std::make_unique<Aufzeichnung>(aufzeichnungsBytes));
            if (!h->faden.starte(&Mannschaft::starte, h.get())) break;
            helfer.push_back(std::move(h));
        }
    } catch (const std::bad_alloc&) {
    }
    aufzeichnungen.resize(static_cast<std::size_t>(vorlaufJeFaden) * (helfer.size() + 1));
}

Sucher::Mannschaft::~Mannschaft()
{
    {
        const std::lock_guard sperre(m);
        ende = true;
    }
    helferWecker.notify_all();
    for (auto& h : helfer) h->faden.warte();
}

// The call-offs the plan decided reach their threads, and whoever can go on
// now is woken: the searcher when it waits and has something to do, one
// sleeping helper when there is a move left for it.
void Sucher::Mannschaft::wecke()
{
    for (const int wer : plan.abrufe())
        (wer == Wurzelplan::sucher ? sucherAbbruch : helfer[static_cast<std::size_t>(wer - 1)]->abbruch)
            .store(true, std::memory_order_relaxed);
    plan.abrufeGelesen();
    if (sucherWartet && (plan.uebernehmbar() || plan.hatArbeit(Wurzelplan::sucher) || !aktiv))
        sucherWecker.notify_one();
    if (wartendeHelfer > 0 && aktiv && plan.hatArbeit(1)) helferWecker.notify_one();
}

void Sucher::Mannschaft::melde(int j, int wert, long long knoten, const Aufzeichnung& a,
                               const std::atomic<bool>& abbruch)
{
    if (a.uebergelaufen()) plan.zuGross(j, knoten);
    else if (abbruch.load(std::memory_order_relaxed)) plan.gestoppt(j, knoten);
    else plan.beendet(j, wert, knoten);
    wecke();
}

void Sucher::Mannschaft::arbeite(Helfer& h)
{
    std::unique_lock sperre(m);
    for (;;) {
        std::optional<Wurzelplan::Auftrag> auftrag;
        while (!ende && !(aktiv && (auftrag = plan.naechstes(h.nummer)))) {
            ++wartendeHelfer;
            helferWecker.wait(sperre);
            --wartendeHelfer;
        }
        if (ende) return;
        wecke();  // there may be more for the others
        ++beschaeftigt;
        const int j = auftrag->kind;
        Aufzeichnung& a = aufzeichnung(j);
        h.abbruch.store(false, std::memory_order_relaxed);
        a.beginne(&h.abbruch);
        Brett kind;
        (void)ziehe(*brett, plan.zug(j), kind);
        const Seite amZug = gegner(seite);
        sperre.unlock();

        h.baum.ausgabeNach(a);
        h.baum.abbruchDurch(&h.abbruch);
        h.baum.knoten = 0;
        const int w = h.baum.minimax(kind, amZug, auftrag->fenster.alpha, auftrag->fenster.beta, 1).wert;

        sperre.lock();
        --beschaeftigt;
        melde(j, w, h.baum.knoten, a, h.abbruch);
    }
}

Sucher::Sucher(Suchausgabe& ausgabe, bool spur, int faeden)
    : ausgabe_(ausgabe),
      spur_(spur),
      faeden_(std::max(1, faeden)),
      baum_(std::make_unique<Baumsuche>(ausgabe, spur)),
      plan_(faeden_)
{
    baum_->abbruchDurch(&abbruch_);
}

Sucher::~Sucher() = default;

int Sucher::gestartet() const { return 1 + (mannschaft_ ? static_cast<int>(mannschaft_->helfer.size()) : 0); }

// The helpers, started the first time a search wants them; none when not a
// single one could be had, and then never tried again.
Sucher::Mannschaft* Sucher::helfer()
{
    if (faeden_ <= 1 || ohneHelfer_) return nullptr;
    if (!mannschaft_) {
        try {
            mannschaft_ = std::make_unique<Mannschaft>(faeden_ - 1, spur_, plan_, abbruch_);
        } catch (const std::bad_alloc&) {
        }
        if (!mannschaft_ || mannschaft_->helfer.empty()) {
            mannschaft_.reset();
            ohneHelfer_ = true;
            return nullptr;
        }
    }
    return mannschaft_.get();
}

Suchergebnis Sucher::computerzug(const Brett& brett, Seite seite)
{
    const long long anfang = knoten_++;
    // The last search may have left this thread's tree search writing into a
    // recording; a root without a move writes its line here, before any
    // child is searched.
    baum_->ausgabeNach(ausgabe_);
    Zugliste& liste = baum_->liste(0);
    erlaubterzug(brett, seite, liste);
    const Zugliste& zuege = liste;
    if (zuege.empty()) return baum_->ohneZug(brett, seite, 0);
    ausgabe_.fortschritt(seite, 0);
    if (spur_) ausgabe_.dbgliste(seite, zuege, 0);
    plan_.beginne(seite, zuege, 1);
    for (;;) {
        if (knoten_ - anfang >= helferAb) {
            if (Mannschaft* t = helfer()) {
                gemeinsam(*t, brett, seite);
                break;
            }
        }
        const Wurzelplan::Auftrag a = *plan_.naechstes(Wurzelplan::sucher);
        abbruch_.store(false, std::memory_order_relaxed);
        const int w = direkt(brett, seite, a);
        plan_.beendet(a.kind, w, baum_->knoten);
        knoten_ += plan_.knoten(a.kind);
        if (plan_.uebernimm(ausgabe_, spur_)) break;
    }
    const Ergebnis& bester = plan_.schleife().bester;
    if (spur_) ausgabe_.dbgbester(seite, bester.zug, bester.wert, 0);
    return Computerzug{bester.zug.von, bester.zug.nach, bester.wert};
}

// The root move whose turn it is, searched straight onto the output: its
// window is final.
int Sucher::direkt(const Brett& brett, Seite seite, const Wurzelplan::Auftrag& a)
{
    const Zug m = plan_.zug(a.kind);
    if (spur_) ausgabe_.dbgzug(seite, m, 0);
    return sucheKind(brett, seite, a, ausgabe_);
}

// The call-off flag is cleared by the caller, under the lock where there are
// helpers: a call-off that came after it must not be lost.
int Sucher::sucheKind(const Brett& brett, Seite seite, const Wurzelplan::Auftrag& a, Suchausgabe& ausgabe)
{
    Brett kind;
    (void)ziehe(brett, plan_.zug(a.kind), kind);
    baum_->ausgabeNach(ausgabe);
    baum_->knoten = 0;
    return baum_->minimax(kind, gegner(seite), a.fenster.alpha, a.fenster.beta, 1).wert;
}

// The rest of the search with the helpers. The searcher takes over what is
// done, searches the move whose turn it is itself, or else one further on
// into a recording as a helper does, and sleeps only when there is nothing
// of either.
void Sucher::gemeinsam(Mannschaft& t, const Brett& brett, Seite seite)
{
    std::unique_lock sperre(t.m);
    t.brett = &brett;
    t.seite = seite;
    t.aktiv = true;
    plan_.setzeVorlauf(t.vorlauf());
    t.helferWecker.notify_all();
    // At the end, also when writing ends the program: the helpers stop what
    // they do, what nobody took over is dropped, and the searcher leaves only
    // when no helper works on this search any more.
    struct Ruhe {
        Mannschaft& t;
        std::unique_lock<std::mutex>& sperre;
        ~Ruhe()
        {
            if (!sperre.owns_lock()) sperre.lock();
            t.plan.schliesse();
            t.aktiv = false;
            t.wecke();
            t.sucherWartet = true;
            t.sucherWecker.wait(sperre, [this] { return t.beschaeftigt == 0; });
            t.sucherWartet = false;
        }
    } ruhe{t, sperre};

    int direktGesucht = -1;
    for (;;) {
        if (plan_.uebernehmbar()) {
            const int j = plan_.erstes();
            if (j != direktGesucht) {
                sperre.unlock();
                if (spur_) ausgabe_.dbgzug(seite, plan_.zug(j), 0);
                t.aufzeichnung(j).abspielen(ausgabe_);
                sperre.lock();
            }
            knoten_ += plan_.knoten(j);
            if (plan_.uebernimm(ausgabe_, spur_)) return;
            t.wecke();  // the reach moved on
            continue;
        }
        if (const std::optional<Wurzelplan::Auftrag> a = plan_.naechstes(Wurzelplan::sucher)) {
            abbruch_.store(false, std::memory_order_relaxed);
            if (a->kind == plan_.erstes()) {
                sperre.unlock();
                const int w = direkt(brett, seite, *a);
                sperre.lock();
                plan_.beendet(a->kind, w, baum_->knoten);
                direktGesucht = a->kind;
            } else {
                Aufzeichnung& aufzeichnung = t.aufzeichnung(a->kind);
                aufzeichnung.beginne(&abbruch_);
                sperre.unlock();
                const int w = sucheKind(brett, seite, *a, aufzeichnung);
                sperre.lock();
                t.melde(a->kind, w, baum_->knoten, aufzeichnung, abbruch_);
                continue;
            }
            t.wecke();
            continue;
        }
        t.sucherWartet = true;
        t.sucherWecker.wait(sperre);
        t.sucherWartet = false;
    }
}

}  // namespace wabe
