// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "vorlage.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>

#include "ausgabeziel.h"

namespace wabe {
namespace {

using ausgabeziel::schreibe;

// Pads with blanks on the left, so "42" in width 4 becomes two blanks and 42. A text as wide as
// `breite` or wider is written whole, never cut.
void schreibeAusgerichtet(std::string_view text, std::size_t breite)
{
    for (std::size_t i = text.size(); i < breite; ++i) schreibe(' ');
    schreibe(text);
}

// The result is a view into `platz`, so the caller's array must outlive its use. A 64-bit number
// needs at most 20 characters with its sign, so 24 are enough and the conversion's error code can
// be ignored.
std::string_view alsText(long long zahl, std::array<char, 24>& platz)
{
    auto [ende, fehler] = std::to_chars(platz.data(), platz.data() + platz.size(), zahl);
    (void)fehler;
    return {platz.data(), static_cast<std::size_t>(ende - platz.data())};
}

}  // namespace

void wtext(std::string_view wort) { schreibe(wort); }

void wtext(long long zahl)
{
    std::array<char, 24> platz;
    schreibe(alsText(zahl, platz));
}

void wzeilenende() { schreibe('\n'); }

void wzeichen(int zeichencode) { schreibe(static_cast<char>(zeichencode)); }

void wvorlage(std::string_view vorlage, std::initializer_list<Vorlagenwert> werte)
{
    const Vorlagenwert* naechster = werte.begin();
    std::size_t i = 0;
    // Reads the digits at `i` and leaves `i` on the first character after them. Without digits it
    // yields 0. The cap of 1000 bounds the padding and the line ends, and keeps a long run of
    // digits from overflowing.
    auto zahlLesen = [&] {
        std::size_t n = 0;
        while (i < vorlage.size() && vorlage[i] >= '0' && vorlage[i] <= '9') {
            n = std::min<std::size_t>(n * 10 + static_cast<std::size_t>(vorlage[i] - '0'), 1000);
            ++i;
        }
        return n;
    };
    while (i < vorlage.size()) {
        char c = vorlage[i];
        if (c == '%' && i + 1 < vorlage.size() && vorlage[i + 1] == '%') {
            schreibe('%');
            i += 2;
        } else if (c == '%') {
            std::size_t start = i++;
            std::size_t breite = zahlLesen();
            char art = i < vorlage.size() ? vorlage[i] : '\0';
            // A conversion without an argument left is treated like an unknown one. Only the % and
            // its digits are written here; the loop goes on at the character that stopped them, so
            // "%5x" comes out unchanged and uses up no argument.
            if ((art != 'd' && art != 's') || naechster == werte.end()) {
                schreibe(vorlage.substr(start, i - start));  // not a conversion: as it stands
                continue;
            }
            ++i;
            std::array<char, 24> platz;
            const Vorlagenwert& w = *naechster++;
            if (w.istWort) schreibeAusgerichtet(w.wort, breite);
            else schreibeAusgerichtet(alsText(w.zahl, platz), breite);
        } else if (c == '~') {
            std::size_t start = i++;
            // Tells ~n from ~0n, for both of which zahlLesen gives 0: the first writes one line
            // end, the second none.
            bool mitZahl = i < vorlage.size() && vorlage[i] >= '0' && vorlage[i] <= '9';
            std::size_t anzahl = zahlLesen();
            if (i >= vorlage.size() || vorlage[i] != 'n') {
                schreibe(vorlage.substr(start, i - start));
                continue;
            }
            ++i;
            for (std::size_t k = 0; k < (mitZahl ? anzahl : 1); ++k) schreibe('\n');
        } else {
            schreibe(c);
            ++i;
        }
    }
}

}  // namespace wabe
