// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The page's question to the game, beside the running program: where may the
// piece on a field go? The answer is the move prompt's own check, so a page
// highlights exactly the moves the program takes when they are typed. Built
// with Emscripten only, as wabe3w_ziele.js and wabe3f_ziele.js.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "brett.h"
#include "dialog.h"
#include "zugpruefung.h"

namespace {

using namespace wabe;

std::optional<Seite> seiteAus(char buchstabe)
{
    if (buchstabe == 'w') return Seite::we;
    if (buchstabe == 's') return Seite::sw;
    return std::nullopt;
}

// The position as the page read it off the drawing: the side to move, then
// each occupied cell as the drawing shows it, number and two letters
// ("w 42wB 165sD"). Nothing else: no number that is not a field, no field
// twice.
std::optional<std::pair<Seite, Brett>> stellungAus(std::string_view text)
{
    if (text.size() < 1) return std::nullopt;
    const std::optional<Seite> amZug = seiteAus(text[0]);
    if (!amZug) return std::nullopt;
    std::vector<Figur> figuren;
    Tafel<bool, hoechstesFeld + 1> besetzt{};
    std::size_t i = 1;
    while (i < text.size()) {
        if (text[i++] != ' ') return std::nullopt;
        int n = 0;
        std::size_t ziffern = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && ziffern < 4; ++i, ++ziffern)
            n = n * 10 + (text[i] - '0');
        if (ziffern == 0 || !aufDemBrett(n) || besetzt[static_cast<std::size_t>(n)] || i + 2 > text.size())
            return std::nullopt;
        const std::optional<Figurwahl> f = kurzlang(text.substr(i, 2));
        if (!f) return std::nullopt;
        i += 2;
        besetzt[static_cast<std::size_t>(n)] = true;
        figuren.push_back(Figur{f->seite, f->typ, n});
    }
    return std::pair{*amZug, brettAus(figuren)};
}

}  // namespace

// Writes the fields the person's move from `von` is accepted to into `ziele`
// (room for every field of the board) and answers their number, or -1 when
// the text is no position of this board.
extern "C" int wabe_ziele(const char* stellung, int von, int* ziele)
{
    const std::optional<std::pair<Seite, Brett>> s = stellungAus(stellung);
    if (!s) return -1;
    const std::vector<Feld> felder = annehmbareZiele(s->second, s->first, von);
    for (std::size_t i = 0; i < felder.size(); ++i) ziele[i] = felder[i];
    return static_cast<int>(felder.size());
}
