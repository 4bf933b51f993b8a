// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "konsole.h"

#include <new>

#include "terminal.h"
#include "uebertragung.h"

namespace wabe {

namespace {

// The first exception binds the unwinder's functions in the shared libraries
// (libstdc++ and libgcc_s bind lazily, each binding saving the whole vector
// register state on the stack) and sets up its search of the unwind tables.
// Thrown once at the start, while the stack is shallow, it leaves the end of
// the game, an exception from as deep as the search's trace, only the
// unwinding itself: the least stack limit that plays every game drops from
// 24 KB to 20 KB.
[[gnu::noinline]] void wirfEinmal() { throw Programmende{}; }

void bereiteEndeVor()
{
    try {
        wirfEinmal();
    } catch (const Programmende&) {
    }
}

}  // namespace

void programmende()
{
    ausgabeziel::leere(true);
    if (!ausgabeziel::weg()) terminal::herrichten();
    throw Programmende{};
}

std::vector<std::string> aufrufworte(int argc, const char* const* argv)
{
    std::vector<std::string> worte;
    for (int i = 1; i < argc; ++i) worte.emplace_back(argv[i]);
    return worte;
}

std::string anfangsbuchstabe(std::string_view wort) { return std::string(wort.substr(0, 1)); }

std::string grossform(std::string_view wort)
{
    std::string gross(wort);
    for (char& c : gross)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return gross;
}

namespace konsole {

void verbindeStandard()
{
    bereiteEndeVor();
    verbindeDeskriptoren(0, 1);
    if (terminal::verbunden()) terminal::schuetzeVorSignalen();
}

void verbindeDeskriptoren(int eingabe, int ausgabe)
{
    leser::verbindeDeskriptor(eingabe);
    ausgabeziel::verbindeDeskriptor(ausgabe);
    terminal::verbinde(eingabe, ausgabe);
}

void verbindeSpeicher(std::string_view eingabe)
{
    leser::verbindeSpeicher(eingabe);
    ausgabeziel::verbindeSpeicher();
    terminal::trenne();
}

void endeMitFehler(std::string_view zeile, bool ausgabeLeeren)
{
    try {
        if (ausgabeLeeren) ausgabeziel::leere(true);  // output to memory may need more of it
    } catch (const std::bad_alloc&) {
    }
    if (!ausgabeziel::weg()) terminal::herrichten();
    for (const std::string_view teil : {zeile, std::string_view("\n")})
        if (!kanal::schreibeAlles(2, teil.data(), teil.size())) return;
}

}  // namespace konsole

}  // namespace wabe
