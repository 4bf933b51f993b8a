#include "hilfen/naiv.h"

#include <algorithm>
#include <array>

#include "brett.h"

namespace wabe::naiv {
namespace {

Farbe andere(Farbe seite) { return seite == Farbe::we ? Farbe::sw : Farbe::we; }

bool stehtDort(const Figuren& brett, Farbe farbe, long long n)
{
    return std::any_of(brett.begin(), brett.end(), [&](const Figur& f) { return f.farbe == farbe && f.feld == n; });
}

bool stehtDort(const Figuren& brett, Farbe farbe, Figurtyp typ, long long n)
{
    return std::any_of(brett.begin(), brett.end(), [&](const Figur& f) { return f == Figur{farbe, typ, static_cast<Feld>(n)}; });
}

void gleite(const Figuren& brett, Feld von, const std::array<int, 6>& schritte, std::vector<Feld>& ziele)
{
    for (int s : schritte)
        if (istFeld(von + s)) ziele.push_back(von + s);
    for (int s : schritte) {
        if (!istFeld(von + s) || !leer(brett, von + s)) continue;
        for (int k = 2;; ++k) {
            const Feld n = von + k * s;
            if (!istFeld(n)) break;
            ziele.push_back(n);
            if (!leer(brett, n)) break;
        }
    }
}

void bauer(const Figuren& brett, Feld von, Farbe farbe, std::vector<Feld>& ziele)
{
    if (!stehtDort(brett, farbe, Figurtyp::b, von)) return;
    const int richtung = farbe == Farbe::we ? 1 : -1;
    for (int s : variante.bauer.schritte)
        if (istFeld(von + richtung * s) && leer(brett, von + richtung * s)) ziele.push_back(von + richtung * s);
    for (int s : variante.bauer.schlaege)
        if (istFeld(von + richtung * s) && stehtDort(brett, andere(farbe), von + richtung * s))
            ziele.push_back(von + richtung * s);
}

}  // namespace

bool istFeld(long long n) { return feld(n).has_value(); }

bool leer(const Figuren& brett, long long n)
{
    return std::none_of(brett.begin(), brett.end(), [&](const Figur& f) { return f.feld == n; });
}

std::vector<Feld> kannziehen(const Figuren& brett, Figurtyp typ, Feld von)
{
    std::vector<Feld> ziele;
    switch (typ) {
    case Figurtyp::t: gleite(brett, von, variante.t1, ziele); break;
    case Figurtyp::l: gleite(brett, von, variante.l1, ziele); break;
    case Figurtyp::d:
        gleite(brett, von, variante.l1, ziele);
        gleite(brett, von, variante.t1, ziele);
        break;
    case Figurtyp::k:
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
        bauer(brett, von, Farbe::we, ziele);
        bauer(brett, von, Farbe::sw, ziele);
        break;
    }
    return ziele;
}

Figurtyp bauernumwandlung(Farbe farbe, Figurtyp typ, Feld nach)
{
    if (typ != Figurtyp::b) return typ;
    if (farbe == Farbe::we && nach > variante.umwandlungWeissUeber) return Figurtyp::d;
    if (farbe == Farbe::sw && nach < variante.umwandlungSchwarzUnter) return Figurtyp::d;
    return typ;
}

std::optional<Ergebnis> zug(const Figuren& brett, Feld von, Feld nach)
{
    auto mover = std::find_if(brett.begin(), brett.end(), [&](const Figur& f) { return f.feld == von; });
    if (mover == brett.end()) return std::nullopt;
    const Figur alt = *mover;
    auto opfer = std::find_if(brett.begin(), brett.end(),
                              [&](const Figur& f) { return f.farbe == andere(alt.farbe) && f.feld == nach; });
    Ergebnis e;
    Figuren rest = brett;
    std::erase(rest, alt);
    if (opfer != brett.end()) {
        e.geschlagen = opfer->typ;
        std::erase(rest, *opfer);
    }
    e.brett.push_back(Figur{alt.farbe, bauernumwandlung(alt.farbe, alt.typ, nach), nach});
    e.brett.insert(e.brett.end(), rest.begin(), rest.end());
    return e;
}

std::vector<Zug> potentiellerzug(const Figuren& brett, Farbe seite)
{
    std::vector<Zug> zuege;
    for (const Figur& f : brett) {
        if (f.farbe != seite) continue;
        for (Feld n : kannziehen(brett, f.typ, f.feld))
            if (!stehtDort(brett, seite, n))
                zuege.push_back(Zug{f.typ, static_cast<std::uint8_t>(f.feld), static_cast<std::uint8_t>(n)});
    }
    return zuege;
}

bool imschach(const Figuren& brett, Farbe seite)
{
    for (const Zug& z : potentiellerzug(brett, andere(seite)))
        if (stehtDort(brett, seite, Figurtyp::k, z.nach)) return true;
    return false;
}

std::vector<Zug> erlaubterzug(const Figuren& brett, Farbe seite)
{
    std::vector<Zug> erlaubt;
    for (const Zug& z : potentiellerzug(brett, seite))
        if (!imschach(zug(brett, z.von, z.nach)->brett, seite)) erlaubt.push_back(z);
    return erlaubt;
}

bool matt(const Figuren& brett, Farbe seite) { return erlaubterzug(brett, seite).empty() && imschach(brett, seite); }

namespace {

void zaehle(const Figuren& brett, Farbe seite, int ebene, std::vector<long long>& anzahl)
{
    const std::vector<Zug> zuege = erlaubterzug(brett, seite);
    anzahl[static_cast<std::size_t>(ebene)] += static_cast<long long>(zuege.size());
    if (ebene + 1 == static_cast<int>(anzahl.size())) return;
    for (const Zug& z : zuege) zaehle(zug(brett, z.von, z.nach)->brett, andere(seite), ebene + 1, anzahl);
}

}  // namespace

std::vector<long long> perft(const Figuren& brett, Farbe seite, int tiefe)
{
    std::vector<long long> anzahl(static_cast<std::size_t>(tiefe), 0);
    if (tiefe > 0) zaehle(brett, seite, 0, anzahl);
    return anzahl;
}

}  // namespace wabe::naiv
