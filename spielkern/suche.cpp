// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "suche.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "aufzeichnung.h"
#include "baumsuche.h"

namespace wabe {

int standardFaeden() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

// The helper threads and what they share with the searcher. Everything but
// the cancel flags is guarded by `m`.
//
// A root move (a "child") is open until a helper takes it up, then running,
// then done; the searcher takes the done children over in list order, each
// only when it was searched with the window the children before it give.
//
// A child is searched with the window that the values known so far of the
// children before it give, taken over or not: a search with a wider window
// than the child's own still tells its value wherever that value changes
// the window. When a value becomes known, every later child searched with
// another window than the one now expected is called off or dropped and open
// again. (The children searched while the first has no value yet are
// searched with the wide open window, which costs many times what they cost
// later and is dropped once the first value is known; but it gives their
// values early, and with them the windows of the children after them.)
//
// What a child's search wrote is kept with the child until it is taken over
// or dropped.
struct Sucher::Mannschaft {
    enum class Stand : std::uint8_t { offen, laeuft, fertig, uebernommen };
    struct Kind {
        Stand stand = Stand::offen;
        bool belegt = false;  // a helper writes to its recording, maybe in a search called off
        int alpha = 0, beta = 0;  // the window it is (being) searched with
        int wert = 0;
        long long knoten = 0;
        Aufzeichnung* aufzeichnung = nullptr;
        int helfer = 0;
        bool hatWert = false;  // some search of it has ended, with `bekannt`
        int bekannt = 0;
    };
    struct Helfer {
        explicit Helfer(bool spur) : baum(keine, spur) {}
        KeineAusgabe keine;
        Baumsuche baum;
        std::atomic<bool> abbruch{false};
        std::thread faden;
    };

    Mannschaft(int anzahl, bool spur);
    ~Mannschaft();
    void arbeite(Helfer& h, int nummer);
    int naechstes() const;
    std::pair<int, int> fenster(int j);
    void pruefe();
    void verwirf(Kind& k);
    void gibFrei(Kind& k);
    void ruheNachSuche();

    // How far past the first child not taken over the helpers may work ahead;
    // it bounds the recordings the children need.
    const int vorlauf;

    std::mutex m;
    std::condition_variable arbeit;    // for the helpers: there is a child to take up, or the end
    std::condition_variable erledigt;  // for the searcher: a child is done, or a helper is idle
    bool ende = false;
    bool aktiv = false;  // a search is under way
    const Brett* brett = nullptr;
    Seite seite = Seite::we;
    const Zugliste* zuege = nullptr;
    std::vector<Kind> kinder;
    int erstes = 0;  // the first child not taken over; the window is its window
    int alpha = alphaStart, beta = betaStart;
    int beschaeftigt = 0;
    long long verworfen = 0;
    KeineAusgabe still;
    std::vector<std::unique_ptr<Aufzeichnung>> aufzeichnungen;
    std::vector<Aufzeichnung*> frei;
    std::vector<std::unique_ptr<Helfer>> helfer;
};

Sucher::Mannschaft::Mannschaft(int anzahl, bool spur) : vorlauf(8 * anzahl), kinder(maxZuege)
{
    for (int i = 0; i < vorlauf; ++i) {
        aufzeichnungen.push_back(std::make_unique<Aufzeichnung>(256));
        frei.push_back(aufzeichnungen.back().get());
    }
    for (int i = 0; i < anzahl; ++i) helfer.push_back(std::make_unique<Helfer>(spur));
    for (int i = 0; i < anzahl; ++i) helfer[static_cast<std::size_t>(i)]->faden = std::thread([this, i] {
        arbeite(*helfer[static_cast<std::size_t>(i)], i);
    });
}

Sucher::Mannschaft::~Mannschaft()
{
    {
        const std::lock_guard sperre(m);
        ende = true;
    }
    arbeit.notify_all();
    for (auto& h : helfer) h->faden.join();
}

// The first open child within reach whose recording is free, or -1.
int Sucher::Mannschaft::naechstes() const
{
    const int bis = std::min(zuege->anzahl, erstes + vorlauf);
    for (int j = erstes; j < bis; ++j) {
        const Kind& k = kinder[static_cast<std::size_t>(j)];
        if (k.stand == Stand::offen && !k.belegt) return j;
    }
    return -1;
}

// The window expected for child j.
std::pair<int, int> Sucher::Mannschaft::fenster(int j)
{
    Schleife s{seite, alpha, beta};
    for (int i = erstes; i < j; ++i) {
        const Kind& k = kinder[static_cast<std::size_t>(i)];
        if (k.hatWert) (void)s.nimm(i, zuege->anzahl, zuege->zuege[static_cast<std::size_t>(i)], k.bekannt, still, false, 0);
    }
    return {s.alpha, s.beta};
}

// Every child searched, or being searched, with another window than the one
// now expected is called off or dropped.
void Sucher::Mannschaft::pruefe()
{
    for (int j = erstes; j < zuege->anzahl; ++j) {
        Kind& k = kinder[static_cast<std::size_t>(j)];
        if ((k.stand == Stand::laeuft || k.stand == Stand::fertig) && fenster(j) != std::pair{k.alpha, k.beta})
            verwirf(k);
    }
}

// A child's result, or its search under way, no longer counts: it is open
// again, and what it wrote is dropped (a helper still at work drops it).
void Sucher::Mannschaft::verwirf(Kind& k)
{
    if (k.stand == Stand::laeuft) {
        helfer[static_cast<std::size_t>(k.helfer)]->abbruch.store(true, std::memory_order_relaxed);
    } else if (k.stand == Stand::fertig) {
        verworfen += k.knoten;
        k.aufzeichnung->leeren();
    }
    k.stand = Stand::offen;
}

// The child's recording goes back, emptied.
void Sucher::Mannschaft::gibFrei(Kind& k)
{
    if (!k.aufzeichnung) return;
    k.aufzeichnung->leeren();
    frei.push_back(k.aufzeichnung);
    k.aufzeichnung = nullptr;
}

void Sucher::Mannschaft::arbeite(Helfer& h, int nummer)
{
    std::unique_lock sperre(m);
    for (;;) {
        int j = -1;
        while (!ende && (!aktiv || (j = naechstes()) < 0)) arbeit.wait(sperre);
        if (ende) return;
        Kind& k = kinder[static_cast<std::size_t>(j)];
        k.stand = Stand::laeuft;
        k.belegt = true;
        std::tie(k.alpha, k.beta) = fenster(j);
        k.helfer = nummer;
        if (!k.aufzeichnung) {
            k.aufzeichnung = frei.back();
            frei.pop_back();
        }
        h.abbruch.store(false, std::memory_order_relaxed);
        ++beschaeftigt;
        Aufzeichnung& a = *k.aufzeichnung;
        const Zug zug = zuege->zuege[static_cast<std::size_t>(j)];
        const Brett& vorher = *brett;
        const Seite seiteVorher = seite;
        const int fensterAlpha = k.alpha, fensterBeta = k.beta;
        sperre.unlock();

        Brett kind;
        (void)ziehe(vorher, zug, kind);
        h.baum.ausgabeNach(a);
        h.baum.abbruchDurch(&h.abbruch);
        h.baum.knoten = 0;
        const int w = h.baum.minimax(kind, gegner(seiteVorher), fensterAlpha, fensterBeta, 1).wert;

        sperre.lock();
        --beschaeftigt;
        k.belegt = false;
        if (h.abbruch.load(std::memory_order_relaxed)) {
            verworfen += h.baum.knoten;
            a.leeren();
            arbeit.notify_all();  // the child can be taken up again
        } else {
            k.stand = Stand::fertig;
            k.wert = w;
            k.knoten = h.baum.knoten;
            k.hatWert = true;
            k.bekannt = w;
            pruefe();
            arbeit.notify_all();
        }
        erledigt.notify_all();
    }
}

// After a search, or when it ends early: the helpers stop what they do, and
// what nobody took over is dropped.
void Sucher::Mannschaft::ruheNachSuche()
{
    std::unique_lock sperre(m);
    aktiv = false;
    for (int j = erstes; j < zuege->anzahl; ++j) {
        Kind& k = kinder[static_cast<std::size_t>(j)];
        if (k.stand == Stand::laeuft || k.stand == Stand::fertig) verwirf(k);
    }
    erledigt.wait(sperre, [this] { return beschaeftigt == 0; });
    for (int j = erstes; j < zuege->anzahl; ++j) gibFrei(kinder[static_cast<std::size_t>(j)]);
}

Sucher::Sucher(Suchausgabe& ausgabe, bool spur, int faeden)
    : ausgabe_(ausgabe),
      spur_(spur),
      baum_(std::make_unique<Baumsuche>(ausgabe, spur)),
      mannschaft_(faeden > 1 ? std::make_unique<Mannschaft>(faeden, spur) : nullptr)
{
}

Sucher::~Sucher() = default;

long long Sucher::verworfen() const { return mannschaft_ ? mannschaft_->verworfen : 0; }

int Sucher::faeden() const { return mannschaft_ ? static_cast<int>(mannschaft_->helfer.size()) : 1; }

Suchergebnis Sucher::computerzug(const Brett& brett, Seite seite)
{
    ++knoten_;
    Zugliste& zuege = baum_->liste(0);
    erlaubterzug(brett, seite, zuege);
    if (zuege.empty()) return baum_->ohneZug(brett, seite, 0);
    if (mannschaft_ && zuege.anzahl > 1) return wurzel(brett, seite, zuege);
    baum_->knoten = 0;
    const Ergebnis e = baum_->minimaxliste(brett, seite, zuege, alphaStart, betaStart, 0);
    knoten_ += baum_->knoten;
    return Computerzug{e.zug.von, e.zug.nach, e.wert};
}

// The root with its children searched by the helpers: taken over in list
// order, as one thread would have searched them.
Suchergebnis Sucher::wurzel(const Brett& brett, Seite seite, const Zugliste& zuege)
{
    Mannschaft& t = *mannschaft_;
    ausgabe_.fortschritt(seite, 0);
    if (spur_) ausgabe_.dbgliste(seite, zuege, 0);
    {
        const std::lock_guard sperre(t.m);
        t.brett = &brett;
        t.seite = seite;
        t.zuege = &zuege;
        t.erstes = 0;
        t.alpha = alphaStart;
        t.beta = betaStart;
        for (int j = 0; j < zuege.anzahl; ++j) {
            t.kinder[static_cast<std::size_t>(j)].stand = Mannschaft::Stand::offen;
            t.kinder[static_cast<std::size_t>(j)].hatWert = false;
        }
        t.aktiv = true;
    }
    t.arbeit.notify_all();
    struct Ruhe {
        Mannschaft& t;
        ~Ruhe() { t.ruheNachSuche(); }
    } ruhe{t};  // also when writing ends the program

    Schleife schleife{seite, alphaStart, betaStart};
    for (int i = 0; i < zuege.anzahl; ++i) {
        Mannschaft::Kind& k = t.kinder[static_cast<std::size_t>(i)];
        {
            std::unique_lock sperre(t.m);
            for (;;) {
                if (k.stand == Mannschaft::Stand::fertig) {
                    if (k.alpha == t.alpha && k.beta == t.beta) break;
                    t.verwirf(k);
                    t.arbeit.notify_all();
                }
                t.erledigt.wait(sperre);
            }
            k.stand = Mannschaft::Stand::uebernommen;
        }
        const Zug m = zuege.zuege[static_cast<std::size_t>(i)];
        if (spur_) ausgabe_.dbgzug(seite, m, 0);
        k.aufzeichnung->abspielen(ausgabe_);
        knoten_ += k.knoten;
        const bool schluss = schleife.nimm(i, zuege.anzahl, m, k.wert, ausgabe_, spur_, 0);
        {
            const std::lock_guard sperre(t.m);
            t.gibFrei(k);
            t.erstes = i + 1;
            if (schleife.alpha != t.alpha || schleife.beta != t.beta) {
                t.alpha = schleife.alpha;
                t.beta = schleife.beta;
                t.pruefe();
            }
        }
        t.arbeit.notify_all();
        if (schluss) break;
    }
    if (spur_) ausgabe_.dbgbester(seite, schleife.bester.zug, schleife.bester.wert, 0);
    return Computerzug{schleife.bester.zug.von, schleife.bester.zug.nach, schleife.bester.wert};
}

}  // namespace wabe
