// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Program control: start-up, the command-line options, the game loop and the
// end of the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wabe.h"

namespace wabe {

// Runs the whole program on the console as connected; returns when the
// program has ended (every end is exit status 0).
void spiel();

void optionen(const std::vector<std::string>& worte);
[[noreturn]] void usage();
void info();

struct Anfangsstand {
    Brett brett;
    Farbe seite;
};
Anfangsstand init();

void schach(long long nummer, Farbe seite, Brett brett);
long long nummerinc(Farbe seite, long long nummer);
void imschachhinweis(const Brett& brett, Farbe seite);
void matthinweis(const Brett& brett, Farbe seite);

// Ends the program with mate or stalemate when met at depth 0, the game's own
// position; deeper in the search it does nothing.
void spielende(int tiefe, Farbe seite, std::string_view wort);

}  // namespace wabe
