// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The search with several threads writes, chooses and counts exactly what
// it does with one: progress marks, trace, move, value and positions.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "brett.h"
#include "einstellungen.h"
#include "hilfen/spieltest.h"
#include "konsole.h"
#include "pruefhilfen/bretter.h"
#include "pruefhilfen/felder.h"
#include "pruefhilfen/stellungen.h"
#include "pruefhilfen/transkripte.h"
#include "spiel.h"
#include "spur.h"
#include "suche.h"
#include "zuege.h"

namespace wabe {
namespace {

using Stellung = pruef::Brettstellung;

// Random boards as a person might set them up: one king each (sometimes
// none), 4 to 40 other pieces of every kind, either side to move; never one
// where the side to move could take the king.
std::vector<Stellung> zufallsstellungen(int anzahl)
{
    pruef::Zufall z(0x5eed'0f'7a11e1ULL);
    std::vector<Stellung> alle;
    while (static_cast<int>(alle.size()) < anzahl) {
        const std::size_t viele = static_cast<std::size_t>(6 + z.bis(37));
        const std::vector<Feld> felder = pruef::waehleFelder(z, viele);
        std::vector<Figur> figuren;
        for (std::size_t i = 0; i < felder.size(); ++i) {
            const Seite seite = z.bis(2) == 0 ? Seite::we : Seite::sw;
            Figurtyp typ = static_cast<Figurtyp>(z.bis(5));  // b s l t d
            if (i < 2 && z.bis(8) != 0) typ = Figurtyp::k;
            figuren.push_back({i < 2 ? (i == 0 ? Seite::we : Seite::sw) : seite, typ, felder[i]});
        }
        const Brett brett = brettAus(figuren);
        const Seite seite = z.bis(2) == 0 ? Seite::we : Seite::sw;
        if (imschach(brett, gegner(seite))) continue;
        alle.push_back({"zufall" + std::to_string(alle.size()), brett, seite});
    }
    return alle;
}

std::vector<Stellung> stellungen()
{
    std::vector<Stellung> alle = pruef::alsBretter(pruef::benchstellungen());
    for (Stellung& s : zufallsstellungen(24)) alle.push_back(std::move(s));
    return alle;
}

// A board of 30 queens: every root move's replies are many and costly, so
// they are shared below the root.
Stellung gedraengt()
{
    std::vector<Figur> figuren;
    for (Feld n = 1; n <= 30; ++n)
        if (aufDemBrett(n)) figuren.push_back({n % 2 ? Seite::we : Seite::sw, Figurtyp::d, n});
    return {"gedraengt", brettAus(figuren), Seite::we};
}

// Helpers join here once a search has valued this many positions, far
// earlier than in a game: the bench positions and the random boards are
// then searched side by side, below the root too.
constexpr long long frueh = 2000;

struct Lauf {
    std::string ausgabe;
    Suchergebnis ergebnis;
    long long knoten;
};

// Every position searched in turn by one searcher with this many threads, as
// the console shows it; how many positions below the root shared their
// replies goes to `geteilt`.
std::vector<Lauf> suche(const std::vector<Stellung>& alle, int faeden, bool dbg, long long* geteilt = nullptr)
{
    konsole::verbindeSpeicher("");
    Einstellungen e;
    e.dbg = dbg;
    Konsolenspur spur(e);
    Sucher sucher(spur, faeden, frueh);
    EXPECT_EQ(sucher.faeden(), faeden);
    std::vector<Lauf> laeufe;
    for (const Stellung& s : alle) {
        const long long vorher = sucher.knoten();
        const Suchergebnis ergebnis = sucher.computerzug(s.brett, s.seite);
        laeufe.push_back({konsole::nimmAusgabe(), ergebnis, sucher.knoten() - vorher});
    }
    if (geteilt) *geteilt = sucher.geteilteStellungen();
    return laeufe;
}

class Parallelsuche : public ::testing::TestWithParam<bool> {};

TEST_P(Parallelsuche, SchreibtWaehltUndZaehltWieEinFaden)
{
    const bool dbg = GetParam();
    const std::vector<Stellung> alle = stellungen();
    const std::vector<Lauf> allein = suche(alle, 1, dbg);
    std::size_t geschrieben = 0;
    for (const Lauf& l : allein) geschrieben += l.ausgabe.size();
    ASSERT_GT(geschrieben, 10000U);
    for (const int faeden : {2, 3, 8}) {
        long long geteilt = 0;
        const std::vector<Lauf> laeufe = suche(alle, faeden, dbg, &geteilt);
        EXPECT_GT(geteilt, 0) << faeden << " threads share no replies below the root";
        ASSERT_EQ(laeufe.size(), alle.size());
        for (std::size_t i = 0; i < alle.size(); ++i) {
            const std::string wo = alle[i].name + " with " + std::to_string(faeden) + " threads";
            EXPECT_TRUE(laeufe[i].ausgabe == allein[i].ausgabe) << wo;
            EXPECT_EQ(laeufe[i].ergebnis, allein[i].ergebnis) << wo;
            EXPECT_EQ(laeufe[i].knoten, allein[i].knoten) << wo;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MitUndOhneSpur, Parallelsuche, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "debug" : "still"; });

// A search whose root has no move writes its trace line where the game
// shows it, also right after a search in which the searching thread searched
// ahead into a recording. The bench positions' searches are big enough for
// helpers; which thread searched last is chance, so it is tried many times.
TEST(Parallelsuche, MattAnDerWurzelNachEinerGeteiltenSucheStehtInDerSpur)
{
    const std::vector<Stellung> bench = pruef::alsBretter(pruef::benchstellungen());
    std::optional<Stellung> matt;
    Zugliste zuege;
    for (const Stellung& s : zufallsstellungen(24)) {
        erlaubterzug(s.brett, s.seite, zuege);
        if (zuege.empty()) matt = s;
    }
    ASSERT_TRUE(matt) << "the random boards hold one without a legal move";
    std::vector<Stellung> folge;
    for (int i = 0; i < 6; ++i)
        for (const Stellung& s : bench) {
            folge.push_back(s);
            folge.push_back(*matt);
        }
    const std::vector<Lauf> allein = suche(folge, 1, true);
    ASSERT_FALSE(allein[1].ausgabe.empty());
    const std::vector<Lauf> laeufe = suche(folge, 2, true);
    for (std::size_t i = 0; i < folge.size(); ++i)
        EXPECT_EQ(laeufe[i].ausgabe, allein[i].ausgabe) << folge[i].name << ", search " << i;
}

// A fresh searcher starts its helpers one after another while those started
// already look for work: at the root's first move (helpers join at once),
// or from below a root move that grows past `helferAb` on its own and
// offers its replies. Each search is that of one thread, and under
// ThreadSanitizer no start races with a running helper.
TEST(Parallelsuche, HelferStartenWaehrendAndereLaufen)
{
    const Stellung s = gedraengt();
    KeineAusgabe still;
    const Suchergebnis allein = Sucher(still, 1).computerzug(s.brett, s.seite);
    for (const long long ab : {0LL, 3000LL}) {
        for (const int faeden : {2, 3, 8}) {
            Sucher sucher(still, faeden, ab);
            EXPECT_EQ(sucher.computerzug(s.brett, s.seite), allein) << faeden << " threads from " << ab;
            EXPECT_EQ(sucher.gestartet(), faeden);
            EXPECT_GT(sucher.geteilteStellungen(), 0);
        }
    }
}

// The random boards must give the search something to do in parallel: many
// root moves, and windows that change, so that work is really thrown away.
TEST(Parallelsuche, ZufallsstellungenVerwerfenSpekulativeArbeit)
{
    const std::vector<Stellung> alle = zufallsstellungen(24);
    KeineAusgabe still;
    Sucher sucher(still, 8, frueh);
    for (const Stellung& s : alle) (void)sucher.computerzug(s.brett, s.seite);
    EXPECT_GT(sucher.verworfen(), 0);
}

// With the trace on a crowded board, root moves write far more than a
// recording holds: they are searched again by the searching thread, and the
// bytes stay those of one thread.
TEST(Parallelsuche, ZuGrosseAufzeichnungenAendernKeinByte)
{
    const std::vector<Stellung> gedraengt = {wabe::gedraengt()};
    const std::vector<Lauf> allein = suche(gedraengt, 1, true);
    ASSERT_GT(allein[0].ausgabe.size(), 1000000U);
    for (const int faeden : {2, 8}) {
        konsole::verbindeSpeicher("");
        Einstellungen e;
        e.dbg = true;
        Konsolenspur spur(e);
        Sucher sucher(spur, faeden, frueh);
        const Suchergebnis ergebnis = sucher.computerzug(gedraengt[0].brett, gedraengt[0].seite);
        EXPECT_TRUE(konsole::nimmAusgabe() == allein[0].ausgabe) << faeden << " threads";
        EXPECT_GT(sucher.geteilteStellungen(), 0) << faeden << " threads";
        EXPECT_EQ(ergebnis, allein[0].ergebnis);
        EXPECT_GT(sucher.zuGross(), 0) << faeden << " threads";
    }
}

// An output with the trace that ends the program at its `n`th call (0:
// never), and counts the calls.
struct Schreibende {};
class EndetBeim final : public KeineAusgabe {
public:
    explicit EndetBeim(long long n) : KeineAusgabe(true), n_(n) {}
    void fortschritt(Seite, int) override { ruf(); }
    void dbgliste(Seite, std::span<const Zug>, int) override { ruf(); }
    void dbgzug(Seite, Zug, int) override { ruf(); }
    void dbgwert(std::string_view, int, int) override { ruf(); }
    void dbgalphaschnitt(Zug, int, int, int) override { ruf(); }
    void dbgbetaschnitt(Zug, int, int, int) override { ruf(); }
    void dbgbester(Seite, Zug, int, int) override { ruf(); }
    [[nodiscard]] long long aufrufe() const { return aufrufe_; }

private:
    void ruf()
    {
        if (++aufrufe_ == n_) throw Schreibende{};
    }
    long long n_;
    long long aufrufe_ = 0;
};

// Writing that ends the program at any point of a search, in the root's
// loop, in a shared reply's or while a recording is played back, leaves
// the search at once, with every helper stopped; the searcher then searches
// the next position as if nothing had happened.
TEST(Parallelsuche, EinEndeBeimSchreibenVerlaesstAuchGeteilteAntworten)
{
    const Stellung s = gedraengt();
    EndetBeim zaehler(0);
    {
        Sucher allein(zaehler, 1);
        (void)allein.computerzug(s.brett, s.seite);
    }
    const long long alle = zaehler.aufrufe();
    ASSERT_GT(alle, 50000);
    for (const int faeden : {2, 8}) {
        for (long long n = alle / 13; n < alle; n += alle / 13) {
            EndetBeim ausgabe(n);
            Sucher sucher(ausgabe, faeden, frueh);
            EXPECT_THROW((void)sucher.computerzug(s.brett, s.seite), Schreibende) << n << " of " << alle;
            EXPECT_EQ(sucher.computerzug(anfang(Anfang::anormal), Seite::we),
                      Sucher(zaehler, 1).computerzug(anfang(Anfang::anormal), Seite::we));
        }
    }
}

// ---- whole games ----------------------------------------------------------------

// Every transcript of this board, played in-process with several threads:
// the same bytes as the program writes with any.
TEST(Parallelsuche, TranskripteMitMehrerenFaeden)
{
    const std::vector<pruef::Transkriptdatei> faelle =
        pruef::transkripte(std::filesystem::path(WABE_TRANSKRIPTE) / std::string(1, variante.kennung));
    ASSERT_GT(faelle.size(), 20U);
    for (const pruef::Transkriptdatei& fall : faelle) {
        const std::vector<std::string> worte = fall.worte();
        const std::string eingabe = fall.eingabe();
        const std::string erwartet = fall.ausgabe();
        for (const int faeden : {3, 8}) {
            konsole::verbindeSpeicher(eingabe);  // the console reads it where it is
            konsole::begrenzeAusgabe(erwartet.size() + 4096);
            spiel(worte, faeden);
            EXPECT_TRUE(konsole::nimmAusgabe() == erwartet)
                << fall.basis.filename() << " with " << faeden << " threads";
        }
    }
    konsole::verbindeSpeicher("");
}

}  // namespace
}  // namespace wabe
