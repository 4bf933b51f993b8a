// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The decisions between the root's plan and the shared replies', one event
// after another: when helpers start and join, which work a free thread
// takes, when the root move whose turn it is shares its replies, what that
// calls off, whom to wake, and how a shared position is closed and given
// free. Each interleaving that threads produce only by chance is written
// down as what the threads report, with what the planner must decide.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "planer.h"

namespace wabe {
namespace {

constexpr int offen = -20000;  // the window before any value
constexpr int zu = 20000;
constexpr int faeden = 4;

struct Schritt {
    enum Art { helfer, eigner, nimm, fertig, uebernimm, teile, antworten, schliesse, ruht, gibFrei };
    Art art;
    Ebene ebene = Ebene::wurzel;
    int wer = 0;
    int zahl = 0;  // helfer: how many run; fertig: the value; teile: the positions the root move valued
    Planer::Ausgang ausgang = Planer::Ausgang::beendet;
    std::string erwartet{};  // eigner, nimm, teile, ruht: the decision
    std::string abrufe{};    // afterwards, the searches called off: "w1 a2" (always checked)
    std::string wecken{};    // afterwards, whom to wake: owners by number, h a helper, - nobody (empty: unchecked)
};

// A step of the table, and what is checked after it.
Schritt helfer(int anzahl) { return {Schritt::helfer, Ebene::wurzel, 0, anzahl}; }
Schritt eigner(Ebene e, std::string erwartet, std::string abrufe = "")
{
    return {Schritt::eigner, e, 0, 0, {}, std::move(erwartet), std::move(abrufe)};
}
Schritt nimm(int wer, std::string erwartet) { return {Schritt::nimm, Ebene::wurzel, wer, 0, {}, std::move(erwartet)}; }
Schritt fertig(Ebene e, int wer, int wert, std::string abrufe = "")
{
    return {Schritt::fertig, e, wer, wert, Planer::Ausgang::beendet, "", std::move(abrufe)};
}
Schritt gestoppt(Ebene e, int wer) { return {Schritt::fertig, e, wer, 0, Planer::Ausgang::gestoppt}; }
Schritt uebernimm(Ebene e) { return {Schritt::uebernimm, e}; }
Schritt teile(int wer, int knoten, std::string erwartet)
{
    return {Schritt::teile, Ebene::wurzel, wer, knoten, {}, std::move(erwartet)};
}
Schritt antworten(std::string abrufe)
{
    return {Schritt::antworten, Ebene::antworten, 0, 0, {}, "", std::move(abrufe)};
}
Schritt schliesse(Ebene e, std::string abrufe) { return {Schritt::schliesse, e, 0, 0, {}, "", std::move(abrufe)}; }
Schritt ruht(Ebene e, std::string erwartet) { return {Schritt::ruht, e, 0, 0, {}, std::move(erwartet)}; }
Schritt gibFrei(Ebene e) { return {Schritt::gibFrei, e}; }
Schritt wach(Schritt s, std::string wecken) { return s.wecken = std::move(wecken), s; }

struct Fall {
    std::string name;  // the comment after it says what it shows
    long long ab;      // helpers join searches of this many positions
    int wurzelzuege;
    std::vector<Schritt> schritte;
};

// The replies shared in every case: four, the first taken over already
// (a value of 50 for black), the third a leaf of value 40.
constexpr int antwortzuege = 4;

// clang-format off
const std::vector<Fall> faelle = {
    {"HelferErstBeiGrosserSuche",  // the search starts alone; once big, the owner starts the helpers, then they join
     10, 4,
     {eigner(Ebene::wurzel, "w0"), nimm(1, "-"), fertig(Ebene::wurzel, 0, 5), eigner(Ebene::wurzel, "uebernimm"),
      uebernimm(Ebene::wurzel), eigner(Ebene::wurzel, "helfer"), helfer(3), wach(eigner(Ebene::wurzel, "w1"), "0 h"),
      nimm(1, "w2"), nimm(2, "w3"), wach(nimm(3, "-"), "-")}},
    {"HelferFehlen",  // no helper could be started: the owner goes on alone and never asks again
     0, 3,
     {eigner(Ebene::wurzel, "helfer"), helfer(0), eigner(Ebene::wurzel, "w0"), nimm(1, "-"),
      teile(0, 500000, "nein")}},
    {"NurDerZugAmZugTeilt",  // only the first root move not taken over shares, once it is big enough, and once
     0, 4,
     {helfer(3), eigner(Ebene::wurzel, "w0"), nimm(1, "w1"), nimm(2, "w2"), teile(1, 5000, "nein"),
      teile(0, untenAb - 1, "nein"), teile(0, 5000, "ja"), teile(0, 5000, "nein")}},
    {"ErstNachHelferAb",  // the whole search, with the root move, must be big enough too; the helpers start for it
     helferAb, 4,
     {eigner(Ebene::wurzel, "w0"), teile(0, 5000, "nein"), teile(0, helferAb, "helfer"), helfer(2),
      teile(0, helferAb, "ja")}},
    {"TeilenRuftDenVorlaufAb",  // sharing calls off the root moves searched ahead; their threads take replies first
     0, 4,
     {helfer(3), eigner(Ebene::wurzel, "w0"), nimm(1, "w1"), nimm(2, "w2"), teile(0, 5000, "ja"),
      wach(antworten("w1 w2"), "0 h"), gestoppt(Ebene::wurzel, 1), gestoppt(Ebene::wurzel, 2), nimm(1, "a3"),
      nimm(2, "w1"), eigner(Ebene::antworten, "a1"), nimm(3, "w2")}},
    {"WurzeleignerHilftUnten",  // a helper owns the replies: the root's owner takes them before root moves
     0, 2,
     {helfer(3), eigner(Ebene::wurzel, "w0"), nimm(2, "w1"), fertig(Ebene::wurzel, 0, offen),
      eigner(Ebene::wurzel, "uebernimm"), uebernimm(Ebene::wurzel), wach(eigner(Ebene::wurzel, "warte"), "-"),
      teile(2, 5000, "ja"), wach(antworten(""), "0 2 h"), eigner(Ebene::wurzel, "a3"), wach(nimm(1, "-"), "2"),
      fertig(Ebene::antworten, 0, 60), wach(eigner(Ebene::wurzel, "warte"), "2")}},
    {"EignerDerAntwortenSiehtDenAbruf",  // the root move whose replies a helper shares is called off: its owner is woken
     0, 2,
     {helfer(3), eigner(Ebene::wurzel, "w0"), nimm(2, "w1"), fertig(Ebene::wurzel, 0, offen),
      eigner(Ebene::wurzel, "uebernimm"), uebernimm(Ebene::wurzel), teile(2, 5000, "ja"), antworten(""),
      wach(eigner(Ebene::wurzel, "a3"), "2"), wach(schliesse(Ebene::wurzel, "w2"), "0 2")}},
    {"SchliessenWartetUndGibtFrei",  // closing stops the owner's own search, calls off the others', then frees the replies
     0, 1,
     {helfer(3), eigner(Ebene::wurzel, "w0"), teile(0, 5000, "ja"), antworten(""), eigner(Ebene::antworten, "a1"),
      nimm(1, "a3"), schliesse(Ebene::antworten, "a1"), ruht(Ebene::antworten, "nein"), teile(0, 5000, "nein"),
      gestoppt(Ebene::antworten, 1), ruht(Ebene::antworten, "ja"), gibFrei(Ebene::antworten),
      teile(0, 5000, "ja")}},
};
// clang-format on

std::string beschreibe(const std::optional<Planer::Arbeit>& a)
{
    if (!a) return "-";
    return (a->ebene == Ebene::wurzel ? "w" : "a") + std::to_string(a->auftrag.nummer);
}

std::string beschreibe(Planer::Teilen t)
{
    switch (t) {
    case Planer::Teilen::nein: return "nein";
    case Planer::Teilen::helferStarten: return "helfer";
    case Planer::Teilen::ja: break;
    }
    return "ja";
}

std::string beschreibe(const Planer::Eignerschritt& x)
{
    switch (x.schritt) {
    case Planer::Schritt::helferStarten: return "helfer";
    case Planer::Schritt::uebernimm: return "uebernimm";
    case Planer::Schritt::warte: return "warte";
    case Planer::Schritt::suche: break;
    }
    return beschreibe(std::optional(x.arbeit));
}

std::string beschreibe(const Planer::Wecken& w)
{
    std::string s;
    for (const int wer : w.eigner)
        if (wer >= 0) s += std::to_string(wer) + " ";
    if (w.helfer) s += "h ";
    return s.empty() ? "-" : s.substr(0, s.size() - 1);
}

std::vector<Zug> zuege(int anzahl)
{
    std::vector<Zug> z;
    for (int j = 0; j < anzahl; ++j) z.push_back({Figurtyp::d, static_cast<std::uint8_t>(j + 1), 100});
    return z;
}

class Planerfall : public ::testing::TestWithParam<Fall> {};

TEST_P(Planerfall, EntscheidetWieBeschrieben)
{
    const Fall& fall = GetParam();
    const std::vector<Zug> wurzelzuege = zuege(fall.wurzelzuege);
    const std::vector<Zug> antwortliste = zuege(antwortzuege);
    Planer planer(faeden, fall.ab);
    planer.beginne(Seite::we, wurzelzuege);
    for (std::size_t i = 0; i < fall.schritte.size(); ++i) {
        const Schritt& s = fall.schritte[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        switch (s.art) {
        case Schritt::helfer: planer.helferGestartet(s.zahl); break;
        case Schritt::eigner: EXPECT_EQ(beschreibe(planer.eignerschritt(s.ebene)), s.erwartet); break;
        case Schritt::nimm: EXPECT_EQ(beschreibe(planer.naechstes(s.wer, Ebene::wurzel)), s.erwartet); break;
        case Schritt::fertig: planer.fertig(s.ebene, s.wer, s.ausgang, s.zahl, 10); break;
        case Schritt::uebernimm: (void)planer.uebernimm(s.ebene); break;
        case Schritt::teile: EXPECT_EQ(beschreibe(planer.teileAntworten(s.wer, s.zahl)), s.erwartet); break;
        case Schritt::antworten: {
            Fensterbuch buch{Seite::sw, offen, zu};
            (void)buch.nimm(0, antwortzuege, antwortliste[0], 50);
            const std::vector<Zug> blaetter{antwortliste[2]};
            const std::vector<int> werte{40};
            planer.beginneAntworten(buch, antwortliste, 1, blaetter, werte);
            break;
        }
        case Schritt::schliesse: planer.schliesse(s.ebene); break;
        case Schritt::ruht: EXPECT_EQ(planer.ruht(s.ebene) ? "ja" : "nein", s.erwartet); break;
        case Schritt::gibFrei: planer.gibFrei(s.ebene); break;
        }
        std::string abrufe;
        planer.abrufe([&](Ebene e, int wer) {
            abrufe += (abrufe.empty() ? "" : " ") + std::string(e == Ebene::wurzel ? "w" : "a") + std::to_string(wer);
        });
        EXPECT_EQ(abrufe, s.abrufe);
        if (!s.wecken.empty()) {
            EXPECT_EQ(beschreibe(planer.wecken()), s.wecken);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ereignisfolgen, Planerfall, ::testing::ValuesIn(faelle),
                         [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace wabe
