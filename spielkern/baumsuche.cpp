// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "baumsuche.h"

namespace wabe {
namespace {

const std::atomic<bool> nieAbgebrochen{false};

}  // namespace

// The search goes deeper only after captures: depth 2 and 3 are expanded
// after a capture, depth 4 never. Everything else is valued statically.
bool Baumsuche::istBlatt(int tiefe, bool geschlagen)
{
    return (tiefe > 1 && !geschlagen) || tiefe > tiefsteErweiterung;
}

Baumsuche::Baumsuche(Suchausgabe& ausgabe, bool spur)
    : ausgabe_(&ausgabe),
      spur_(spur),
      abbruch_(&nieAbgebrochen),
      listen_(std::make_unique<std::array<Zugliste, tiefsteErweiterung + 1>>()),
      blattwerte_(std::make_unique<std::array<Blattwerte, tiefsteErweiterung + 1>>())
{
}

// A side without a legal move is mated when its king is attacked, else
// stalemated. Deeper in the tree this is just the position's value.
Ende Baumsuche::ohneZug(const Brett& brett, Seite seite, int tiefe)
{
    if (imschach(brett, seite)) {
        if (spur_) ausgabe_->dbgwert("w matt  wert", mattwert(seite), tiefe);
        return Ende::matt;
    }
    if (spur_) ausgabe_->dbgwert("patt  wert", 0, tiefe);
    return Ende::patt;
}

Ergebnis Baumsuche::minimax(const Brett& brett, Seite seite, int alpha, int beta, int tiefe)
{
    ++knoten;
    Zugliste& zuege = liste(tiefe);
    erlaubterzug(brett, seite, zuege);
    return minimaxliste(brett, seite, zuege, alpha, beta, tiefe);
}

Ergebnis Baumsuche::minimaxliste(const Brett& brett, Seite seite, const Zugliste& zuege, int alpha, int beta,
                                 int tiefe)
{
    if (zuege.empty()) return {Zug{}, ohneZug(brett, seite, tiefe) == Ende::matt ? mattwert(seite) : 0};
    ausgabe_->fortschritt(seite, tiefe);
    if (spur_) ausgabe_->dbgliste(seite, zuege, tiefe);
    const Ergebnis e = besterzug(brett, seite, zuege, alpha, beta, tiefe);
    if (spur_) ausgabe_->dbgbester(seite, e.zug, e.wert, tiefe);
    return e;
}

// The moves in list order, each child with the window current when its move
// comes up. Leaves are valued from what the position shares with them.
Ergebnis Baumsuche::besterzug(const Brett& brett, Seite seite, const Zugliste& zuege, int alpha, int beta, int tiefe)
{
    Blattwerte& blattwerte = (*blattwerte_)[static_cast<std::size_t>(tiefe)];
    bool vorbereitet = false;
    Schleife schleife{seite, alpha, beta};
    for (int i = 0; i < zuege.anzahl; ++i) {
        const Zug m = zuege.zuege[static_cast<std::size_t>(i)];
        const Brett::Code opfer = brett.belegung[m.nach];  // moves never go onto the mover's own pieces
        int w;
        if (istBlatt(tiefe + 1, opfer != leeresFeld)) {
            if (!vorbereitet) {
                blattwerte.vorbereiten(brett, seite);
                vorbereitet = true;
            }
            if (spur_) ausgabe_->dbgzug(seite, m, tiefe);
            ++knoten;
            w = blattwerte.wert(brett, m);
            if (spur_) ausgabe_->dbgwert("wert", w, tiefe + 1);
        } else {
            Brett kind;
            (void)ziehe(brett, m, kind);
            if (spur_) ausgabe_->dbgzug(seite, m, tiefe);
            w = minimax(kind, gegner(seite), schleife.alpha, schleife.beta, tiefe + 1).wert;
            if (abgebrochen()) return {};
        }
        if (schleife.nimm(i, zuege.anzahl, m, w, *ausgabe_, spur_, tiefe)) break;
    }
    return schleife.bester;
}

}  // namespace wabe
