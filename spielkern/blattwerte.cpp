// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "blattwerte.h"

#include <array>
#include <cassert>

#include "ziele.h"
#include "zuege.h"

namespace wabe {

namespace {

// The number of set bits of a direction set (twelve directions), from a
// table: the builtin is a call into the runtime library on the baseline
// x86-64 target, which has no popcount instruction, and the arithmetic took
// a dozen instructions where the table takes one load.
constexpr std::array<std::uint8_t, 1u << 12> bitzahlen = [] {
    std::array<std::uint8_t, 1u << 12> t{};
    for (std::size_t x = 1; x < t.size(); ++x) t[x] = static_cast<std::uint8_t>(t[x >> 1] + (x & 1u));
    return t;
}();

int bitzahl(std::uint16_t x)
{
    assert(x < bitzahlen.size());
    return bitzahlen[x];
}

// The direction bit of a ray that runs in step `s`, as the fields it reaches
// see it: pointing back towards the slider.
std::uint16_t rueckwaerts(int s) { return zieltabellen.richtungsbit[groessterSchritt - s]; }

// A slider's count along the rays of `nb`, marking the fields its rays reach
// (and the number beyond the edge where a ray leaves the board). Inline, as
// `strahlJenseits` below: without the word the compiler keeps both as calls
// of their own, and the search runs 2 % more instructions.
inline int markiere(Beweglichkeit& b, const regeln::Gerahmt& bel, const Nachbarn& nb)
{
    const regeln::Codetabelle& frei = regeln::freiFuer[b.seite];
    int n = 0;
    for (int i = 0; i < nb.anzahl; ++i) {
        const int s = nb.schritt[i];
        const std::uint16_t richtung = rueckwaerts(s);
        regeln::strahl(bel, nb.feld[i], s, [&](int f, Brett::Code c) {
            b.erreicht[f + feldrand] |= richtung;
            n += frei[c];
        });
    }
    return n;
}

// Takes the piece of `b.seite` on `f` into `b`: its kind among those the
// side has and, for a slider, its rays marked; returns its count.
int erfasseFigur(Beweglichkeit& b, const regeln::Gerahmt& bel, Figurtyp typ, std::size_t f)
{
    switch (typ) {
    case Figurtyp::t: b.gleiterRichtungen |= geradeRichtungen; return markiere(b, bel, zieltabellen.t1[f]);
    case Figurtyp::l: b.gleiterRichtungen |= diagonaleRichtungen; return markiere(b, bel, zieltabellen.l1[f]);
    case Figurtyp::d:
        b.gleiterRichtungen = geradeRichtungen | diagonaleRichtungen;
        return markiere(b, bel, zieltabellen.l1[f]) + markiere(b, bel, zieltabellen.t1[f]);
    default:
        b.bauern = b.bauern || typ == Figurtyp::b;
        b.springer = b.springer || typ == Figurtyp::s;
        b.koenige = b.koenige || typ == Figurtyp::k;
        return regeln::zielzahl(bel, b.seite, typ, f);
    }
}

// `gerahmt` is the board's occupancy, framed.
void beweglichkeit(const Brett& brett, const regeln::Gerahmt& gerahmt, Seite seite, Beweglichkeit& b)
{
    b.seite = seite;
    b.summe = 0;
    b.bauern = b.springer = b.koenige = false;
    b.gleiterRichtungen = 0;
    b.erreicht.fill(0);
    const Brett::Code eigen = seitenbit(seite);
    for (int i = 0; i < brett.anzahl; ++i) {
        const std::size_t f = brett.reihenfolge[i];
        const Brett::Code c = gerahmt[f];
        if ((c & schwarzBit) != eigen) continue;
        const int n = erfasseFigur(b, gerahmt, typVon(c), f);
        b.jeFeld[f] = static_cast<std::uint8_t>(n);
        b.summe += n;
    }
}

int anzahlMit(const regeln::Gerahmt& bel, const Nachbarn& felder, Brett::Code gesucht)
{
    int n = 0;
    for (int i = 0; i < felder.anzahl; ++i) n += bel[felder.feld[i]] == gesucht;
    return n;
}

bool enthaelt(const Nachbarn& felder, Feld f)
{
    for (int i = 0; i < felder.anzahl; ++i)
        if (felder.feld[i] == f) return true;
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
    regeln::strahl(bel, f + s, s, [&](int, Brett::Code c) { z += frei[c]; });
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
        static_assert(geradeRichtungen == (1u << 6) - 1, "the edge directions come first");
        const Brett::Code art = j < 6 ? turm : laeufer;
        const regeln::Strahlende e = regeln::strahlende(bel, static_cast<int>(f) + s, s);
        if (e.istGleiter(art, dame)) aenderung(e.feld, -s);
    }
}

// `ohne` is the occupancy of the position of `b` with `von` empty.
void wegzug(const Beweglichkeit& b, const regeln::Gerahmt& ohne, Feld von, Wegzug& w)
{
    const auto v = static_cast<std::size_t>(von);
    const Seite zieher = gegner(b.seite);
    w.von = von;
    w.summe = b.summe;
    for (int i = 0; i < w.anzahl; ++i) w.umAuf[w.gleiter[i]] = 0;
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
    const regeln::Codetabelle& frei = regeln::freiFuer[b.seite];
    gleiterBis(b, ohne, v, b.erreicht[v + feldrand], [&](int feld, int s) {
        const int um = jenseits(frei, ohne, von, s);
        w.summe += um;
        w.gleiter[w.anzahl++] = static_cast<std::uint8_t>(feld);
        w.umAuf[feld] = static_cast<std::int8_t>(um);
        w.weiter |= rueckwaerts(s);
    });
}

// What the pawns, knights and kings of `b.seite` next to field `n` add to its
// count when the other side moves onto `n`, taking a piece there or not: a
// pawn that could capture there now can, a pawn that could step there no
// longer can, and after a capture a knight or king can take the mover. It
// looks only at the fields around `n`, which hold the same pieces of
// `b.seite` whichever move it is, so it holds for the position.
int nahe(const Beweglichkeit& b, const regeln::Gerahmt& bel, std::size_t n, bool schlag)
{
    const Seite zieher = gegner(b.seite);
    int summe = 0;
    if (b.bauern) {
        const Brett::Code bauer = code(b.seite, Figurtyp::b);
        summe += anzahlMit(bel, zieltabellen.bauernschlag[zieher][n], bauer);
        if (!schlag) summe -= anzahlMit(bel, zieltabellen.bauernschritt[zieher][n], bauer);
    }
    if (schlag && b.springer) summe += anzahlMit(bel, zieltabellen.springer[n], code(b.seite, Figurtyp::s));
    if (schlag && b.koenige) summe += anzahlMit(bel, zieltabellen.koenig[n], code(b.seite, Figurtyp::k));
    return summe;
}

// `zaehlezuege` for `b.seite` after the other side's piece that left `w.von`
// landed on `nach`: `bel` is the occupancy after the move, `vorher` the code
// that stood on `nach` before it (a piece of `b.seite`, or empty), and
// `nah` what `nahe` says for the move.
int beweglichkeitNach(const Beweglichkeit& b, const Wegzug& w, const regeln::Gerahmt& bel, Feld nach,
                      Brett::Code vorher, int nah)
{
    const auto n = static_cast<std::size_t>(nach);
    assert(vorher == leeresFeld || seiteVon(vorher) == b.seite);
    assert(nah == nahe(b, bel, n, vorher != leeresFeld));
    int summe = w.summe + nah;
    // The rays that reached `nach` before still do, and their sliders need
    // no looking for; a ray that runs on over the emptied `von` may reach it
    // now, from a direction where no slider stood.
    const unsigned bekannt = b.erreicht[n + feldrand];
    const auto fraglich = static_cast<std::uint16_t>(w.weiter & ~bekannt);
    const regeln::Codetabelle& frei = regeln::freiFuer[b.seite];
    if (vorher == leeresFeld) {
        // A ray that ran over the empty `nach` ends there now.
        for (unsigned m = bekannt; m != 0; m &= m - 1)
            summe -= jenseits(frei, bel, nach, -zieltabellen.richtungsschritt[__builtin_ctz(m)]);
        if (fraglich) gleiterBis(b, bel, n, fraglich, [&](int, int s) { summe -= jenseits(frei, bel, nach, s); });
        return summe;
    }
    // The captured piece's moves go (as they were with `von` empty); kings,
    // knights and rays that ended on their own piece there can take the mover.
    summe -= b.jeFeld[n];
    summe -= w.umAuf[n];
    if (vorher == code(b.seite, Figurtyp::b)) {
        // A captured pawn that could step onto `von` or capture there had
        // been counted so in `w.summe`.
        summe -= enthaelt(zieltabellen.bauernschritt[b.seite][n], w.von);
        summe += enthaelt(zieltabellen.bauernschlag[b.seite][n], w.von);
    }
    summe += bitzahl(static_cast<std::uint16_t>(bekannt));
    if (fraglich) gleiterBis(b, bel, n, fraglich, [&](int, int) { ++summe; });
    return summe;
}

// Carrying a side's mobility over a move, as a piece leaving one field and
// one landing on another. For the side `b.seite`, a field's change counts
// for its own piece there (gone or new, rays marked or cleared), for the
// jumps and pawn moves onto the field, and for the rays of its sliders that
// reach the field: they run on over a field emptied and end on a field
// occupied. `jeFeld` is kept for every piece of the side.

// Walks the ray from beyond `f` in step `s` to the first occupied number,
// setting (or clearing) `richtung` there; its count for `frei`.
inline int strahlJenseits(Beweglichkeit& b, const regeln::Gerahmt& bel, int f, int s, std::uint16_t richtung,
                          bool setzen)
{
    const regeln::Codetabelle& frei = regeln::freiFuer[b.seite];
    int z = 0;
    regeln::strahl(bel, f + s, s, [&](int n, Brett::Code c) {
        std::uint16_t& e = b.erreicht[n + feldrand];
        e = setzen ? static_cast<std::uint16_t>(e | richtung) : static_cast<std::uint16_t>(e & ~richtung);
        z += frei[c];
    });
    return z;
}

void loescheStrahlen(Beweglichkeit& b, const regeln::Gerahmt& bel, const Nachbarn& nb)
{
    for (int i = 0; i < nb.anzahl; ++i) {
        const int s = nb.schritt[i];
        (void)strahlJenseits(b, bel, nb.feld[i] - s, s, rueckwaerts(s), false);
    }
}

void aendere(Beweglichkeit& b, std::size_t f, int um)
{
    b.jeFeld[f] = static_cast<std::uint8_t>(b.jeFeld[f] + um);
    b.summe += um;
}

// The jumps of the side's knights and kings onto `f` change by `sprung`, its
// pawns' steps onto it by `schritt` and their captures by `schlag`.
void nachbarn(Beweglichkeit& b, const regeln::Gerahmt& bel, std::size_t f, int sprung, int schritt, int schlag)
{
    auto alle = [&](const Nachbarn& felder, Brett::Code gesucht, int um) {
        for (int i = 0; i < felder.anzahl; ++i) {
            const std::size_t n = felder.feld[i];
            if (bel[n] == gesucht) aendere(b, n, um);
        }
    };
    if (b.springer && sprung) alle(zieltabellen.springer[f], code(b.seite, Figurtyp::s), sprung);
    if (b.koenige && sprung) alle(zieltabellen.koenig[f], code(b.seite, Figurtyp::k), sprung);
    if (b.bauern) {
        // The side's pawns that reach `f` stand where the other side's pawns
        // would step or capture to from it.
        const Seite andere = gegner(b.seite);
        if (schritt) alle(zieltabellen.bauernschritt[andere][f], code(b.seite, Figurtyp::b), schritt);
        if (schlag) alle(zieltabellen.bauernschlag[andere][f], code(b.seite, Figurtyp::b), schlag);
    }
}

void entferne(Beweglichkeit& b, regeln::Gerahmt& bel, std::size_t f)
{
    const Brett::Code c = bel[f];
    if ((c & schwarzBit) == seitenbit(b.seite)) {
        b.summe -= b.jeFeld[f];
        const Figurtyp typ = typVon(c);
        if (typ == Figurtyp::t || typ == Figurtyp::d) loescheStrahlen(b, bel, zieltabellen.t1[f]);
        if (typ == Figurtyp::l || typ == Figurtyp::d) loescheStrahlen(b, bel, zieltabellen.l1[f]);
    }
    bel[f] = leeresFeld;
    const regeln::Codetabelle& frei = regeln::freiFuer[b.seite];
    const int vorher = frei[c];  // what a move onto `f` counted
    gleiterBis(b, bel, f, b.erreicht[f + feldrand], [&](int g, int s) {
        aendere(b, static_cast<std::size_t>(g),
                1 - vorher + strahlJenseits(b, bel, static_cast<int>(f), s, rueckwaerts(s), true));
    });
    nachbarn(b, bel, f, 1 - vorher, 1, -regeln::schlagbarFuer[b.seite][c]);
}

void setze(Beweglichkeit& b, regeln::Gerahmt& bel, std::size_t f, Brett::Code c)
{
    const regeln::Codetabelle& frei = regeln::freiFuer[b.seite];
    const int nachher = frei[c];
    gleiterBis(b, bel, f, b.erreicht[f + feldrand], [&](int g, int s) {
        aendere(b, static_cast<std::size_t>(g),
                nachher - 1 - strahlJenseits(b, bel, static_cast<int>(f), s, rueckwaerts(s), false));
    });
    nachbarn(b, bel, f, nachher - 1, -1, regeln::schlagbarFuer[b.seite][c]);
    bel[f] = c;
    if ((c & schwarzBit) == seitenbit(b.seite)) {
        const int n = erfasseFigur(b, bel, typVon(c), f);
        b.jeFeld[f] = static_cast<std::uint8_t>(n);
        b.summe += n;
    }
}

#ifndef NDEBUG
// Whether `brett` is the position `bel` was prepared from: the same pieces on
// every field but `leer`, which the piece moving now has left.
bool vorbereitetAus(const regeln::Gerahmt& bel, Feld leer, const Brett& brett)
{
    for (std::size_t n = 0; n < brett.belegung.size(); ++n)
        if (bel[n] != regeln::randcode && static_cast<Feld>(n) != leer && bel[n] != brett.belegung[n]) return false;
    return true;
}
#endif

}  // namespace

void zaehle(const Brett& brett, Seite seite, Blattbasis& basis)
{
    regeln::rahme(brett.belegung, basis.belegung);
    beweglichkeit(brett, basis.belegung, seite, basis.beweglichkeit);
}

void uebertrage(Blattbasis& basis, Zug zug)
{
    const Brett::Code mover = basis.belegung[zug.von];
    wegziehen(basis, zug.von);
    hinziehen(basis, zug, mover);
}

void wegziehen(Blattbasis& basis, Feld von)
{
    entferne(basis.beweglichkeit, basis.belegung, static_cast<std::size_t>(von));
}

void hinziehen(Blattbasis& basis, Zug zug, Brett::Code mover)
{
    regeln::Gerahmt& bel = basis.belegung;
    const Seite seite = seiteVon(mover);
    if (bel[zug.nach] != leeresFeld) entferne(basis.beweglichkeit, bel, zug.nach);
    setze(basis.beweglichkeit, bel, zug.nach, code(seite, bauernumwandlung(seite, typVon(mover), zug.nach)));
}

void Blattwerte::vorbereiten(const Brett& brett, Seite seite)
{
    seite_ = seite;
    zaehle(brett, gegner(seite), basis_);
    neu();
}

void Blattwerte::vorbereiten(const Blattbasis& basis, Seite seite)
{
    assert(basis.beweglichkeit.seite == gegner(seite));
    seite_ = seite;
    basis_ = basis;
    neu();
}

void Blattwerte::neu()
{
    wegzug_.von = 0;
    bauernVon_ = 0;
    if (++stempel_ == 0) {
        nahe_.fill({});
        stempel_ = 1;
    }
}

void Blattwerte::vorbereiten(const Blattbasis& weggezogen, Zug zug, Brett::Code mover, Seite seite)
{
    vorbereiten(weggezogen, seite);
    hinziehen(basis_, zug, mover);
}

void Blattwerte::vorbereiten(const Blattbasis& davor, Zug zug, Seite seite)
{
    vorbereiten(davor, seite);
    uebertrage(basis_, zug);
}

// After a capture, the other side keeps its mobility less the captured
// piece's moves, and each of its rays that reached the captured piece can
// take the mover there. After a quiet move, it keeps its mobility less the
// pawn steps onto `nach` and, for each of its rays that ran over `nach`, the
// fields beyond it to the edge. Less, either way, only what its pawns lose:
// a capture onto `von` (and after a capture a captured pawn's move onto it).
// Everything else a move changes can only add: rays run on over the emptied
// `von`, pawns step onto it, jumps and rays newly reach the mover.
int Blattwerte::bestenfalls(const Brett& brett, Zug zug) const
{
    const Beweglichkeit& b = basis_.beweglichkeit;
    const Brett::Code opfer = brett.belegung[zug.nach];
    assert(opfer == basis_.belegung[zug.nach]);
    const auto nach = static_cast<std::size_t>(zug.nach);
    const unsigned strahlen = b.erreicht[nach + feldrand];
    int mindestens = b.summe;
    if (opfer != leeresFeld) {
        mindestens += bitzahl(static_cast<std::uint16_t>(strahlen)) - b.jeFeld[nach];
    } else {
        const Tafel<std::uint8_t, 12>& rand = zieltabellen.bisZumRand[nach];
        for (unsigned m = strahlen; m != 0; m &= m - 1) mindestens -= rand[__builtin_ctz(m)];
    }
    if (b.bauern) {
        const Brett::Code bauer = code(b.seite, Figurtyp::b);
        if (bauernVon_ != zug.von) {
            // The same for every move of the piece on `von`.
            bauernVon_ = zug.von;
            bauernAmVon_ = anzahlMit(basis_.belegung, zieltabellen.bauernschlag[seite_][zug.von], bauer);
        }
        mindestens -= bauernAmVon_;
        if (opfer != leeresFeld) mindestens -= opfer == bauer;
        else mindestens -= anzahlMit(basis_.belegung, zieltabellen.bauernschritt[seite_][nach], bauer);
    }
    const int material = materialNach(brett, seite_, zug, opfer);
    return seite_ == Seite::we ? material - mindestens : material + mindestens;
}

void Blattwerte::basis(const Brett& brett, Blattbasis& ziel) const
{
    ziel = basis_;
    if (wegzug_.von != 0) ziel.belegung[wegzug_.von] = brett.belegung[wegzug_.von];
}

int Blattwerte::wert(const Brett& brett, Zug zug)
{
    const Brett::Code opfer = brett.belegung[zug.nach];  // moves never go onto the mover's own pieces
    if (wegzug_.von != zug.von) {
        assert(vorbereitetAus(basis_.belegung, wegzug_.von, brett));
        if (wegzug_.von != 0) {
            basis_.belegung[wegzug_.von] = brett.belegung[wegzug_.von];
        }
        basis_.belegung[zug.von] = leeresFeld;
        wegzug(basis_.beweglichkeit, basis_.belegung, zug.von, wegzug_);
    }
    const Beweglichkeit& b = basis_.beweglichkeit;
    const auto nach = static_cast<std::size_t>(zug.nach);
    const bool schlag = opfer != leeresFeld;
    int nah = 0;
    if (b.bauern || (schlag && (b.springer || b.koenige))) {
        Nahwert& gemerkt = nahe_[nach][schlag];
        if (gemerkt.stempel != stempel_)
            gemerkt = {stempel_, static_cast<std::int8_t>(nahe(b, basis_.belegung, nach, schlag))};
        nah = gemerkt.wert;
    }
    regeln::Gerahmt& probe = basis_.belegung;
    probe[zug.nach] = code(seite_, bauernumwandlung(seite_, zug.typ, zug.nach));
    const int n = beweglichkeitNach(b, wegzug_, probe, zug.nach, opfer, nah);
    probe[zug.nach] = opfer;
    return materialNach(brett, seite_, zug, opfer) + (seite_ == Seite::sw ? n : -n);
}

}  // namespace wabe
