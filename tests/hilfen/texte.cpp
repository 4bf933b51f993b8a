// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "hilfen/texte.h"

#include <sstream>
#include <stdexcept>

namespace wabe::test {

std::vector<Figur> aufstellung(std::string_view text)
{
    std::vector<Figur> figuren;
    std::istringstream woerter{std::string(text)};
    std::string wort;
    while (woerter >> wort) {
        // The position in this string becomes the Figurtyp value below, so its letters must keep
        // the order of that enum. A one-letter word looks up '?', which isn't found and is
        // rejected.
        const std::size_t typ = std::string_view("bsltdk").find(wort.size() > 1 ? wort[1] : '?');
        if (wort.size() < 3 || (wort[0] != 'w' && wort[0] != 's') || typ == std::string_view::npos)
            throw std::invalid_argument("piece word " + wort);
        // "sb136" becomes Seite::sw, position 0 for b, and field 136. The number isn't compared
        // with the board's fields.
        figuren.push_back(
            Figur{wort[0] == 'w' ? Seite::we : Seite::sw, static_cast<Figurtyp>(typ), std::stoi(wort.substr(2))});
    }
    return figuren;
}

std::string text(const Zug& z)
{
    return "z(" + std::string(typwort[static_cast<std::size_t>(z.typ)]) + "," + std::to_string(z.von) + "," +
           std::to_string(z.nach) + ")";
}

std::string text(std::span<const Zug> zuege)
{
    // A blank goes before every move but the first, so an empty list gives an empty string and
    // nothing trails.
    std::string s;
    for (const Zug& z : zuege) s += (s.empty() ? "" : " ") + text(z);
    return s;
}

std::string text(std::span<const Figur> figuren)
{
    std::string s;
    for (const Figur& f : figuren)
        s += (s.empty() ? "" : " ") + std::string(f.seite == Seite::we ? "w" : "s") +
             std::string(typwort[static_cast<std::size_t>(f.typ)]) + std::to_string(f.feld);
    return s;
}

}  // namespace wabe::test
