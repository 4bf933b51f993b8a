// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "brett.h"
#include "hilfen/naiv.h"
#include "hilfen/spieltest.h"
#include "hilfen/texte.h"
#include "pruefhilfen/felder.h"
#include "zuege.h"

namespace wabe {
namespace {

using naiv::Figuren;
using test::aufstellung;
using test::text;

// ---- the board as drawn ----------------------------------------------------

// One row of the drawing: its fields, and where its first field stands in
// half-field widths from the left edge.
struct Reihe {
    // Counted from 1 at the bottom of the drawing. ort uses it as the height y, and on f it also
    // decides the expected colour.
    int nummer;
    // Numbers rise by one from erstes to letztes, both included, so these two give the whole row.
    // Numbers between one row's letztes and the next row's erstes belong to no field.
    Feld erstes;
    Feld letztes;
    int einrueckung;
};

// clang-format off
constexpr Reihe wReihen[] = {
    {1, 1, 4, 7},       {2, 14, 18, 6},     {3, 26, 33, 3},     {4, 38, 48, 0},     {5, 52, 61, 1},
    {6, 65, 75, 0},     {7, 79, 88, 1},     {8, 92, 102, 0},    {9, 106, 115, 1},   {10, 119, 129, 0},
    {11, 134, 141, 3},  {12, 149, 153, 6},  {13, 163, 166, 7},
};

// On f two fields side by side in a row share no edge: they differ by 1, which is B - A = 12 - 11,
// a diagonal step two half-widths to the right.
constexpr Reihe fReihen[] = {
    {1, 1, 4, 3},       {2, 13, 16, 4},     {3, 24, 27, 3},     {4, 35, 39, 2},     {5, 47, 51, 3},
    {6, 58, 62, 2},     {7, 69, 74, 1},     {8, 81, 86, 2},     {9, 92, 97, 1},     {10, 103, 109, 0},
    {11, 115, 121, 1},  {12, 126, 132, 0},  {13, 138, 143, 1},  {14, 150, 155, 2},  {15, 161, 166, 1},
    {16, 173, 177, 2},  {17, 185, 189, 3},  {18, 196, 200, 2},  {19, 208, 211, 3},  {20, 220, 223, 4},
    {21, 231, 234, 3},
};
// clang-format on

struct Punkt {
    // In half-field widths from the left edge, so fields side by side in a row are 2 apart and a
    // step up to the next row can shift by 1.
    int x;
    int y;
    // Gives the ordering, x before y, that std::map needs to use a point as its key.
    auto operator<=>(const Punkt&) const = default;
};

// The lattice of a board: the two field numbers A and B and where their steps
// lead in the drawing.
struct Gitter {
    // What one step along A or B adds to a field number. schrittA and schrittB are the same steps
    // as movements in the drawing, and both views must describe the same lattice.
    int a;
    int b;
    Punkt schrittA;
    Punkt schrittB;
};

// reihen only refers to one of the static tables above and owns nothing. felder is the expected
// total, written down separately so that the row table itself gets checked against it.
struct Geometrie {
    std::span<const Reihe> reihen;
    Gitter gitter;
    int felder;
};

// Chooses by the variant the test is built with; any kennung other than 'w' gets the f board. The
// result refers to a static object, so callers may keep the reference.
const Geometrie& geometrie()
{
    // w: +1 goes right, +13 up and to the left. f: +11 up and to the left, +12 up and to the right.
    static const Geometrie w{wReihen, {1, 13, {2, 0}, {-1, 1}}, 108};
    static const Geometrie f{fReihen, {11, 12, {-1, 1}, {1, 1}}, 111};
    return variante.kennung == 'w' ? w : f;
}

// Returns the row holding n, or nullptr for a number in a gap or outside the numbering, such as 5
// on either board. It takes long long so that very large values are compared as they are and not
// cut down to a field number first.
const Reihe* reiheVon(long long n)
{
    for (const Reihe& r : geometrie().reihen)
        if (n >= r.erstes && n <= r.letztes) return &r;
    return nullptr;
}

// n must be a drawn field, because the row pointer is followed without a check. On w, field 15 is
// the second of row 2: x = 6 + 2 * (15 - 14) = 8, y = 2.
Punkt ort(Feld n)
{
    const Reihe& r = *reiheVon(n);
    return {r.einrueckung + 2 * (n - r.erstes), r.nummer};
}

Farbe erwarteteFarbe(Feld n)
{
    // On w the steps +1, +13 and +14 change the remainder by 1, 1 and 2 modulo 3, so neighbours
    // differ in colour. Field 1 has remainder 1 and is ro.
    if (variante.kennung == 'w') {
        constexpr Farbe nachRest[] = {Farbe::we, Farbe::ro, Farbe::sw};
        return nachRest[n % 3];
    }
    // On f a whole row has one colour, and the three colours repeat upwards: row 1 is we, row 2
    // ro, row 3 sw, and row 21 is sw again since 20 % 3 = 2.
    constexpr Farbe vonUnten[] = {Farbe::we, Farbe::ro, Farbe::sw};
    return vonUnten[(reiheVon(n)->nummer - 1) % 3];
}

// The fields of this drawing, row by row. Not the shared walker over the
// engine's tables: the tests below check those tables against the drawing.
std::vector<Feld> gezeichneteFelder()
{
    std::vector<Feld> felder;
    for (const Reihe& r : geometrie().reihen)
        for (Feld n = r.erstes; n <= r.letztes; ++n) felder.push_back(n);
    return felder;
}

TEST(Brett, ZahlenSindGenauInnerhalbDerReihenFelder)
{
    int felder = 0;
    // The range reaches well past both ends of the numbering (1 to 166 on w, 1 to 234 on f), so
    // the gaps and the numbers outside are asked as well as the fields.
    for (long long n = -400; n <= 600; ++n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(aufDemBrett(n), reiheVon(n) != nullptr);
        // Adds 1 for each true answer. The total catches a mistake in the row table that the
        // comparison above could miss if the engine had the same one.
        felder += aufDemBrett(n);
    }
    EXPECT_EQ(felder, geometrie().felder);
    // The first and last values are the ends of long long; between them stand INT_MIN and the
    // first value above INT_MAX. The LL suffix matters, since 1 + INT_MAX would overflow in int.
    for (long long n : {LLONG_MIN, -1LL - INT_MAX, 1LL + INT_MAX, LLONG_MAX}) EXPECT_FALSE(aufDemBrett(n)) << n;
}

// The field walker of the tests and tools reads the engine's tables: it
// must walk exactly the drawn fields, in ascending order.
TEST(Brett, DerFeldgaengerGehtDieGezeichnetenFelderAufsteigend)
{
    std::vector<Feld> gezeichnet = gezeichneteFelder();
    // Only the drawn list is sorted. The walker's result is compared as it comes, so it has to be
    // ascending by itself.
    std::sort(gezeichnet.begin(), gezeichnet.end());
    EXPECT_EQ(pruef::alleFelder(), gezeichnet);
}

TEST(Brett, FeldfarbenFolgenAufWDerZahlUndAufFDerLinie)
{
    std::map<Farbe, int> anzahl;
    for (Feld n : gezeichneteFelder()) {
        ASSERT_EQ(feld(n), erwarteteFarbe(n)) << n;
        // The dereference relies on the ASSERT_EQ before it: a field without a colour would
        // already have ended the test there.
        ++anzahl[*feld(n)];
    }
    // Together with 37 we and 37 sw this makes the 108 fields of w and the 111 of f.
    const int rot = variante.kennung == 'w' ? 34 : 37;
    EXPECT_EQ(anzahl[Farbe::we], 37);
    EXPECT_EQ(anzahl[Farbe::sw], 37);
    EXPECT_EQ(anzahl[Farbe::ro], rot);
    // The corners the players see first.
    EXPECT_EQ(feld(1), variante.kennung == 'w' ? Farbe::ro : Farbe::we);
    // The last field of the top row: 166 % 3 = 1 gives ro on w, and row 21 gives sw on f.
    EXPECT_EQ(feld(variante.kennung == 'w' ? 166 : 234), variante.kennung == 'w' ? Farbe::ro : Farbe::sw);
}

// Tries the six edge steps and keeps those that land on a field. The result is sorted, so it can
// be compared with a list written in ascending order.
std::vector<Feld> nachbarn(Feld n)
{
    const Gitter& g = geometrie().gitter;
    std::vector<Feld> nb;
    for (int s : {g.a, -g.a, g.b, -g.b, g.a + g.b, -(g.a + g.b)})
        if (aufDemBrett(n + s)) nb.push_back(n + s);
    std::sort(nb.begin(), nb.end());
    return nb;
}

TEST(Brett, EckfeldEinsHatNurSeineNachbarnAufDemBrett)
{
    // On f the step +11 leads to 12, which lies in the gap between rows 1 and 2, so only +12 and
    // +23 remain. On w +1, +13 and +14 all land, while the negative steps fall below 1.
    EXPECT_EQ(nachbarn(1), variante.kennung == 'w' ? std::vector<Feld>({2, 14, 15}) : std::vector<Feld>({13, 24}));
}

TEST(Brett, NachbarnHabenNieDieselbeFarbeDiagonaleSchritteBehaltenSie)
{
    for (Feld n : gezeichneteFelder()) {
        for (Feld m : nachbarn(n)) EXPECT_NE(feld(n), feld(m)) << n << " " << m;
        // A diagonal step keeps the colour because on w its offsets 12, 15 and 27 are multiples of
        // 3, and on f its offsets 1, 34 and 35 move by 0 or 3 rows. Steps that leave the board are
        // skipped.
        for (int s : variante.l1)
            if (aufDemBrett(n + s)) {
                EXPECT_EQ(feld(n), feld(n + s)) << n << " " << s;
            }
    }
}

// The lattice vectors (in multiples of A and B) of every step the rules use.
using Vektor = std::pair<int, int>;
// The order counts: the step tables are compared element by element, and the position in the list
// is also the direction's bit number. As offsets this is 1, -1, 13, -13, 14, -14 on w and 11, -11,
// 12, -12, 23, -23 on f.
const std::vector<Vektor> kanten = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}};
const std::vector<Vektor> diagonalen = {{-1, 1}, {1, -1}, {2, 1}, {-2, -1}, {1, 2}, {-1, -2}};
// clang-format off
const std::vector<Vektor> spruenge = {{2, -1}, {-2, 1}, {-1, 2}, {1, -2}, {3, 1},  {-3, -1},
                                      {1, 3},  {-1, -3}, {3, 2}, {-3, -2}, {2, 3}, {-2, -3}};
// clang-format on
const std::vector<Vektor> bauernW = {{0, 1}, {1, 1}, {0, 2}, {1, 2}, {2, 2}};
// Both pawn lists hold upward vectors, plain steps first and captures after them, as the table
// test joins them. Here the offsets are 23, 34 and 35. A black pawn's moves are the negatives,
// such as 39 to 16.
const std::vector<Vektor> bauernF = {{1, 1}, {2, 1}, {1, 2}};

// Turns a lattice vector into the difference of field numbers on the current board: {2, 1} is 2 *
// 1 + 13 = 15 on w and 2 * 11 + 12 = 34 on f.
int versatz(Vektor v) { return v.first * geometrie().gitter.a + v.second * geometrie().gitter.b; }

// Copies a step table of any container type into a vector<int>, so that it compares with the
// computed offsets. For a vector of Vektor the overload below is preferred, because a non-template
// function wins over an equally good template.
template <class Folge>
std::vector<int> alsVersatz(const Folge& folge)
{
    return std::vector<int>(folge.begin(), folge.end());
}

std::vector<int> alsVersatz(const std::vector<Vektor>& vektoren)
{
    std::vector<int> v;
    for (Vektor x : vektoren) v.push_back(versatz(x));
    return v;
}

TEST(Brett, SchritttabellenSindDieGittervektorenInIhrerReihenfolge)
{
    EXPECT_EQ(alsVersatz(variante.t1), alsVersatz(kanten));
    EXPECT_EQ(alsVersatz(variante.l1), alsVersatz(diagonalen));
    // Knight jumps are listed by size, each positive offset before its negative.
    std::vector<int> sprungVersatz = alsVersatz(spruenge);
    // Sorts by the pair (size, is negative); false comes before true, so +x stands before -x. On w
    // the result begins 11, -11, 16, -16, 25, -25.
    std::sort(sprungVersatz.begin(), sprungVersatz.end(),
              [](int x, int y) { return std::pair(std::abs(x), x < 0) < std::pair(std::abs(y), y < 0); });
    EXPECT_EQ(alsVersatz(variante.springer), sprungVersatz);
    std::vector<int> bauer = alsVersatz(variante.bauer.schritte);
    const std::vector<int> schlaege = alsVersatz(variante.bauer.schlaege);
    // Steps and captures are joined before the comparison, so the two tables together must give
    // the list in order; where one ends and the other begins is not checked here.
    bauer.insert(bauer.end(), schlaege.begin(), schlaege.end());
    EXPECT_EQ(bauer, alsVersatz(variante.kennung == 'w' ? bauernW : bauernF));
}

// The gaps in the numbering are what keeps a step from wrapping to another row:
// a step lands on a field exactly when the drawn step ends on the board.
TEST(Brett, EinSchrittTrifftGenauDannEinFeldWennErAufDemGezeichnetenBrettBleibt)
{
    const Gitter& g = geometrie().gitter;
    std::map<Punkt, Feld> anOrt;
    // The drawing read backwards, from a place to its field. It lets the target of a step be found
    // by geometry alone, without field arithmetic.
    for (Feld n : gezeichneteFelder()) anOrt[ort(n)] = n;
    std::vector<Vektor> alle = kanten;
    for (const auto* teil : {&diagonalen, &spruenge, &bauernW, &bauernF})
        alle.insert(alle.end(), teil->begin(), teil->end());
    // Adds the opposite of each vector, which brings in the downward pawn moves. The loop runs
    // over a copy because push_back on alle may move its elements. Vectors that now occur twice
    // are merely checked twice.
    for (Vektor v : std::vector<Vektor>(alle)) alle.push_back({-v.first, -v.second});

    for (Feld n : gezeichneteFelder()) {
        for (Vektor v : alle) {
            const Punkt p = ort(n);
            // The same step is taken twice, once as movement in the drawing and once as the sum n
            // + versatz(v). From field 4 on w, +1 gives 5, a gap number, and the place (15, 1),
            // where no field is drawn, so both agree.
            const Punkt ziel{p.x + v.first * g.schrittA.x + v.second * g.schrittB.x,
                             p.y + v.first * g.schrittA.y + v.second * g.schrittB.y};
            const auto getroffen = anOrt.find(ziel);
            const Feld m = n + versatz(v);
            SCOPED_TRACE(testing::Message() << "field " << n << " step " << versatz(v));
            ASSERT_EQ(aufDemBrett(m), getroffen != anOrt.end());
            if (aufDemBrett(m)) {
                // getroffen may be followed here, since the assertion above has shown that it is
                // not the end iterator.
                EXPECT_EQ(m, getroffen->second);
            }
        }
    }
}

// The sliders' directions as bits: edge steps, then diagonal steps, each bit
// with its step, and a field has a bit exactly when that step lands on a field.
TEST(Brett, RichtungsbitsSindDieGleitschritteUndNurDieAufsBrett)
{
    const Zieltabellen& z = zieltabellen;
    for (std::size_t j = 0; j < 12; ++j) {
        // Bits 0 to 5 stand for the edge steps of t1 and bits 6 to 11 for the diagonal steps of
        // l1, each in table order.
        const int s = j < 6 ? variante.t1[j] : variante.l1[j - 6];
        EXPECT_EQ(z.richtungsschritt[j], s) << j;
        // Steps can be negative, so the table is indexed by the step plus groessterSchritt. Step
        // -1 on w is the second edge step and must give the bit value 2.
        EXPECT_EQ(z.richtungsbit[static_cast<std::size_t>(s + groessterSchritt)], 1u << j) << j;
        EXPECT_EQ((geradeRichtungen >> j) & 1u, j < 6 ? 1u : 0u) << j;
        EXPECT_EQ((diagonaleRichtungen >> j) & 1u, j < 6 ? 0u : 1u) << j;
    }
    // Gap numbers are included: for them the inner loop stops at once and the expected mask is 0.
    // For field 1 on w the steps +1, +13, +14, +15 and +27 land, bits 0, 2, 4, 8 and 10, which
    // makes 1301.
    for (Feld n = 0; n <= hoechstesFeld; ++n) {
        unsigned erwartet = 0;
        for (std::size_t j = 0; aufDemBrett(n) && j < 12; ++j)
            if (aufDemBrett(n + z.richtungsschritt[j])) erwartet |= 1u << j;
        EXPECT_EQ(z.richtungen[static_cast<std::size_t>(n)], erwartet) << "field " << n;
    }
}

// ---- initial positions -------------------------------------------------------

struct Anfangsfall {
    // The board a case belongs to, as in variante.kennung. The table holds cases for both boards,
    // and the tests skip those of the other one.
    char brett;
    const char* name;
    const char* figuren;
};

// Each word is a side, a kind and a field: "ws14" is side w, kind s, field 14. The order of the
// words is part of the expectation, because the piece lists are compared as text.
const Anfangsfall anfangsfaelle[] = {
    {'w', "anormal",
     "wt1 wd2 wk3 wt4 ws14 wl15 wl16 wl17 ws18 wb26 wb27 wb28 wb29 wb30 wb31 wb32 wb33 wb42 wb43 wb44 "
     "st163 sk164 sd165 st166 ss149 sl150 sl151 sl152 ss153 sb134 sb135 sb136 sb137 sb138 sb139 sb140 sb141 "
     "sb123 sb124 sb125"},
    {'w', "atest", "wk3 wt1 wd2 wt4 sk164 sb136 sb137 sb138"},
    {'f', "anormal",
     "wt1 ws13 wl2 wd14 wk3 wl15 ws4 wt16 wb24 wb36 wb25 wb37 wb26 wb38 wb27 wb39 "
     "st231 ss220 sl232 sd221 sk233 sl222 ss234 st223 sb208 sb197 sb209 sb198 sb210 sb199 sb211 sb200"},
    {'f', "atest", "wk3 wt1 wd15 wt26 sk233 sb198 sb210 sb199"},
    {'w', "a0", ""},
    {'f', "a0", ""},
};

TEST(Brett, AnfangsstellungenHabenIhreDatensaetzeInReihenfolge)
{
    for (const Anfangsfall& fall : anfangsfaelle) {
        if (fall.brett != variante.kennung) continue;
        SCOPED_TRACE(fall.name);
        const std::optional<Anfang> name = anfangAus(fall.name);
        ASSERT_TRUE(name);
        EXPECT_EQ(text(figuren(anfang(*name))), text(aufstellung(fall.figuren)));
    }
}

TEST(Brett, AnfangsstellungenStehenAufVerschiedenenFeldernDesBretts)
{
    for (const Anfang name : {Anfang::anormal, Anfang::atest}) {
        SCOPED_TRACE(static_cast<int>(name));
        const std::vector<Figur> records = figuren(anfang(name));
        std::set<Feld> belegt;
        for (const Figur& f : records) {
            EXPECT_TRUE(aufDemBrett(f.feld)) << f.feld;
            // insert reports false in second when the field is already in the set, which is how
            // two pieces on one field would show.
            EXPECT_TRUE(belegt.insert(f.feld).second) << f.feld;
            EXPECT_EQ(figur(anfang(name), f.feld), f);
        }
        // Each side starts with the same army.
        const auto seite = [&](Seite s) {
            // Counts pieces only, without comparing kinds: anormal has 20 on each side on w and 16
            // on f.
            return std::count_if(records.begin(), records.end(), [&](const Figur& f) { return f.seite == s; });
        };
        if (name == Anfang::anormal) {
            EXPECT_EQ(seite(Seite::we), seite(Seite::sw));
        }
    }
}

TEST(Brett, UnbekannteAnfangsstellungGibtKeinBrett)
{
    // Names must match exactly: a capital letter or a trailing space is enough to get no position.
    for (const char* name : {"", "Anormal", "anormal ", "a1", "test"}) EXPECT_FALSE(anfangAus(name)) << name;
}

// ---- figur and leer ------------------------------------------------------------

TEST(Brett, LeeresBrettHatNirgendsEineFigur)
{
    // A number that is no field answers just like an empty field: no piece, and leer is true.
    // Callers therefore cannot tell the two apart by these functions.
    const Brett brett = anfang(Anfang::a0);
    for (int n = -300; n <= 600; ++n) {
        EXPECT_FALSE(figur(brett, n)) << n;
        EXPECT_TRUE(leer(brett, n)) << n;
    }
    EXPECT_TRUE(leer(brett, LLONG_MIN));
    EXPECT_TRUE(leer(brett, LLONG_MAX));
}

TEST(Brett, VollesBrettAntwortetFuerJedesFeldUndLaesstNichtfelderLeer)
{
    Figuren alle;
    const std::vector<Feld> felder = gezeichneteFelder();
    for (std::size_t i = 0; i < felder.size(); ++i)
        alle.push_back(Figur{i % 2 ? Seite::sw : Seite::we, static_cast<Figurtyp>(i % 6), felder[i]});
    // Puts the pieces in descending field order, so the check below fails if figuren lists them by
    // field number instead of in the order given to brettAus.
    std::reverse(alle.begin(), alle.end());
    const Brett brett = brettAus(alle);

    EXPECT_EQ(text(figuren(brett)), text(alle));
    for (const Figur& f : alle) {
        EXPECT_EQ(figur(brett, f.feld), f);
        EXPECT_FALSE(leer(brett, f.feld));
    }
    for (int n = -300; n <= 600; ++n)
        if (!aufDemBrett(n)) {
            EXPECT_TRUE(leer(brett, n)) << n;
            EXPECT_FALSE(figur(brett, n)) << n;
        }
}

// ---- zug -------------------------------------------------------------------------

struct Zugfall {
    char brett;
    const char* name;
    const char* vorher;
    // vorher must have a piece on this field: the test reads the mover from it without a check.
    Feld von;
    Feld nach;
    const char* nachher;
    // The kind of the piece taken, or std::nullopt if the target field was empty.
    Geschlagen geschlagen;
};

using enum Figurtyp;

// Every case must also be a move that potentiellerzug produces, since the test looks it up there.
// The promotion cases come with neighbours just short of the limit: on w, 150 to 163 gives a d,
// while 140 to 153 stays a b.
const Zugfall zugfaelle[] = {
    {'w', "plain move: moved piece first, others in order", "wt1 wd2 wk3 sk164 sb136 sb137", 2, 29,
     "wd29 wt1 wk3 sk164 sb136 sb137", std::nullopt},
    {'w', "capture removes the taken rook", "wt1 wd2 wk3 sk164 st29 sb137", 2, 29, "wd29 wt1 wk3 sk164 sb137", t},
    {'w', "black captures and moves to the front", "wt1 wd2 wk3 sk164 sl56 sb137", 56, 2, "sl2 wt1 wk3 sk164 sb137", d},
    {'w', "white pawn promotes on a plain step", "sk164 wb150 wk3", 150, 163, "wd163 sk164 wk3", std::nullopt},
    {'w', "white pawn promotes on a capture over two fields", "wb136 st163 wk3 sb149", 136, 163, "wd163 wk3 sb149", t},
    {'w', "black pawn promotes on row 1", "wk1 sb17 sk164", 17, 4, "sd4 wk1 sk164", std::nullopt},
    {'w', "white pawn on row 12 stays a pawn", "wb140 wk3", 140, 153, "wb153 wk3", std::nullopt},
    {'w', "knight on the last row stays a knight", "wk3 ws138", 138, 163, "ws163 wk3", std::nullopt},
    {'f', "plain move: moved piece first, others in order", "wt1 ws13 wl2 wd14 wk3", 13, 58, "ws58 wt1 wl2 wd14 wk3",
     std::nullopt},
    {'f', "capture removes the taken pawn", "wt1 wl2 sb36 wk3 sk233", 2, 36, "wl36 wt1 wk3 sk233", b},
    {'f', "white pawn promotes on line 20", "wk3 wb197", 197, 220, "wd220 wk3", std::nullopt},
    {'f', "white pawn promotes on line 21", "wk3 wb208 sk233", 208, 231, "wd231 wk3 sk233", std::nullopt},
    {'f', "black pawn promotes on line 2", "sb39 wk3", 39, 16, "sd16 wk3", std::nullopt},
    {'f', "black pawn promotes on a capture onto line 1", "wt1 wk3 sb35", 35, 1, "sd1 wk3", t},
    {'f', "white pawn on line 19 stays a pawn", "wb188 wk3", 188, 211, "wb211 wk3", std::nullopt},
    {'f', "black pawn on line 3 stays a pawn", "wk3 sb47", 47, 24, "sb24 wk3", std::nullopt},
    {'f', "knight on the last line stays a knight", "ws173", 173, 231, "ws231", std::nullopt},
};

TEST(Brett, ZugStelltDieFigurNachVorneEntferntDieGeschlageneUndWandeltBauernUm)
{
    auto zuege = std::make_unique<Zugliste>();
    for (const Zugfall& fall : zugfaelle) {
        if (fall.brett != variante.kennung) continue;
        SCOPED_TRACE(fall.name);
        const Figuren vorher = aufstellung(fall.vorher);
        const Brett brett = brettAus(vorher);
        const std::optional<Zugergebnis> e = zug(brett, fall.von, fall.nach);
        ASSERT_TRUE(e);
        // Compared as text, so the order counts too: the moved piece comes first, the others keep
        // their order and the taken one is gone.
        EXPECT_EQ(text(figuren(e->brett)), fall.nachher);
        EXPECT_EQ(e->geschlagen, fall.geschlagen);
        EXPECT_EQ(e->brett.anzahl, brett.anzahl - (fall.geschlagen ? 1 : 0));
        EXPECT_EQ(text(figuren(brett)), text(vorher)) << "the board passed in is unchanged";

        // The move as generated still names the piece's kind before the move.
        const Figur mover = *figur(brett, fall.von);
        potentiellerzug(brett, mover.seite, *zuege);
        // The casts lose nothing, since the highest field number, 234 on f, fits into eight bits.
        const Zug erwartet{mover.typ, static_cast<std::uint8_t>(fall.von), static_cast<std::uint8_t>(fall.nach)};
        EXPECT_NE(std::find(zuege->begin(), zuege->end(), erwartet), zuege->end()) << text(erwartet);
    }
}

TEST(Brett, ZugVonEinemLeerenFeldGibtKeinErgebnis)
{
    const Brett brett = anfang(Anfang::anormal);
    // Mixes empty fields with numbers that are no field: 60 is an empty field on both boards, 100
    // is one on w but a gap on f, and 0, 5, 230 and -1 are no field on either.
    for (Feld von : {0, 5, 60, 100, 230, -1})
        for (Feld nach : {1, 60, 164}) EXPECT_FALSE(zug(brett, von, nach)) << von << "->" << nach;
    EXPECT_FALSE(zug(anfang(Anfang::a0), 1, 2));
}

TEST(Brett, NurEinBauerAufSeinenLetztenFeldernWirdDame)
{
    const bool w = test::aufW();
    // The two sides of the limit: on w the first field of row 13 and the last of row 12, on f the
    // first of row 20 and the last of row 19. On f a pawn thus changes on the last two rows.
    const Feld weissOben = w ? 163 : 220, weissUnterGrenze = w ? 153 : 211;
    // The same limit at the bottom: 4 ends row 1 and 14 begins row 2 on w, while on f 16 ends row
    // 2 and 24 begins row 3.
    const Feld schwarzUnten = w ? 4 : 16, schwarzUeberGrenze = w ? 14 : 24;
    EXPECT_EQ(bauernumwandlung(Seite::we, b, weissOben), d);
    EXPECT_EQ(bauernumwandlung(Seite::we, b, w ? 166 : 234), d);
    EXPECT_EQ(bauernumwandlung(Seite::we, b, weissUnterGrenze), b);
    EXPECT_EQ(bauernumwandlung(Seite::sw, b, schwarzUnten), d);
    EXPECT_EQ(bauernumwandlung(Seite::sw, b, 1), d);
    EXPECT_EQ(bauernumwandlung(Seite::sw, b, schwarzUeberGrenze), b);
    // A pawn of the other side, and every other kind, keeps its kind there.
    EXPECT_EQ(bauernumwandlung(Seite::sw, b, weissOben), b);
    EXPECT_EQ(bauernumwandlung(Seite::we, b, schwarzUnten), b);
    // The five kinds besides b, each tried on a field where a pawn of the same side would become
    // d.
    for (Figurtyp typ : {s, l, t, d, k}) {
        EXPECT_EQ(bauernumwandlung(Seite::we, typ, weissOben), typ);
        EXPECT_EQ(bauernumwandlung(Seite::sw, typ, schwarzUnten), typ);
    }
}

}  // namespace
}  // namespace wabe
