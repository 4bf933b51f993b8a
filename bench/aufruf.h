// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The words the tools take, read strictly: a word that is not exactly what a
// tool expects makes it print its usage, never a guess.
//   POSITION N      an initial position and a number (`perft_w anormal 3`)
//   schwer          the worst-case set instead of the bench positions
//   geklettert      the climbed boards (the worst a person has been found to
//                   set up) instead
//   faeden=N        search with N threads
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brett.h"
#include "pruefhilfen/schwer.h"
#include "pruefhilfen/stellungen.h"
#include "suche.h"

namespace wabe::bench {

// The most threads a tool may be told to use.
inline constexpr int hoechstensWerkzeugfaeden = 1024;

// A decimal number in von..bis and nothing else, or nothing.
inline std::optional<long> zahlAus(std::string_view text, long von, long bis)
{
    long zahl = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    if (fehler != std::errc{} || ende != text.data() + text.size() || zahl < von || zahl > bis) return std::nullopt;
    return zahl;
}

// `faeden=N`, or nothing.
inline std::optional<int> faedenAus(std::string_view wort)
{
    constexpr std::string_view vorsatz = "faeden=";
    if (!wort.starts_with(vorsatz)) return std::nullopt;
    const std::optional<long> n = zahlAus(wort.substr(vorsatz.size()), 1, hoechstensWerkzeugfaeden);
    if (!n) return std::nullopt;
    return static_cast<int>(*n);
}

// The words after the position and number, or the only words: `schwer` (when
// the tool takes a set) and any number of `faeden=N`.
struct Werkzeugworte {
    bool schwer = false;
    bool geklettert = false;
    std::vector<int> faeden;  // in the order given
    // The one thread count asked for, or the machine's.
    [[nodiscard]] int faedenOder() const { return faeden.empty() ? standardFaeden() : faeden.back(); }
};

inline std::optional<Werkzeugworte> werkzeugworte(std::vector<std::string_view> worte, bool mitMenge)
{
    Werkzeugworte w;
    for (const std::string_view wort : worte) {
        if (mitMenge && wort == "schwer") {
            w.schwer = true;
        } else if (mitMenge && wort == "geklettert") {
            w.geklettert = true;
        } else if (const std::optional<int> n = faedenAus(wort)) {
            w.faeden.push_back(*n);
        } else {
            return std::nullopt;
        }
    }
    return w;
}

struct Aufruf {
    Anfang anfang;
    long zahl;
    Werkzeugworte worte;
};

// Nothing when the words are not exactly a position name, a decimal number
// in von..bis and, where `mitFaeden`, any `faeden=N`.
inline std::optional<Aufruf> aufruf(int argc, char** argv, long von, long bis, bool mitFaeden = false)
{
    if (argc < 3) return std::nullopt;
    const std::optional<Anfang> welches = anfangAus(argv[1]);
    const std::optional<long> zahl = zahlAus(argv[2], von, bis);
    if (!welches || !zahl) return std::nullopt;
    std::optional<Werkzeugworte> rest = werkzeugworte({argv + 3, argv + argc}, false);
    if (!rest || (!mitFaeden && !rest->faeden.empty())) return std::nullopt;
    return Aufruf{*welches, *zahl, *rest};
}

// The bench positions, the worst-case set or the climbed boards, each as its
// pieces in board order and the side to move.
inline std::vector<pruef::Schwerstellung> stellungsmenge(const Werkzeugworte& worte)
{
    if (worte.geklettert) return pruef::gekletterte();
    if (worte.schwer) return pruef::schwerstellungen();
    std::vector<pruef::Schwerstellung> alle;
    for (const pruef::Benchstellung& s : pruef::benchstellungen())
        alle.push_back({std::string(s.name), std::vector<Figur>(s.figuren.begin(), s.figuren.end()), s.seite});
    return alle;
}

}  // namespace wabe::bench
