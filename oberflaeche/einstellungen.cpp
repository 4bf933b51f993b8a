// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "einstellungen.h"

#include "brett.h"

namespace wabe {
namespace {

// The option words replace the whole set of sides played by a person.
void setzeMensch(Einstellungen& e, bool weiss, bool schwarz)
{
    e.menschWe = weiss;
    e.menschSw = schwarz;
}

// Accepts exactly the words anfangAus can read. The setter of the "a..." entry dereferences that
// result unchecked, which holds because gefunden has already passed the word through here.
bool istAnfang(std::string_view wort) { return anfangAus(wort).has_value(); }

// clang-format off
constexpr Option optionstabelle[] = {
    {"noansi", "keine Farben",                                nullptr,   [](Einstellungen& e, std::string_view) { e.ansi = false; }},
    {"s",      "Schwarz beginnt",                             nullptr,   [](Einstellungen& e, std::string_view) { e.beginner = Seite::sw; }},
    {"x",      "Ein- und Aussetzen von Figuren erlaubt",      nullptr,   [](Einstellungen& e, std::string_view) { e.set = true; }},
    {"a...",   "Anfangsstellung (anormal, a0, atest)",        istAnfang, [](Einstellungen& e, std::string_view w) { e.anf = *anfangAus(w); }},
    {"mm",     "Mensch   Weiss + Mensch   Schwarz",           nullptr,   [](Einstellungen& e, std::string_view) { setzeMensch(e, true, true); }},
    {"mc",     "Mensch   Weiss + Computer Schwarz (default)", nullptr,   [](Einstellungen& e, std::string_view) { setzeMensch(e, true, false); }},
    {"cm",     "Computer Weiss + Mensch   Schwarz",           nullptr,   [](Einstellungen& e, std::string_view) { setzeMensch(e, false, true); }},
    {"cc",     "Computer Weiss + Computer Schwarz",           nullptr,   [](Einstellungen& e, std::string_view) { setzeMensch(e, false, false); }},
    {"debug",  "Ausgabe interner Informationen",              nullptr,   [](Einstellungen& e, std::string_view) { e.dbg = true; }},
    {"help",   "Ausgabe dieses Textes",                       nullptr,   nullptr},
};
// clang-format on

const Option* gefunden(std::string_view wort)
{
    // The first matching entry wins. Where passt is set, it alone decides and the entry's wort
    // serves only as display text.
    for (const Option& o : optionstabelle)
        if (o.passt ? o.passt(wort) : wort == o.wort) return &o;
    return nullptr;
}

}  // namespace

std::span<const Option> optionsworte() { return optionstabelle; }

// Starts from the defaults and applies the words from left to right, so an empty list returns them
// unchanged with Halt::keiner. For example, "cm noansi help x" leaves White to the computer, Black
// to a person and colours off, then halts with hilfe and the word "help"; "x" is not looked at, so
// set stays false.
Optionen optionen(std::span<const std::string> worte)
{
    Optionen o;
    for (const std::string& wort : worte) {
        const Option* option = gefunden(wort);
        // This must come before the call below, since `help` is found but has a null setze. A null
        // option means no entry matched, which is how the two halts are told apart.
        if (!option || !option->setze) {
            o.halt = option ? Optionen::Halt::hilfe : Optionen::Halt::unbekannt;
            o.wort = wort;
            break;
        }
        // The setter gets the word as typed, because an entry such as "a..." covers several words
        // and must read which one it was.
        option->setze(o.einstellungen, wort);
    }
    return o;
}

}  // namespace wabe
