// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "baumsuche.h"


namespace wabe {
namespace {

const std::atomic<bool> nieAbgebrochen{false};

}  // namespace

Vorrat::Vorrat(std::size_t platz)
{
    knoten.reserve(platz / 8);
    zuege.reserve(platz);
}

void Vorrat::leeren()
{
    knoten.clear();
    zuege.clear();
}

int Vorrat::neu(const Zugliste& liste)
{
    knoten.push_back({static_cast<int>(zuege.size()), liste.anzahl});
    for (const Zug z : liste) zuege.push_back({z, unbekannt});
    return static_cast<int>(knoten.size()) - 1;
}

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
    return knotenwert<false>(brett, seite, alpha, beta, tiefe, 0);
}

Ergebnis Baumsuche::minimax(const Brett& brett, Seite seite, int alpha, int beta, Vorrat& vorrat)
{
    vorrat_ = &vorrat;
    const Ergebnis e = knotenwert<true>(brett, seite, alpha, beta, 1, -1);  // -1: the first entry
    vorrat_ = nullptr;
    return e;
}

Ergebnis Baumsuche::minimaxliste(const Brett& brett, Seite seite, const Zugliste& zuege, int alpha, int beta,
                                 int tiefe)
{
    return ausListe<false>(brett, seite, zuege, alpha, beta, tiefe, 0);
}

// An expanded position. With a store, `platz` is where its parent keeps the
// position's entry (`Vorrat::kinder`), -1 for the position after the root move.
template <bool mitVorrat>
Ergebnis Baumsuche::knotenwert(const Brett& brett, Seite seite, int alpha, int beta, int tiefe, int platz)
{
    ++knoten;
    Zugliste& zuege = (*listen_)[static_cast<std::size_t>(tiefe)];
    int eintrag = 0;
    if constexpr (mitVorrat) {
        eintrag = platz < 0 ? (vorrat_->leer() ? Vorrat::unbekannt : 0)
                            : vorrat_->zuege[static_cast<std::size_t>(platz)].ergebnis;
        if (eintrag == Vorrat::unbekannt) {
            erlaubterzug(brett, seite, zuege);
            eintrag = vorrat_->neu(zuege);
            if (platz >= 0) vorrat_->zuege[static_cast<std::size_t>(platz)].ergebnis = eintrag;
        } else {
            const Vorrat::Knoten k = vorrat_->knoten[static_cast<std::size_t>(eintrag)];
            const Vorrat::Eintrag* von = vorrat_->zuege.data() + k.anfang;
            for (int i = 0; i < k.anzahl; ++i) zuege.zuege[static_cast<std::size_t>(i)] = von[i].zug;
            zuege.anzahl = k.anzahl;
        }
    } else {
        erlaubterzug(brett, seite, zuege);
    }
    return ausListe<mitVorrat>(brett, seite, zuege, alpha, beta, tiefe, eintrag);
}

template <bool mitVorrat>
Ergebnis Baumsuche::ausListe(const Brett& brett, Seite seite, const Zugliste& zuege, int alpha, int beta, int tiefe,
                          int eintrag)
{
    if (zuege.empty()) return {Zug{}, ohneZug(brett, seite, tiefe) == Ende::matt ? mattwert(seite) : 0};
    ausgabe_->fortschritt(seite, tiefe);
    if (spur_) ausgabe_->dbgliste(seite, zuege, tiefe);
    const Ergebnis e = besterzug<mitVorrat>(brett, seite, zuege, alpha, beta, tiefe, eintrag);
    if (spur_) ausgabe_->dbgbester(seite, e.zug, e.wert, tiefe);
    return e;
}

// The moves in list order, each child with the window current when its move
// comes up. Leaves are valued from what the position shares with them.
template <bool mitVorrat>
Ergebnis Baumsuche::besterzug(const Brett& brett, Seite seite, const Zugliste& zuege, int alpha, int beta,
                              int tiefe, int eintrag)
{
    Blattwerte& blattwerte = (*blattwerte_)[static_cast<std::size_t>(tiefe)];
    bool vorbereitet = false;
    std::size_t anfang = 0;
    if constexpr (mitVorrat) anfang = static_cast<std::size_t>(vorrat_->knoten[static_cast<std::size_t>(eintrag)].anfang);
    Schleife schleife{seite, alpha, beta};
    for (int i = 0; i < zuege.anzahl; ++i) {
        const Zug m = zuege.zuege[static_cast<std::size_t>(i)];
        const Brett::Code opfer = brett.belegung[m.nach];  // moves never go onto the mover's own pieces
        int w;
        if (istBlatt(tiefe + 1, opfer != leeresFeld)) {
            if (spur_) ausgabe_->dbgzug(seite, m, tiefe);
            ++knoten;
            if constexpr (mitVorrat) {
                int& bekannt = vorrat_->zuege[anfang + static_cast<std::size_t>(i)].ergebnis;
                if (bekannt == Vorrat::unbekannt) {
                    if (!vorbereitet) {
                        blattwerte.vorbereiten(brett, seite);
                        vorbereitet = true;
                    }
                    bekannt = blattwerte.wert(brett, m);
                }
                w = bekannt;
            } else {
                if (!vorbereitet) {
                    blattwerte.vorbereiten(brett, seite);
                    vorbereitet = true;
                }
                w = blattwerte.wert(brett, m);
            }
            if (spur_) ausgabe_->dbgwert("wert", w, tiefe + 1);
        } else {
            Brett kind;
            (void)ziehe(brett, m, kind);
            if (spur_) ausgabe_->dbgzug(seite, m, tiefe);
            const int platz = static_cast<int>(anfang) + i;
            w = knotenwert<mitVorrat>(kind, gegner(seite), schleife.alpha, schleife.beta, tiefe + 1, platz).wert;
            if (abgebrochen()) return {};
        }
        if (schleife.nimm(i, zuege.anzahl, m, w, *ausgabe_, spur_, tiefe)) break;
    }
    return schleife.bester;
}

}  // namespace wabe
