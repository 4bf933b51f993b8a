// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Program control: start-up, the game loop and the end of the game.
#pragma once

#include <span>
#include <string>

#include "einstellungen.h"
#include "suche.h"
#include "wabe.h"

namespace wabe {

// Runs the whole program with these command-line words on the console as
// connected; returns when the program has ended (every end is exit status 0).
// The computer searches with `faeden` threads; the game is the same with any.
void spiel(std::span<const std::string> worte, int faeden = standardFaeden());

// What start-up hands to the game loop. Taking the option words can already
// end the program (`help`, an unknown word).
struct Anfangsstand {
    Einstellungen einstellungen;
    Brett brett;
    Seite seite;
};
[[nodiscard]] Anfangsstand init(std::span<const std::string> worte);

void info(const Einstellungen& e);
[[noreturn]] void usage();

void schach(const Einstellungen& e, long long nummer, Seite seite, const Brett& brett, int faeden);
[[nodiscard]] long long nummerinc(Seite seite, long long nummer);
void imschachhinweis(const Einstellungen& e, const Brett& brett, Seite seite);
void matthinweis(const Einstellungen& e, const Brett& brett, Seite seite);
// The search's answer for the side: its move, or, when the side has no legal
// move, the end of the game.
[[nodiscard]] Computerzug zugOderEnde(const Einstellungen& e, Sucher& sucher, const Brett& brett, Seite seite);
// Shows the computer's suggestion for a person's side.
void vorschlag(const Einstellungen& e, Sucher& sucher, const Brett& brett, Seite seite);

// Ends the program with the end line: mate of `seite`, or stalemate.
[[noreturn]] void spielende(const Einstellungen& e, Seite seite, Ende ende);

}  // namespace wabe
