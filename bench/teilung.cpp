// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// How the root split would pay on a machine with more cores than this one:
// the helpers' schedule played through in virtual time, counting positions
// valued as the time a search takes. Each root move's search costs what one
// thread values below it with the window it is given (searched for real);
// the helpers take the moves up, are called off and start again exactly as
// the searcher's helpers do. Locking, waking and the cores' shared caches
// cost nothing here, so real machines come out somewhat lower.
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
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "baumsuche.h"
#include "brett.h"
#include "schwer.h"
#include "stellungen.h"
#include "zuege.h"

namespace {

using namespace wabe;

struct Stellung {
    std::string name;
    Brett brett;
    Seite seite;
};

// The search of one root move with one window, and what it costs.
struct Kindsuche {
    int wert;
    long long kosten;
};

class Wurzel {
public:
    Wurzel(const Brett& brett, Seite seite) : brett_(brett), seite_(seite), baum_(still_, false)
    {
        erlaubterzug(brett, seite, zuege_);
    }
    const Zugliste& zuege() const { return zuege_; }
    Kindsuche suche(int j, int alpha, int beta)
    {
        const auto schluessel = std::tuple{j, alpha, beta};
        if (const auto e = bekannt_.find(schluessel); e != bekannt_.end()) return e->second;
        Brett kind;
        (void)ziehe(brett_, zuege_.zuege[static_cast<std::size_t>(j)], kind);
        baum_.knoten = 0;
        const int w = baum_.minimax(kind, gegner(seite_), alpha, beta, 1).wert;
        return bekannt_[schluessel] = {w, baum_.knoten};
    }

private:
    Brett brett_;
    Seite seite_;
    Zugliste zuege_;
    KeineAusgabe still_;
    Baumsuche baum_;
    std::map<std::tuple<int, int, int>, Kindsuche> bekannt_;
};

struct Ablauf {
    long long dauer = 0;       // virtual time until the last root move is taken over
    long long verworfen = 0;   // positions of searches called off or dropped
};

// The helpers' schedule with `p` of them: open moves within reach are taken
// up lowest first, each with the window the moves before it give as far as
// their values are known (from any search of theirs, even one with an old
// window); when a value becomes known, every later move searched with
// another window than the one now expected is called off or dropped.
Ablauf spiele(Wurzel& wurzel, Seite seite, int p)
{
    enum class Stand { offen, laeuft, fertig, uebernommen };
    struct Kind {
        Stand stand = Stand::offen;
        int alpha = 0, beta = 0;
        long long beginn = 0, ende = 0;
        Kindsuche ergebnis{};
        bool hatWert = false;  // a search of it ended (maybe with an old window)
        int wert = 0;
    };
    const int n = wurzel.zuege().anzahl;
    const int vorlauf = 8 * p;
    std::vector<Kind> kinder(static_cast<std::size_t>(n));
    Schleife schleife{seite, alphaStart, betaStart};
    KeineAusgabe still;
    int erstes = 0;
    int frei = p;
    long long jetzt = 0;
    Ablauf a;
    // The window expected for move j.
    auto fenster = [&](int j) {
        Schleife s = schleife;
        for (int i = erstes; i < j; ++i) {
            const Kind& k = kinder[static_cast<std::size_t>(i)];
            if (k.hatWert) (void)s.nimm(i, n, wurzel.zuege().zuege[static_cast<std::size_t>(i)], k.wert, still, false, 0);
        }
        return std::pair{s.alpha, s.beta};
    };
    auto pruefe = [&] {
        for (int j = erstes; j < n; ++j) {
            Kind& k = kinder[static_cast<std::size_t>(j)];
            if (k.stand != Stand::laeuft && k.stand != Stand::fertig) continue;
            if (fenster(j) == std::pair{k.alpha, k.beta}) continue;
            if (k.stand == Stand::laeuft) {
                a.verworfen += jetzt - k.beginn;
                ++frei;
            } else {
                a.verworfen += k.ergebnis.kosten;
            }
            k.stand = Stand::offen;
        }
    };
    for (;;) {
        const int bis = std::min(n, erstes + vorlauf);
        for (int j = erstes; j < bis && frei > 0; ++j) {
            Kind& k = kinder[static_cast<std::size_t>(j)];
            if (k.stand != Stand::offen) continue;
            const auto [al, be] = fenster(j);
            k.stand = Stand::laeuft;
            k.alpha = al;
            k.beta = be;
            k.beginn = jetzt;
            k.ergebnis = wurzel.suche(j, al, be);
            k.ende = jetzt + k.ergebnis.kosten;
            --frei;
        }
        long long naechstes = -1;
        int wer = -1;
        for (int j = erstes; j < n; ++j) {
            const Kind& k = kinder[static_cast<std::size_t>(j)];
            if (k.stand == Stand::laeuft && (wer < 0 || k.ende < naechstes)) naechstes = k.ende, wer = j;
        }
        if (wer < 0) break;
        jetzt = naechstes;
        Kind& fertig = kinder[static_cast<std::size_t>(wer)];
        fertig.stand = Stand::fertig;
        fertig.hatWert = true;
        fertig.wert = fertig.ergebnis.wert;
        ++frei;
        pruefe();
        while (erstes < n && kinder[static_cast<std::size_t>(erstes)].stand == Stand::fertig) {
            Kind& k = kinder[static_cast<std::size_t>(erstes)];
            k.stand = Stand::uebernommen;
            const bool schluss = schleife.nimm(erstes, n, wurzel.zuege().zuege[static_cast<std::size_t>(erstes)],
                                               k.ergebnis.wert, still, false, 0);
            ++erstes;
            if (schluss) return a.dauer = jetzt, a;
            pruefe();
        }
    }
    a.dauer = jetzt;
    return a;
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
    Baumsuche baum(still, false);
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
            baum.knoten = 0;
            wert = baum.minimax(kind, am, alpha, beta, 1).wert;
            fertig = plan.lege(wurzelBereit, baum.knoten);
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
                    Brett danach;
                    (void)ziehe(kind, z, danach);
                    baum.knoten = 0;
                    w = baum.minimax(danach, seite, schleife.alpha, schleife.beta, 2).wert;
                    ende = plan.lege(bereit, baum.knoten);
                }
                fertig = std::max(fertig, ende);
                const int a = schleife.alpha, b = schleife.beta;
                const bool schluss = schleife.nimm(i, antworten.anzahl, z, w, still, false, 1);
                if (schleife.alpha != a || schleife.beta != b) bereit = std::max(bereit, ende);
                if (schluss) break;
            }
            wert = schleife.bester.wert;
        }
        const bool schluss = wurzel.nimm(j, zuege.anzahl, zuege.zuege[static_cast<std::size_t>(j)], wert, still, false, 0);
        if (wurzel.alpha != alpha || wurzel.beta != beta) wurzelBereit = std::max(wurzelBereit, fertig);
        if (schluss) break;
    }
    return plan.ende();
}

}  // namespace

int main(int argc, char** argv)
{
    bool schwer = false;
    std::vector<int> anzahlen;
    for (int i = 1; i < argc; ++i) {
        const std::string_view wort = argv[i];
        if (wort == "schwer") {
            schwer = true;
        } else if (wort.starts_with("faeden=") && std::atoi(argv[i] + 7) > 0 && std::atoi(argv[i] + 7) <= 1024) {
            anzahlen.push_back(std::atoi(argv[i] + 7));
        } else {
            std::fprintf(stderr, "usage: %s [schwer] [faeden=N ...]\n", argv[0]);
            return 2;
        }
    }
    if (anzahlen.empty()) anzahlen = {2, 4, 8, 16};

    std::vector<Stellung> alle;
    if (schwer) {
        for (const bench::Schwerstellung& s : bench::schwerstellungen()) alle.push_back({s.name, brettAus(s.figuren), s.seite});
    } else {
        for (const bench::Benchstellung& s : bench::benchstellungen())
            alle.push_back({std::string(s.name), brettAus({s.figuren.begin(), s.figuren.end()}), s.seite});
    }
    std::printf("board %c; virtual time in positions valued; speed-up (work thrown away)\n", variante.kennung);
    std::printf("%-16s %11s", "position", "1 thread");
    for (const int p : anzahlen) std::printf(" %10d threads", p);
    std::printf("\n");
    long long summeEins = 0;
    std::vector<long long> summeDauer(anzahlen.size()), summeVerworfen(anzahlen.size());
    for (const Stellung& s : alle) {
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

    std::printf("\nwith foresight (each move searched once, with its own window): speed-up splitting the root / two levels\n");
    std::printf("%-16s", "position");
    for (const int p : anzahlen) std::printf(" %10d threads", p);
    std::printf("\n");
    std::vector<long long> summeWurzel(anzahlen.size()), summeZwei(anzahlen.size());
    for (const Stellung& s : alle) {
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
