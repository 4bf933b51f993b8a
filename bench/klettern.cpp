// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// klettern_w / klettern_f [SEED] [STEPS] [bis=N]: looks for the board that
// costs the computer most for one reply. Hill climbing with a little
// annealing over placements, from a board made by the seed: each step
// changes the best board found so far a little (a piece added, removed,
// moved to another field, changed into another kind or side, or moved later
// in the board order) and keeps the change when the search, with one thread,
// values nearly as many positions as before or more. The climb stops after
// STEPS steps or as soon as a board costs N positions or more.
//
// Board order is the lever: the earlier a piece stands, the earlier its
// moves are searched. So the step that counts most takes a piece with a
// chance in proportion to the cut-offs its moves caused and puts it later.
//
// White is to move on every board. At the end the best board is printed as a
// placement session a person can type into `wabe3w a0 x cm s` (black begins
// and places, then makes a move, and the computer answers for white): the
// first piece in board order is black's and got there by that move, so the
// session places it on a field it could have come from. Then the board again
// as a line for `pruefhilfen/schwer.h`.
//
// klettern_w / klettern_f geklettert [faeden=N]: the boards found so far
// (`gekletterte` in pruefhilfen/schwer.h), each searched once: positions, move,
// value, wall and CPU time.
//
// klettern_w / klettern_f sitzung NAME: the placement session of the board
// NAME of the worst-case set (climbed or not) alone, to be given to the
// program (or an older build of it, or one for another machine). A board
// whose first piece is not black's, or has no field to come from, is set up
// with the first black piece that has one moved to the front: the same
// pieces, in nearly the same order.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "aufruf.h"
#include "brett.h"
#include "pruefhilfen/felder.h"
#include "pruefhilfen/schwer.h"
#include "pruefhilfen/zufall.h"
#include "suche.h"
#include "zuege.h"

namespace {

using namespace wabe;
using pruef::Zufall;

// Counts the cut-offs of the search by the field the cutting move came from.
class Schnittzaehler final : public KeineAusgabe {
public:
    Schnittzaehler() : KeineAusgabe(true) {}
    std::map<int, long long> jeFeld;
    void dbgalphaschnitt(Zug z, int, int, int) override { ++jeFeld[z.von]; }
    void dbgbetaschnitt(Zug z, int, int, int) override { ++jeFeld[z.von]; }
};

struct Bewertet {
    long long positionen = 0;
    std::map<int, long long> schnitte;
};

// The cut-offs are counted through the trace, which makes the search value
// every leaf exactly; they are needed only for the boards kept, so the
// others are valued without it (to the same count).
Bewertet bewerte(const std::vector<Figur>& figuren, bool schnitte)
{
    Schnittzaehler zaehler;
    KeineAusgabe still;
    Sucher sucher(schnitte ? static_cast<Suchausgabe&>(zaehler) : still, 1);
    (void)sucher.computerzug(brettAus(figuren), Seite::we);
    return {sucher.knoten(), std::move(zaehler.jeFeld)};
}

// A field the first piece (black's) could have come from by a move onto its
// field: empty, and reached from its field the same way.
std::optional<Feld> herkunft(const std::vector<Figur>& figuren)
{
    if (figuren.empty() || figuren.front().seite != Seite::sw || figuren.front().typ == Figurtyp::b)
        return std::nullopt;
    const Figur& f = figuren.front();
    const Brett brett = brettAus(figuren);
    for (const Feld n : kannziehen(brett, f.typ, f.feld))
        if (leer(brett, n)) return n;
    return std::nullopt;
}

// Kings are left out: a board without them has no check and no mate, and
// the search still follows every capture.
Figurtyp art(Zufall& z)
{
    static constexpr Figurtyp arten[] = {Figurtyp::d, Figurtyp::d, Figurtyp::d, Figurtyp::d, Figurtyp::d,
                                         Figurtyp::d, Figurtyp::t, Figurtyp::l, Figurtyp::s, Figurtyp::b};
    return arten[z.bis(10)];
}

std::vector<Feld> leereFelder(const std::vector<Figur>& figuren)
{
    std::vector<Feld> leer;
    const Brett brett = brettAus(figuren);
    for (const Feld n : pruef::alleFelder())
        if (wabe::leer(brett, n)) leer.push_back(n);
    return leer;
}

// Pawns on a promotion field would promote without moving: they stay off it.
bool passt(const Figur& f)
{
    return f.typ != Figurtyp::b || bauernumwandlung(f.seite, Figurtyp::b, f.feld) == Figurtyp::b;
}

std::vector<Figur> veraendere(const std::vector<Figur>& alt, const Bewertet& b, Zufall& z)
{
    std::vector<Figur> neu = alt;
    const int n = static_cast<int>(neu.size());
    const std::vector<Feld> leer = leereFelder(neu);
    const int wahl = z.bis(100);
    if (wahl < 40) {
        // Later in the order, chosen by the cut-offs its moves caused.
        long long summe = 0;
        for (const Figur& f : neu) summe += 1 + (b.schnitte.contains(f.feld) ? b.schnitte.at(f.feld) : 0);
        long long r = static_cast<long long>(z.naechste() % static_cast<std::uint64_t>(summe));
        int i = 0;
        for (; i < n - 1; ++i) {
            r -= 1 + (b.schnitte.contains(neu[static_cast<std::size_t>(i)].feld)
                          ? b.schnitte.at(neu[static_cast<std::size_t>(i)].feld)
                          : 0);
            if (r < 0) break;
        }
        if (i >= n - 1) return neu;
        const int ziel = i + 1 + z.bis(n - i - 1);
        const Figur f = neu[static_cast<std::size_t>(i)];
        neu.erase(neu.begin() + i);
        neu.insert(neu.begin() + ziel, f);
    } else if (wahl < 55 && !leer.empty()) {
        const Figur f{z.bis(2) == 0 ? Seite::we : Seite::sw, art(z),
                      leer[static_cast<std::size_t>(z.bis(static_cast<int>(leer.size())))]};
        if (passt(f)) neu.insert(neu.begin() + z.bis(n + 1), f);
    } else if (wahl < 65 && n > 2) {
        neu.erase(neu.begin() + z.bis(n));
    } else if (wahl < 80 && !leer.empty()) {
        Figur& f = neu[static_cast<std::size_t>(z.bis(n))];
        const Figur vorher = f;
        f.feld = leer[static_cast<std::size_t>(z.bis(static_cast<int>(leer.size())))];
        if (!passt(f)) f = vorher;
    } else if (wahl < 90) {
        Figur& f = neu[static_cast<std::size_t>(z.bis(n))];
        const Figur vorher = f;
        f.typ = art(z);
        if (!passt(f)) f = vorher;
    } else {
        Figur& f = neu[static_cast<std::size_t>(z.bis(n))];
        f.seite = gegner(f.seite);
        if (!passt(f)) f.seite = gegner(f.seite);
    }
    return neu;
}

// The board with the first of its pieces that black can have moved last
// put in front, unless the first piece already is one; nothing when no
// piece is.
std::optional<std::vector<Figur>> aufstellbar(const std::vector<Figur>& figuren)
{
    if (herkunft(figuren)) return figuren;
    for (std::size_t i = 1; i < figuren.size(); ++i) {
        std::vector<Figur> probe = figuren;
        const Figur f = probe[i];
        probe.erase(probe.begin() + static_cast<std::ptrdiff_t>(i));
        probe.insert(probe.begin(), f);
        if (herkunft(probe)) return probe;
    }
    return std::nullopt;
}

// The seed's board: queens on two thirds of the fields, black's first piece
// moved to the front when it has a field to come from.
std::vector<Figur> anfangsbrett(std::uint64_t saat)
{
    const std::size_t felder = pruef::alleFelder().size();
    const std::vector<Figur> figuren = pruef::schwer::gemischt(saat, felder / 3, {Figurtyp::d});
    return aufstellbar(figuren).value_or(figuren);
}

char artzeichen(Figurtyp t) { return "BSLTDK"[static_cast<int>(t)]; }

// The board as a line for pruefhilfen/schwer.h; every new best board is printed
// so, to be taken from a climb that is stopped early.
void zeile(const std::vector<Figur>& figuren)
{
    std::printf("\"");
    for (std::size_t i = 0; i < figuren.size(); ++i)
        std::printf("%s%c%c%d", i == 0 ? "" : " ", figuren[i].seite == Seite::we ? 'w' : 's',
                    artzeichen(figuren[i].typ), figuren[i].feld);
    std::printf("\"\n");
}

// The lines a person types into `wabe3w a0 x cm s` to set the board up.
void sitzung(const std::vector<Figur>& figuren)
{
    const Feld von = *herkunft(figuren);
    // Each piece placed goes to the front: the last in board order first.
    for (std::size_t i = figuren.size(); i-- > 1;) {
        const Figur& f = figuren[i];
        std::printf("0 %d\n%c%c\n", f.feld, f.seite == Seite::we ? 'w' : 's', artzeichen(f.typ));
    }
    std::printf("0 %d\ns%c\n%d %d\n", von, artzeichen(figuren.front().typ), von, figuren.front().feld);
}

void drucke(const std::vector<Figur>& figuren, long long positionen)
{
    std::printf("\n%lld positions for white's reply, %zu pieces\n", positionen, figuren.size());
    std::printf("placement session for wabe3%c a0 x cm s (black places, moves, white answers):\n", variante.kennung);
    sitzung(figuren);
    std::printf("as a line of the worst-case set:\n");
    zeile(figuren);
}

int messe(int faeden)
{
    KeineAusgabe still;
    Sucher sucher(still, faeden);
    long long gesamt = 0;
    double cpu = 0;
    std::printf("board %c, %d thread%s\n", variante.kennung, faeden, faeden == 1 ? "" : "s");
    for (const pruef::Schwerstellung& s : pruef::gekletterte()) {
        const long long vorher = sucher.knoten();
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        const Suchergebnis ergebnis = sucher.computerzug(brettAus(s.figuren), s.seite);
        const double sekunden = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        const double dauer = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const long long knoten = sucher.knoten() - vorher;
        gesamt += knoten;
        cpu += sekunden;
        const Computerzug* z = std::get_if<Computerzug>(&ergebnis);
        std::printf("%-20s %11lld positions  %3d->%-3d wert=%-6d %9.3f s wall %9.3f s cpu\n", s.name.c_str(), knoten,
                    z ? z->von : 0, z ? z->nach : 0, z ? z->wert : 0, dauer, sekunden);
    }
    std::printf("%lld positions, %.3f s cpu\n", gesamt, cpu);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> worte(argv + 1, argv + argc);
    if (!worte.empty() && worte.front() == "geklettert") {
        const std::optional<bench::Werkzeugworte> w = bench::werkzeugworte({worte.begin() + 1, worte.end()}, false);
        if (!w || w->faeden.size() > 1) {
            std::fprintf(stderr, "usage: %s geklettert [faeden=N]\n", argv[0]);
            return 2;
        }
        return messe(w->faeden.empty() ? 1 : w->faeden.front());
    }
    if (worte.size() == 2 && worte.front() == "sitzung") {
        std::vector<pruef::Schwerstellung> alle = pruef::gekletterte();
        for (pruef::Schwerstellung& s : pruef::schwerstellungen()) alle.push_back(std::move(s));
        for (const pruef::Schwerstellung& s : alle)
            if (s.name == worte[1] && s.seite == Seite::we)
                if (const std::optional<std::vector<Figur>> brett = aufstellbar(s.figuren)) {
                    sitzung(*brett);
                    return 0;
                }
        std::fprintf(stderr, "no board %.*s that a session sets up\n", static_cast<int>(worte[1].size()),
                     worte[1].data());
        return 2;
    }
    constexpr long groesste = std::numeric_limits<long>::max();
    std::uint64_t saat = 1;
    long schritte = 200;
    long long bis = 0;
    int stelle = 0;
    for (const std::string_view wort : worte) {
        std::optional<long> n;
        if (wort.starts_with("bis=")) {
            if ((n = bench::zahlAus(wort.substr(4), 0, groesste))) bis = *n;
        } else if (stelle == 0) {
            if ((n = bench::zahlAus(wort, 0, groesste))) saat = static_cast<std::uint64_t>(*n);
            ++stelle;
        } else if (stelle == 1) {
            if ((n = bench::zahlAus(wort, 0, groesste))) schritte = *n;
            ++stelle;
        }
        if (!n) {
            std::fprintf(stderr, "usage: %s [SEED] [STEPS] [bis=POSITIONS]\n", argv[0]);
            return 2;
        }
    }
    Zufall z(saat * 0x2545f4914f6cdd1dULL + 7);
    std::vector<Figur> jetzt = anfangsbrett(saat);
    if (!herkunft(jetzt)) {
        std::fprintf(stderr, "seed %llu gives no board black can have moved on\n",
                     static_cast<unsigned long long>(saat));
        return 1;
    }
    Bewertet b = bewerte(jetzt, true);
    std::vector<Figur> bestes = jetzt;
    long long besteZahl = b.positionen;
    std::printf("board %c, seed %llu: start %lld positions\n", variante.kennung, static_cast<unsigned long long>(saat),
                b.positionen);
    for (long schritt = 1; schritt <= schritte && (bis == 0 || besteZahl < bis); ++schritt) {
        const std::vector<Figur> neu = veraendere(jetzt, b, z);
        if (neu == jetzt || !herkunft(neu)) continue;
        const long long positionen = bewerte(neu, false).positionen;
        // Slightly worse boards are kept early on, less and less often later.
        const double toleranz = 0.03 * static_cast<double>(schritte - schritt) / static_cast<double>(schritte);
        if (static_cast<double>(positionen) < static_cast<double>(b.positionen) * (1 - toleranz)) continue;
        jetzt = neu;
        b = bewerte(jetzt, true);
        if (b.positionen > besteZahl) {
            besteZahl = b.positionen;
            bestes = jetzt;
            std::printf("step %4ld: %lld positions, %zu pieces\n", schritt, besteZahl, bestes.size());
            zeile(bestes);
            std::fflush(stdout);
        }
    }
    drucke(bestes, besteZahl);
}
