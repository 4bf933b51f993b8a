// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "bewertung.h"

#include <cassert>

namespace wabe {

// The board keeps its material sum up to date with every change.
int wert(const Brett& brett) { return brett.material; }

int zuglistenwert(const Brett& brett, Seite seite)
{
    const int n = zaehlezuege(brett, seite);
    return seite == Seite::we ? n : -n;
}

int mattwert(Seite seite) { return seite == Seite::we ? -30000 : 30000; }

namespace {

// `gerahmt` is the board's occupancy, framed.
void beweglichkeit(const Brett& brett, const regeln::Gerahmt& gerahmt, Seite seite, Beweglichkeit& b)
{
    b.seite = seite;
    b.summe = 0;
    b.bauern = b.springer = b.koenige = false;
    b.gleiterRichtungen = 0;
    b.erreicht.fill(0);
    const Brett::Code eigen = seitenbit(seite);
    const regeln::Codetabelle& frei = regeln::freiFuer[static_cast<std::size_t>(seite)];
    const regeln::Belegung& bel = brett.belegung;
    // A slider's count, marking the fields its rays reach (and the number
    // beyond the edge where a ray leaves the board).
    auto gleitziele = [&](const Nachbarn& nb) {
        int n = 0;
        for (int i = 0; i < nb.anzahl; ++i) {
            const int s = nb.schritt[static_cast<std::size_t>(i)];
            const std::uint16_t richtung = zieltabellen.richtungsbit[static_cast<std::size_t>(groessterSchritt - s)];
            for (int f = nb.feld[static_cast<std::size_t>(i)];; f += s) {
                const Brett::Code c = gerahmt[f];
                b.erreicht[static_cast<std::size_t>(f + feldrand)] |= richtung;
                n += frei[c];
                if (c != leeresFeld) break;
            }
        }
        return n;
    };
    for (int i = 0; i < brett.anzahl; ++i) {
        const std::size_t f = brett.reihenfolge[static_cast<std::size_t>(i)];
        const Brett::Code c = bel[f];
        if ((c & schwarzBit) != eigen) continue;
        const Figurtyp typ = typVon(c);
        int n;
        switch (typ) {
        case Figurtyp::t:
            b.gleiterRichtungen |= geradeRichtungen;
            n = gleitziele(zieltabellen.t1[f]);
            break;
        case Figurtyp::l:
            b.gleiterRichtungen |= diagonaleRichtungen;
            n = gleitziele(zieltabellen.l1[f]);
            break;
        case Figurtyp::d:
            b.gleiterRichtungen = geradeRichtungen | diagonaleRichtungen;
            n = gleitziele(zieltabellen.l1[f]) + gleitziele(zieltabellen.t1[f]);
            break;
        default:
            b.bauern = b.bauern || typ == Figurtyp::b;
            b.springer = b.springer || typ == Figurtyp::s;
            b.koenige = b.koenige || typ == Figurtyp::k;
            n = regeln::zaehleFigur(bel, seite, typ, f);
            break;
        }
        b.jeFeld[f] = static_cast<std::uint8_t>(n);
        b.summe += n;
    }
}

int anzahlMit(const regeln::Gerahmt& bel, const Nachbarn& felder, Brett::Code gesucht)
{
    int n = 0;
    for (int i = 0; i < felder.anzahl; ++i) n += bel[felder.feld[static_cast<std::size_t>(i)]] == gesucht;
    return n;
}

bool enthaelt(const Nachbarn& felder, Feld f)
{
    for (int i = 0; i < felder.anzahl; ++i)
        if (felder.feld[static_cast<std::size_t>(i)] == f) return true;
    return false;
}

// Only three things change for the side that did not move: `von` is empty
// now, `nach` holds the other side's piece, and a captured piece has no moves
// any more. So only pieces that reach `von` or `nach` count differently: the
// jumping pieces and pawns found by the step tables read backwards, and the
// sliders found by looking out from the field to the first piece. Of a
// slider, only the ray through the field changes, and only beyond it.

// Counts a ray from `f` onwards (not `f` itself) for a piece of the side
// whose free fields are `frei`.
int jenseits(const regeln::Codetabelle& frei, const regeln::Gerahmt& bel, int f, int s)
{
    int z = 0;
    for (f += s;; f += s) {
        const Brett::Code c = bel[f];
        z += frei[c];
        if (c != leeresFeld) break;
    }
    return z;
}

// Calls `aenderung(slider field, step from the slider towards f)` for each
// slider of the side whose ray reaches field `f`, looking only in the
// directions of `richtungen` (bits of `Zieltabellen::richtungsbit`).
template <class Aenderung>
void gleiterBis(const Beweglichkeit& b, const regeln::Gerahmt& bel, std::size_t f, std::uint16_t richtungen,
                Aenderung&& aenderung)
{
    const Brett::Code dame = code(b.seite, Figurtyp::d);
    const Brett::Code turm = code(b.seite, Figurtyp::t);
    const Brett::Code laeufer = code(b.seite, Figurtyp::l);
    // Only the directions asked for, present at `f`, and of a kind the side
    // has, one by one: which of them are set cannot be guessed.
    unsigned offen = richtungen & zieltabellen.richtungen[f] & b.gleiterRichtungen;
    while (offen != 0) {
        const unsigned j = static_cast<unsigned>(__builtin_ctz(offen));
        offen &= offen - 1;
        const int s = zieltabellen.richtungsschritt[j];
        const Brett::Code art = (geradeRichtungen >> j) & 1u ? turm : laeufer;
        for (int g = static_cast<int>(f) + s;; g += s) {
            const Brett::Code c = bel[g];
            if (c == leeresFeld) continue;
            if (c == art || c == dame) aenderung(g, -s);
            break;
        }
    }
}

// `ohne` is the occupancy of the position of `b` with `von` empty.
void wegzug(const Beweglichkeit& b, const regeln::Gerahmt& ohne, Feld von, Wegzug& w)
{
    const auto v = static_cast<std::size_t>(von);
    const auto zieher = static_cast<std::size_t>(gegner(b.seite));
    w.von = von;
    w.summe = b.summe;
    w.anzahl = 0;
    w.weiter = 0;
    if (b.bauern) {
        // A pawn of the side that steps onto `von` stands one of the mover's
        // pawn steps away from it; one that captures onto it, one of the
        // mover's pawn captures away. The first can step there now, the
        // second has nothing to capture there.
        const Brett::Code bauer = code(b.seite, Figurtyp::b);
        w.summe += anzahlMit(ohne, zieltabellen.bauernschritt[zieher][v], bauer);
        w.summe -= anzahlMit(ohne, zieltabellen.bauernschlag[zieher][v], bauer);
    }
    // Kings and knights could take the mover on `von` and can move there now:
    // no change. A ray that ended on the mover runs on to the next piece.
    if (!b.erreicht[v + feldrand]) return;
    const regeln::Codetabelle& frei = regeln::freiFuer[static_cast<std::size_t>(b.seite)];
    gleiterBis(b, ohne, v, b.erreicht[v + feldrand], [&](int feld, int s) {
        const int um = jenseits(frei, ohne, von, s);
        w.summe += um;
        w.gleiter[static_cast<std::size_t>(w.anzahl++)] = {static_cast<std::uint8_t>(feld), static_cast<std::int8_t>(um)};
        w.weiter |= zieltabellen.richtungsbit[static_cast<std::size_t>(groessterSchritt - s)];
    });
}

// `zaehlezuege` for `b.seite` after the other side's piece that left `w.von`
// landed on `nach`: `bel` is the occupancy after the move, `vorher` the code
// that stood on `nach` before it (a piece of `b.seite`, or empty).
int beweglichkeitNach(const Beweglichkeit& b, const Wegzug& w, const regeln::Gerahmt& bel, Feld nach, Brett::Code vorher)
{
    const auto n = static_cast<std::size_t>(nach);
    const auto zieher = static_cast<std::size_t>(gegner(b.seite));
    assert(vorher == leeresFeld || seiteVon(vorher) == b.seite);
    int summe = w.summe;
    // The rays that reached `nach` before still do, and their sliders need
    // no looking for; a ray that runs on over the emptied `von` may reach it
    // now, from a direction where no slider stood.
    const unsigned bekannt = b.erreicht[n + feldrand];
    const auto fraglich = static_cast<std::uint16_t>(w.weiter & ~bekannt);
    const Brett::Code bauer = code(b.seite, Figurtyp::b);
    if (b.bauern) summe += anzahlMit(bel, zieltabellen.bauernschlag[zieher][n], bauer);  // `nach` can be captured
    const regeln::Codetabelle& frei = regeln::freiFuer[static_cast<std::size_t>(b.seite)];
    if (vorher == leeresFeld) {
        if (b.bauern) summe -= anzahlMit(bel, zieltabellen.bauernschritt[zieher][n], bauer);  // and not stepped on
        // A ray that ran over the empty `nach` ends there now.
        for (unsigned m = bekannt; m != 0; m &= m - 1)
            summe -= jenseits(frei, bel, nach, -zieltabellen.richtungsschritt[static_cast<std::size_t>(__builtin_ctz(m))]);
        if (fraglich) gleiterBis(b, bel, n, fraglich, [&](int, int s) { summe -= jenseits(frei, bel, nach, s); });
        return summe;
    }
    // The captured piece's moves go (as they were with `von` empty); kings,
    // knights and rays that ended on their own piece there can take the mover.
    summe -= b.jeFeld[n];
    for (int i = 0; i < w.anzahl; ++i)
        if (w.gleiter[static_cast<std::size_t>(i)].feld == nach) summe -= w.gleiter[static_cast<std::size_t>(i)].um;
    if (vorher == bauer) {
        // A captured pawn that could step onto `von` or capture there had
        // been counted so in `w.summe`.
        const auto o = static_cast<std::size_t>(b.seite);
        summe -= enthaelt(zieltabellen.bauernschritt[o][n], w.von);
        summe += enthaelt(zieltabellen.bauernschlag[o][n], w.von);
    }
    if (b.springer) summe += anzahlMit(bel, zieltabellen.springer[n], code(b.seite, Figurtyp::s));
    if (b.koenige) summe += anzahlMit(bel, zieltabellen.koenig[n], code(b.seite, Figurtyp::k));
    summe += __builtin_popcount(bekannt);
    if (fraglich) gleiterBis(b, bel, n, fraglich, [&](int, int) { ++summe; });
    return summe;
}

}  // namespace

void Blattwerte::vorbereiten(const Brett& brett, Seite seite)
{
    seite_ = seite;
    regeln::rahme(brett.belegung, probe_);
    beweglichkeit(brett, probe_, gegner(seite), beweglichkeit_);
    wegzug_.von = 0;
}

int Blattwerte::wert(const Brett& brett, Zug zug)
{
    const Brett::Code opfer = brett.belegung[zug.nach];  // moves never go onto the mover's own pieces
    if (wegzug_.von != zug.von) {
        if (wegzug_.von != 0) {
            probe_[wegzug_.von] = brett.belegung[static_cast<std::size_t>(wegzug_.von)];
        }
        probe_[zug.von] = leeresFeld;
        wegzug(beweglichkeit_, probe_, zug.von, wegzug_);
    }
    probe_[zug.nach] = code(seite_, bauernumwandlung(seite_, zug.typ, zug.nach));
    const int n = beweglichkeitNach(beweglichkeit_, wegzug_, probe_, zug.nach, opfer);
    probe_[zug.nach] = opfer;
    return materialNach(brett, seite_, zug, opfer) + (seite_ == Seite::sw ? n : -n);
}

}  // namespace wabe
