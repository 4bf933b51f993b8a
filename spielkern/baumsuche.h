// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The alpha-beta search below a position, as one thread runs it: the
// positions expanded after the root's moves and the leaves valued statically.
#pragma once

#include <array>
#include <atomic>
#include <limits>
#include <memory>
#include <vector>

#include "bewertung.h"
#include "suche.h"
#include "zuege.h"

namespace wabe {

inline constexpr int alphaStart = -20000;
inline constexpr int betaStart = 20000;

struct Ergebnis {
    Zug zug;  // undefined where the position was valued statically
    int wert;
};

// The bookkeeping of one expanded position's moves, taken in list order:
// the best move so far and the window the next child is searched with.
// After every move but the last: first the cut-off test, then the window
// update. Among equal values the earlier move stays.
struct Schleife {
    Seite seite;
    int alpha;
    int beta;
    Ergebnis bester{};

    // Takes the value of move `i` of `anzahl`; true when the loop ends with it.
    bool nimm(int i, int anzahl, Zug m, int w, Suchausgabe& ausgabe, bool spur, int tiefe)
    {
        if (i == 0 || (seite == Seite::we ? w > bester.wert : w < bester.wert)) bester = {m, w};
        if (i == anzahl - 1) return true;
        if (seite == Seite::sw && w < alpha) {
            if (spur) ausgabe.dbgalphaschnitt(m, w, alpha, tiefe);
            bester = {m, w};
            return true;
        }
        if (seite == Seite::we && w > beta) {
            if (spur) ausgabe.dbgbetaschnitt(m, w, beta, tiefe);
            bester = {m, w};
            return true;
        }
        if (seite == Seite::we && w > alpha) {
            alpha = w;
            if (spur) ausgabe.dbgwert("alpha", w, tiefe);
        } else if (seite == Seite::sw && w < beta) {
            beta = w;
            if (spur) ausgabe.dbgwert("beta", w, tiefe);
        }
        return false;
    }
};

// What a search below one root move found that does not depend on its window:
// the moves of every position it expanded and the static value of every leaf
// it valued. When the same subtree is searched again with another window, it
// visits the same positions in the same order, or fewer, and takes from here
// what is known instead of working it out again.
struct Vorrat {
    static constexpr int unbekannt = std::numeric_limits<int>::min();
    struct Knoten {
        int anfang;  // its moves are zuege[anfang .. anfang + anzahl)
        int anzahl;
    };
    struct Eintrag {
        Zug zug;
        // A leaf: its value; an expanded child: its entry in `knoten`;
        // unbekannt until the search has been there.
        int ergebnis;
    };
    std::vector<Knoten> knoten;  // knoten[0]: the position after the root move
    std::vector<Eintrag> zuege;

    // Room for a subtree of about this many positions before the first allocation.
    explicit Vorrat(std::size_t platz);
    [[nodiscard]] bool leer() const { return knoten.empty(); }
    void leeren();
    // Takes the moves of a newly expanded position; returns its entry.
    int neu(const Zugliste& liste);
};

// One thread's search state: the move lists and leaf values of every depth
// that can be expanded, so a search allocates nothing, and the count of the
// positions it has valued. It writes to the output it is given. A search can
// be called off from another thread; its result is then meaningless.
class Baumsuche {
public:
    static constexpr int tiefsteErweiterung = 3;  // positions deeper than this are never expanded

    Baumsuche(Suchausgabe& ausgabe, bool spur);

    void ausgabeNach(Suchausgabe& ausgabe) { ausgabe_ = &ausgabe; }
    void abbruchDurch(const std::atomic<bool>* abbruch) { abbruch_ = abbruch; }
    [[nodiscard]] bool abgebrochen() const { return abbruch_->load(std::memory_order_relaxed); }

    // An expanded position at `tiefe`, with its moves generated.
    Ergebnis minimax(const Brett& brett, Seite seite, int alpha, int beta, int tiefe);
    // The same for the position after a root move, keeping what it finds in
    // `vorrat` and taking from there what an earlier search of it found.
    Ergebnis minimax(const Brett& brett, Seite seite, int alpha, int beta, Vorrat& vorrat);
    // The same for a list of moves already generated (empty: mate or stalemate).
    Ergebnis minimaxliste(const Brett& brett, Seite seite, const Zugliste& zuege, int alpha, int beta, int tiefe);
    Ende ohneZug(const Brett& brett, Seite seite, int tiefe);

    [[nodiscard]] Zugliste& liste(int tiefe) { return (*listen_)[static_cast<std::size_t>(tiefe)]; }

    long long knoten = 0;

private:
    static bool istBlatt(int tiefe, bool geschlagen);
    // `platz`, `eintrag`: where the position is kept in `vorrat_` (with a store only).
    template <bool mitVorrat>
    Ergebnis knotenwert(const Brett& brett, Seite seite, int alpha, int beta, int tiefe, int platz);
    template <bool mitVorrat>
    Ergebnis ausListe(const Brett& brett, Seite seite, const Zugliste& zuege, int alpha, int beta, int tiefe,
                   int eintrag);
    template <bool mitVorrat>
    Ergebnis besterzug(const Brett& brett, Seite seite, const Zugliste& zuege, int alpha, int beta, int tiefe,
                       int eintrag);

    Suchausgabe* ausgabe_;
    bool spur_;
    const std::atomic<bool>* abbruch_;
    Vorrat* vorrat_ = nullptr;
    std::unique_ptr<std::array<Zugliste, tiefsteErweiterung + 1>> listen_;
    std::unique_ptr<std::array<Blattwerte, tiefsteErweiterung + 1>> blattwerte_;  // per depth
};

}  // namespace wabe
