// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "suche.h"

#include <memory>

#include "anzeige.h"
#include "bewertung.h"
#include "konsole.h"
#include "spiel.h"
#include "spur.h"
#include "zuege.h"

namespace wabe {
namespace {

constexpr int alphaStart = -20000;
constexpr int betaStart = 20000;
constexpr int tiefsteErweiterung = 3;  // positions deeper than this are never expanded

struct Ergebnis {
    Zug zug;  // undefined where the position was valued statically
    int wert;
};

// One move list per depth that can be expanded, kept for the whole run so the
// search allocates nothing.
std::array<Zugliste, tiefsteErweiterung + 1>& listen()
{
    static auto speicher = std::make_unique<std::array<Zugliste, tiefsteErweiterung + 1>>();
    return *speicher;
}

long long knoten = 0;

Ergebnis minimax(const Brett& brett, Farbe seite, int alpha, int beta, int tiefe, Geschlagen geschlagen);

// The moves in list order, each child with the window current when its move
// comes up. After every move but the last: first the cut-off test, then the
// window update. Among equal values the earlier move stays.
Ergebnis besterzug(const Brett& brett, Farbe seite, const Zugliste& zuege, int alpha, int beta, int tiefe)
{
    Ergebnis bester{};
    for (int i = 0; i < zuege.anzahl; ++i) {
        const Zug m = zuege.zuege[static_cast<std::size_t>(i)];
        Brett kind;
        const Geschlagen geschlagen = ziehe(brett, m, kind);
        dbgzug(seite, m.typ, m.von, m.nach, tiefe);
        const int w = minimax(kind, gegner(seite), alpha, beta, tiefe + 1, geschlagen).wert;
        if (i == 0 || (seite == Farbe::we ? w > bester.wert : w < bester.wert)) bester = {m, w};
        if (i == zuege.anzahl - 1) break;
        if (seite == Farbe::sw && w < alpha) {
            dbgalphaschnitt(m, w, alpha, tiefe);
            return {m, w};
        }
        if (seite == Farbe::we && w > beta) {
            dbgbetaschnitt(m, w, beta, tiefe);
            return {m, w};
        }
        if (seite == Farbe::we && w > alpha) {
            alpha = w;
            dbgwert("alpha", w, tiefe);
        } else if (seite == Farbe::sw && w < beta) {
            beta = w;
            dbgwert("beta", w, tiefe);
        }
    }
    return bester;
}

Ergebnis minimaxliste(const Brett& brett, Farbe seite, const Zugliste& zuege, int alpha, int beta, int tiefe)
{
    if (zuege.empty()) {
        if (imschach(brett, seite)) {
            const int w = mattwert(seite);
            dbgwert("w matt  wert", w, tiefe);
            spielende(tiefe, seite, "Matt");
            return {Zug{}, w};
        }
        dbgwert("patt  wert", 0, tiefe);
        spielende(tiefe, seite, "Patt");
        return {Zug{}, 0};
    }
    farbe(seite);
    wzeichen(32 + tiefe);
    dbgliste(seite, zuege, tiefe);
    const Ergebnis e = besterzug(brett, seite, zuege, alpha, beta, tiefe);
    dbgbester(seite, e.zug, e.wert, tiefe);
    return e;
}

// The search goes deeper only after captures: depth 2 and 3 are expanded
// after a capture, depth 4 never.
Ergebnis minimax(const Brett& brett, Farbe seite, int alpha, int beta, int tiefe, Geschlagen geschlagen)
{
    ++knoten;
    if ((tiefe > 1 && !geschlagen) || tiefe > tiefsteErweiterung) {
        const int w = wert(brett) + zuglistenwert(brett, seite);
        dbgwert("wert", w, tiefe);
        return {Zug{}, w};
    }
    Zugliste& zuege = listen()[static_cast<std::size_t>(tiefe)];
    erlaubterzug(brett, seite, zuege);
    return minimaxliste(brett, seite, zuege, alpha, beta, tiefe);
}

}  // namespace

Computerzug computerzug(const Brett& brett, Farbe seite)
{
    const Ergebnis e = minimax(brett, seite, alphaStart, betaStart, 0, std::nullopt);
    return {e.zug.von, e.zug.nach, e.wert};
}

long long bewertetePositionen() { return knoten; }

}  // namespace wabe
