#include "zuege.h"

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

Figurtyp bauernumwandlung(Farbe farbe, Figurtyp typ, Feld nach)
{
    if (typ != Figurtyp::b) return typ;
    if (farbe == Farbe::we && nach > variante.umwandlungWeissUeber) return Figurtyp::d;
    if (farbe == Farbe::sw && nach < variante.umwandlungSchwarzUnter) return Figurtyp::d;
    return typ;
}

Farbe gegner(Farbe seite) { return seite == Farbe::we ? Farbe::sw : Farbe::we; }

std::optional<Zugergebnis> zug(const Brett& brett, Feld von, Feld nach)
{
    const std::optional<Figur> mover = figur(brett, von);
    if (!mover || !feld(nach)) return std::nullopt;
    const std::optional<Figur> opfer = figur(brett, nach);
    Geschlagen geschlagen;
    if (opfer && opfer->farbe == gegner(mover->farbe)) geschlagen = opfer->typ;

    // The moved piece goes to the front; the others keep their order.
    Zugergebnis e{brett, geschlagen};
    Brett& neu = e.brett;
    neu.reihenfolge[0] = static_cast<std::uint8_t>(nach);
    int j = 1;
    for (int i = 0; i < brett.anzahl; ++i) {
        const int f = brett.reihenfolge[static_cast<std::size_t>(i)];
        if (f == von || (geschlagen && f == nach)) continue;
        neu.reihenfolge[static_cast<std::size_t>(j++)] = static_cast<std::uint8_t>(f);
    }
    neu.anzahl = static_cast<std::uint8_t>(j);
    neu.belegung[static_cast<std::size_t>(von)] = 0;
    neu.belegung[static_cast<std::size_t>(nach)] = code(mover->farbe, bauernumwandlung(mover->farbe, mover->typ, nach));
    return e;
}

void potentiellerzug(const Brett& brett, Farbe seite, Zugliste& zuege)
{
    zuege.anzahl = 0;
    fuerPseudozuege(brett, seite, [&](Zug z) { zuege.add(z); });
}

int zaehlezuege(const Brett& brett, Farbe seite)
{
    int anzahl = 0;
    fuerPseudozuege(brett, seite, [&](Zug) { ++anzahl; });
    return anzahl;
}

namespace {

struct Koenige {
    std::array<std::uint8_t, maxFiguren> felder;
    int anzahl = 0;
};

Koenige koenige(const Brett& brett, Farbe seite)
{
    Koenige k;
    const Brett::Code koenig = code(seite, Figurtyp::k);
    for (int i = 0; i < brett.anzahl; ++i) {
        const std::uint8_t f = brett.reihenfolge[static_cast<std::size_t>(i)];
        if (brett.belegung[f] == koenig) k.felder[static_cast<std::size_t>(k.anzahl++)] = f;
    }
    return k;
}

bool einerAngegriffen(const std::array<Brett::Code, hoechstesFeld + 1>& belegung, const Koenige& k, Farbe angreifer)
{
    for (int i = 0; i < k.anzahl; ++i)
        if (regeln::angegriffen(belegung, k.felder[static_cast<std::size_t>(i)], angreifer)) return true;
    return false;
}

}  // namespace

bool imschach(const Brett& brett, Farbe seite)
{
    return einerAngegriffen(brett.belegung, koenige(brett, seite), gegner(seite));
}

// Each pseudo-legal move is tried on a scratch copy of the field table and
// taken back: the check test needs nothing but the table and the kings.
void erlaubterzug(const Brett& brett, Farbe seite, Zugliste& zuege)
{
    potentiellerzug(brett, seite, zuege);
    const Farbe angreifer = gegner(seite);
    Koenige k = koenige(brett, seite);
    std::array<Brett::Code, hoechstesFeld + 1> probe = brett.belegung;
    int behalten = 0;
    for (int i = 0; i < zuege.anzahl; ++i) {
        const Zug z = zuege.zuege[static_cast<std::size_t>(i)];
        const Brett::Code mover = probe[z.von];
        const Brett::Code ziel = probe[z.nach];
        probe[z.von] = 0;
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

bool matt(const Brett& brett, Farbe seite)
{
    if (!imschach(brett, seite)) return false;
    static Zugliste zuege;
    erlaubterzug(brett, seite, zuege);
    return zuege.empty();
}

namespace regeln {

bool angegriffen(const std::array<Brett::Code, hoechstesFeld + 1>& belegung, Feld k, Farbe angreifer)
{
    auto steht = [&](int n, Figurtyp typ) { return belegung[static_cast<std::size_t>(n)] == code(angreifer, typ); };
    const Brett::Code dame = code(angreifer, Figurtyp::d);
    // Sliders: walk out from the king to the first occupied field.
    auto gleitend = [&](const std::array<int, 6>& schritte, Brett::Code laeufer) {
        for (int s : schritte) {
            for (int n = k + s; istfeld(n); n += s) {
                const Brett::Code c = belegung[static_cast<std::size_t>(n)];
                if (c == 0) continue;
                if (c == laeufer || c == dame) return true;
                break;
            }
        }
        return false;
    };
    if (gleitend(variante.t1, code(angreifer, Figurtyp::t))) return true;
    if (gleitend(variante.l1, code(angreifer, Figurtyp::l))) return true;
    // Kings and knights jump: what stands between does not matter. Both tables
    // hold every step together with its opposite.
    for (int s : variante.t1)
        if (istfeld(k + s) && steht(k + s, Figurtyp::k)) return true;
    for (int s : variante.l1)
        if (istfeld(k + s) && steht(k + s, Figurtyp::k)) return true;
    for (int s : variante.springer)
        if (istfeld(k + s) && steht(k + s, Figurtyp::s)) return true;
    // A pawn captures forward: look backward from the king, against its direction.
    const int richtung = angreifer == Farbe::we ? 1 : -1;
    for (int s : variante.bauer.schlaege) {
        const int n = k - richtung * s;
        if (istfeld(n) && steht(n, Figurtyp::b)) return true;
    }
    return false;
}

}  // namespace regeln

}  // namespace wabe
