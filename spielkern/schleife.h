// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The bookkeeping of one expanded position's moves, the same at the root and
// below it.
#pragma once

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
// stays.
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

}  // namespace wabe
