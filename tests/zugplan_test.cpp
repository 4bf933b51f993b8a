// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The scheduling of a position's moves, one event after another: each interleaving that
// threads produce only by chance is written down here as a sequence of what
// the threads report, with what the plan must decide at every step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zugplan.h"

namespace wabe {
namespace {

constexpr int offen = -20000;  // the root's window before any value
constexpr int zu = 20000;

constexpr int beliebig = -2;  // not checked

struct Schritt {
    enum Art { naechstes, beendet, gestoppt, zuGross, uebernimm, schliesse, mitHelfern };
    Art art;
    int wer = 0;                  // naechstes: the thread asking
    int nummer = 0;               // beendet, gestoppt, zuGross: the move; naechstes: the move expected, -1 none;
                                  // mitHelfern: the recordings
    int wert = 0;                 // beendet: the value; naechstes: expected alpha
    int beta = 0;                 // naechstes: expected beta
    std::vector<int> abrufe{};    // threads called off by this step
    std::string stande{};         // afterwards, one letter a move: o l a f u (empty: not checked)
    bool schluss = false;         // uebernimm: the loop ends
    int aufzeichnung = beliebig;  // naechstes: the recording it writes into, -1 the output
    long long knoten = 10;        // beendet: what the search cost
    std::string wecken = "";      // afterwards, who has something to do: s the searching thread, h a helper, - nobody
    int dazu = beliebig;          // afterwards, whether the helpers are to join (1) or not (0)
};

Schritt nimm(int wer, int nummer, int alpha = 0, int beta = 0, std::string stande = "")
{
    return {Schritt::naechstes, wer, nummer, alpha, beta, {}, std::move(stande)};
}
Schritt fertig(int nummer, int wert, std::vector<int> abrufe = {}, std::string stande = "")
{
    return {Schritt::beendet, 0, nummer, wert, 0, std::move(abrufe), std::move(stande)};
}
Schritt gestoppt(int nummer, std::string stande = "")
{
    return {Schritt::gestoppt, 0, nummer, 0, 0, {}, std::move(stande)};
}
Schritt zuGross(int nummer, std::string stande = "")
{
    return {Schritt::zuGross, 0, nummer, 0, 0, {}, std::move(stande)};
}
Schritt nimmUeber(bool schluss = false, std::string stande = "")
{
    return {Schritt::uebernimm, 0, 0, 0, 0, {}, std::move(stande), schluss};
}
Schritt schliesse(std::vector<int> abrufe, std::string stande)
{
    return {Schritt::schliesse, 0, 0, 0, 0, std::move(abrufe), std::move(stande)};
}
Schritt mitHelfern(int aufzeichnungen) { return {Schritt::mitHelfern, 0, aufzeichnungen}; }
// The same steps, with more checked after them.
Schritt nach(Schritt s, int aufzeichnung) { return s.aufzeichnung = aufzeichnung, s; }
Schritt wach(Schritt s, std::string wecken, int dazu = beliebig)
{
    s.wecken = std::move(wecken);
    s.dazu = dazu;
    return s;
}
Schritt kostet(Schritt s, long long knoten) { return s.knoten = knoten, s; }

struct Fall {
    std::string name;  // the comment after it says what it shows
    Seite seite;
    int zuege;
    int aufzeichnungen;  // the recordings the helpers join with from the start (0: the search starts alone)
    std::vector<Schritt> schritte;
    long long verworfen;  // positions thrown away at the end; every search costs 10
};

constexpr int faeden = 4;  // the threads each search may use

std::string stande(const Zugplan& plan)
{
    std::string s;
    for (int j = 0; j < plan.anzahl(); ++j) s += "olafu"[static_cast<int>(plan.stand(j))];
    return s;
}

// clang-format off
const std::vector<Fall> faelle = {
    {"EinFadenDerReiheNach",  // one thread takes every move in turn with the window of the moves before
     Seite::we, 3, 0,
     {nimm(0, 0, offen, zu, "loo"), fertig(0, 5, {}, "foo"), nimmUeber(false, "uoo"),
      nimm(0, 1, 5, zu), fertig(1, 3), nimmUeber(),
      nimm(0, 2, 5, zu), fertig(2, 7), nimmUeber(true, "uuu")},
     0},
    {"SchwarzEngtBetaEin",  // black narrows beta
     Seite::sw, 3, 8,
     {nimm(0, 0, offen, zu), fertig(0, -5), nimmUeber(), nimm(0, 1, offen, -5)},
     0},
    {"LaufendeSucheWirdAbgerufen",  // a move searched ahead takes the values known before it, taken over or not
     Seite::we, 4, 8,
     {nimm(0, 0, offen, zu), nimm(1, 1, offen, zu), fertig(0, 5, {1}, "faoo"),
      nimm(2, 2, 5, zu, "falo"), gestoppt(1, "folo"), nimm(1, 1, 5, zu, "fllo")},
     10},
    {"FertigeSucheWirdVerworfen",  // a move done with a window that changed is dropped, not called off
     Seite::we, 3, 8,
     {nimm(0, 0, offen, zu), nimm(1, 1, offen, zu), fertig(1, 3, {}, "lfo"), fertig(0, 5, {}, "foo"),
      nimm(1, 1, 5, zu, "flo")},
     10},
    {"GleichesFensterBleibt",  // a value that leaves the window as it was keeps the searches after it
     Seite::we, 4, 8,
     {nimm(0, 0, offen, zu), fertig(0, 5), nimmUeber(), nimm(0, 1, 5, zu), nimm(1, 2, 5, zu), nimm(2, 3, 5, zu),
      fertig(2, 4, {}, "ulfl"), fertig(1, 6, {2}, "ufoa")},
     10},
    {"VerworfenerWertSagtVoraus",  // the value of a dropped move still predicts the windows after it
     Seite::we, 4, 8,
     {nimm(0, 0, offen, zu), nimm(2, 1, offen, zu), fertig(1, 9), fertig(0, 5, {}, "fooo"),
      nimm(2, 1, 5, zu), nimm(1, 2, 9, zu, "fllo")},
     10},
    {"NichtsJenseitsDerReichweite",  // nothing beyond the reach, until the first move is taken over
     Seite::we, 4, 2,
     {nimm(0, 0, offen, zu), nimm(2, 1, offen, zu), nimm(3, -1), fertig(0, 5, {2}),
      nimm(3, -1, 0, 0, "faoo"), nimmUeber(), nimm(3, 2, 5, zu, "ualo"), gestoppt(1, "uolo"),
      nimm(1, -1), nimm(0, 1, 5, zu, "ullo"), nimm(2, -1)},
     10},
    {"ZuGrossWartetAufDenSucher",  // a move too big for a recording waits for the searching thread and its turn
     Seite::we, 4, 8,
     {nimm(0, 0, offen, zu), nimm(1, 1, offen, zu), zuGross(1, "looo"), nimm(2, 2, offen, zu, "lolo"),
      nimm(1, 3, offen, zu, "loll"), fertig(0, 5, {2, 1}, "foaa"), nimmUeber(), nimm(1, -1),
      nimm(0, 1, 5, zu, "ulaa")},
     10},
    {"ErstesGehoertDemSucher",  // the move whose turn it is is left to the searching thread
     Seite::we, 3, 8,
     {nimm(1, 1, offen, zu, "olo"), nimm(2, 2, offen, zu, "oll"), nimm(1, -1), nimm(0, 0, offen, zu, "lll")},
     0},
    {"GestopptWirdWiederOffen",  // a move called off and stopped can be taken up again
     Seite::we, 3, 8,
     {nimm(0, 0, offen, zu), nimm(1, 1, offen, zu), fertig(0, 5, {1}), gestoppt(1, "foo"), nimmUeber(),
      nimm(0, 1, 5, zu, "ulo"), fertig(1, 2), nimmUeber(false, "uuo")},
     10},
    {"SchlussRuftAbUndVerwirft",  // the end calls off what runs and drops what nobody took over
     Seite::we, 5, 8,
     {nimm(0, 0, offen, zu), nimm(1, 1, offen, zu), nimm(2, 2, offen, zu), nimm(3, 3, offen, zu), fertig(3, 4),
      wach(schliesse({0, 1, 2}, "aaaoo"), "-"), gestoppt(1, "aoaoo"), nimm(1, -1), nimm(0, -1)},
     20},
    {"HelferKommenAbHelferAb",  // the helpers join once the moves taken over and the root have cost helferAb
     Seite::we, 5, 0,
     {wach(nimm(0, 0, offen, zu), "-", 0), nimm(1, -1), kostet(fertig(0, 5), helferAb - 2), wach(nimmUeber(), "s", 0),
      nach(nimm(0, 1, 5, zu), -1), kostet(fertig(1, 3), 1), wach(nimmUeber(), "s", 1), wach(mitHelfern(3), "sh", 0),
      nach(nimm(1, 3, 5, zu), 0), nach(nimm(0, 2, 5, zu), -1), nach(nimm(1, 4, 5, zu), 1)},
     0},
    {"AllenFehlenHelfer",  // no recording could be had: the search goes on alone and never asks again
     Seite::we, 3, 0,
     {nimm(0, 0), kostet(fertig(0, 5), helferAb), wach(nimmUeber(), "s", 1), wach(mitHelfern(0), "s", 0),
      nimm(1, -1), nach(nimm(0, 1, 5, zu), -1)},
     0},
    {"AufzeichnungenReihum",  // move j writes into recording j mod their number, the move whose turn it is onto the output
     Seite::we, 6, 3,
     {nach(nimm(1, 1), 1), nach(nimm(0, 0), -1), nach(nimm(2, 2), 2), nimm(3, -1), fertig(1, offen),
      fertig(0, offen), nimmUeber(), nach(nimm(3, 3, offen, zu), 0), fertig(2, offen), nimm(0, -1)},
     0},
    {"WeckenNachArbeit",  // whom to wake: the searching thread for the first move done, a helper for a move open
     Seite::we, 4, 2,
     {wach(nimm(0, 0), "sh"), wach(nimm(1, 1), "-"), wach(fertig(1, offen), "-"), wach(fertig(0, offen), "s"),
      wach(nimmUeber(), "sh"), wach(nach(nimm(1, 2), 0), "s"), wach(nimmUeber(), "sh"), wach(nach(nimm(0, 3), 1), "-")},
     0},
};
// clang-format on

class Zugplanfall : public ::testing::TestWithParam<Fall> {};

TEST_P(Zugplanfall, EntscheidetWieBeschrieben)
{
    const Fall& fall = GetParam();
    std::vector<Zug> zuege;
    for (int j = 0; j < fall.zuege; ++j) zuege.push_back({Figurtyp::d, static_cast<std::uint8_t>(j + 1), 100});
    Zugplan plan(faeden);
    plan.beginne(fall.seite, zuege, faeden);
    if (fall.aufzeichnungen > 0) plan.mitHelfern(fall.aufzeichnungen);
    for (std::size_t i = 0; i < fall.schritte.size(); ++i) {
        const Schritt& s = fall.schritte[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        switch (s.art) {
        case Schritt::naechstes: {
            if (s.wer != Zugplan::hauptfaden) {
                EXPECT_EQ(plan.helferHatArbeit(), s.nummer >= 0);
            } else if (s.nummer >= 0) {
                EXPECT_TRUE(plan.eignerHatArbeit());
            }
            const std::optional<Zugplan::Auftrag> a = plan.naechstes(s.wer);
            ASSERT_EQ(a.has_value(), s.nummer >= 0);
            if (!a) break;
            EXPECT_EQ(a->nummer, s.nummer);
            EXPECT_EQ(a->zug, zuege[static_cast<std::size_t>(s.nummer)]);
            if (s.wert != 0 || s.beta != 0) {
                EXPECT_EQ(a->fenster, (Zugplan::Fenster{s.wert, s.beta}));
            }
            if (s.aufzeichnung != beliebig) {
                EXPECT_EQ(a->aufzeichnung, s.aufzeichnung);
            }
            break;
        }
        case Schritt::beendet: plan.beendet(s.nummer, s.wert, s.knoten); break;
        case Schritt::gestoppt: plan.gestoppt(s.nummer, 10); break;
        case Schritt::zuGross: plan.zuGross(s.nummer, 10); break;
        case Schritt::uebernimm:
            ASSERT_TRUE(plan.uebernehmbar());
            EXPECT_EQ(plan.uebernahme().nummer, plan.erstes());
            EXPECT_EQ(Fensterbuch::endet(plan.uebernimm()), s.schluss);
            break;
        case Schritt::schliesse: plan.schliesse(); break;
        case Schritt::mitHelfern: plan.mitHelfern(s.nummer); break;
        }
        EXPECT_EQ(std::vector<int>(plan.abrufe().begin(), plan.abrufe().end()), s.abrufe);
        plan.abrufeGelesen();
        if (!s.stande.empty()) {
            EXPECT_EQ(stande(plan).substr(0, s.stande.size()), s.stande);
        }
        if (!s.wecken.empty()) {
            std::string wer;
            if (plan.eignerHatArbeit()) wer += 's';
            if (plan.helferHatArbeit()) wer += 'h';
            EXPECT_EQ(wer.empty() ? "-" : wer, s.wecken);
        }
        if (s.dazu != beliebig) {
            EXPECT_EQ(plan.helferDazu(), s.dazu == 1);
        }
    }
    EXPECT_EQ(plan.verworfen(), fall.verworfen);
}

INSTANTIATE_TEST_SUITE_P(Ereignisfolgen, Zugplanfall, ::testing::ValuesIn(faelle),
                         [](const auto& p) { return p.param.name; });

// The plan is used for search after search: nothing of the last one stays.
TEST(Zugplan, EineNeueSucheBeginntOhneAltlasten)
{
    std::vector<Zug> zuege(3, Zug{Figurtyp::d, 1, 2});
    Zugplan plan(2);
    plan.beginne(Seite::we, zuege, 2);
    plan.mitHelfern(8);
    (void)plan.naechstes(0);
    (void)plan.naechstes(1);
    plan.beendet(1, 3, 10);
    plan.zuGross(0, 10);
    plan.beginne(Seite::we, zuege, 2);
    EXPECT_EQ(stande(plan), "ooo");
    EXPECT_EQ(plan.laufend(), 0);
    EXPECT_FALSE(plan.helferHatArbeit()) << "a new search starts alone";
    const std::optional<Zugplan::Auftrag> a = plan.naechstes(0);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->nummer, 0);
    EXPECT_EQ(a->fenster, (Zugplan::Fenster{offen, zu}));
}

// The replies of a position below the root, shared from the second on: the
// first is taken over already; leaves are known at once, in every window,
// and shape the window of the captures after them; they are never handed
// out, called off or dropped. Their owner, a helper here, is the one that
// searches the reply whose turn it is; the searching thread is a helper to
// them.
TEST(Zugplan, AntwortenUnterDerWurzelMitBlaettern)
{
    constexpr int eigner = 2;
    std::vector<Zug> zuege;
    for (int j = 0; j < 5; ++j) zuege.push_back({Figurtyp::d, static_cast<std::uint8_t>(j + 1), 100});
    for (const int erster : {6, 4}) {
        SCOPED_TRACE("first capture " + std::to_string(erster));
        Fensterbuch buch{Seite::sw, 3, 9};
        (void)buch.nimm(0, 5, zuege[0], 7);
        Zugplan plan(faeden);
        plan.beginne(buch, zuege, 1, faeden, eigner);
        plan.setzeFest(2, 5);
        plan.setzeFest(4, 1);
        plan.mitHelfern(8);
        EXPECT_EQ(stande(plan), "uofof");
        const std::optional<Zugplan::Auftrag> helfer = plan.naechstes(1);
        ASSERT_TRUE(helfer);
        EXPECT_EQ(helfer->nummer, 3);
        EXPECT_EQ(helfer->fenster, (Zugplan::Fenster{3, 5})) << "the leaf before it narrows its window";
        const std::optional<Zugplan::Auftrag> amZug = plan.naechstes(eigner);
        ASSERT_TRUE(amZug);
        EXPECT_EQ(amZug->nummer, 1);
        EXPECT_EQ(amZug->fenster, (Zugplan::Fenster{3, 7}));
        EXPECT_TRUE(amZug->direkt());
        EXPECT_FALSE(plan.naechstes(Zugplan::hauptfaden))
            << "leaves are never handed out, and the owner's turn is its own";
        plan.beendet(1, erster, 0);
        // 6 leaves the window the leaf makes; 4 narrows it below.
        EXPECT_EQ(std::vector<int>(plan.abrufe().begin(), plan.abrufe().end()),
                  erster == 6 ? std::vector<int>{} : std::vector<int>{1});
        plan.abrufeGelesen();
        EXPECT_EQ(stande(plan), erster == 6 ? "ufflf" : "uffaf");
        (void)plan.uebernimm();
        ASSERT_TRUE(plan.uebernehmbar());
        const Zugplan::Uebernahme blatt = plan.uebernahme();
        EXPECT_TRUE(blatt.fest);
        EXPECT_EQ(blatt.wert, 5);
        EXPECT_EQ(blatt.aufzeichnung, -1);
        (void)plan.uebernimm();
        plan.schliesse();
        EXPECT_FALSE(plan.ruht()) << "the helper's search has not stopped";
        EXPECT_EQ(stande(plan), "uuuaf");
        plan.gestoppt(3, 10);
        EXPECT_TRUE(plan.ruht());
        EXPECT_EQ(plan.verworfen(), 10);
    }
}

// When the move whose turn it is shares its replies, the searches ahead of
// it stop; what is done ahead of it stays.
TEST(Zugplan, VorlaufAbrufenLaesstDenZugAmZugUndFertiges)
{
    std::vector<Zug> zuege(4, Zug{Figurtyp::d, 1, 2});
    Zugplan plan(faeden);
    plan.beginne(Seite::we, zuege, faeden);
    plan.mitHelfern(8);
    for (const int wer : {0, 1, 2, 3}) ASSERT_TRUE(plan.naechstes(wer));
    plan.beendet(2, offen, 10);
    ASSERT_TRUE(plan.abrufe().empty());
    plan.rufeVorlaufAb();
    EXPECT_EQ(std::vector<int>(plan.abrufe().begin(), plan.abrufe().end()), (std::vector<int>{1, 3}));
    EXPECT_EQ(stande(plan), "lafa");
}

}  // namespace
}  // namespace wabe
