// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The settings: made once from the command-line words and handed down,
// unchangeable, to everything that depends on them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "wabe.h"

namespace wabe {

struct Einstellungen {
    bool ansi = true;  // colour sequences are written
    bool set = false;  // placement mode
    Seite beginner = Seite::we;
    bool menschWe = true;  // sides played by a person at the terminal
    bool menschSw = false;
    bool dbg = false;  // the search writes its trace
    Anfang anf = Anfang::anormal;

    [[nodiscard]] bool mensch(Seite seite) const { return seite == Seite::we ? menschWe : menschSw; }
};

// What the option words ask for. Words are taken one by one, a later word for
// the same entry replacing an earlier one; `help` or an unknown word stops
// there, and the program shows its usage with the settings made so far.
struct Optionen {
    enum class Halt : std::uint8_t { keiner, hilfe, unbekannt };
    Einstellungen einstellungen;
    Halt halt = Halt::keiner;
    std::string wort;  // the word that stopped them
};

[[nodiscard]] Optionen optionen(std::span<const std::string> worte);

// One option word, as the parser takes it and the usage text shows it.
struct Option {
    std::string_view wort;       // as the usage text shows it
    std::string_view bedeutung;  // what the usage text says it does
    // Whether a word on the command line is this option's; null: only `wort`.
    bool (*passt)(std::string_view wort) = nullptr;
    // What it sets; null for `help`, which stops the words.
    void (*setze)(Einstellungen& e, std::string_view wort) = nullptr;
};

// Every option word, in the order of the usage text.
[[nodiscard]] std::span<const Option> optionsworte();

}  // namespace wabe
