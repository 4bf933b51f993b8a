// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "suche.h"

#include "bewertung.h"

namespace wabe {
namespace {

constexpr int alphaStart = -20000;
constexpr int betaStart = 20000;

}  // namespace

// The search goes deeper only after captures: depth 2 and 3 are expanded
// after a capture, depth 4 never. Everything else is valued statically.
bool Sucher::istBlatt(int tiefe, bool geschlagen) { return (tiefe > 1 && !geschlagen) || tiefe > tiefsteErweiterung; }

Sucher::Sucher(Suchausgabe& ausgabe, bool spur)
    : ausgabe_(ausgabe),
      spur_(spur),
      listen_(std::make_unique<std::array<Zugliste, tiefsteErweiterung + 1>>()),
      blattwerte_(std::make_unique<std::array<Blattwerte, tiefsteErweiterung + 1>>())
{
}

Suchergebnis Sucher::computerzug(const Brett& brett, Seite seite)
{
    ++knoten_;
    Zugliste& zuege = (*listen_)[0];
    erlaubterzug(brett, seite, zuege);
    if (zuege.empty()) return ohneZug(brett, seite, 0);
    const Ergebnis e = minimaxliste(brett, seite, zuege, alphaStart, betaStart, 0);
    return Computerzug{e.zug.von, e.zug.nach, e.wert};
}

// A side without a legal move is mated when its king is attacked, else
// stalemated. Deeper in the tree this is just the position's value.
Ende Sucher::ohneZug(const Brett& brett, Seite seite, int tiefe)
{
    if (imschach(brett, seite)) {
        if (spur_) ausgabe_.dbgwert("w matt  wert", mattwert(seite), tiefe);
        return Ende::matt;
    }
    if (spur_) ausgabe_.dbgwert("patt  wert", 0, tiefe);
    return Ende::patt;
}

// An expanded position.
Sucher::Ergebnis Sucher::minimax(const Brett& brett, Seite seite, int alpha, int beta, int tiefe)
{
    ++knoten_;
    Zugliste& zuege = (*listen_)[static_cast<std::size_t>(tiefe)];
    erlaubterzug(brett, seite, zuege);
    return minimaxliste(brett, seite, zuege, alpha, beta, tiefe);
}

Sucher::Ergebnis Sucher::minimaxliste(const Brett& brett, Seite seite, const Zugliste& zuege, int alpha, int beta,
                                      int tiefe)
{
    if (zuege.empty()) return {Zug{}, ohneZug(brett, seite, tiefe) == Ende::matt ? mattwert(seite) : 0};
    ausgabe_.fortschritt(seite, tiefe);
    if (spur_) ausgabe_.dbgliste(seite, zuege, tiefe);
    const Ergebnis e = besterzug(brett, seite, zuege, alpha, beta, tiefe);
    if (spur_) ausgabe_.dbgbester(seite, e.zug, e.wert, tiefe);
    return e;
}

// The moves in list order, each child with the window current when its move
// comes up. After every move but the last: first the cut-off test, then the
// window update. Among equal values the earlier move stays.
Sucher::Ergebnis Sucher::besterzug(const Brett& brett, Seite seite, const Zugliste& zuege, int alpha, int beta,
                                   int tiefe)
{
    Blattwerte& blattwerte = (*blattwerte_)[static_cast<std::size_t>(tiefe)];
    bool vorbereitet = false;
    Ergebnis bester{};
    for (int i = 0; i < zuege.anzahl; ++i) {
        const Zug m = zuege.zuege[static_cast<std::size_t>(i)];
        const Brett::Code opfer = brett.belegung[m.nach];  // moves never go onto the mover's own pieces
        int w;
        if (istBlatt(tiefe + 1, opfer != leeresFeld)) {
            if (!vorbereitet) {
                blattwerte.vorbereiten(brett, seite);
                vorbereitet = true;
            }
            if (spur_) ausgabe_.dbgzug(seite, m, tiefe);
            ++knoten_;
            w = blattwerte.wert(brett, m);
            if (spur_) ausgabe_.dbgwert("wert", w, tiefe + 1);
        } else {
            Brett kind;
            (void)ziehe(brett, m, kind);
            if (spur_) ausgabe_.dbgzug(seite, m, tiefe);
            w = minimax(kind, gegner(seite), alpha, beta, tiefe + 1).wert;
        }
        if (i == 0 || (seite == Seite::we ? w > bester.wert : w < bester.wert)) bester = {m, w};
        if (i == zuege.anzahl - 1) break;
        if (seite == Seite::sw && w < alpha) {
            if (spur_) ausgabe_.dbgalphaschnitt(m, w, alpha, tiefe);
            return {m, w};
        }
        if (seite == Seite::we && w > beta) {
            if (spur_) ausgabe_.dbgbetaschnitt(m, w, beta, tiefe);
            return {m, w};
        }
        if (seite == Seite::we && w > alpha) {
            alpha = w;
            if (spur_) ausgabe_.dbgwert("alpha", w, tiefe);
        } else if (seite == Seite::sw && w < beta) {
            beta = w;
            if (spur_) ausgabe_.dbgwert("beta", w, tiefe);
        }
    }
    return bester;
}

}  // namespace wabe
