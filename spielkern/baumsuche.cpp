// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "baumsuche.h"

#include <cassert>

#include "zugfolge.h"

namespace wabe {

const std::atomic<bool> Baumsuche::Lauf::nieAbgebrochen{false};

// The search goes deeper only after captures: depth 2 and 3 are expanded
// after a capture, depth 4 never. Everything else is valued statically.
bool Baumsuche::istBlatt(int tiefe, bool geschlagen)
{
    return (tiefe > 1 && !geschlagen) || tiefe > tiefsteErweiterung;
}

Baumsuche::Baumsuche()
    : listen_(std::make_unique<std::array<Zugliste, tiefen>>()),
      blattwerte_(std::make_unique<std::array<Blattwerte, tiefen>>()),
      kinder_(std::make_unique<std::array<Brett, tiefen>>()),
      zwischen_(std::make_unique<std::array<Blattbasis, tiefen>>()),
      weggezogen_(std::make_unique<std::array<Blattbasis, tiefen>>()),
      wurzel_(std::make_unique<Wurzel>())
{
}

// The leaf values of a position start from the mobility of the side that
// moved into it. The position two plies up has it for its own leaves (at
// depth 2, the position at depth 0 counts it once for all of its moves);
// carried over the two moves since, it costs a look at what they changed
// instead of a count over the whole board. The moves of one piece come one
// after the other: what its leaving changed is kept for all of them. At
// depth 1 it is carried over the one move from depth 0. Only a position
// whose moves from depth 0 are known is set up so; any other (the replies
// another thread shares) is counted afresh.
void Baumsuche::bereite(int tiefe, const Brett& brett, Seite seite)
{
    const auto t = static_cast<std::size_t>(tiefe);
    Blattwerte& blattwerte = (*blattwerte_)[t];
    if (tiefe == 1 && abgeleitet(1)) {
        blattwerte.vorbereiten(wurzelbasis(gegner(seite)), zuege_[0], seite);
    } else if (tiefe >= 2 && abgeleitet(tiefe) && abgeleitet(tiefe - 1)) {
        const std::size_t mitte = t - 1;
        const std::size_t oben = t - 2;
        Blattbasis& zwischen = (*zwischen_)[mitte];
        Blattbasis& weggezogen = (*weggezogen_)[mitte];
        if (!zwischenBereit_[mitte]) {
            if (oben == 0) {
                zwischen = wurzelbasis(gegner(seite));
            } else {
                if (!bereit_[oben]) bereite(tiefe - 2, *bretter_[oben], seite);
                (*blattwerte_)[oben].basis(*bretter_[oben], zwischen);
            }
            uebertrage(zwischen, zuege_[oben]);
            zwischenBereit_[mitte] = true;
            weggezogenVon_[mitte] = 0;
        }
        const Zug zug = zuege_[mitte];
        if (weggezogenVon_[mitte] != zug.von) {
            weggezogen = zwischen;
            wegziehen(weggezogen, zug.von);
            weggezogenVon_[mitte] = zug.von;
        }
        blattwerte.vorbereiten(weggezogen, zug, zwischen.belegung[zug.von], seite);
    } else {
        blattwerte.vorbereiten(brett, seite);
    }
    bereit_[t] = true;
}

const Blattbasis& Baumsuche::wurzelbasis(Seite seite)
{
    Wurzel& w = *wurzel_;
    const Brett& brett = *bretter_[0];
    if (w.belegung != brett.belegung) {
        w.belegung = brett.belegung;
        w.gezaehlt = {};
    }
    if (!w.gezaehlt[seite]) {
        zaehle(brett, seite, w.basis[seite]);
        w.gezaehlt[seite] = true;
    }
    return w.basis[seite];
}

// A side without a legal move is mated when its king is attacked, else
// stalemated. Deeper in the tree this is just the position's value.
Ende Baumsuche::ohneZug(Suchausgabe& ausgabe, const Brett& brett, Seite seite, int tiefe)
{
    if (imschach(brett, seite)) {
        if (ausgabe.spur()) ausgabe.dbgwert("w matt  wert", mattwert(seite), tiefe);
        return Ende::matt;
    }
    if (ausgabe.spur()) ausgabe.dbgwert("patt  wert", 0, tiefe);
    return Ende::patt;
}

// Without the trace, nothing shows the list of moves: they are generated
// piece by piece, only as far as the loop gets before a cut-off, and leaves
// that cannot matter are counted without their value. The progress mark
// comes with the first legal move, before anything the moves lead to.
Ergebnis Baumsuche::minimax(Lauf& lauf, const Brett& brett, Seite seite, int alpha, int beta, int tiefe)
{
    ++lauf.knoten;
    Zugliste& zuege = liste(tiefe);
    if (lauf.spur) {
        erlaubterzug(brett, seite, zuege);
        return minimaxliste(lauf, brett, seite, zuege, alpha, beta, tiefe);
    }
    Zugfolge folge(brett, seite);
    Stellungsschleife schleife(*this, lauf, brett, seite, alpha, beta, tiefe);
    int i = 0;
    for (int f = 0; f < brett.anzahl; ++f) {
        const int anzahl = folge.schreibeZuege(f, zuege.zuege.data());
        for (int j = 0; j < anzahl; ++j, ++i) {
            const Zug m = zuege.zuege[static_cast<std::size_t>(j)];
            if (i == 0) {
                lauf.ausgabe.fortschritt(seite, tiefe);
            } else if (schleife.belanglos(m)) {
                ++lauf.knoten;
                continue;
            }
            // No move is known to be the last: after the last one, the loop
            // may narrow its window or take it as a cut-off, and its best
            // move and value are the same either way.
            if (schleife.nimm(m, i, i + 2)) return schleife.ergebnis();
        }
    }
    if (i == 0) return {Zug{}, ohneZug(lauf.ausgabe, brett, seite, tiefe) == Ende::matt ? mattwert(seite) : 0};
    return schleife.ergebnis();
}

Ergebnis Baumsuche::minimaxliste(Lauf& lauf, const Brett& brett, Seite seite, const Zugliste& zuege, int alpha,
                                 int beta, int tiefe)
{
    if (zuege.empty()) return {Zug{}, ohneZug(lauf.ausgabe, brett, seite, tiefe) == Ende::matt ? mattwert(seite) : 0};
    lauf.ausgabe.fortschritt(seite, tiefe);
    if (lauf.spur) lauf.ausgabe.dbgliste(seite, zuege, tiefe);
    Stellungsschleife schleife(*this, lauf, brett, seite, alpha, beta, tiefe);
    for (int i = 0; i < zuege.anzahl; ++i)
        if (schleife.nimm(zuege.zuege[static_cast<std::size_t>(i)], i, zuege.anzahl)) break;
    const Ergebnis e = schleife.ergebnis();
    if (lauf.spur) lauf.ausgabe.dbgbester(seite, e.zug, e.wert, tiefe);
    return e;
}

// The moves in list order, each child with the window current when its move
// comes up. Leaves are valued from what the position shares with them.
Baumsuche::Stellungsschleife::Stellungsschleife(Baumsuche& baum, Lauf& lauf, const Brett& brett, Seite seite, int alpha,
                                                int beta, int tiefe)
    : baum_(baum),
      lauf_(lauf),
      brett_(brett),
      blattwerte_((*baum.blattwerte_)[static_cast<std::size_t>(tiefe)]),
      schleife_{seite, alpha, beta},
      tiefe_(tiefe),
      teiler_(tiefe == teilTiefe ? baum.teiler_ : nullptr)
{
    assert(tiefe >= 1 && blattNach(leeresFeld) == istBlatt(tiefe + 1, false) &&
           blattNach(code(Seite::we, Figurtyp::d)) == istBlatt(tiefe + 1, true));
    baum.neueStellung(tiefe, brett);
}

// The search's inner loop: one function, with what a leaf and a child each
// need spelled out in it. Through helper functions it took 1-2 % more
// instructions on the worst-case set (the compiler inlines differently).
bool Baumsuche::Stellungsschleife::nimm(Zug m, int i, int anzahl)
{
    const Seite seite = schleife_.seite;
    const Brett::Code opfer = brett_.belegung[m.nach];  // moves never go onto the mover's own pieces
    int w;
    if (blattNach(opfer)) {
        if (!baum_.bereit_[static_cast<std::size_t>(tiefe_)]) baum_.bereite(tiefe_, brett_, seite);
        if (lauf_.spur) lauf_.ausgabe.dbgzug(seite, m, tiefe_);
        ++lauf_.knoten;
        w = blattwerte_.wert(brett_, m);
        if (lauf_.spur) lauf_.ausgabe.dbgwert("wert", w, tiefe_ + 1);
    } else {
        const Brett& kind = baum_.zieheNach(tiefe_, brett_, m);
        if (lauf_.spur) lauf_.ausgabe.dbgzug(seite, m, tiefe_);
        w = baum_.minimax(lauf_, kind, gegner(seite), schleife_.alpha, schleife_.beta, tiefe_ + 1).wert;
        if (lauf_.abgebrochen()) {
            schleife_.bester = {};
            return true;
        }
        const Fensterbuch::Schritt schritt = schleife_.nimm(i, anzahl, m, w);
        if (lauf_.spur) schleife_.schreibe(lauf_.ausgabe, schritt, m, w, tiefe_);
        return Fensterbuch::endet(schritt) || (teiler_ && teiler_->teile(*this, i + 1));
    }
    const Fensterbuch::Schritt schritt = schleife_.nimm(i, anzahl, m, w);
    if (lauf_.spur) schleife_.schreibe(lauf_.ausgabe, schritt, m, w, tiefe_);
    return Fensterbuch::endet(schritt);
}

// Through the loop's own step, on a loop of its own without trace that
// takes each move as its first: the leaf value comes from the one place
// the search values leaves, and what the compiler inlines there stays.
void Baumsuche::Stellungsschleife::blattwerte(std::span<const Zug> zuege, int* ziel)
{
    KeineAusgabe still;
    Lauf lauf(still);
    Stellungsschleife probe(baum_, lauf, brett_, schleife_.seite, alphaStart, betaStart, tiefe_);
    for (const Zug m : zuege) {
        assert(fuehrtZumBlatt(m));
        (void)probe.nimm(m, 0, 2);
        *ziel++ = probe.ergebnis().wert;
    }
}

Ergebnis Baumsuche::kind(Lauf& lauf, const Brett& oben, Seite seite, Zug m, int alpha, int beta, int tiefe)
{
    neueStellung(tiefe, oben);
    return minimax(lauf, zieheNach(tiefe, oben, m), gegner(seite), alpha, beta, tiefe + 1);
}

}  // namespace wabe
