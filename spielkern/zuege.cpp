// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "zuege.h"

#include <cassert>
#include <cstring>
#include <memory>

namespace wabe {

using regeln::fuerPseudozuege;
using regeln::fuerZiele;

std::vector<Feld> kannziehen(const Brett& brett, Figurtyp typ, Feld von)
{
    std::vector<Feld> ziele;
    if (!feld(von)) return ziele;
    fuerZiele(brett, typ, von, [&](int n) { ziele.push_back(n); });
    return ziele;
}

bool kannerreichen(const Brett& brett, Figurtyp typ, Feld von, Feld nach)
{
    if (!feld(von)) return false;
    bool gefunden = false;
    fuerZiele(brett, typ, von, [&](int n) { gefunden = gefunden || n == nach; });
    return gefunden;
}

Figurtyp bauernumwandlung(Seite seite, Figurtyp typ, Feld nach)
{
    if (typ != Figurtyp::b) return typ;
    if (seite == Seite::we && nach > variante.umwandlungWeissUeber) return Figurtyp::d;
    if (seite == Seite::sw && nach < variante.umwandlungSchwarzUnter) return Figurtyp::d;
    return typ;
}

// The moved piece goes to the front; the others keep their order, less a
// captured piece.
Geschlagen ziehe(const Brett& brett, Zug z, Brett& neu)
{
    assert(feld(z.von) && feld(z.nach) && !leer(brett, z.von) && "a piece moves between fields of the board");
    const Brett::Code mover = brett.belegung[z.von];
    const Brett::Code opfer = brett.belegung[z.nach];
    const Seite seite = seiteVon(mover);
    Geschlagen geschlagen;
    if (opfer != leeresFeld && seiteVon(opfer) != seite) geschlagen = typVon(opfer);

    neu.belegung = brett.belegung;
    // Copy the records around the one or two that leave their place.
    const std::uint8_t* alt = brett.reihenfolge.data();
    const std::size_t n = brett.anzahl;
    auto stelle = [&](std::uint8_t f) {
        return static_cast<std::size_t>(static_cast<const std::uint8_t*>(std::memchr(alt, f, n)) - alt);
    };
    std::size_t erste = stelle(z.von);
    std::size_t zweite = geschlagen ? stelle(z.nach) : n;
    if (zweite < erste) std::swap(erste, zweite);
    std::uint8_t* ziel = neu.reihenfolge.data();
    ziel[0] = z.nach;
    std::memcpy(ziel + 1, alt, erste);
    if (zweite < n) {
        std::memcpy(ziel + 1 + erste, alt + erste + 1, zweite - erste - 1);
        std::memcpy(ziel + zweite, alt + zweite + 1, n - zweite - 1);
        neu.anzahl = static_cast<std::uint8_t>(n - 1);
    } else {
        std::memcpy(ziel + 1 + erste, alt + erste + 1, n - erste - 1);
        neu.anzahl = static_cast<std::uint8_t>(n);
    }
    const Figurtyp vorher = typVon(mover);
    const Figurtyp danach = bauernumwandlung(seite, vorher, z.nach);
    neu.belegung[z.von] = leeresFeld;
    neu.belegung[z.nach] = code(seite, danach);
    neu.material = brett.material + wertfigur(seite, danach) - wertfigur(seite, vorher);
    if (geschlagen) neu.material -= wertfigur(seiteVon(opfer), *geschlagen);
    return geschlagen;
}

std::optional<Zugergebnis> zug(const Brett& brett, Feld von, Feld nach)
{
    if (!feld(von) || !feld(nach) || leer(brett, von)) return std::nullopt;
    Zugergebnis e;
    const Brett::Code mover = brett.belegung[static_cast<std::size_t>(von)];
    e.geschlagen = ziehe(brett, Zug{typVon(mover), static_cast<std::uint8_t>(von), static_cast<std::uint8_t>(nach)}, e.brett);
    return e;
}

void potentiellerzug(const Brett& brett, Seite seite, Zugliste& zuege)
{
    zuege.anzahl = 0;
    fuerPseudozuege(brett, seite, [&](Zug z) { zuege.add(z); });
}

// Counts what `potentiellerzug` would list, without listing it: the order of
// the moves does not matter for their number.
int zaehlezuege(const Brett& brett, Seite seite)
{
    const Brett::Code eigen = seitenbit(seite);
    // By occupant code: 1 where the side may move onto the field, and 1 where
    // a pawn of the side may capture there.
    using Codetabelle = std::array<int, codeAnzahl>;
    static constexpr auto tabelle = [](Seite s, bool nurGegner) {
        Codetabelle t{};
        for (int c = 0; c < codeAnzahl; ++c)
            t[static_cast<std::size_t>(c)] = (c != leeresFeld || !nurGegner) && (c == leeresFeld || (c & schwarzBit) != seitenbit(s));
        return t;
    };
    static constexpr std::array<Codetabelle, 2> freiFuer = {tabelle(Seite::we, false), tabelle(Seite::sw, false)};
    static constexpr std::array<Codetabelle, 2> gegnerFuer = {tabelle(Seite::we, true), tabelle(Seite::sw, true)};
    const Codetabelle& frei = freiFuer[static_cast<std::size_t>(seite)];
    const Codetabelle& gegnerisch = gegnerFuer[static_cast<std::size_t>(seite)];
    const auto& bel = brett.belegung;
    auto sprungziele = [&](const Nachbarn& nb) {
        int n = 0;
        for (int i = 0; i < nb.anzahl; ++i) n += frei[bel[nb.feld[static_cast<std::size_t>(i)]]];
        return n;
    };
    auto gleitziele = [&](const Nachbarn& nb) {
        int n = sprungziele(nb);
        for (int i = 0; i < nb.anzahl; ++i) {
            int f = nb.feld[static_cast<std::size_t>(i)];
            if (bel[static_cast<std::size_t>(f)] != leeresFeld) continue;
            const int s = nb.schritt[static_cast<std::size_t>(i)];
            for (f += s; istfeld(f); f += s) {
                const Brett::Code c = bel[static_cast<std::size_t>(f)];
                n += frei[c];
                if (c != leeresFeld) break;
            }
        }
        return n;
    };
    const auto bauernseite = static_cast<std::size_t>(seite);
    int anzahl = 0;
    for (int i = 0; i < brett.anzahl; ++i) {
        const std::size_t von = brett.reihenfolge[static_cast<std::size_t>(i)];
        const Brett::Code c = bel[von];
        if ((c & schwarzBit) != eigen) continue;
        switch (typVon(c)) {
        case Figurtyp::t: anzahl += gleitziele(zieltabellen.t1[von]); break;
        case Figurtyp::l: anzahl += gleitziele(zieltabellen.l1[von]); break;
        case Figurtyp::d: anzahl += gleitziele(zieltabellen.l1[von]) + gleitziele(zieltabellen.t1[von]); break;
        case Figurtyp::k: anzahl += sprungziele(zieltabellen.koenig[von]); break;
        case Figurtyp::s: anzahl += sprungziele(zieltabellen.springer[von]); break;
        case Figurtyp::b: {
            const Nachbarn& schritte = zieltabellen.bauernschritt[bauernseite][von];
            for (int j = 0; j < schritte.anzahl; ++j) anzahl += bel[schritte.feld[static_cast<std::size_t>(j)]] == leeresFeld;
            const Nachbarn& schlaege = zieltabellen.bauernschlag[bauernseite][von];
            for (int j = 0; j < schlaege.anzahl; ++j) anzahl += gegnerisch[bel[schlaege.feld[static_cast<std::size_t>(j)]]];
            break;
        }
        }
    }
    return anzahl;
}

namespace {

struct Koenige {
    std::array<std::uint8_t, maxFiguren> felder;
    int anzahl = 0;
};

Koenige koenige(const Brett& brett, Seite seite)
{
    Koenige k;
    const Brett::Code koenig = code(seite, Figurtyp::k);
    for (int i = 0; i < brett.anzahl; ++i) {
        const std::uint8_t f = brett.reihenfolge[static_cast<std::size_t>(i)];
        if (brett.belegung[f] == koenig) k.felder[static_cast<std::size_t>(k.anzahl++)] = f;
    }
    return k;
}

bool einerAngegriffen(const std::array<Brett::Code, hoechstesFeld + 1>& belegung, const Koenige& k, Seite angreifer)
{
    for (int i = 0; i < k.anzahl; ++i)
        if (regeln::angegriffen(belegung, k.felder[static_cast<std::size_t>(i)], angreifer)) return true;
    return false;
}

bool aufLinieEinesKoenigs(const Koenige& k, int feld)
{
    for (int i = 0; i < k.anzahl; ++i)
        if (zieltabellen.linien[k.felder[static_cast<std::size_t>(i)]].test(static_cast<std::size_t>(feld))) return true;
    return false;
}

}  // namespace

bool imschach(const Brett& brett, Seite seite)
{
    return einerAngegriffen(brett.belegung, koenige(brett, seite), gegner(seite));
}

// Each pseudo-legal move is tried on a scratch copy of the field table and
// taken back: the check test needs nothing but the table and the kings. When
// the side is not in check, a move of another piece than a king can only
// expose a king by leaving a line through it, so other moves need no test.
void erlaubterzug(const Brett& brett, Seite seite, Zugliste& zuege)
{
    potentiellerzug(brett, seite, zuege);
    const Seite angreifer = gegner(seite);
    const Koenige k = koenige(brett, seite);
    if (k.anzahl == 0) return;
    const bool schachJetzt = einerAngegriffen(brett.belegung, k, angreifer);
    std::array<Brett::Code, hoechstesFeld + 1> probe = brett.belegung;
    int behalten = 0;
    for (int i = 0; i < zuege.anzahl; ++i) {
        const Zug z = zuege.zuege[static_cast<std::size_t>(i)];
        if (!schachJetzt && z.typ != Figurtyp::k && !aufLinieEinesKoenigs(k, z.von)) {
            zuege.zuege[static_cast<std::size_t>(behalten++)] = z;
            continue;
        }
        const Brett::Code mover = probe[z.von];
        const Brett::Code ziel = probe[z.nach];
        probe[z.von] = leeresFeld;
        probe[z.nach] = mover;
        bool schach;
        if (z.typ == Figurtyp::k) {
            Koenige verschoben = k;
            for (int j = 0; j < verschoben.anzahl; ++j)
                if (verschoben.felder[static_cast<std::size_t>(j)] == z.von) verschoben.felder[static_cast<std::size_t>(j)] = z.nach;
            schach = einerAngegriffen(probe, verschoben, angreifer);
        } else {
            schach = einerAngegriffen(probe, k, angreifer);
        }
        probe[z.von] = mover;
        probe[z.nach] = ziel;
        if (!schach) zuege.zuege[static_cast<std::size_t>(behalten++)] = z;
    }
    zuege.anzahl = behalten;
}

bool matt(const Brett& brett, Seite seite)
{
    if (!imschach(brett, seite)) return false;
    // Asked once per move of a person, never by the search: its list can
    // come from the heap.
    const auto zuege = std::make_unique<Zugliste>();
    erlaubterzug(brett, seite, *zuege);
    return zuege->empty();
}

namespace regeln {

bool angegriffen(const std::array<Brett::Code, hoechstesFeld + 1>& belegung, Feld k, Seite angreifer)
{
    const auto f = static_cast<std::size_t>(k);
    auto einer = [&](const Nachbarn& felder, Brett::Code gesucht) {
        for (int i = 0; i < felder.anzahl; ++i)
            if (belegung[felder.feld[static_cast<std::size_t>(i)]] == gesucht) return true;
        return false;
    };
    // Sliders: walk out from the king to the first occupied field.
    const Brett::Code dame = code(angreifer, Figurtyp::d);
    auto gleitend = [&](const Nachbarn& richtungen, Brett::Code gleiter) {
        for (int i = 0; i < richtungen.anzahl; ++i) {
            const int s = richtungen.schritt[static_cast<std::size_t>(i)];
            for (int n = richtungen.feld[static_cast<std::size_t>(i)]; istfeld(n); n += s) {
                const Brett::Code c = belegung[static_cast<std::size_t>(n)];
                if (c == leeresFeld) continue;
                if (c == gleiter || c == dame) return true;
                break;
            }
        }
        return false;
    };
    if (gleitend(zieltabellen.t1[f], code(angreifer, Figurtyp::t))) return true;
    if (gleitend(zieltabellen.l1[f], code(angreifer, Figurtyp::l))) return true;
    // Kings and knights jump, whatever stands between; every jump comes with
    // its opposite, so the fields they reach the king from are the king's own.
    if (einer(zieltabellen.koenig[f], code(angreifer, Figurtyp::k))) return true;
    if (einer(zieltabellen.springer[f], code(angreifer, Figurtyp::s))) return true;
    // A pawn that captures onto the king stands where a pawn of the king's
    // side would capture from the king's field.
    const auto gespiegelt = static_cast<std::size_t>(gegner(angreifer));
    return einer(zieltabellen.bauernschlag[gespiegelt][f], code(angreifer, Figurtyp::b));
}

}  // namespace regeln

}  // namespace wabe
