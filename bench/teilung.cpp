// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// How the searcher's split would pay on a machine with more cores than this
// one: the helpers' schedule played through in virtual time, counting
// positions valued as the time a search takes. Each root move's search, and
// each shared reply's, costs what one thread values below it with the window
// it is given (searched for real); the threads take the moves up, share the
// replies of the root move whose turn it is, are called off and start again
// as the searcher's own planner (`Planer`) decides. Locking, waking and the
// cores' shared caches cost nothing here, so real machines come out somewhat
// lower.
//
// Beside it, what a split with foresight would reach: every move searched
// once, with its own window, as soon as the values that window depends on
// are known (nothing thrown away, no search with a wider window), the moves
// handed out in list order. Splitting the root's moves alone, and splitting
// the replies after each root move too (a reply's leaf value is known at
// once, it needs no window).
//
// Then what a split below the root has to work with: how much of one
// thread's search lies in root moves nothing can run beside (the first, and
// those changing the root's window); the grain of the replies below the big
// and the serial root moves (a capture's subtree, the pieces a run of
// replies makes); a rough model of sharing each depth-1 position's replies
// Young Brothers Wait style (`ybw`), with pieces of a least size and a cost
// per hand-over; and of the root split's dropped searches, what the searches
// that count value the same way again.
//
//   teilung_w [schwer] [faeden=N ...]      (default: 2 4 8 16)
//   (or through the dispatcher: teilung w [schwer] [faeden=N ...])
#include <algorithm>
#include <cassert>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "aufruf.h"
#include "baumsuche.h"
#include "blattwerte.h"
#include "brett.h"
#include "planer.h"
#include "pruefhilfen/bretter.h"
#include "zuege.h"
#include "zugplan.h"

namespace {

using namespace wabe;

// The search of one root move with one window, and what it costs.
struct Zugsuche {
    int wert;
    long long kosten;
};

// The search of reply `z` in the depth-1 position `danach` (`am` to move) with
// a window: the position after it at depth 2, searched through the depth-1
// loop with that one move, so the leaves below it start from the depth-1
// position as in the whole search. Costs the positions valued below it.
Zugsuche antwort(Baumsuche& baum, const Brett& danach, Seite am, Zug z, int alpha, int beta)
{
    Zugliste eins;
    eins.add(z);
    KeineAusgabe still;
    Baumsuche::Lauf lauf(still);
    const int w = baum.minimaxliste(lauf, danach, am, eins, alpha, beta, 1).wert;
    return {w, lauf.knoten};
}

// One reply of a depth-1 position, as the search of a root move with a
// given window takes it: a leaf (one position, its value needs no window)
// or a capture expanded below, with the window it was searched with.
struct Antwort {
    bool blatt;
    int alpha, beta;
    Zugsuche suche;
};

// Those replies from one on, up to a cut-off or an end, and the window after
// them.
struct Antwortlauf {
    std::vector<Antwort> antworten;
    int alpha, beta;
    bool schnitt = false;
    [[nodiscard]] long long kosten() const
    {
        long long k = 0;
        for (const Antwort& a : antworten) k += a.suche.kosten;
        return k;
    }
};

class Wurzel {
public:
    Wurzel(const Brett& brett, Seite seite) : brett_(brett), seite_(seite) { erlaubterzug(brett, seite, zuege_); }
    const Zugliste& zuege() const { return zuege_; }
    Zugsuche suche(int j, int alpha, int beta)
    {
        const auto schluessel = std::tuple{j, alpha, beta};
        if (const auto e = bekannt_.find(schluessel); e != bekannt_.end()) return e->second;
        Brett danach;
        (void)ziehe(brett_, zuege_.zuege[static_cast<std::size_t>(j)], danach);
        Baumsuche::Lauf lauf(still_);
        const int w = baum_.minimax(lauf, danach, gegner(seite_), alpha, beta, 1).wert;
        return bekannt_[schluessel] = {w, lauf.knoten};
    }
    // Every root move and window asked for, in order.
    Zugsuche sucheGemerkt(int j, int alpha, int beta)
    {
        gefragt_.push_back({j, alpha, beta});
        return suche(j, alpha, beta);
    }
    std::vector<std::tuple<int, int, int>>& gefragt() { return gefragt_; }

    // The replies of root move j's depth-1 position, in list order, as its
    // search with this window takes them, up to a cut-off.
    Antwortlauf antworten(int j, int alpha, int beta) { return antworten(j, alpha, beta, 0, -1); }
    // The same from reply `von` on, with the window it would be given there,
    // up to reply `bis` (excluded; -1: to the end).
    Antwortlauf antworten(int j, int alpha, int beta, int von, int bis)
    {
        const Antwortstellung& st = antwortstellung(j);
        if (bis < 0 || bis > st.liste.anzahl) bis = st.liste.anzahl;
        Fensterbuch buch{st.am, alpha, beta};
        Antwortlauf lauf{{}, alpha, beta};
        for (int i = von; i < bis; ++i) {
            const Antwort a{st.blatt[static_cast<std::size_t>(i)], buch.alpha, buch.beta,
                            antwortsuche(j, i, buch.alpha, buch.beta)};
            lauf.antworten.push_back(a);
            // As the search does, which never knows a move is its last.
            if (Fensterbuch::endet(buch.nimm(i, i + 2, st.liste.zuege[static_cast<std::size_t>(i)], a.suche.wert))) {
                lauf.schnitt = true;
                break;
            }
        }
        lauf.alpha = buch.alpha;
        lauf.beta = buch.beta;
        return lauf;
    }
    int anzahlAntworten(int j) { return antwortstellung(j).liste.anzahl; }

    // Root move j's depth-1 position: its replies in list order, which of
    // them lead to leaves, and those leaves' values.
    struct Antwortstellung {
        Brett danach;
        Seite am;
        Zugliste liste;
        std::vector<bool> blatt;
        std::vector<int> wert;
    };
    const Antwortstellung& antwortstellung(int j)
    {
        if (const auto e = stellungen_.find(j); e != stellungen_.end()) return e->second;
        Antwortstellung& st = stellungen_[j];
        (void)ziehe(brett_, zuege_.zuege[static_cast<std::size_t>(j)], st.danach);
        st.am = gegner(seite_);
        erlaubterzug(st.danach, st.am, st.liste);
        Blattwerte blaetter;
        blaetter.vorbereiten(st.danach, st.am);
        for (int i = 0; i < st.liste.anzahl; ++i) {
            const Zug z = st.liste.zuege[static_cast<std::size_t>(i)];
            const bool blatt = Baumsuche::istBlatt(2, st.danach.belegung[z.nach] != leeresFeld);
            st.blatt.push_back(blatt);
            st.wert.push_back(blatt ? blaetter.wert(st.danach, z) : 0);
        }
        return st;
    }
    // Reply i of root move j searched with a window: a leaf is one position,
    // whose value needs no window.
    Zugsuche antwortsuche(int j, int i, int alpha, int beta)
    {
        const Antwortstellung& st = antwortstellung(j);
        if (st.blatt[static_cast<std::size_t>(i)]) return {st.wert[static_cast<std::size_t>(i)], 1};
        const auto schluessel = std::tuple{j * 1000 + i, alpha, beta};
        if (const auto e = antwortBekannt_.find(schluessel); e != antwortBekannt_.end()) return e->second;
        return antwortBekannt_[schluessel] =
                   antwort(baum_, st.danach, st.am, st.liste.zuege[static_cast<std::size_t>(i)], alpha, beta);
    }

private:
    Brett brett_;
    Seite seite_;
    Zugliste zuege_;
    KeineAusgabe still_;
    Baumsuche baum_;
    std::map<std::tuple<int, int, int>, Zugsuche> bekannt_;
    std::map<std::tuple<int, int, int>, Zugsuche> antwortBekannt_;
    std::map<int, Antwortstellung> stellungen_;
    std::vector<std::tuple<int, int, int>> gefragt_;
};

// How `ybw` cuts a depth-1 position's replies into pieces, and what handing
// one to a helper costs, in positions.
struct Modell {
    long long stueck, uebergabe;
};

long long ybw(Wurzel& wurzel, int j, int alpha, int beta, const std::vector<long long>& frei, long long stueck,
              long long uebergabe, long long& verworfen);

struct Ablauf {
    long long dauer = 0;           // virtual time until the last root move is taken over
    long long verworfen = 0;       // positions of root moves' searches called off or dropped
    long long untenVerworfen = 0;  // the same of shared replies
    long long geteilt = 0;         // root moves whose replies were shared
};

// The searcher's schedule with `p` threads, driven by its own planner
// (`Planer`, both plans and every decision between them): the search starts
// on the searching thread alone; once it has valued `helferAb` positions,
// the helpers join. An idle owner takes over what is done, then every idle
// thread takes up what the planner hands it; a call-off stops a search at
// once. A root move's search offers its replies to share after each capture
// it searched below, as the searcher's does; once shared, its thread owns
// them: it takes them over in list order and searches the one whose turn it
// is, the others go to whoever is free, before root moves. (What a
// recording cannot hold is not simulated: nothing is written here.)
Ablauf spiele(Wurzel& wurzel, Seite seite, int p)
{
    // A thread's root move, searched whole or up to where it shares its
    // replies (after each capture searched below it offers them: the
    // positions valued up to there, and the reply), and its reply search.
    struct Pruefung {
        long long knoten;
        int antwort;
    };
    struct Faden {
        std::optional<Zugplan::Auftrag> wurzelzug;
        long long wurzelBeginn = 0;
        Zugsuche wurzelSuche{};
        std::vector<Pruefung> pruefungen;
        std::size_t naechste = 0;
        bool teilt = false;    // it owns the replies shared
        long long knoten = 0;  // then: what its root move has valued
        std::optional<Zugplan::Auftrag> antwort;
        long long antwortBeginn = 0;
        Zugsuche antwortSuche{};
    };
    Planer planer(p, helferAb);
    planer.beginne(seite, wurzel.zuege());
    std::vector<Faden> faeden(static_cast<std::size_t>(p));
    const auto faden = [&](int t) -> Faden& { return faeden[static_cast<std::size_t>(t)]; };
    int geteilterZug = -1;  // the root move whose replies are shared
    long long jetzt = 0;

    const auto beginne = [&](int t, const Planer::Arbeit& a) {
        Faden& f = faden(t);
        const Zugplan::Auftrag& z = a.auftrag;
        if (a.ebene == Ebene::antworten) {
            f.antwort = z;
            f.antwortBeginn = jetzt;
            f.antwortSuche = wurzel.antwortsuche(geteilterZug, z.nummer, z.fenster.alpha, z.fenster.beta);
            return;
        }
        f.wurzelzug = z;
        f.wurzelBeginn = jetzt;
        f.wurzelSuche = wurzel.sucheGemerkt(z.nummer, z.fenster.alpha, z.fenster.beta);
        f.pruefungen.clear();
        f.naechste = 0;
        const Antwortlauf lauf = wurzel.antworten(z.nummer, z.fenster.alpha, z.fenster.beta);
        long long knoten = 1;
        for (std::size_t i = 0; i < lauf.antworten.size(); ++i) {
            knoten += lauf.antworten[i].suche.kosten;
            const bool endet = lauf.schnitt && i + 1 == lauf.antworten.size();
            if (!lauf.antworten[i].blatt && !endet) f.pruefungen.push_back({knoten, static_cast<int>(i)});
        }
    };
    // The call-offs the planner decided stop their searches at once; a root
    // move whose replies are shared closes them first.
    std::vector<std::pair<Ebene, int>> abrufe;
    std::function<void()> stoppe;
    const auto schliesseAntworten = [&](int t) {
        planer.schliesse(Ebene::antworten);
        faden(t).antwort.reset();  // the owner's own search counts as stopped
        stoppe();
        assert(planer.ruht(Ebene::antworten));
        planer.gibFrei(Ebene::antworten);
        faden(t).teilt = false;
    };
    stoppe = [&] {
        for (;;) {
            abrufe.clear();
            planer.abrufe([&](Ebene e, int wer) { abrufe.emplace_back(e, wer); });
            if (abrufe.empty()) return;
            for (const auto& [e, wer] : abrufe) {
                Faden& f = faden(wer);
                if (e == Ebene::antworten) {
                    planer.fertig(e, wer, Planer::Ausgang::gestoppt, 0, jetzt - f.antwortBeginn);
                    f.antwort.reset();
                    continue;
                }
                if (f.teilt) schliesseAntworten(wer);
                planer.fertig(e, wer, Planer::Ausgang::gestoppt, 0, jetzt - f.wurzelBeginn);
                f.wurzelzug.reset();
            }
        }
    };
    // The shared replies' owner takes the first over; with the last, or a
    // cut-off, its root move is done, as one thread would have found it.
    const auto uebernimmAntwort = [&](int t) {
        Faden& f = faden(t);
        const Zugplan::Uebernahme u = planer.uebernahme(Ebene::antworten);
        f.knoten += u.fest ? 1 : u.knoten;
        if (!Fensterbuch::endet(planer.uebernimm(Ebene::antworten))) return;
        const int wert = planer.plan(Ebene::antworten).fensterbuch().bester.wert;
        schliesseAntworten(t);
        if (wert != f.wurzelSuche.wert || f.knoten != f.wurzelSuche.kosten)
            std::printf("root move %d, its replies shared: value %d and %lld positions, alone %d and %lld\n",
                        f.wurzelzug->nummer, wert, f.knoten, f.wurzelSuche.wert, f.wurzelSuche.kosten);
        planer.fertig(Ebene::wurzel, t, Planer::Ausgang::beendet, wert, f.knoten);
        f.wurzelzug.reset();
    };
    // Root move `f` offers its replies after reply `pr.antwort`.
    const auto bieteAn = [&](int t, const Pruefung& pr) {
        Planer::Teilen teilen = planer.teileAntworten(t, pr.knoten);
        if (teilen == Planer::Teilen::helferStarten) {
            planer.helferGestartet(p - 1);
            teilen = planer.teileAntworten(t, pr.knoten);
        }
        if (teilen != Planer::Teilen::ja) return;
        Faden& f = faden(t);
        const int j = f.wurzelzug->nummer;
        const Wurzel::Antwortstellung& st = wurzel.antwortstellung(j);
        const int erstes = pr.antwort + 1;
        if (erstes >= st.liste.anzahl) {
            planer.gibFrei(Ebene::antworten);
            return;
        }
        const Antwortlauf davor = wurzel.antworten(j, f.wurzelzug->fenster.alpha, f.wurzelzug->fenster.beta, 0, erstes);
        Fensterbuch buch{st.am, f.wurzelzug->fenster.alpha, f.wurzelzug->fenster.beta};
        for (int i = 0; i < erstes; ++i)
            (void)buch.nimm(i, i + 2, st.liste.zuege[static_cast<std::size_t>(i)],
                            davor.antworten[static_cast<std::size_t>(i)].suche.wert);
        std::vector<Zug> blaetter;
        std::vector<int> werte;
        for (int i = erstes; i < st.liste.anzahl; ++i) {
            if (!st.blatt[static_cast<std::size_t>(i)]) continue;
            blaetter.push_back(st.liste.zuege[static_cast<std::size_t>(i)]);
            werte.push_back(st.wert[static_cast<std::size_t>(i)]);
        }
        geteilterZug = j;
        planer.beginneAntworten(buch, std::span(st.liste.zuege.data(), static_cast<std::size_t>(st.liste.anzahl)),
                                erstes, blaetter, werte);
        f.teilt = true;
        f.knoten = pr.knoten;
    };

    for (;;) {
        // Every idle thread takes up what there is for it.
        for (bool weiter = true; weiter;) {
            weiter = false;
            for (int t = 0; t < p; ++t) {
                Faden& f = faden(t);
                if (f.antwort || (f.wurzelzug && !f.teilt)) continue;
                std::optional<Planer::Arbeit> arbeit;
                if (f.teilt) {
                    const Planer::Eignerschritt x = planer.eignerschritt(Ebene::antworten);
                    if (x.schritt == Planer::Schritt::uebernimm) uebernimmAntwort(t);
                    if (x.schritt == Planer::Schritt::suche) arbeit = x.arbeit;
                    weiter = weiter || x.schritt != Planer::Schritt::warte;
                } else if (t == Zugplan::hauptfaden) {
                    const Planer::Eignerschritt x = planer.eignerschritt(Ebene::wurzel);
                    if (x.schritt == Planer::Schritt::helferStarten) planer.helferGestartet(p - 1);
                    if (x.schritt == Planer::Schritt::uebernimm && Fensterbuch::endet(planer.uebernimm(Ebene::wurzel)))
                        return {jetzt, planer.plan(Ebene::wurzel).verworfen(),
                                planer.plan(Ebene::antworten).verworfen(), planer.geteilteStellungen()};
                    if (x.schritt == Planer::Schritt::suche) arbeit = x.arbeit;
                    weiter = weiter || x.schritt != Planer::Schritt::warte;
                } else {
                    arbeit = planer.naechstes(t, Ebene::wurzel);
                    weiter = weiter || arbeit;
                }
                if (arbeit) beginne(t, *arbeit);
                stoppe();
            }
        }
        // The next event: a search ends, or a root move offers its replies.
        long long wann = -1;
        int wer = -1;
        enum { antwortEnde, wurzelEnde, angebot } was = antwortEnde;
        const auto frueher = [&](long long zeit, int t, decltype(was) w) {
            if (wann < 0 || zeit < wann) {
                wann = zeit;
                wer = t;
                was = w;
            }
        };
        for (int t = 0; t < p; ++t) {
            const Faden& f = faden(t);
            if (f.antwort) frueher(f.antwortBeginn + f.antwortSuche.kosten, t, antwortEnde);
            if (!f.wurzelzug || f.teilt) continue;
            if (f.naechste < f.pruefungen.size()) frueher(f.wurzelBeginn + f.pruefungen[f.naechste].knoten, t, angebot);
            frueher(f.wurzelBeginn + f.wurzelSuche.kosten, t, wurzelEnde);
        }
        if (wer < 0) {
            std::printf("the schedule stands still at %lld\n", jetzt);  // cannot happen
            return {jetzt, planer.plan(Ebene::wurzel).verworfen(), planer.plan(Ebene::antworten).verworfen(),
                    planer.geteilteStellungen()};
        }
        jetzt = wann;
        Faden& f = faden(wer);
        switch (was) {
        case antwortEnde:
            planer.fertig(Ebene::antworten, wer, Planer::Ausgang::beendet, f.antwortSuche.wert, f.antwortSuche.kosten);
            f.antwort.reset();
            break;
        case wurzelEnde:
            planer.fertig(Ebene::wurzel, wer, Planer::Ausgang::beendet, f.wurzelSuche.wert, f.wurzelSuche.kosten);
            f.wurzelzug.reset();
            break;
        case angebot: bieteAn(wer, f.pruefungen[f.naechste++]); break;
        }
        stoppe();
    }
}

// Threads taking up work in list order: a piece goes, once it is ready, to
// the thread that became free last before that, or else to the thread free
// first.
class Zeitplan {
public:
    explicit Zeitplan(int p) : frei_(static_cast<std::size_t>(p), 0) {}
    // When the piece is done.
    long long lege(long long bereit, long long kosten)
    {
        long long* wer = &*std::min_element(frei_.begin(), frei_.end());
        for (long long& f : frei_)
            if (f <= bereit && f > *wer) wer = &f;
        long long& f = *wer;
        f = std::max(f, bereit) + kosten;
        ende_ = std::max(ende_, f);
        return f;
    }
    long long ende() const { return ende_; }

private:
    std::vector<long long> frei_;
    long long ende_ = 0;
};

// The virtual time with foresight for `p` threads, splitting the root's
// moves alone or also the replies after them.
long long vorausschau(const Brett& brett, Seite seite, int p, bool zweiEbenen)
{
    Zugliste zuege;
    erlaubterzug(brett, seite, zuege);
    KeineAusgabe still;
    Baumsuche baum;
    Zeitplan plan(p);
    Fensterbuch wurzel{seite, alphaStart, betaStart};
    long long wurzelBereit = 0;  // when the window of the next root move is known
    for (int j = 0; j < zuege.anzahl; ++j) {
        const int alpha = wurzel.alpha, beta = wurzel.beta;
        Brett danach;
        (void)ziehe(brett, zuege.zuege[static_cast<std::size_t>(j)], danach);
        const Seite am = gegner(seite);
        Zugliste antworten;
        erlaubterzug(danach, am, antworten);
        int wert = 0;
        long long fertig = 0;
        if (!zweiEbenen || antworten.empty()) {
            Baumsuche::Lauf lauf(still);
            wert = baum.minimax(lauf, danach, am, alpha, beta, 1).wert;
            fertig = plan.lege(wurzelBereit, lauf.knoten);
        } else {
            // The reply loop as the search runs it, each reply a piece of its own.
            fertig = plan.lege(wurzelBereit, 1);
            Blattwerte blaetter;
            blaetter.vorbereiten(danach, am);
            Fensterbuch buch{am, alpha, beta};
            long long bereit = wurzelBereit;  // when the window of the next capture is known
            for (int i = 0; i < antworten.anzahl; ++i) {
                const Zug z = antworten.zuege[static_cast<std::size_t>(i)];
                int w = 0;
                long long ende = 0;
                if (Baumsuche::istBlatt(2, danach.belegung[z.nach] != leeresFeld)) {
                    w = blaetter.wert(danach, z);
                    ende = plan.lege(wurzelBereit, 1);
                } else {
                    const Zugsuche k = antwort(baum, danach, am, z, buch.alpha, buch.beta);
                    w = k.wert;
                    ende = plan.lege(bereit, k.kosten);
                }
                fertig = std::max(fertig, ende);
                const int a = buch.alpha, b = buch.beta;
                const bool schluss = Fensterbuch::endet(buch.nimm(i, antworten.anzahl, z, w));
                if (buch.alpha != a || buch.beta != b) bereit = std::max(bereit, ende);
                if (schluss) break;
            }
            wert = buch.bester.wert;
        }
        const bool schluss =
            Fensterbuch::endet(wurzel.nimm(j, zuege.anzahl, zuege.zuege[static_cast<std::size_t>(j)], wert));
        if (wurzel.alpha != alpha || wurzel.beta != beta) wurzelBereit = std::max(wurzelBereit, fertig);
        if (schluss) break;
    }
    return plan.ende();
}

// The one-thread search's root loop: each root move's window and search,
// and whether its value changed the root's window (or ended the loop).
struct Wurzelschritt {
    int alpha, beta;
    Zugsuche suche;
    bool aendert;
};

std::vector<Wurzelschritt> wurzelschritte(Wurzel& wurzel, Seite seite)
{
    std::vector<Wurzelschritt> alle;
    Fensterbuch buch{seite, alphaStart, betaStart};
    const Zugliste& zuege = wurzel.zuege();
    for (int j = 0; j < zuege.anzahl; ++j) {
        const int alpha = buch.alpha, beta = buch.beta;
        const Zugsuche k = wurzel.suche(j, alpha, beta);
        const Fensterbuch::Schritt schritt =
            buch.nimm(j, zuege.anzahl, zuege.zuege[static_cast<std::size_t>(j)], k.wert);
        alle.push_back(
            {alpha, beta, k, schritt != Fensterbuch::Schritt::weiter && schritt != Fensterbuch::Schritt::letzter});
        if (Fensterbuch::endet(schritt)) break;
    }
    return alle;
}

// A rough model of sharing a depth-1 position's replies, Young Brothers Wait
// style: its owner (thread 0) searches the first reply alone; then the later
// replies, cut into pieces of consecutive replies of at least `stueck`
// positions each (by their one-thread sizes), go in list order to whichever
// of the `p` threads is free, each piece searched with the window known
// when it starts (that of the pieces before it taken over). Pieces are taken
// over in list order; one searched with another window than the one it
// turns out to need is dropped and searched again, and so is every piece
// running or done with a window the newest one no longer matches. A piece a
// helper takes costs it `uebergabe` positions more. Returns the virtual
// time of the depth-1 position, and adds what was thrown away to
// `verworfen`.
long long ybw(Wurzel& wurzel, int j, int alpha, int beta, int p, long long stueck, long long uebergabe,
              long long& verworfen)
{
    return ybw(wurzel, j, alpha, beta, std::vector<long long>(static_cast<std::size_t>(p), 0), stueck, uebergabe,
               verworfen);
}

// The same with thread t free from `frei[t]` on (thread 0, the owner, at 0).
long long ybw(Wurzel& wurzel, int j, int alpha, int beta, const std::vector<long long>& frei, long long stueck,
              long long uebergabe, long long& verworfen)
{
    const int p = static_cast<int>(frei.size());
    const Antwortlauf folge = wurzel.antworten(j, alpha, beta);
    if (folge.antworten.empty()) return 1;
    struct Teil {
        int von, bis;
        int stand = 0;  // 0 open, 1 running, 2 done
        int wer = -1;
        int alpha = 0, beta = 0;
        long long beginn = 0, ende = 0;
        Antwortlauf lauf{};
    };
    std::vector<Teil> teile;
    long long summe = 0;
    for (int i = 1; i < static_cast<int>(folge.antworten.size()); ++i) {
        if (summe == 0) teile.push_back({i, i + 1});
        teile.back().bis = i + 1;
        summe += folge.antworten[static_cast<std::size_t>(i)].suche.kosten;
        if (summe >= stueck) summe = 0;
    }
    // The last piece runs to the end of the list: with another window a
    // search may go past where the one-thread search was cut off.
    if (!teile.empty()) teile.back().bis = wurzel.anzahlAntworten(j);
    const Antwort& erste = folge.antworten.front();
    long long jetzt = 1 + erste.suche.kosten;
    int fa = alpha, fb = beta;  // the window after the pieces taken over
    {
        const Antwortlauf eins = wurzel.antworten(j, alpha, beta, 0, 1);
        if (eins.schnitt || teile.empty()) return jetzt;
        fa = eins.alpha;
        fb = eins.beta;
    }
    std::vector<int> faeden(static_cast<std::size_t>(p), -1);  // the piece each thread searches
    std::size_t erstes = 0;                                    // the first piece not taken over
    auto verwirf = [&](Teil& t) {
        verworfen += t.stand == 1 ? jetzt - t.beginn : t.lauf.kosten();
        if (t.stand == 1) faeden[static_cast<std::size_t>(t.wer)] = -1;
        t.stand = 0;
    };
    for (;;) {
        for (int f = 0; f < p; ++f) {
            if (faeden[static_cast<std::size_t>(f)] >= 0 || frei[static_cast<std::size_t>(f)] > jetzt) continue;
            std::size_t k = erstes;
            while (k < teile.size() && teile[k].stand != 0) ++k;
            if (k == teile.size()) break;
            Teil& t = teile[k];
            t.stand = 1;
            t.wer = f;
            t.alpha = fa;
            t.beta = fb;
            t.lauf = wurzel.antworten(j, fa, fb, t.von, t.bis);
            t.beginn = jetzt;
            t.ende = jetzt + t.lauf.kosten() + (f == 0 ? 0 : uebergabe);
            faeden[static_cast<std::size_t>(f)] = static_cast<int>(k);
        }
        Teil* naechstes = nullptr;
        for (const int k : faeden)
            if (k >= 0 && (!naechstes || teile[static_cast<std::size_t>(k)].ende < naechstes->ende))
                naechstes = &teile[static_cast<std::size_t>(k)];
        // A thread coming free before that takes up work first.
        long long kommt = naechstes ? naechstes->ende : -1;
        for (std::size_t f = 0; f < frei.size(); ++f)
            if (faeden[f] < 0 && frei[f] > jetzt && (kommt < 0 || frei[f] < kommt)) kommt = frei[f];
        if (!naechstes || kommt < naechstes->ende) {
            jetzt = kommt;
            continue;
        }
        jetzt = naechstes->ende;
        naechstes->stand = 2;
        faeden[static_cast<std::size_t>(naechstes->wer)] = -1;
        bool geaendert = false;
        while (erstes < teile.size() && teile[erstes].stand == 2) {
            Teil& t = teile[erstes];
            if (t.alpha != fa || t.beta != fb) {
                verwirf(t);
                break;
            }
            ++erstes;
            if (t.lauf.schnitt || erstes == teile.size()) {
                for (Teil& r : teile)
                    if (&r != &t && r.stand == 1) verwirf(r);
                return jetzt;
            }
            geaendert = geaendert || t.lauf.alpha != fa || t.lauf.beta != fb;
            fa = t.lauf.alpha;
            fb = t.lauf.beta;
        }
        if (geaendert)
            for (std::size_t k = erstes; k < teile.size(); ++k)
                if (teile[k].stand != 0 && (teile[k].alpha != fa || teile[k].beta != fb)) verwirf(teile[k]);
    }
}

double anteil(long long teil, long long ganz)
{
    return ganz == 0 ? 0.0 : 100.0 * static_cast<double>(teil) / static_cast<double>(ganz);
}

long long quantil(std::vector<long long> werte, double q)
{
    if (werte.empty()) return 0;
    std::sort(werte.begin(), werte.end());
    return werte[static_cast<std::size_t>(q * static_cast<double>(werte.size() - 1))];
}

// How many pieces of consecutive replies, from the second on, of at least
// `stueck` positions each a depth-1 position's replies make.
int stuecke(const Antwortlauf& lauf, long long stueck)
{
    int n = 0;
    long long summe = 0;
    for (std::size_t i = 1; i < lauf.antworten.size(); ++i) {
        if (summe == 0) ++n;
        summe += lauf.antworten[i].suche.kosten;
        if (summe >= stueck) summe = 0;
    }
    return n;
}

}  // namespace
int main(int argc, char** argv)
{
    const std::optional<bench::Werkzeugworte> worte = bench::werkzeugworte({argv + 1, argv + argc}, true);
    if (!worte) {
        std::fprintf(stderr, "usage: %s [schwer|geklettert] [faeden=N ...]\n", argv[0]);
        return 2;
    }
    std::vector<int> anzahlen = worte->faeden;
    if (anzahlen.empty()) anzahlen = {2, 4, 8, 16};

    const std::vector<pruef::Brettstellung> alle = pruef::alsBretter(bench::stellungsmenge(*worte));
    std::printf("board %c; virtual time in positions valued; speed-up (work thrown away)\n", variante.kennung);
    std::printf("%-16s %11s", "position", "1 thread");
    for (const int p : anzahlen) std::printf(" %10d threads", p);
    std::printf("\n");
    long long summeEins = 0;
    std::vector<long long> summeDauer(anzahlen.size()), summeVerworfen(anzahlen.size()), summeGeteilt(anzahlen.size());
    for (const pruef::Brettstellung& s : alle) {
        Wurzel wurzel(s.brett, s.seite);
        if (wurzel.zuege().anzahl == 0) continue;
        const long long eins = spiele(wurzel, s.seite, 1).dauer;
        summeEins += eins;
        std::printf("%-16s %11lld", s.name.c_str(), eins);
        for (std::size_t i = 0; i < anzahlen.size(); ++i) {
            const Ablauf a = spiele(wurzel, s.seite, anzahlen[i]);
            summeDauer[i] += a.dauer;
            summeVerworfen[i] += a.verworfen + a.untenVerworfen;
            summeGeteilt[i] += a.geteilt;
            std::printf("   %5.2fx (%5.1f %%)", static_cast<double>(eins) / static_cast<double>(a.dauer),
                        100.0 * static_cast<double>(a.verworfen + a.untenVerworfen) / static_cast<double>(eins));
        }
        std::printf("\n");
    }
    std::printf("%-16s %11lld", "all", summeEins);
    for (std::size_t i = 0; i < anzahlen.size(); ++i)
        std::printf("   %5.2fx (%5.1f %%)", static_cast<double>(summeEins) / static_cast<double>(summeDauer[i]),
                    100.0 * static_cast<double>(summeVerworfen[i]) / static_cast<double>(summeEins));
    std::printf("\n%-16s %11s", "replies shared", "");
    for (std::size_t i = 0; i < anzahlen.size(); ++i) std::printf(" %17lld", summeGeteilt[i]);
    std::printf("\n");

    std::printf(
        "\nwith foresight (each move searched once, with its own window): speed-up splitting the root / two levels\n");
    std::printf("%-16s", "position");
    for (const int p : anzahlen) std::printf(" %10d threads", p);
    std::printf("\n");
    std::vector<long long> summeWurzel(anzahlen.size()), summeZwei(anzahlen.size());
    for (const pruef::Brettstellung& s : alle) {
        const long long eins = vorausschau(s.brett, s.seite, 1, false);
        if (eins == 0) continue;
        std::printf("%-16s", s.name.c_str());
        for (std::size_t i = 0; i < anzahlen.size(); ++i) {
            const long long wurzel = vorausschau(s.brett, s.seite, anzahlen[i], false);
            const long long zwei = vorausschau(s.brett, s.seite, anzahlen[i], true);
            summeWurzel[i] += wurzel;
            summeZwei[i] += zwei;
            std::printf("      %5.2fx/%5.2fx", static_cast<double>(eins) / static_cast<double>(wurzel),
                        static_cast<double>(eins) / static_cast<double>(zwei));
        }
        std::printf("\n");
    }
    std::printf("%-16s", "all");
    for (std::size_t i = 0; i < anzahlen.size(); ++i)
        std::printf("      %5.2fx/%5.2fx", static_cast<double>(summeEins) / static_cast<double>(summeWurzel[i]),
                    static_cast<double>(summeEins) / static_cast<double>(summeZwei[i]));
    std::printf("\n");
    // Where one thread's work goes: the root moves whose search nothing can
    // run beside (the first, and those whose value changes the root's
    // window: what was searched ahead is dropped), and the biggest.
    std::printf(
        "\none thread: share of the search in the first root move, in moves changing the root's window, "
        "both (serial), the biggest move\n");
    std::printf("%-16s %11s %7s %8s %7s %7s %7s %7s\n", "position", "positions", "moves", "changers", "first",
                "changes", "serial", "biggest");
    std::vector<std::vector<Wurzelschritt>> schritte;
    std::vector<Wurzel> wurzeln;
    for (const pruef::Brettstellung& s : alle) wurzeln.emplace_back(s.brett, s.seite);
    long long ganzSumme = 0, ersteSumme = 0, aenderSumme = 0;
    for (std::size_t n = 0; n < alle.size(); ++n) {
        schritte.push_back(wurzelschritte(wurzeln[n], alle[n].seite));
        const std::vector<Wurzelschritt>& w = schritte.back();
        if (w.empty()) continue;
        long long ganz = 1, aender = 0, groesste = 0;
        int aenderer = 0;
        for (std::size_t j = 0; j < w.size(); ++j) {
            ganz += w[j].suche.kosten;
            groesste = std::max(groesste, w[j].suche.kosten);
            if (j > 0 && w[j].aendert) {
                aender += w[j].suche.kosten;
                ++aenderer;
            }
        }
        ganzSumme += ganz;
        ersteSumme += w[0].suche.kosten;
        aenderSumme += aender;
        std::printf("%-16s %11lld %7zu %7d %6.1f%% %6.1f%% %6.1f%% %6.1f%%\n", alle[n].name.c_str(), ganz, w.size(),
                    aenderer, anteil(w[0].suche.kosten, ganz), anteil(aender, ganz),
                    anteil(w[0].suche.kosten + aender, ganz), anteil(groesste, ganz));
    }
    std::printf("%-16s %11lld %7s %8s %6.1f%% %6.1f%% %6.1f%%\n", "all", ganzSumme, "", "",
                anteil(ersteSumme, ganzSumme), anteil(aenderSumme, ganzSumme),
                anteil(ersteSumme + aenderSumme, ganzSumme));

    // The grain below the root: the replies of the big root moves' depth-1
    // positions (each at least 5 % of its search), and of the serial ones, as
    // the one-thread search takes them.
    for (const bool seriell : {false, true}) {
        std::vector<long long> antwortenJe, schlaegeJe, groessen, stuecke2000, stuecke8000, ersteAntwort;
        long long grossSumme = 0, blattSumme = 0, schlagSumme = 0;
        for (std::size_t n = 0; n < alle.size(); ++n) {
            long long ganz = 1;
            for (const Wurzelschritt& w : schritte[n]) ganz += w.suche.kosten;
            for (std::size_t j = 0; j < schritte[n].size(); ++j) {
                const Wurzelschritt& w = schritte[n][j];
                if (seriell ? !(j == 0 || w.aendert) : w.suche.kosten * 20 < ganz) continue;
                grossSumme += w.suche.kosten;
                const Antwortlauf lauf = wurzeln[n].antworten(static_cast<int>(j), w.alpha, w.beta);
                long long schlaege = 0;
                for (const Antwort& a : lauf.antworten) {
                    if (a.blatt) {
                        ++blattSumme;
                    } else {
                        ++schlaege;
                        groessen.push_back(a.suche.kosten);
                        schlagSumme += a.suche.kosten;
                    }
                }
                if (1 + lauf.kosten() != w.suche.kosten)
                    std::printf("%s, root move %zu: the replies cost %lld, the search %lld\n", alle[n].name.c_str(), j,
                                1 + lauf.kosten(), w.suche.kosten);
                antwortenJe.push_back(static_cast<long long>(lauf.antworten.size()));
                schlaegeJe.push_back(schlaege);
                stuecke2000.push_back(stuecke(lauf, 2000));
                stuecke8000.push_back(stuecke(lauf, 8000));
                ersteAntwort.push_back(lauf.antworten.empty() ? 0 : lauf.antworten.front().suche.kosten);
            }
        }
        std::printf("\nbelow the %s (%zu moves, %.1f %% of all positions):\n",
                    seriell ? "serial root moves (the first, those changing the window)"
                            : "big root moves (>= 5 % of their search)",
                    antwortenJe.size(), anteil(grossSumme, ganzSumme));
        std::printf(
            "replies taken per depth-1 position: median %lld, 10 %% %lld, max %lld; captures expanded: median "
            "%lld, 10 %% %lld, max %lld\n",
            quantil(antwortenJe, 0.5), quantil(antwortenJe, 0.1), quantil(antwortenJe, 1.0), quantil(schlaegeJe, 0.5),
            quantil(schlaegeJe, 0.1), quantil(schlaegeJe, 1.0));
        std::printf(
            "a capture's subtree: median %lld, 90 %% %lld, max %lld positions; all captures %lld (%.1f %%), "
            "leaves %lld\n",
            quantil(groessen, 0.5), quantil(groessen, 0.9), quantil(groessen, 1.0), schlagSumme,
            anteil(schlagSumme, grossSumme), blattSumme);
        std::printf("the first reply: median %lld, 90 %% %lld, max %lld positions\n", quantil(ersteAntwort, 0.5),
                    quantil(ersteAntwort, 0.9), quantil(ersteAntwort, 1.0));
        std::printf(
            "pieces of >= 2000 positions after the first reply: median %lld, 10 %% %lld, max %lld; of >= 8000: "
            "median %lld, 10 %% %lld, max %lld\n",
            quantil(stuecke2000, 0.5), quantil(stuecke2000, 0.1), quantil(stuecke2000, 1.0), quantil(stuecke8000, 0.5),
            quantil(stuecke8000, 0.1), quantil(stuecke8000, 1.0));
    }

    // A table over the models of sharing below the root: a row each, a
    // column per thread count, `zelle` printing one cell.
    const Modell modelle[] = {{1, 0}, {2000, 0}, {2000, 1000}, {8000, 1000}};
    const auto modelltabelle = [&](const char* titel, const char* spalte, const auto& zelle) {
        std::printf("\n%s\n", titel);
        std::printf("%-24s", "pieces >=, hand-over");
        for (const int p : anzahlen) std::printf(" %10d threads%s", p, spalte);
        std::printf("\n");
        for (const Modell& m : modelle) {
            std::printf("%6lld, %6lld          ", m.stueck, m.uebergabe);
            for (const int p : anzahlen) zelle(m, p);
            std::printf("\n");
        }
    };

    // Sharing the depth-1 replies instead of the root's moves: the root
    // moves one after another, each with its one-thread window, each
    // depth-1 position split as `ybw` models it. Beside it, the serial part
    // split so and the rest ideally shared (a bound for both splits
    // together).
    modelltabelle(
        "replies shared (Young Brothers Wait) below each root move in turn: speed-up (work thrown away); "
        "bound with the root split beside it",
        "  bound", [&](const Modell& m, int p) {
            long long dauer = 0, verworfen = 0, gebunden = 0;
            for (std::size_t n = 0; n < alle.size(); ++n) {
                for (std::size_t j = 0; j < schritte[n].size(); ++j) {
                    const Wurzelschritt& w = schritte[n][j];
                    const long long t =
                        ybw(wurzeln[n], static_cast<int>(j), w.alpha, w.beta, p, m.stueck, m.uebergabe, verworfen);
                    dauer += t;
                    gebunden += j == 0 || w.aendert ? t : (w.suche.kosten + p - 1) / p;
                }
                dauer += 1;
                gebunden += 1;
            }
            std::printf("   %5.2fx (%5.1f %%) %5.2fx", static_cast<double>(ganzSumme) / static_cast<double>(dauer),
                        anteil(verworfen, ganzSumme), static_cast<double>(ganzSumme) / static_cast<double>(gebunden));
        });

    // The root split's dropped searches: what of the searches that count
    // was valued the same way in a dropped search of the same move. A leaf
    // reply's value needs no window; a capture searched with the same window
    // is the same subtree; one whose value came out strictly inside both
    // windows has its value, not its count. (Searches called off are taken
    // as if finished: an upper bound.)
    std::printf("\nthe root split's dropped work, and what of it the searches that count value again\n");
    std::printf("%8s %12s %12s %12s %12s %12s\n", "threads", "dropped", "dropped full", "same leaves", "same subtrees",
                "same values");
    for (const int p : anzahlen) {
        long long verworfen = 0, voll = 0, blaetter = 0, baeume = 0, werte = 0;
        for (std::size_t n = 0; n < alle.size(); ++n) {
            if (wurzeln[n].zuege().anzahl == 0) continue;
            wurzeln[n].gefragt().clear();
            verworfen += spiele(wurzeln[n], alle[n].seite, p).verworfen;
            std::map<int, std::vector<std::pair<int, int>>> alt;
            for (const auto& [j, a, b] : wurzeln[n].gefragt()) {
                if (j >= static_cast<int>(schritte[n].size())) {
                    voll += wurzeln[n].suche(j, a, b).kosten;
                    continue;
                }
                const Wurzelschritt& w = schritte[n][static_cast<std::size_t>(j)];
                if (a == w.alpha && b == w.beta) continue;
                voll += wurzeln[n].suche(j, a, b).kosten;
                alt[j].push_back({a, b});
            }
            for (auto& [j, fenster] : alt) {
                const Wurzelschritt& w = schritte[n][static_cast<std::size_t>(j)];
                const Antwortlauf neu = wurzeln[n].antworten(j, w.alpha, w.beta);
                std::vector<int> wie(neu.antworten.size(), 0);  // 1 leaf, 2 subtree, 3 value
                for (const auto& [a, b] : fenster) {
                    const Antwortlauf vorher = wurzeln[n].antworten(j, a, b);
                    for (std::size_t i = 0; i < neu.antworten.size() && i < vorher.antworten.size(); ++i) {
                        const Antwort& x = neu.antworten[i];
                        const Antwort& y = vorher.antworten[i];
                        int art = 0;
                        if (x.blatt) art = 1;
                        else if (x.alpha == y.alpha && x.beta == y.beta) art = 2;
                        else if (y.suche.wert > x.alpha && y.suche.wert < x.beta && y.suche.wert > y.alpha &&
                                 y.suche.wert < y.beta)
                            art = 3;
                        if (art != 0 && (wie[i] == 0 || art < wie[i])) wie[i] = art;
                    }
                }
                for (std::size_t i = 0; i < wie.size(); ++i) {
                    const long long k = neu.antworten[i].suche.kosten;
                    if (wie[i] == 1) blaetter += k;
                    if (wie[i] == 2) baeume += k;
                    if (wie[i] == 3) werte += k;
                }
            }
        }
        std::printf("%8d %12lld %12lld %12lld %12lld %12lld\n", p, verworfen, voll, blaetter, baeume, werte);
    }
}
