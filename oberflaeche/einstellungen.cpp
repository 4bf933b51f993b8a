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

}  // namespace

Optionen optionen(std::span<const std::string> worte)
{
    Optionen o;
    Einstellungen& e = o.einstellungen;
    for (const std::string& wort : worte) {
        if (wort == "noansi") e.ansi = false;
        else if (wort == "s") e.beginner = Seite::sw;
        else if (wort == "x") e.set = true;
        else if (const std::optional<Anfang> a = anfangAus(wort)) e.anf = *a;
        else if (wort == "mm") setzeMensch(e, true, true);
        else if (wort == "mc") setzeMensch(e, true, false);
        else if (wort == "cm") setzeMensch(e, false, true);
        else if (wort == "cc") setzeMensch(e, false, false);
        else if (wort == "debug") e.dbg = true;
        else {
            o.halt = wort == "help" ? Optionen::Halt::hilfe : Optionen::Halt::unbekannt;
            o.wort = wort;
            break;
        }
    }
    return o;
}

}  // namespace wabe
