// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Writing words, numbers, characters and output templates.
#pragma once

#include <initializer_list>
#include <string_view>

namespace wabe {

void wtext(std::string_view wort);
void wtext(long long zahl);
void wzeilenende();
void wzeichen(int zeichencode);

// One argument of an output template: an integer (for %d) or a word (for %s).
struct Vorlagenwert {
    Vorlagenwert(long long z) : zahl(z) {}
    Vorlagenwert(int z) : zahl(z) {}
    Vorlagenwert(std::string_view w) : istWort(true), wort(w) {}
    Vorlagenwert(const char* w) : istWort(true), wort(w) {}
    bool istWort = false;
    long long zahl = 0;
    std::string_view wort;
};

// Writes a template: %d, %Nd, %s, %Ns and %% convert, ~n and ~Nn write line
// ends, every other character stands for itself.
void wvorlage(std::string_view vorlage, std::initializer_list<Vorlagenwert> werte = {});

}  // namespace wabe
