// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The engine's generators against the plain rules of tests/hilfen/naiv, on
// random boards of every shape the placement mode can produce: no kings, many
// kings, pawns on their last rows, crowded boards, and the boards that moves
// make from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "bewertung.h"
#include "blattwerte.h"
#include "brett.h"
#include "hilfen/naiv.h"
#include "hilfen/texte.h"
#include "pruefhilfen/felder.h"
#include "pruefhilfen/zufall.h"
#include "zuege.h"

namespace wabe {
namespace {

using naiv::Figuren;
using pruef::alleFelder;
using pruef::Zufall;
using test::text;

constexpr std::uint64_t saat = 0x7a6e6b31;
constexpr int anzahlBretter = 500;
constexpr int zuegeJeBrett = 3;  // random legal moves played on from each board

// Fields of the three or four rows nearest either end: where pawns promote,
// get stuck or stand without a plain step.
const std::vector<Feld>& randFelder()
{
    static const std::vector<Feld> felder = [] {
        std::vector<Feld> f;
        const int unten = variante.kennung == 'w' ? 34 : 47;
        const int oben = variante.kennung == 'w' ? 133 : 185;
        for (Feld n : alleFelder())
            if (n < unten || n > oben) f.push_back(n);
        return f;
    }();
    return felder;
}

enum class Art { gemischt, jeEinKoenig, ohneKoenige, vieleKoenige, bauernAmRand, gedraengt };

Figuren zufallsbrett(Zufall& z, Art art)
{
    std::vector<Feld> frei = alleFelder();
    for (std::size_t i = frei.size() - 1; i > 0; --i)
        std::swap(frei[i], frei[static_cast<std::size_t>(z.bis(static_cast<int>(i) + 1))]);

    const int anzahl = art == Art::gedraengt ? 60 + z.bis(static_cast<int>(frei.size()) - 59) : z.bis(41);
    Figuren brett;
    auto belegt = [&](Feld n) { return !naiv::leer(brett, n); };
    auto setze = [&](Seite seite, Figurtyp typ, Feld n) { brett.push_back(Figur{seite, typ, n}); };
    auto seite = [&] { return z.bis(2) ? Seite::sw : Seite::we; };
    std::size_t naechstes = 0;
    auto freiesFeld = [&]() -> Feld {
        while (naechstes < frei.size() && belegt(frei[naechstes])) ++naechstes;
        return naechstes < frei.size() ? frei[naechstes++] : 0;
    };

    if (art == Art::jeEinKoenig) {
        setze(Seite::we, Figurtyp::k, freiesFeld());
        setze(Seite::sw, Figurtyp::k, freiesFeld());
    }
    while (static_cast<int>(brett.size()) < anzahl && naechstes < frei.size()) {
        Figurtyp typ = static_cast<Figurtyp>(z.bis(6));
        switch (art) {
        case Art::jeEinKoenig:
        case Art::ohneKoenige:
            while (typ == Figurtyp::k) typ = static_cast<Figurtyp>(z.bis(6));
            break;
        case Art::vieleKoenige:
            if (z.prozent(40)) typ = Figurtyp::k;
            break;
        case Art::bauernAmRand:
            if (z.prozent(60)) typ = Figurtyp::b;
            break;
        default: break;
        }
        Feld n = 0;
        if (art == Art::bauernAmRand && typ == Figurtyp::b && z.prozent(70)) {
            const std::vector<Feld>& rand = randFelder();
            n = rand[static_cast<std::size_t>(z.bis(static_cast<int>(rand.size())))];
            if (belegt(n)) continue;
        } else {
            n = freiesFeld();
            if (n == 0) break;
        }
        setze(seite(), typ, n);
    }
    // The kings were placed first; put them somewhere in the order.
    if (art == Art::jeEinKoenig && brett.size() > 2)
        for (int i = 0; i < 2; ++i)
            std::swap(brett[static_cast<std::size_t>(i)],
                      brett[static_cast<std::size_t>(2 + z.bis(static_cast<int>(brett.size()) - 2))]);
    return brett;
}

Art artFuer(int i)
{
    // Crowded boards are the slowest for the plain rules: one in twenty.
    constexpr Art folge[] = {Art::gemischt, Art::jeEinKoenig, Art::ohneKoenige, Art::vieleKoenige, Art::bauernAmRand};
    return i % 20 == 19 ? Art::gedraengt : folge[i % 5];
}

std::vector<Zug> alsListe(const Zugliste& zuege) { return std::vector<Zug>(zuege.begin(), zuege.end()); }

// The engine's board holds exactly these records in this order.
bool gleich(const Brett& brett, const Figuren& figuren)
{
    if (brett.anzahl != figuren.size()) return false;
    for (std::size_t i = 0; i < figuren.size(); ++i) {
        const Feld n = brett.reihenfolge[i];
        const Brett::Code c = brett.belegung[static_cast<std::size_t>(n)];
        if (c == 0 || n != figuren[i].feld || seiteVon(c) != figuren[i].seite || typVon(c) != figuren[i].typ)
            return false;
    }
    return true;
}

int material(const Figuren& brett)
{
    int summe = 0;
    for (const Figur& f : brett) summe += wertfigur(f.seite, f.typ);
    return summe;
}

std::array<std::uint8_t, 2> koenige(const Figuren& brett)
{
    std::array<std::uint8_t, 2> anzahl{};
    for (const Figur& f : brett)
        if (f.typ == Figurtyp::k) ++anzahl[static_cast<std::size_t>(f.seite)];
    return anzahl;
}

struct Zaehlung {
    long long bretter = 0, zuege = 0, schach = 0, matt = 0, ohneKoenig = 0, mehrereKoenige = 0, umwandlungen = 0;
};

class Kreuzprobe : public testing::Test {
protected:
    std::unique_ptr<Zugliste> liste = std::make_unique<Zugliste>();
    Blattwerte blattwerte;
    std::unique_ptr<Blattbasis> getragen = std::make_unique<Blattbasis>(), frisch = std::make_unique<Blattbasis>();
    Zaehlung zaehlung;

    // Everything the rules answer about one board, engine against plain rules.
    // Leaves the legal moves of both sides, white's first, in `erlaubtJeSeite`.
    std::array<std::vector<Zug>, 2> erlaubtJeSeite;

    void vergleiche(const Figuren& figuren, const Brett& brett, Zufall& z)
    {
        ++zaehlung.bretter;
        ASSERT_TRUE(gleich(brett, figuren)) << text(wabe::figuren(brett)) << " instead of " << text(figuren);

        std::vector<Feld> von;
        for (const Figur& f : figuren) von.push_back(f.feld);
        for (int i = 0; i < 3; ++i)
            von.push_back(alleFelder()[static_cast<std::size_t>(z.bis(static_cast<int>(alleFelder().size())))]);
        // Every piece with its own kind and with one other kind: a pawn's
        // kind on a field without a pawn, a rook's steps from a knight's field.
        for (std::size_t i = 0; i < von.size(); ++i) {
            const Feld f = von[i];
            const Figurtyp eigene = i < figuren.size() ? figuren[i].typ : Figurtyp::b;
            for (Figurtyp typ : {eigene, static_cast<Figurtyp>(z.bis(6))}) {
                const std::vector<Feld> ziele = naiv::kannziehen(figuren, typ, f);
                ASSERT_EQ(kannziehen(brett, typ, f), ziele)
                    << "kind " << typwort[static_cast<std::size_t>(typ)] << " from " << f << " on " << text(figuren);
                const Feld ziel =
                    ziele.empty() ? 0 : ziele[static_cast<std::size_t>(z.bis(static_cast<int>(ziele.size())))];
                const Feld anderes =
                    alleFelder()[static_cast<std::size_t>(z.bis(static_cast<int>(alleFelder().size())))];
                for (Feld n : {ziel, anderes})
                    ASSERT_EQ(kannerreichen(brett, typ, f, n), std::find(ziele.begin(), ziele.end(), n) != ziele.end())
                        << f << "->" << n << " on " << text(figuren);
            }
        }

        for (Seite seite : {Seite::we, Seite::sw}) {
            SCOPED_TRACE(seite == Seite::we ? "white" : "black");
            const std::vector<Zug> pseudo = naiv::potentiellerzug(figuren, seite);
            potentiellerzug(brett, seite, *liste);
            ASSERT_TRUE(alsListe(*liste) == pseudo) << text(alsListe(*liste)) << "\ninstead of\n"
                                                    << text(pseudo) << "\non " << text(figuren);
            ASSERT_EQ(zaehlezuege(brett, seite), static_cast<int>(pseudo.size())) << text(figuren);

            const bool schach = naiv::imschach(figuren, seite);
            ASSERT_EQ(imschach(brett, seite), schach) << text(figuren);
            std::vector<Zug>& erlaubt = erlaubtJeSeite[seite == Seite::we ? 0 : 1];
            erlaubt = naiv::erlaubterzug(figuren, seite);
            erlaubterzug(brett, seite, *liste);
            ASSERT_TRUE(alsListe(*liste) == erlaubt) << text(alsListe(*liste)) << "\ninstead of\n"
                                                     << text(erlaubt) << "\non " << text(figuren);
            ASSERT_EQ(matt(brett, seite), schach && erlaubt.empty()) << text(figuren);
            zaehlung.schach += schach;
            zaehlung.matt += schach && erlaubt.empty();

            // The search values the position after each move from what the
            // move changes; in list order, as the search asks.
            blattwerte.vorbereiten(brett, seite);
            for (const Zug& zg : pseudo) {
                const naiv::Ergebnis nachher = *naiv::zug(figuren, zg.von, zg.nach);
                const int n = static_cast<int>(naiv::potentiellerzug(nachher.brett, gegner(seite)).size());
                const int exakt = material(nachher.brett) + (seite == Seite::sw ? n : -n);
                ASSERT_EQ(blattwerte.wert(brett, zg), exakt) << text(zg) << " on " << text(figuren);
                // The search may pass over the leaf on a bound of its value,
                // after a capture or a quiet move: it must hold.
                const int schranke = blattwerte.bestenfalls(brett, zg);
                ASSERT_TRUE(seite == Seite::we ? schranke >= exakt : schranke <= exakt)
                    << schranke << " for " << exakt << " after " << text(zg) << " on " << text(figuren);
            }

            for (const Zug& zg : pseudo) {
                ++zaehlung.zuege;
                const naiv::Ergebnis soll = *naiv::zug(figuren, zg.von, zg.nach);
                const std::optional<Zugergebnis> ist = zug(brett, zg.von, zg.nach);
                ASSERT_TRUE(ist) << text(zg) << " on " << text(figuren);
                ASSERT_TRUE(gleich(ist->brett, soll.brett))
                    << text(wabe::figuren(ist->brett)) << " instead of " << text(soll.brett) << " after " << text(zg)
                    << " on " << text(figuren);
                ASSERT_EQ(ist->geschlagen, soll.geschlagen) << text(zg) << " on " << text(figuren);
                ASSERT_EQ(ist->brett.material, material(soll.brett)) << text(zg) << " on " << text(figuren);
                ASSERT_EQ(ist->brett.koenige, koenige(soll.brett)) << text(zg) << " on " << text(figuren);
                Brett neu;
                ASSERT_EQ(ziehe(brett, zg, neu), soll.geschlagen) << text(zg) << " on " << text(figuren);
                ASSERT_TRUE(gleich(neu, soll.brett)) << text(wabe::figuren(neu)) << " instead of " << text(soll.brett)
                                                     << " after " << text(zg) << " on " << text(figuren);
                zaehlung.umwandlungen += soll.brett.front().typ != zg.typ;

                // A side's mobility carried over the move is what counting it
                // afresh after the move gives: the mover's and the other
                // side's, move by move in turn.
                {
                    const Seite welche = zaehlung.zuege % 2 ? Seite::we : Seite::sw;
                    zaehle(brett, welche, *getragen);
                    uebertrage(*getragen, zg);
                    zaehle(neu, welche, *frisch);
                    const Beweglichkeit& g = getragen->beweglichkeit;
                    const Beweglichkeit& f = frisch->beweglichkeit;
                    ASSERT_EQ(g.summe, f.summe) << text(zg) << " on " << text(figuren);
                    ASSERT_TRUE(getragen->belegung.codes == frisch->belegung.codes)
                        << text(zg) << " on " << text(figuren);
                    ASSERT_TRUE(g.erreicht == f.erreicht) << text(zg) << " on " << text(figuren);
                    for (const Figur& fig : soll.brett) {
                        if (fig.seite != welche) continue;
                        ASSERT_EQ(g.jeFeld[static_cast<std::size_t>(fig.feld)],
                                  f.jeFeld[static_cast<std::size_t>(fig.feld)])
                            << fig.feld << " after " << text(zg) << " on " << text(figuren);
                    }
                    // Kinds the side lost may still be looked for.
                    ASSERT_TRUE((g.bauern || !f.bauern) && (g.springer || !f.springer) && (g.koenige || !f.koenige) &&
                                (g.gleiterRichtungen & f.gleiterRichtungen) == f.gleiterRichtungen);
                }
            }
        }
    }
};

TEST_F(Kreuzprobe, SchnelleRegelnStimmenAufZufallsbrettenMitDenEinfachenUeberein)
{
    const auto start = std::chrono::steady_clock::now();
    Zufall z(saat);
    for (int i = 0; i < anzahlBretter; ++i) {
        Figuren figuren = zufallsbrett(z, artFuer(i));
        Brett brett = brettAus(figuren);
        ASSERT_EQ(brett.material, material(figuren));
        ASSERT_EQ(brett.koenige, koenige(figuren));
        for (Seite seite : {Seite::we, Seite::sw}) {
            const auto koenige = std::count_if(figuren.begin(), figuren.end(), [&](const Figur& f) {
                return f.seite == seite && f.typ == Figurtyp::k;
            });
            zaehlung.ohneKoenig += koenige == 0;
            zaehlung.mehrereKoenige += koenige > 1;
        }
        Seite amZug = z.bis(2) ? Seite::sw : Seite::we;
        for (int ply = 0;; ++ply) {
            vergleiche(figuren, brett, z);
            if (HasFatalFailure()) return;
            if (ply == zuegeJeBrett) break;
            // Play on with a random legal move: the boards that moves make
            // carry the order that moves give them.
            const std::vector<Zug>& erlaubt = erlaubtJeSeite[amZug == Seite::we ? 0 : 1];
            if (erlaubt.empty()) break;
            const Zug zg = erlaubt[static_cast<std::size_t>(z.bis(static_cast<int>(erlaubt.size())))];
            figuren = naiv::zug(figuren, zg.von, zg.nach)->brett;
            brett = zug(brett, zg.von, zg.nach)->brett;
            amZug = gegner(amZug);
        }
    }
    const std::chrono::duration<double> dauer = std::chrono::steady_clock::now() - start;
    std::printf(
        "%lld boards compared, %lld moves made on them, %lld sides in check, %lld mated, "
        "%lld/%lld sides of the random boards with no/several kings, %lld promotions; %.2f s\n",
        zaehlung.bretter, zaehlung.zuege, zaehlung.schach, zaehlung.matt, zaehlung.ohneKoenig, zaehlung.mehrereKoenige,
        zaehlung.umwandlungen, dauer.count());
    // The generator must actually reach the cases that matter.
    EXPECT_GT(zaehlung.schach, 100);
    EXPECT_GT(zaehlung.matt, 0);
    EXPECT_GT(zaehlung.ohneKoenig, 100);
    EXPECT_GT(zaehlung.mehrereKoenige, 100);
    EXPECT_GT(zaehlung.umwandlungen, 50);
}

}  // namespace
}  // namespace wabe
