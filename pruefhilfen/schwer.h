// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The worst a person can set up in placement mode: boards crowded with
// long-range pieces, where nearly every move is a capture and the search
// follows captures everywhere. Made from fixed seeds with the generator of
// zufall.h, so every build and every machine gets the same boards.
//
// The "geordnet" positions also put the side to move's pieces in the worst
// order for alpha-beta: the board order decides which root move is searched
// first, and here the pieces that can capture the least come first, so the
// best move is found late and few replies are cut off.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "angriff.h"
#include "brett.h"
#include "pruefhilfen/felder.h"
#include "pruefhilfen/zufall.h"
#include "wabe.h"
#include "zuege.h"

namespace wabe::pruef {

struct Schwerstellung {
    std::string name;
    std::vector<Figur> figuren;  // in board order
    Seite seite;                 // side to move
};

namespace schwer {

// Pieces of the kinds given on the chosen fields, sides mixed at random with
// `proSeite` pieces each (the whole board when proSeite * 2 exceeds it).
inline std::vector<Figur> gemischt(std::uint64_t saat, std::size_t proSeite, std::vector<Figurtyp> arten)
{
    Zufall z(saat);
    const std::vector<Feld> felder = waehleFelder(z, 2 * proSeite);
    std::vector<Seite> seiten(felder.size());
    for (std::size_t i = 0; i < seiten.size(); ++i) seiten[i] = i % 2 == 0 ? Seite::we : Seite::sw;
    for (std::size_t i = seiten.size() - 1; i > 0; --i)
        std::swap(seiten[i], seiten[static_cast<std::size_t>(z.bis(static_cast<int>(i) + 1))]);
    std::vector<Figur> figuren;
    for (std::size_t i = 0; i < felder.size(); ++i)
        figuren.push_back(
            Figur{seiten[i], arten[static_cast<std::size_t>(z.bis(static_cast<int>(arten.size())))], felder[i]});
    return figuren;
}

// The side's pieces reordered so that those with the least to gain come
// first (ties: the board order), the other side's pieces behind them in their
// order. A piece's gain is the best over its moves of what it captures less
// what it loses when the other side can take it on the target field; among
// equal gains, the piece with fewer captures comes first.
inline std::vector<Figur> schlechtesteZuerst(const std::vector<Figur>& figuren, Seite seite)
{
    const Brett brett = brettAus(figuren);
    auto gewinn = [&](const Figur& f) {
        const int eigenerWert = std::abs(wertfigur(f.seite, f.typ));
        int bester = -eigenerWert;
        int gute = 0;
        for (const Feld n : kannziehen(brett, f.typ, f.feld)) {
            const std::optional<Figur> opfer = figur(brett, n);
            if (opfer && opfer->seite == f.seite) continue;
            const int beute = opfer ? std::abs(wertfigur(opfer->seite, opfer->typ)) : 0;
            const Brett danach = zug(brett, f.feld, n)->brett;
            const bool verloren = regeln::angegriffen(danach.belegung, n, gegner(f.seite));
            const int g = beute - (verloren ? eigenerWert : 0);
            bester = std::max(bester, g);
            gute += beute > 0;
        }
        return std::pair{bester, gute};
    };
    std::vector<std::pair<std::pair<int, int>, Figur>> eigene;
    std::vector<Figur> andere;
    for (const Figur& f : figuren) {
        if (f.seite == seite) eigene.emplace_back(gewinn(f), f);
        else andere.push_back(f);
    }
    std::stable_sort(eigene.begin(), eigene.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Figur> ordnung;
    for (const auto& e : eigene) ordnung.push_back(e.second);
    ordnung.insert(ordnung.end(), andere.begin(), andere.end());
    return ordnung;
}

// Records from a line of `bench/klettern`: side, kind and field of each
// piece in board order, as in "sD1 wT2 sL40".
inline std::vector<Figur> ausText(std::string_view text)
{
    std::vector<Figur> figuren;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t ende = std::min(text.find(' ', i), text.size());
        const std::string_view wort = text.substr(i, ende - i);
        constexpr std::string_view arten = "BSLTDK";
        figuren.push_back(Figur{wort[0] == 's' ? Seite::sw : Seite::we, static_cast<Figurtyp>(arten.find(wort[1])),
                                std::atoi(std::string(wort.substr(2)).c_str())});
        i = ende + 1;
    }
    return figuren;
}

struct Kletterbrett {
    char variante;
    const char* name;
    std::string_view figuren;
};

}  // namespace schwer

// Boards found by `bench/klettern` (hill climbing over placements, from the
// seed in the name: `klettern w 1 400 bis=30000000`, and the best board of
// `klettern w 3 2000 bis=220000000`, `klettern w 7 3000 bis=250000000` or
// `klettern f 7 3000 bis=250000000` after the step named), white to move.
// A person types each into placement mode in a few minutes; `klettern`
// prints the session.
inline std::vector<Schwerstellung> gekletterte()
{
    // clang-format off
    static constexpr schwer::Kletterbrett bretter[] = {
        {'w', "klettern1bis30M",
         "sD1 wD2 sD3 wD4 sD16 wD17 wD26 sD27 sD29 sD30 sD31 sD32 wD18 sD39 wD40 sD42 sD43 wD44 wD45 sD46 wD73 wD14 "
         "sD47 sD48 sD108 wD53 wD110 wD57 wD58 sD60 wL129 sD61 wD66 sD68 sD69 wD71 sD72 sD75 wD80 sD102 sL86 wD81 "
         "sD82 wD83 wD84 sD85 sD88 sD92 wD94 sD55 wD98 sD99 wD100 wD101 sD164 wD95 wD111 wD113 wD115 sD122 sD123 "
         "wD126 wD128 wD137 sD138 wD121 wD140 sD33 wD141 sD150 sD151 sD65 wD149 wD152 wD166 sD41"},
        {'f', "klettern1bis30M",
         "sD13 wD60 wD3 wD4 wD15 wD186 sD163 wD103 sD38 wD39 sD47 sD48 sD51 wD58 sD59 wD61 wD62 sD70 wD115 sD72 "
         "sD73 sD74 wD81 sD82 sD85 sD86 wD93 wD104 wD106 sD107 sD108 sD109 wD117 sD118 wD121 sD128 sD129 sD130 "
         "sD131 wD132 wD138 sD139 sL210 wD141 sD150 sD105 sD151 sD2 wD140 sD208 wD161 sD162 sD155 sD165 wD166 sD92 "
         "sD176 wD220 wD36 wD187 wD96 wD97 sD188 sD189 wD196 sD14 wD197 sD198 wD199 wD200 sD209 wD211 sD221 wD222 "
         "wD223 wL232 wD233 wD25 wD24"},
        {'w', "klettern3schritt181",
         "sD1 wD15 sD16 sD17 sD18 wD29 wD30 wD31 wD32 wD33 sD38 wD39 wD41 wD128 wD45 sD47 sD52 sD53 sD54 sD57 "
         "wD59 sL93 wD56 sD60 wD61 wD66 sD67 sD71 sD68 wD73 wD74 wD75 wD83 sD85 sD140 sD2 wD40 sD4 sD87 sD55 "
         "sD100 sD101 wD84 wD106 sD26 sD108 wD70 sL79 sD14 sD112 sD82 sD115 sL119 sD129 wD120 sD127 sD138 sD95 "
         "wD149 wD72 sD126 sD139 wD134 sD121 wS81 sD166 wD94 wD163 wD123 sD165 wD98 wD152 wD86"},
        {'f', "klettern3schritt251",
         "sD127 wD25 sD38 wD35 wT175 wD221 sB138 sD69 sD83 sS198 sD93 sD166 sS231 wD94 wD84 sD176 sD96 wS97 "
         "wD155 wD105 wD108 wD109 sD4 sD121 wD103 sD130 sD153 wD131 wD132 sD142 wD143 sT104 wD150 sD70 wB120 "
         "wD152 sD140 wL151 sD164 wD165 wD173 sD115 sD58 wD161 wD141 sB177 sD74 wD186 sD14 sD187 sD1 wD116 "
         "wD189 wD50 wD200 wD106 sD71 sD85 sD118 sD199 wD208 sD24 sD27 sD209 wD222 sD62 sD72 sD13 sD174 sD210 "
         "wD154 wD15 sD232 wD39 sD2 wD233 wD162 wD234 sL59 sD82 wD163 wD119 wD47 wD126 wD3"},
        {'w', "klettern7schritt413",
         "sD15 wD16 wD1 sD14 wB93 wD31 wD32 sD40 wD41 wD42 sD54 wD47 wS66 wD48 wD55 wD135 wD58 wD99 sS33 wD80 wD81 "
         "wD84 sD92 wD75 wD70 sD3 wD95 wD96 sD83 sD109 sD26 sD94 wD110 wB65 sD79 wD112 wD119 sD120 sD122 sD123 "
         "sD125 sD43 sD38 wD134 sD53 sD29 sD138 sD56 sD139 sD61 sD88 sD151 wD129 sD4 wD100 sD67 sD108 sD121 sB153 "
         "wD165 wD52 wD166 wD97 sD17 wD28 sD115 wD102 wD39 sD149 sD27 wD136 wD59 sD71 sD60 sD128 wB30 sD45 wD127 "
         "sD140 sD44 sD163 sD101 wD152"},
        {'f', "klettern7schritt686",
         "sD36 wD231 wD16 wD50 wD58 wL234 sD85 wD121 wD3 wD187 sD81 sD47 sD116 sT208 wD24 wD115 wD119 wD126 sD131 "
         "sD35 wB138 sD142 sD151 wD155 sB162 wD128 sD38 sT26 wD39 wD161 sD188 wD139 sD165 wD173 wT127 sD189 sL4 "
         "sD70 wD164 sD198 sD27 sD232 sL196 sD73 sD132 sD153 sD221 wD154 wD223 wD209 sB61 wD96 wD15 sD222 sD197 "
         "wD74 sD51 sD93 sD97 wD130 wD69 wD200 wD186 wL150 wD175 wD118 sS163 wD94 wD1 sD199 sD120 sD13 wD106 sD117 "
         "wD177 sD2 sD129 wD71 sD72 sD211 sD82 sD84 wD59 sD37 sD103"},
    };
    // clang-format on
    std::vector<Schwerstellung> alle;
    for (const schwer::Kletterbrett& b : bretter)
        if (b.variante == variante.kennung) alle.push_back({b.name, schwer::ausText(b.figuren), Seite::we});
    return alle;
}

// The worst-case set for the board this program was built with.
inline std::vector<Schwerstellung> schwerstellungen()
{
    using enum Figurtyp;
    using schwer::gemischt;
    const std::size_t felder = alleFelder().size();
    std::vector<Schwerstellung> alle;
    alle.push_back({"damenvoll", gemischt(1, felder, {d}), Seite::we});
    alle.push_back({"damen25", gemischt(2, 25, {d}), Seite::we});
    alle.push_back({"tld30", gemischt(3, 30, {t, l, d}), Seite::we});
    alle.push_back({"springer50", gemischt(4, 25, {s}), Seite::we});
    alle.push_back({"damen25geordnet", schwer::schlechtesteZuerst(gemischt(2, 25, {d}), Seite::we), Seite::we});
    alle.push_back({"tld30geordnet", schwer::schlechtesteZuerst(gemischt(3, 30, {t, l, d}), Seite::we), Seite::we});
    return alle;
}

}  // namespace wabe::pruef
