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
//   teilung_w [schwer] [faeden=N ...]      (default: 2 4 8 16)
//   (or through the dispatcher: teilung w [schwer] [faeden=N ...])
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
}
