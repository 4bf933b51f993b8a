// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "brett.h"

#include <algorithm>
#include <cassert>

namespace wabe {
namespace {

// Builds the board's lookup tables once from `variante` at start-up, then answers queries about
// fields and pieces and sets up positions. The field table comes first, because the step tables
// are built by asking `istfeld`, which reads it. The queries work from the field table and the
// board's occupancy. `brettAus` fills occupancy, piece order, material and king counts together,
// and the initial positions with pieces go through it.
constexpr std::uint8_t keinFeld = 0;

// Per number: 0 for no field, else the field's colour + 1.
Tafel<std::uint8_t, feldrand + hoechstesFeld + 1 + feldrand> baueFeldtabelle()
{
    // Starts at all zeros, so numbers between the rows and in the padding stay `keinFeld` without
    // being written.
    Tafel<std::uint8_t, feldrand + hoechstesFeld + 1 + feldrand> tabelle{};
    for (const Zeile& zeile : variante.zeilen) {
        for (Feld n = zeile.erstes; n <= zeile.letztes; ++n) {
            Farbe f = variante.feldfarben.jeZeile ? zeile.farbe : variante.feldfarben.nachRest[n % 3];
            tabelle[n + feldrand] = static_cast<std::uint8_t>(static_cast<int>(f) + 1);
        }
    }
    return tabelle;
}

}  // namespace

// Must stay defined above `zieltabellen`: initialisation within one source file follows the order
// of definition, and an unfilled table would leave every step list there empty.
const Tafel<std::uint8_t, feldrand + hoechstesFeld + 1 + feldrand> feldtabelle = baueFeldtabelle();

namespace {

template <class Schritte>
void trage(Zieltabellen::JeFeld& tabelle, const Schritte& schritte, int vorzeichen = 1)
{
    for (Feld n = 1; n <= hoechstesFeld; ++n) {
        if (!istfeld(n)) continue;
        Nachbarn& nb = tabelle[n];
        for (int s : schritte) {
            if (!istfeld(n + vorzeichen * s)) continue;
            // `anzahl` moves on only in the next line, so the field and its step share one index.
            nb.feld[nb.anzahl] = static_cast<std::uint8_t>(n + vorzeichen * s);
            nb.schritt[nb.anzahl++] = static_cast<std::int8_t>(vorzeichen * s);
        }
    }
}

Zieltabellen baueZieltabellen()
{
    Zieltabellen z;
    trage(z.t1, variante.t1);
    trage(z.l1, variante.l1);
    std::array<int, 12> koenig{};
    // Diagonal steps take places 0 to 5 here, the reverse of the direction bits below, so an index
    // into the king's list is no direction bit number.
    std::copy(variante.l1.begin(), variante.l1.end(), koenig.begin());
    std::copy(variante.t1.begin(), variante.t1.end(), koenig.begin() + 6);
    trage(z.koenig, koenig);
    trage(z.springer, variante.springer);
    z.richtungsbit.fill(0);
    // Step i of `t1` gets bit i and step i of `l1` bit 6 + i: for i = 2 that is 0x004 and 0x100,
    // matching the two direction masks.
    for (std::size_t i = 0; i < variante.t1.size(); ++i)
        z.richtungsbit[variante.t1[i] + groessterSchritt] = static_cast<std::uint16_t>(1u << i);
    for (std::size_t i = 0; i < variante.l1.size(); ++i)
        z.richtungsbit[variante.l1[i] + groessterSchritt] = static_cast<std::uint16_t>(1u << (6 + i));
    for (std::size_t i = 0; i < variante.t1.size(); ++i)
        z.richtungsschritt[i] = static_cast<std::int8_t>(variante.t1[i]);
    for (std::size_t i = 0; i < variante.l1.size(); ++i)
        z.richtungsschritt[6 + i] = static_cast<std::int8_t>(variante.l1[i]);
    z.richtungen.fill(0);
    for (Feld n = 1; n <= hoechstesFeld; ++n) {
        if (!istfeld(n)) continue;
        for (std::size_t j = 0; j < z.richtungsschritt.size(); ++j)
            if (istfeld(n + z.richtungsschritt[j])) z.richtungen[n] |= static_cast<std::uint16_t>(1u << j);
    }
    for (Feld n = 1; n <= hoechstesFeld; ++n) {
        if (!istfeld(n)) continue;
        for (std::size_t j = 0; j < z.richtungsschritt.size(); ++j) {
            // A ray coming from direction j travels against its step, so the count runs that way
            // and leaves out `n` itself: with two fields beyond `n` it gives 2, at the edge 0.
            const int s = -z.richtungsschritt[j];
            int weit = 0;
            for (int f = n + s; istfeld(f); f += s) ++weit;
            z.bisZumRand[n][j] = static_cast<std::uint8_t>(weit);
        }
    }
    // Black's pawns mirror white's offsets.
    for (int farbe = 0; farbe < 2; ++farbe) {
        trage(z.bauernschritt[farbe], variante.bauer.schritte, farbe == 0 ? 1 : -1);
        trage(z.bauernschlag[farbe], variante.bauer.schlaege, farbe == 0 ? 1 : -1);
    }
    return z;
}

}  // namespace

const Zieltabellen zieltabellen = baueZieltabellen();

std::optional<Farbe> feld(long long n)
{
    // The range test has to precede the lookup: the padding covers only `feldrand` numbers on
    // either side, while `n` may be anything.
    if (n < 0 || n > hoechstesFeld) return std::nullopt;
    std::uint8_t eintrag = feldtabelle[n + feldrand];
    if (eintrag == keinFeld) return std::nullopt;
    return static_cast<Farbe>(eintrag - 1);
}

std::optional<Figur> figur(const Brett& brett, Feld n)
{
    if (n < 0 || n > hoechstesFeld) return std::nullopt;
    Brett::Code c = brett.belegung[n];
    if (c == leeresFeld) return std::nullopt;
    return Figur{seiteVon(c), typVon(c), n};
}

bool leer(const Brett& brett, long long n) { return n < 0 || n > hoechstesFeld || brett.belegung[n] == leeresFeld; }

std::vector<Figur> figuren(const Brett& brett)
{
    std::vector<Figur> records;
    // Dereferenced untested: every entry of `reihenfolge` must name an occupied field, so whoever
    // changes one must change the other.
    for (int i = 0; i < brett.anzahl; ++i) records.push_back(*figur(brett, brett.reihenfolge[i]));
    return records;
}

Brett brettAus(std::span<const Figur> records)
{
    assert(records.size() <= maxFiguren);
    Brett brett;
    for (const Figur& f : records) {
        // Asked before `leer`, which is also true for numbers off the board.
        assert(aufDemBrett(f.feld) && "a piece stands on a field of this board");
        assert(leer(brett, f.feld) && "one piece per field");
        brett.reihenfolge[brett.anzahl++] = static_cast<std::uint8_t>(f.feld);
        brett.belegung[f.feld] = code(f.seite, f.typ);
        // A running sum from white's side: a white piece of 500 and a black one of 325 leave 175.
        brett.material += wertfigur(f.seite, f.typ);
        if (f.typ == Figurtyp::k) ++brett.koenige[f.seite];
    }
    return brett;
}

Brett anfang(Anfang name)
{
    switch (name) {
    case Anfang::anormal: return brettAus(variante.anormal);
    case Anfang::atest: return brettAus(variante.atest);
    // The empty board, without any record.
    case Anfang::a0: break;
    }
    return Brett{};
}

std::optional<Anfang> anfangAus(std::string_view wort)
{
    if (wort == "anormal") return Anfang::anormal;
    if (wort == "a0") return Anfang::a0;
    if (wort == "atest") return Anfang::atest;
    return std::nullopt;
}

}  // namespace wabe
