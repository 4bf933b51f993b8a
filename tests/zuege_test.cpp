// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "brett.h"
#include "gerahmt.h"
#include "hilfen/naiv.h"
#include "hilfen/spieltest.h"
#include "hilfen/texte.h"
#include "ziele.h"
#include "zuege.h"

namespace wabe {
namespace {

using test::aufstellung;
using test::text;
using enum Figurtyp;

// Copies the filled part of the list, as bounded by its own begin and end, into a vector, so that
// generated and expected moves go through the same `text` overload and a mismatch prints as
// readable moves.
std::vector<Zug> alsListe(const Zugliste& zuege) { return std::vector<Zug>(zuege.begin(), zuege.end()); }

// Moves written as "s1-17 k3-15": kind letter, from-field, to-field.
std::vector<Zug> zuege(std::string_view text)
{
    // Words are split at single spaces. For "s1-17" the dash is at index 2, so the from-field is
    // the one character after the kind letter and the to-field is everything after the dash: kind
    // s, 1 to 17. An empty text skips the loop and gives an empty list, which is how a position
    // without legal moves is written.
    std::vector<Zug> liste;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t ende = text.find(' ', pos);
        if (ende == std::string_view::npos) ende = text.size();
        const std::string wort(text.substr(pos, ende - pos));
        // After the last word this is one past the end of the text, which the loop condition
        // catches before `find` or `substr` sees it.
        pos = ende + 1;
        // Two spaces in a row, or one at the front, give an empty word; without this line
        // `wort[0]` would be taken for a kind letter.
        if (wort.empty()) continue;
        const std::size_t strich = wort.find('-');
        // The index of the letter in "bsltdk" becomes the enumerator, b as 0 up to k as 5, so this
        // string must keep the order in which Figurtyp numbers the kinds. The two field numbers
        // are narrowed to eight bits and therefore must not exceed 255.
        liste.push_back(Zug{static_cast<Figurtyp>(std::string_view("bsltdk").find(wort[0])),
                            static_cast<std::uint8_t>(std::stoi(wort.substr(1, strich - 1))),
                            static_cast<std::uint8_t>(std::stoi(wort.substr(strich + 1)))});
    }
    return liste;
}

// ---- targets of each kind ----------------------------------------------------------

struct Zielfall {
    // Which of the two boards the row is for, 'w' or 'f'. The tests compare it with
    // `variante.kennung` and skip the rows of the other board, because the same field number has
    // different neighbours there.
    char brett;
    const char* name;
    // Pieces separated by spaces, each as side letter (w or s), kind letter and field: "wt69 sb71"
    // is a white rook on 69 and a black pawn on 71.
    const char* figuren;
    // The kind whose targets are asked for, which need not be the kind standing on `von`: a rook
    // asked for on a pawn's field gets the full rook targets, while a pawn asked for on a field
    // without a pawn gets none.
    Figurtyp typ;
    Feld von;
    // Compared as a whole vector, so the order counts as well as the set of fields.
    std::vector<Feld> ziele;
};

// The first six entries are the nearest fields, in pairs of opposite steps: 81 and 57 (12 up and
// down), 84 and 54 (15), 96 and 42 (27). Then each direction runs on to the edge in the same
// order: 93 after 81, then 45 and 33 after 57, then 99, 114, 129 after 84, and so on. These lists
// must stand above `zielfaelle`, which copies them while the file's constants are initialised in
// order of definition.
const std::vector<Feld> wLaeufer69 = {81, 57, 84, 54, 96, 42, 93, 45, 33, 99, 114, 129, 39, 123, 150, 15};
// The same pattern with steps of 1, 13 and 14: six neighbours first, then 71 to 75 upwards, 67 to
// 65 downwards, 95 to 134 in thirteens, and so on.
const std::vector<Feld> wTurm69 = {70,  68,  82,  56, 83, 55, 71, 72, 73,  74,  75,  67,  66, 65, 95,
                                   108, 121, 134, 43, 30, 17, 4,  97, 111, 125, 139, 153, 41, 27};
// On the f board the bishop steps by 1, 34 and 35. A step of 1 belongs to the rook on the w board,
// so no step may be carried over from one board to the other.
const std::vector<Feld> fLaeufer106 = {107, 105, 140, 72, 141, 71,  108, 109, 104,
                                       103, 174, 208, 38, 4,   176, 211, 36,  1};
// The steps here are 11, 12 and 23. After the six neighbours, 128 to 161 continues the ray that
// began with 117, and 84 to 51 the opposite one that began with 95.
const std::vector<Feld> fTurm106 = {117, 95,  118, 94,  129, 83, 128, 139, 150, 161, 84,  73, 62, 51,
                                    130, 142, 154, 166, 82,  70, 58,  152, 175, 198, 221, 60, 37, 14};

// Builds the queen's expected order, all bishop targets before the first rook target. `a` is taken
// by value because it is extended here, while the constant passed in is also the expectation of
// the bishop's own row.
std::vector<Feld> verbunden(std::vector<Feld> a, const std::vector<Feld>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// clang-format off
const Zielfall zielfaelle[] = {
    // w board
    {'w', "rook alone: nearest fields first, then each open direction outwards", "wt69", t, 69, wTurm69},
    {'w', "rook stops at the first occupied field of either side", "wt69 sb71 wb95", t, 69,
     {70, 68, 82, 56, 83, 55, 71, 67, 66, 65, 95, 43, 30, 17, 4, 97, 111, 125, 139, 153, 41, 27}},
    {'w', "rook with an occupied neighbour does not slide that way", "wt69 sb70 wk56", t, 69,
     {70, 68, 82, 56, 83, 55, 67, 66, 65, 95, 108, 121, 134, 97, 111, 125, 139, 153, 41, 27}},
    {'w', "bishop alone", "wl69", l, 69, wLaeufer69},
    {'w', "queen is the bishop and then the rook", "wd69", d, 69, verbunden(wLaeufer69, wTurm69)},
    {'w', "king: diagonal steps, then edge steps, occupied or not", "wk69 sb81 wb70", k, 69,
     {81, 57, 84, 54, 96, 42, 70, 68, 82, 56, 83, 55}},
    {'w', "knight in the middle jumps over everything", "ws69 sb70 sb68 sb82 sb56 sb83 sb55", s, 69,
     {80, 58, 85, 53, 94, 44, 98, 40, 109, 29, 110, 28}},
    {'w', "knight in the corner", "ws1", s, 1, {17, 26, 30, 41, 42}},
    {'w', "white pawn steps to both forward neighbours, then captures two fields ahead", "wb42 sb68 sl69 st70", b, 42,
     {55, 56, 68, 69, 70}},
    {'w', "white pawn does not capture its own piece", "wb42 sb68 wl69 st70", b, 42, {55, 56, 68, 70}},
    {'w', "white pawn captures over an occupied middle field", "wb42 ws55 sb68 sl69 st70", b, 42, {56, 68, 69, 70}},
    {'w', "a black piece in front blocks the step but is not captured", "wb42 ss55 sb68", b, 42, {56, 68}},
    {'w', "black pawn moves downwards", "sb125 wb99 wl98 wt97", b, 125, {112, 111, 99, 98, 97}},
    {'w', "black pawn does not capture black pieces", "sb125 sb99 wl98 st97 wk112", b, 125, {111, 98}},
    {'w', "pawn on its last row but one steps onto the last row", "wb150", b, 150, {163, 164}},
    {'w', "white pawn on 119 has nowhere to go", "wb119 sb106 sb120", b, 119, {}},
    {'w', "white pawn on 129 has nowhere to go", "wb129 st128 st141", b, 129, {}},
    {'w', "white pawn on 134 has nowhere to go", "wb134", b, 134, {}},
    {'w', "white pawn on 141 has nowhere to go", "wb141 sk153", b, 141, {}},
    {'w', "black pawn on 26 has nowhere to go", "sb26 wk1 wt14", b, 26, {}},
    {'w', "black pawn on 33 has nowhere to go", "sb33 wk4 wt18", b, 33, {}},
    {'w', "black pawn on 38 has nowhere to go", "sb38 wt26 wt14", b, 38, {}},
    {'w', "black pawn on 48 has nowhere to go", "sb48 wt33 wk18", b, 48, {}},
    {'w', "pawn kind on a field without a pawn", "ws42 sb55 sb68", b, 42, {}},
    {'w', "pawn kind on an empty field", "sb68", b, 42, {}},
    {'w', "the kind asked for counts, not the piece standing there", "wb69", t, 69, wTurm69},
    // f board
    {'f', "bishop alone", "wl106", l, 106, fLaeufer106},
    {'f', "rook alone", "wt106", t, 106, fTurm106},
    {'f', "queen is the bishop and then the rook", "wd106", d, 106, verbunden(fLaeufer106, fTurm106)},
    {'f', "bishop stops at the first occupied field", "wl106 sb108 wb140 st38", l, 106,
     {107, 105, 140, 72, 141, 71, 108, 104, 103, 38, 176, 211, 36, 1}},
    {'f', "king", "wk106", k, 106, {107, 105, 140, 72, 141, 71, 117, 95, 118, 94, 129, 83}},
    {'f', "knight in the middle", "ws106", s, 106, {116, 96, 119, 93, 151, 61, 153, 59, 163, 49, 164, 48}},
    {'f', "knight in the corner", "ws1", s, 1, {14, 48, 58, 59}},
    {'f', "white pawn steps straight up and captures on the forward diagonals", "wb106 sb140 st141", b, 106,
     {129, 140, 141}},
    {'f', "white pawn blocked in front still captures", "wb106 ss129 wb140 st141", b, 106, {141}},
    {'f', "black pawn moves downwards", "sb129 wb95 wt94", b, 129, {106, 95, 94}},
    {'f', "white pawn on 121 only captures", "wb121 sb155", b, 121, {155}},
    {'f', "white pawn on 126 only captures", "wb126 sb161", b, 126, {161}},
    {'f', "white pawn on 155 only captures", "wb155 sb189", b, 155, {189}},
    {'f', "white pawn on 161 only captures", "wb161 sb196", b, 161, {196}},
    {'f', "white pawn on 189 only captures", "wb189 sb223", b, 189, {223}},
    {'f', "white pawn on 196 only captures", "wb196 sb231", b, 196, {231}},
    {'f', "black pawn on 35 only captures", "sb35 wb1", b, 35, {1}},
    {'f', "black pawn on 51 only captures", "sb51 wb16", b, 51, {16}},
    {'f', "black pawn on 69 only captures", "sb69 wb35", b, 69, {35}},
    {'f', "black pawn on 86 only captures", "sb86 wb51", b, 86, {51}},
    {'f', "black pawn on 103 only captures", "sb103 wb69", b, 103, {69}},
    {'f', "black pawn on 121 only captures", "sb121 wb86", b, 121, {86}},
    {'f', "white pawn at the end of its column with nothing to capture", "wb155 wb189", b, 155, {}},
    {'f', "pawn kind on a field without a pawn", "wl106 sb140", b, 106, {}},
};
// clang-format on

TEST(Regeln, JedeArtErreichtIhreZieleInDerReihenfolgeIhrerSchritte)
{
    for (const Zielfall& fall : zielfaelle) {
        if (fall.brett != variante.kennung) continue;
        SCOPED_TRACE(fall.name);
        // The same piece list feeds both the board and the naive rules, so the two answers differ
        // only if the rules do.
        const naiv::Figuren figuren = aufstellung(fall.figuren);
        const Brett brett = brettAus(figuren);
        EXPECT_EQ(kannziehen(brett, fall.typ, fall.von), fall.ziele);
        // The range reaches well past both ends of the board, and numbers inside it that are no
        // fields are asked as well: `kannerreichen` has to answer false for them, not merely for
        // unreachable fields.
        for (Feld n = -60; n <= 300; ++n) {
            const bool erwartet = std::find(fall.ziele.begin(), fall.ziele.end(), n) != fall.ziele.end();
            // A single wrong answer leaves the whole test here, so one broken rule does not print
            // hundreds of lines for the remaining numbers.
            ASSERT_EQ(kannerreichen(brett, fall.typ, fall.von, n), erwartet) << "target " << n;
        }
        EXPECT_EQ(naiv::kannziehen(figuren, fall.typ, fall.von), fall.ziele) << "naive rules";
    }
}

// ---- order of the pseudo-legal moves -------------------------------------------------

struct Folgefall {
    char brett;
    const char* figuren;
    const char* zuegeVorher;  // white's moves on that board
    // The move has to be one listed in `zuegeVorher`; in the w row it is b30-43.
    Feld von;
    Feld nach;                 // then white plays this
    const char* zuegeNachher;  // white's moves after it
};

// In the w row the pawn comes last before its move, since 30 is the highest of white's fields 1, 3
// and 30. After 30 to 43 it comes first although 43 is higher still, and the other pieces keep
// their order. Leaving 30 also opens that field to its own side, hence the new s1-30 and k3-30; in
// the f row k3-37 appears for the same reason.
const Folgefall folgefaelle[] = {
    {'w', "ws1 wk3 wb30 sl17", "s1-17 s1-26 s1-41 s1-42 k3-15 k3-18 k3-4 k3-2 k3-16 k3-17 b30-43 b30-44", 30, 43,
     "b43-56 b43-57 s1-17 s1-26 s1-30 s1-41 s1-42 k3-15 k3-18 k3-30 k3-4 k3-2 k3-16 k3-17"},
    {'f', "ws1 wk3 wb37 sl14", "s1-14 s1-48 s1-58 s1-59 k3-4 k3-2 k3-38 k3-14 k3-15 k3-26 b37-60", 37, 60,
     "b60-83 s1-14 s1-48 s1-58 s1-59 k3-4 k3-2 k3-37 k3-38 k3-14 k3-15 k3-26"},
};

TEST(Regeln, ZuegeKommenFigurFuerFigurInBrettreihenfolgeUndDieGezogeneFigurZuerst)
{
    // One list serves every call. The second call must replace what the first left, otherwise the
    // comparison after the move would show the old moves too.
    auto liste = std::make_unique<Zugliste>();
    for (const Folgefall& fall : folgefaelle) {
        if (fall.brett != variante.kennung) continue;
        const Brett vorher = brettAus(aufstellung(fall.figuren));
        potentiellerzug(vorher, Seite::we, *liste);
        EXPECT_EQ(text(alsListe(*liste)), text(zuege(fall.zuegeVorher)));
        // The count is obtained by a separate function and has to agree with the length of the
        // generated list.
        EXPECT_EQ(zaehlezuege(vorher, Seite::we), liste->anzahl);

        // The generator is handed only this new board and the side, not the move just played, yet
        // it has to put the moved piece first.
        const Brett nachher = zug(vorher, fall.von, fall.nach)->brett;
        potentiellerzug(nachher, Seite::we, *liste);
        EXPECT_EQ(text(alsListe(*liste)), text(zuege(fall.zuegeNachher)));
    }
}

// ---- legality, check, mate -------------------------------------------------------------

struct Stellungsfall {
    char brett;
    const char* name;
    const char* figuren;
    // Together with `erlaubt` this also settles mate: no legal move in check is mate, no legal
    // move without check is stalemate, so no separate column is needed.
    bool schach;          // white's king attacked
    const char* erlaubt;  // white's legal moves, in order
};

// clang-format off
const Stellungsfall stellungsfaelle[] = {
    // w board
    {'w', "out of check: king steps aside, knight captures or blocks", "wk1 ws43 st27", true,
     "k1-16 k1-2 k1-15 s43-27 s43-14"},
    {'w', "pinned rook may only move along the pin", "wk3 wt16 st42 sk164", false,
     "k3-15 k3-18 k3-30 k3-4 k3-2 k3-17 t16-29 t16-42"},
    {'w', "knight pinned by a bishop has no legal move", "wk3 ws30 sl57", false, "k3-15 k3-18 k3-4 k3-2 k3-16 k3-17"},
    {'w', "mate in the corner: queen guarded by its king", "wk1 sd15 sk29", true, ""},
    {'w', "stalemate: no move, no check", "wk1 sd30 sk27", false, ""},
    {'w', "a pinned black rook still gives check", "wk3 wt44 st42 sk40", true, "k3-15 k3-18 k3-30 k3-4 k3-2 k3-17 t44-42 t44-16"},
    {'w', "without a king every pseudo-legal move is legal", "wt16 wb17 st42 sk164", false,
     "t16-15 t16-29 t16-3 t16-30 t16-2 t16-14 t16-42 t16-44 t16-58 t16-72 t16-86 t16-100 t16-114 t16-128 "
     "b17-30 b17-31"},
    // f board
    {'f', "out of check: king steps aside, knight captures or blocks", "wk1 ws37 st47", true, "k1-2 k1-13 s37-47 s37-24"},
    {'f', "knight pinned by a bishop has no legal move", "wk3 ws37 sl71", false, "k3-4 k3-2 k3-38 k3-14 k3-15 k3-26"},
    {'f', "mate in the corner: queen guarded by its king, rook covers the last field", "wk1 sd24 sk47 st48", true, ""},
    {'f', "stalemate: no move, no check", "wk1 sd48 sk58", false, ""},
};
// clang-format on

TEST(Regeln, ErlaubteZuegeLassenKeinenEigenenKoenigAngegriffen)
{
    auto pseudo = std::make_unique<Zugliste>();
    auto erlaubt = std::make_unique<Zugliste>();
    for (const Stellungsfall& fall : stellungsfaelle) {
        if (fall.brett != variante.kennung) continue;
        SCOPED_TRACE(fall.name);
        const naiv::Figuren figuren = aufstellung(fall.figuren);
        const Brett brett = brettAus(figuren);
        // Two separate lists, because the pseudo-legal moves are still needed after the legal ones
        // are known, to tell a filtered list from one that never had a move.
        erlaubterzug(brett, Seite::we, *erlaubt);
        potentiellerzug(brett, Seite::we, *pseudo);
        EXPECT_EQ(imschach(brett, Seite::we), fall.schach);
        EXPECT_EQ(text(alsListe(*erlaubt)), text(zuege(fall.erlaubt)));
        // Stalemate rows are the reason for both conditions: there the list is empty, but `matt`
        // must still be false.
        EXPECT_EQ(matt(brett, Seite::we), fall.schach && erlaubt->empty());
        EXPECT_FALSE(pseudo->empty()) << "every case has pseudo-legal moves";
        // The slow rules agree, so the expectations above are not only hand-made.
        EXPECT_EQ(naiv::imschach(figuren, Seite::we), fall.schach);
        // The naive list is compared in order too, so both implementations have to visit pieces
        // and steps in the same sequence.
        EXPECT_EQ(text(naiv::erlaubterzug(figuren, Seite::we)), text(zuege(fall.erlaubt)));
    }
}

// Rows without a white king's move in them: only the attack itself is asked for. Pairs of rows
// differ by one piece, such as "st73" with and without a pawn on 71, so a failing one points at
// blocking or at the kind's reach.
struct Schachfall {
    char brett;
    const char* figuren;
    bool schach;  // white's king attacked
};

// clang-format off
const Schachfall schachfaelle[] = {
    {'w', "wk69 sb95", true},       // pawns capture two fields ahead...
    {'w', "wk69 sb96", true},
    {'w', "wk69 sb97", true},
    {'w', "wk69 sb95 wl82", true},  // ...over whatever stands between
    {'w', "wk69 sb82", false},      // a pawn's plain step is no attack
    {'w', "wk69 sb83", false},
    {'w', "wk69 sb43", false},      // a black pawn only looks downwards
    {'w', "wk69 ss80", true},
    {'w', "wk69 ss80 sb70 sb81 sb82", true},
    {'w', "wk69 sk81", true},
    {'w', "wk69 sk70", true},
    {'w', "wk69 st73", true},
    {'w', "wk69 st73 wb71", false},
    {'w', "wk69 st73 sb71", false},
    {'w', "wk69 sl123", true},
    {'w', "wk69 sl123 ss96", false},
    {'w', "wk69 sd123", true},
    {'w', "wk69 st123", false},
    {'w', "wk69 sl73", false},
    {'w', "wk69 wt73 wd123", false},
    {'f', "wk106 sb140", true},
    {'f', "wk106 sb141", true},
    {'f', "wk106 sb129", false},
    {'f', "wk106 sb72", false},
    {'f', "wk106 ss116", true},
    {'f', "wk106 sk107", true},
    {'f', "wk106 sk129", true},
    {'f', "wk106 st150", true},
    {'f', "wk106 st150 wb128", false},
    {'f', "wk106 sl108", true},
    {'f', "wk106 sl108 sb107", false},
    {'f', "wk106 sd208", true},
    {'f', "wk106 st108", false},
    {'f', "wk106 sl150", false},
};
// clang-format on

TEST(Regeln, JedeArtGibtGenauDortSchachWoSieDenKoenigSchlagenKoennte)
{
    for (const Schachfall& fall : schachfaelle) {
        if (fall.brett != variante.kennung) continue;
        SCOPED_TRACE(fall.figuren);
        const naiv::Figuren figuren = aufstellung(fall.figuren);
        EXPECT_EQ(imschach(brettAus(figuren), Seite::we), fall.schach);
        EXPECT_EQ(naiv::imschach(figuren, Seite::we), fall.schach) << "naive rules";
    }
}

// With no king nothing can be attacked, so no move can be filtered out: the legal list has to
// equal the pseudo-legal one, order included.
TEST(Regeln, EineSeiteOhneKoenigIstNieImSchachOderMatt)
{
    // Black attacks everything white has, but white has no king.
    const Brett brett =
        brettAus(aufstellung(variante.kennung == 'w' ? "wd69 sd70 sl57 sk56" : "wd106 sd107 st117 sk95"));
    auto pseudo = std::make_unique<Zugliste>();
    auto erlaubt = std::make_unique<Zugliste>();
    EXPECT_FALSE(imschach(brett, Seite::we));
    EXPECT_FALSE(matt(brett, Seite::we));
    potentiellerzug(brett, Seite::we, *pseudo);
    erlaubterzug(brett, Seite::we, *erlaubt);
    EXPECT_EQ(text(alsListe(*erlaubt)), text(alsListe(*pseudo)));
    EXPECT_FALSE(imschach(anfang(Anfang::a0), Seite::we));
    EXPECT_FALSE(imschach(anfang(Anfang::a0), Seite::sw));
}

TEST(Regeln, SchachAufEinemVonZweiKoenigenZaehlt)
{
    // White has two kings; only the second is attacked, by a knight.
    const bool w = test::aufW();
    // The knight stands 11 above the king on 69, or 10 above the one on 106, both of them knight
    // jumps on their board. An `imschach` that looked only at the king on 3 would miss it.
    const Brett brett = brettAus(aufstellung(w ? "wk3 wk69 ss80" : "wk3 wk106 ss116"));
    EXPECT_TRUE(imschach(brett, Seite::we));
    EXPECT_FALSE(imschach(brett, Seite::sw));
    auto erlaubt = std::make_unique<Zugliste>();
    erlaubterzug(brett, Seite::we, *erlaubt);
    for (const Zug& z : *erlaubt) {
        SCOPED_TRACE(text(z));
        // Asked again on the board after the move, where every white king counts, so a move that
        // rescues one king while the other stays attacked fails here.
        EXPECT_FALSE(imschach(zug(brett, z.von, z.nach)->brett, Seite::we));
    }
    // The first king cannot help: its moves are legal only if they take the knight.
    EXPECT_TRUE(std::none_of(erlaubt->begin(), erlaubt->end(), [&](const Zug& z) { return z.von == 3; }));
}

TEST(Regeln, AnfangsstellungenSindWederSchachNochMatt)
{
    // The result of `anfangAus` is dereferenced without a check, so only names it knows may be
    // listed.
    for (const char* name : {"anormal", "atest"}) {
        const Brett brett = anfang(*anfangAus(name));
        for (Seite seite : {Seite::we, Seite::sw}) {
            EXPECT_FALSE(imschach(brett, seite)) << name;
            EXPECT_FALSE(matt(brett, seite)) << name;
        }
    }
}

// The framed occupancy reads like the board on every field and as the edge
// everywhere else, up to a step beyond the highest and lowest numbers; no side
// may move onto the edge.
TEST(Regeln, GerahmteBelegungIstDasBrettMitDemRandAufAllenNichtfeldern)
{
    const Brett brett = anfang(Anfang::anormal);
    regeln::Gerahmt gerahmt;
    regeln::rahme(brett.belegung, gerahmt);
    // Starts below zero on purpose: a ray or jump from a low field can land on a negative number,
    // and the framed occupancy must be readable there.
    for (int n = -feldrand; n <= hoechstesFeld + feldrand; ++n) {
        // The range is tested first, so `aufDemBrett` is asked only about numbers from 0 to
        // `hoechstesFeld`. It is still needed inside that range, which has gaps: on the w board 64
        // and 76 are no fields.
        const bool istFeld = n >= 0 && n <= hoechstesFeld && aufDemBrett(n);
        EXPECT_EQ(gerahmt[n], istFeld ? brett.belegung[static_cast<std::size_t>(n)] : regeln::randcode) << n;
    }
    // With both entries 0, the edge counts neither as a free field nor as a piece to capture, for
    // either side.
    for (Seite seite : {Seite::we, Seite::sw}) {
        EXPECT_EQ(regeln::freiFuer[static_cast<std::size_t>(seite)][regeln::randcode], 0);
        EXPECT_EQ(regeln::schlagbarFuer[static_cast<std::size_t>(seite)][regeln::randcode], 0);
    }
}

// ---- the walk along a ray ------------------------------------------------------------

struct Strahlfall {
    char brett;
    const char* name;
    const char* figuren;
    Feld start;
    int schritt;
    std::vector<Feld> leer;  // the empty fields passed, in order
    // Can be negative: on the f board the ray from 83 in steps of -23 passes 60, 37 and 14 and
    // ends at -9.
    Feld ende;               // the first number that is not an empty field
    // Decides two things in the test: which code the walk must end with, and whether the plain
    // walk reports `ende` to its visitor.
    bool rand;               // ... because the ray left the board there
};

// clang-format off
const Strahlfall strahlfaelle[] = {
    {'w', "to the edge", "", 70, +1, {70, 71, 72, 73, 74, 75}, 76, true},
    {'w', "to the edge, the other way", "", 68, -1, {68, 67, 66, 65}, 64, true},
    {'w', "to a piece of the other side", "sb73", 70, +1, {70, 71, 72}, 73, false},
    {'w', "to a piece of the own side", "wb73", 70, +1, {70, 71, 72}, 73, false},
    {'w', "a piece on the first field", "sb70", 70, +1, {}, 70, false},
    {'w', "a start beyond the edge", "", 76, +1, {}, 76, true},
    {'f', "to the edge", "", 117, +11, {117, 128, 139, 150, 161}, 172, true},
    {'f', "to a piece", "wb139", 117, +11, {117, 128}, 139, false},
    {'f', "down to the edge", "", 83, -23, {83, 60, 37, 14}, -9, true},
};
// clang-format on

// The walk reports every empty field and the piece that ends it, on the plain
// occupancy and on the framed one alike; only the framed one goes on to the
// number beyond the edge, which reads as the edge.
TEST(Regeln, EinStrahlLaeuftBisZurErstenFigurOderZumRand)
{
    for (const Strahlfall& fall : strahlfaelle) {
        if (fall.brett != variante.kennung) continue;
        SCOPED_TRACE(fall.name);
        const Brett brett = brettAus(aufstellung(fall.figuren));
        regeln::Gerahmt gerahmt;
        regeln::rahme(brett.belegung, gerahmt);
        // At the edge `ende` may be no valid index, -9 for instance, so the plain occupancy is
        // read only when a piece ends the ray.
        const Brett::Code endcode = fall.rand ? regeln::randcode : brett.belegung[static_cast<std::size_t>(fall.ende)];

        std::vector<Feld> schlicht, gerahmtBesucht;
        const regeln::Strahlende a = regeln::strahl(brett.belegung, fall.start, fall.schritt,
                                                    [&](int n, Brett::Code) { schlicht.push_back(n); });
        const regeln::Strahlende b =
            regeln::strahl(gerahmt, fall.start, fall.schritt, [&](int n, Brett::Code) { gerahmtBesucht.push_back(n); });
        std::vector<Feld> erwartet = fall.leer;
        // From 70 upwards with a piece on 73 the plain walk visits 70, 71, 72 and 73; on the empty
        // row it stops after 75 and never reports 76.
        if (!fall.rand) erwartet.push_back(fall.ende);
        EXPECT_EQ(schlicht, erwartet) << "plain";
        // Starts again from the empty fields, since `ende` may already have been added above; the
        // framed walk always reports it, 76 included.
        erwartet = fall.leer;
        erwartet.push_back(fall.ende);
        EXPECT_EQ(gerahmtBesucht, erwartet) << "framed";
        // However the visits differ, both walks must return the same end field and code, so a
        // caller can use either occupancy.
        for (const regeln::Strahlende& e : {a, b}) {
            EXPECT_EQ(e.feld, fall.ende);
            EXPECT_EQ(e.code, endcode);
        }
        // The form without a visitor has to stop at the same number.
        EXPECT_EQ(regeln::strahlende(brett.belegung, fall.start, fall.schritt).feld, fall.ende);
    }
}

}  // namespace
}  // namespace wabe
