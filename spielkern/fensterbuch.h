// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The books of one expanded position's moves, the same at the root and below
// it: the window and the best move so far.
#pragma once

#include <cstdint>

#include "suchausgabe.h"
#include "wabe.h"

namespace wabe {

inline constexpr int alphaStart = -20000;
inline constexpr int betaStart = 20000;

struct Ergebnis {
    Zug zug;  // undefined where the position was valued statically
    int wert;
};

// The moves are taken in list order: the best move so far and the window
// the next child is searched with. After every move but the last: first the
// cut-off test, then the window update. Among equal values the earlier move
// stays. The loop over the moves is the searcher's; this keeps its books.
struct Fensterbuch {
    // What taking a move's value did. The position's loop ends with the last
    // move or a cut-off; the window narrows with a new alpha or beta.
    enum class Schritt : std::uint8_t { weiter, alpha, beta, letzter, alphaschnitt, betaschnitt };
    [[nodiscard]] static bool endet(Schritt s) { return s >= Schritt::letzter; }

    Seite seite;
    int alpha;
    int beta;
    Ergebnis bester{};

    // Takes the value `w` of move `m`, number `i` of `anzahl`.
    Schritt nimm(int i, int anzahl, Zug m, int w)
    {
        if (i == 0 || (seite == Seite::we ? w > bester.wert : w < bester.wert)) bester = {m, w};
        if (i == anzahl - 1) return Schritt::letzter;
        if (seite == Seite::sw && w < alpha) {
            bester = {m, w};
            return Schritt::alphaschnitt;
        }
        if (seite == Seite::we && w > beta) {
            bester = {m, w};
            return Schritt::betaschnitt;
        }
        if (seite == Seite::we && w > alpha) {
            alpha = w;
            return Schritt::alpha;
        }
        if (seite == Seite::sw && w < beta) {
            beta = w;
            return Schritt::beta;
        }
        return Schritt::weiter;
    }

    // The trace line of that step, right after it.
    void schreibe(Suchausgabe& ausgabe, Schritt s, Zug m, int w, int tiefe) const
    {
        switch (s) {
        case Schritt::weiter:
        case Schritt::letzter: break;
        case Schritt::alpha: ausgabe.dbgwert("alpha", w, tiefe); break;
        case Schritt::beta: ausgabe.dbgwert("beta", w, tiefe); break;
        case Schritt::alphaschnitt: ausgabe.dbgalphaschnitt(m, w, alpha, tiefe); break;
        case Schritt::betaschnitt: ausgabe.dbgbetaschnitt(m, w, beta, tiefe); break;
        }
    }
};

}  // namespace wabe
