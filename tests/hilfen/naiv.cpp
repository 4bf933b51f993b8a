// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "hilfen/naiv.h"

#include <algorithm>
#include <array>

#include "brett.h"

namespace wabe::naiv {
namespace {

// The walks index the records directly: the cross-check runs them millions
// of times in unoptimised builds, where every iterator step is a call.
bool stehtDort(const Figuren& brett, Seite farbe, long long n)
{
    const Figur* f = brett.data();
    for (std::size_t i = 0, ende = brett.size(); i < ende; ++i)
        if (f[i].feld == n && f[i].seite == farbe) return true;
    return false;
}

bool stehtDort(const Figuren& brett, Seite farbe, Figurtyp typ, long long n)
{
    const Figur* f = brett.data();
    for (std::size_t i = 0, ende = brett.size(); i < ende; ++i)
        if (f[i].feld == n && f[i].seite == farbe && f[i].typ == typ) return true;
    return false;
}

// Collects neighbours first, whatever stands on them, then follows each direction whose first
// field is empty. A ray ends at the board edge or on the first occupied field, which is still
// listed: with von + s and von + 2s empty and von + 3s occupied, s yields all three. Fields held
// by the mover's own side are listed too; potentiellerzug drops them.
void gleite(const Figuren& brett, Feld von, const std::array<int, 6>& schritte, std::vector<Feld>& ziele)
{
    for (int s : schritte)
        if (istFeld(von + s)) ziele.push_back(von + s);
    for (int s : schritte) {
        if (!istFeld(von + s) || !leer(brett, von + s)) continue;
        // Starts at 2 because the loop above already listed the first step; starting at 1 would
        // list it twice.
        for (int k = 2;; ++k) {
            const Feld n = von + k * s;
            if (!istFeld(n)) break;
            ziele.push_back(n);
            if (!leer(brett, n)) break;
        }
    }
}

// Adds nothing unless a pawn of this side stands on von, so a caller that doesn't know the side
// can simply ask for both. The step tables are written from White's view and negated for Black.
// Plain steps need an empty target, capturing steps an opposing piece on it.
void bauer(const Figuren& brett, Feld von, Seite farbe, std::vector<Feld>& ziele)
{
    if (!stehtDort(brett, farbe, Figurtyp::b, von)) return;
    const int richtung = farbe == Seite::we ? 1 : -1;
    for (int s : variante.bauer.schritte)
        if (istFeld(von + richtung * s) && leer(brett, von + richtung * s)) ziele.push_back(von + richtung * s);
    for (int s : variante.bauer.schlaege)
        if (istFeld(von + richtung * s) && stehtDort(brett, gegner(farbe), von + richtung * s))
            ziele.push_back(von + richtung * s);
}

}  // namespace

// Numbers from -rand to 2 * rand - 1 are answered from a table filled on the first call, all
// others by aufDemBrett itself. The index is shifted by rand, so n = -rand reads entry 0 and n = 2
// * rand - 1 the last one, 3 * rand - 1.
bool istFeld(long long n)
{
    // feld's answers, asked once for every number near the board.
    constexpr int rand = hoechstesFeld;
    static const std::array<char, 3 * rand> nah = [] {
        std::array<char, 3 * rand> a{};
        for (int m = -rand; m < 2 * rand; ++m) a[static_cast<std::size_t>(m + rand)] = aufDemBrett(m);
        return a;
    }();
    if (n < -rand || n >= 2 * rand) return aufDemBrett(n);
    return nah.data()[n + rand] != 0;
}

bool leer(const Figuren& brett, long long n)
{
    const Figur* f = brett.data();
    for (std::size_t i = 0, ende = brett.size(); i < ende; ++i)
        if (f[i].feld == n) return false;
    return true;
}

namespace {

void sammleZiele(const Figuren& brett, Figurtyp typ, Feld von, std::vector<Feld>& ziele)
{
    // imschach passes the same vector for one piece after another, so targets of the previous
    // piece must not remain.
    ziele.clear();
    switch (typ) {
    case Figurtyp::t: gleite(brett, von, variante.t1, ziele); break;
    case Figurtyp::l: gleite(brett, von, variante.l1, ziele); break;
    case Figurtyp::d:
        gleite(brett, von, variante.l1, ziele);
        gleite(brett, von, variante.t1, ziele);
        break;
    case Figurtyp::k:
        // The same two step sets as for d, but one step each and without a look at occupancy;
        // whether the king would stand in check there is decided later, in erlaubterzug.
        for (int s : variante.l1)
            if (istFeld(von + s)) ziele.push_back(von + s);
        for (int s : variante.t1)
            if (istFeld(von + s)) ziele.push_back(von + s);
        break;
    case Figurtyp::s:
        for (int s : variante.springer)
            if (istFeld(von + s)) ziele.push_back(von + s);
        break;
    case Figurtyp::b:
        bauer(brett, von, Seite::we, ziele);
        bauer(brett, von, Seite::sw, ziele);
        break;
    }
}

}  // namespace

std::vector<Feld> kannziehen(const Figuren& brett, Figurtyp typ, Feld von)
{
    std::vector<Feld> ziele;
    sammleZiele(brett, typ, von, ziele);
    return ziele;
}

// Both limits are strict: a pawn landing exactly on the limit field stays a pawn. Other kinds come
// back unchanged, so zug can ask for every piece it moves.
Figurtyp bauernumwandlung(Seite farbe, Figurtyp typ, Feld nach)
{
    if (typ != Figurtyp::b) return typ;
    if (farbe == Seite::we && nach > variante.umwandlungWeissUeber) return Figurtyp::d;
    if (farbe == Seite::sw && nach < variante.umwandlungSchwarzUnter) return Figurtyp::d;
    return typ;
}

// Carries out the move without asking whether the rules allow it; the result is empty only when no
// piece stands on von. The moved piece goes to the front of the new list: wt1 to 136 on "wk3 wt1
// sb136" gives "wt136 wk3" with b captured.
std::optional<Ergebnis> zug(const Figuren& brett, Feld von, Feld nach)
{
    auto mover = std::find_if(brett.begin(), brett.end(), [&](const Figur& f) { return f.feld == von; });
    if (mover == brett.end()) return std::nullopt;
    const Figur alt = *mover;
    auto opfer = std::find_if(brett.begin(), brett.end(),
                              [&](const Figur& f) { return f.seite == gegner(alt.seite) && f.feld == nach; });
    Ergebnis e;
    if (opfer != brett.end()) e.geschlagen = opfer->typ;
    // Without a capture this repeats the mover, so the filter below needs no second case.
    const Figur weg = opfer != brett.end() ? *opfer : alt;
    e.brett.reserve(brett.size());
    e.brett.push_back(Figur{alt.seite, bauernumwandlung(alt.seite, alt.typ, nach), nach});
    // Every record equal to the mover or to the captured piece goes; the rest keep their order.
    for (std::size_t i = 0; i < brett.size(); ++i)
        if (!(brett[i] == alt) && !(brett[i] == weg)) e.brett.push_back(brett[i]);
    return e;
}

std::vector<Zug> potentiellerzug(const Figuren& brett, Seite seite)
{
    std::vector<Zug> zuege;
    for (const Figur& f : brett) {
        if (f.seite != seite) continue;
        // A target held by the side's own piece is dropped here because kannziehen doesn't know
        // whose piece it is asked about. Moves that leave the own king in check are still
        // included.
        for (Feld n : kannziehen(brett, f.typ, f.feld))
            if (!stehtDort(brett, seite, n))
                zuege.push_back(Zug{f.typ, static_cast<std::uint8_t>(f.feld), static_cast<std::uint8_t>(n)});
    }
    return zuege;
}

// The opponent's moves piece by piece, stopping at the first that reaches a
// king: the same answer as listing them all first. A target held by the
// opponent's own piece is never a king of this side, so no move is lost.
bool imschach(const Figuren& brett, Seite seite)
{
    std::vector<Feld> koenige;
    for (const Figur& f : brett)
        if (f.seite == seite && f.typ == Figurtyp::k) koenige.push_back(f.feld);
    // A side without a king is never in check, so erlaubterzug then keeps all its potential moves.
    if (koenige.empty()) return false;
    std::vector<Feld> ziele;
    ziele.reserve(64);
    for (const Figur& f : brett) {
        if (f.seite == seite) continue;
        // Pawns need no special case: their plain steps require an empty field and so never hit a
        // king, while their captures are listed precisely because the king stands there.
        sammleZiele(brett, f.typ, f.feld, ziele);
        for (Feld n : ziele)
            if (std::find(koenige.begin(), koenige.end(), n) != koenige.end()) return true;
    }
    return false;
}

std::vector<Zug> erlaubterzug(const Figuren& brett, Seite seite)
{
    std::vector<Zug> erlaubt;
    // Each move is played on a fresh board and the mover's own king examined afterwards. The
    // result of zug can be dereferenced unchecked, since z.von was taken from a record of this
    // very board.
    for (const Zug& z : potentiellerzug(brett, seite))
        if (!imschach(zug(brett, z.von, z.nach)->brett, seite)) erlaubt.push_back(z);
    return erlaubt;
}

// Having no legal move isn't enough: without check the answer is false.
bool matt(const Figuren& brett, Seite seite) { return erlaubterzug(brett, seite).empty() && imschach(brett, seite); }

namespace {

// The size of anzahl sets the depth. The last level is counted from its move list without playing
// the moves: at depth 2, a start with 3 moves adds 3 to anzahl[0], and each of the 3 boards adds
// its number of replies to anzahl[1].
void zaehle(const Figuren& brett, Seite seite, int ebene, std::vector<long long>& anzahl)
{
    const std::vector<Zug> zuege = erlaubterzug(brett, seite);
    anzahl[static_cast<std::size_t>(ebene)] += static_cast<long long>(zuege.size());
    if (ebene + 1 == static_cast<int>(anzahl.size())) return;
    for (const Zug& z : zuege) zaehle(zug(brett, z.von, z.nach)->brett, gegner(seite), ebene + 1, anzahl);
}

}  // namespace

std::vector<long long> perft(const Figuren& brett, Seite seite, int tiefe)
{
    std::vector<long long> anzahl(static_cast<std::size_t>(tiefe), 0);
    // At depth 0 anzahl has no entry for zaehle to add to, and the empty vector is the answer.
    if (tiefe > 0) zaehle(brett, seite, 0, anzahl);
    return anzahl;
}

}  // namespace wabe::naiv
