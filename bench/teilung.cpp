// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// How the root split would pay on a machine with more cores than this one:
// the helpers' schedule played through in virtual time, counting positions
// valued as the time a search takes. Each root move's search costs what one
// thread values below it with the window it is given (searched for real);
// the threads take the moves up, are called off and start again as the
// searcher's own plan (`Wurzelplan`) decides. Locking, waking and the cores'
// shared caches cost nothing here, so real machines come out somewhat lower.
//
// Beside it, what a split with foresight would reach: every move searched
// once, with its own window, as soon as the values that window depends on
// are known (nothing thrown away, no search with a wider window), the moves
// handed out in list order. Splitting the root's moves alone, and splitting
// the replies after each root move too (a reply's leaf value is known at
// once, it needs no window).
//
//   teilung_w [schwer] [faeden=N ...]      (default: 2 4 8 16)
//   (or through the dispatcher: teilung w [schwer] [faeden=N ...])
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "aufruf.h"
#include "baumsuche.h"
#include "blattwerte.h"
#include "brett.h"
#include "pruefhilfen/bretter.h"
#include "wurzelplan.h"
#include "zuege.h"

namespace {

using namespace wabe;

// The search of one root move with one window, and what it costs.
struct Kindsuche {
    int wert;
    long long kosten;
};

class Wurzel {
public:
    Wurzel(const Brett& brett, Seite seite) : brett_(brett), seite_(seite) { erlaubterzug(brett, seite, zuege_); }
    const Zugliste& zuege() const { return zuege_; }
    Kindsuche suche(int j, int alpha, int beta)
    {
        const auto schluessel = std::tuple{j, alpha, beta};
        if (const auto e = bekannt_.find(schluessel); e != bekannt_.end()) return e->second;
        Brett kind;
        (void)ziehe(brett_, zuege_.zuege[static_cast<std::size_t>(j)], kind);
        Baumsuche::Lauf lauf(still_);
        const int w = baum_.minimax(lauf, kind, gegner(seite_), alpha, beta, 1).wert;
        return bekannt_[schluessel] = {w, lauf.knoten};
    }

private:
    Brett brett_;
    Seite seite_;
    Zugliste zuege_;
    KeineAusgabe still_;
    Baumsuche baum_;
    std::map<std::tuple<int, int, int>, Kindsuche> bekannt_;
};

// The search of reply `z` in the depth-1 position `kind` (`am` to move) with
// a window: the position after it at depth 2, searched through the depth-1
// loop with that one move, so the leaves below it start from the depth-1
// position as in the whole search. Costs the positions valued below it.
Kindsuche antwort(Baumsuche& baum, const Brett& kind, Seite am, Zug z, int alpha, int beta)
{
    Zugliste eins;
    eins.add(z);
    KeineAusgabe still;
    Baumsuche::Lauf lauf(still);
    const int w = baum.minimaxliste(lauf, kind, am, eins, alpha, beta, 1).wert;
    return {w, lauf.knoten};
}

struct Ablauf {
    long long dauer = 0;      // virtual time until the last root move is taken over
    long long verworfen = 0;  // positions of searches called off or dropped
};

// The searcher's schedule with `p` threads, driven by its own plan: the
// search starts on the searching thread alone; once it has valued
// `helferAb` positions, the helpers join. An idle searching thread takes
// over what is done, then every idle thread takes up what the plan hands
// it; a call-off stops a search at once. (What a recording cannot hold is
// not simulated: nothing is written here.)
Ablauf spiele(Wurzel& wurzel, Seite seite, int p)
{
    struct Arbeit {
        int kind = -1;  // -1: idle
        long long beginn = 0, ende = 0;
        Kindsuche ergebnis{};
    };
    Wurzelplan plan(p);
    plan.beginne(seite, wurzel.zuege(), p);
    long long jetzt = 0;
    auto sucheAllein = [&] {
        const Wurzelplan::Auftrag a = *plan.naechstes(Wurzelplan::sucher);
        const Kindsuche e = wurzel.suche(a.kind, a.fenster.alpha, a.fenster.beta);
        jetzt += e.kosten;
        plan.beendet(a.kind, e.wert, e.kosten);
        return Schleife::endet(plan.uebernimm());
    };
    while (!plan.helferDazu())
        if (sucheAllein()) return {jetzt, 0};

    plan.teile(vorlaufJeFaden * p);
    std::vector<Arbeit> faeden(static_cast<std::size_t>(p));
    for (;;) {
        if (faeden[0].kind < 0)
            while (plan.uebernehmbar())
                if (Schleife::endet(plan.uebernimm())) return {jetzt, plan.verworfen()};
        for (int t = 0; t < p; ++t) {
            Arbeit& f = faeden[static_cast<std::size_t>(t)];
            if (f.kind >= 0) continue;
            const std::optional<Wurzelplan::Auftrag> a = plan.naechstes(t);
            if (!a) continue;
            f = {a->kind, jetzt, 0, wurzel.suche(a->kind, a->fenster.alpha, a->fenster.beta)};
            f.ende = jetzt + f.ergebnis.kosten;
        }
        Arbeit* naechste = nullptr;
        for (Arbeit& f : faeden)
            if (f.kind >= 0 && (!naechste || f.ende < naechste->ende)) naechste = &f;
        if (!naechste) return {jetzt, plan.verworfen()};  // cannot happen: the last move always ends the loop
        jetzt = naechste->ende;
        plan.beendet(naechste->kind, naechste->ergebnis.wert, naechste->ergebnis.kosten);
        naechste->kind = -1;
        for (const int wer : plan.abrufe()) {
            Arbeit& f = faeden[static_cast<std::size_t>(wer)];
            plan.gestoppt(f.kind, jetzt - f.beginn);
            f.kind = -1;
        }
        plan.abrufeGelesen();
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
    Schleife wurzel{seite, alphaStart, betaStart};
    long long wurzelBereit = 0;  // when the window of the next root move is known
    for (int j = 0; j < zuege.anzahl; ++j) {
        const int alpha = wurzel.alpha, beta = wurzel.beta;
        Brett kind;
        (void)ziehe(brett, zuege.zuege[static_cast<std::size_t>(j)], kind);
        const Seite am = gegner(seite);
        Zugliste antworten;
        erlaubterzug(kind, am, antworten);
        int wert = 0;
        long long fertig = 0;
        if (!zweiEbenen || antworten.empty()) {
            Baumsuche::Lauf lauf(still);
            wert = baum.minimax(lauf, kind, am, alpha, beta, 1).wert;
            fertig = plan.lege(wurzelBereit, lauf.knoten);
        } else {
            // The reply loop as the search runs it, each reply a piece of its own.
            fertig = plan.lege(wurzelBereit, 1);
            Blattwerte blaetter;
            blaetter.vorbereiten(kind, am);
            Schleife schleife{am, alpha, beta};
            long long bereit = wurzelBereit;  // when the window of the next capture is known
            for (int i = 0; i < antworten.anzahl; ++i) {
                const Zug z = antworten.zuege[static_cast<std::size_t>(i)];
                int w = 0;
                long long ende = 0;
                if (Baumsuche::istBlatt(2, kind.belegung[z.nach] != leeresFeld)) {
                    w = blaetter.wert(kind, z);
                    ende = plan.lege(wurzelBereit, 1);
                } else {
                    const Kindsuche k = antwort(baum, kind, am, z, schleife.alpha, schleife.beta);
                    w = k.wert;
                    ende = plan.lege(bereit, k.kosten);
                }
                fertig = std::max(fertig, ende);
                const int a = schleife.alpha, b = schleife.beta;
                const bool schluss = Schleife::endet(schleife.nimm(i, antworten.anzahl, z, w));
                if (schleife.alpha != a || schleife.beta != b) bereit = std::max(bereit, ende);
                if (schluss) break;
            }
            wert = schleife.bester.wert;
        }
        const bool schluss =
            Schleife::endet(wurzel.nimm(j, zuege.anzahl, zuege.zuege[static_cast<std::size_t>(j)], wert));
        if (wurzel.alpha != alpha || wurzel.beta != beta) wurzelBereit = std::max(wurzelBereit, fertig);
        if (schluss) break;
    }
    return plan.ende();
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
    std::vector<long long> summeDauer(anzahlen.size()), summeVerworfen(anzahlen.size());
    for (const pruef::Brettstellung& s : alle) {
        Wurzel wurzel(s.brett, s.seite);
        if (wurzel.zuege().anzahl == 0) continue;
        const long long eins = spiele(wurzel, s.seite, 1).dauer;
        summeEins += eins;
        std::printf("%-16s %11lld", s.name.c_str(), eins);
        for (std::size_t i = 0; i < anzahlen.size(); ++i) {
            const Ablauf a = spiele(wurzel, s.seite, anzahlen[i]);
            summeDauer[i] += a.dauer;
            summeVerworfen[i] += a.verworfen;
            std::printf("   %5.2fx (%5.1f %%)", static_cast<double>(eins) / static_cast<double>(a.dauer),
                        100.0 * static_cast<double>(a.verworfen) / static_cast<double>(eins));
        }
        std::printf("\n");
    }
    std::printf("%-16s %11lld", "all", summeEins);
    for (std::size_t i = 0; i < anzahlen.size(); ++i)
        std::printf("   %5.2fx (%5.1f %%)", static_cast<double>(summeEins) / static_cast<double>(summeDauer[i]),
                    100.0 * static_cast<double>(summeVerworfen[i]) / static_cast<double>(summeEins));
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
}
