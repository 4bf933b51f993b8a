// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "spiel.h"

#include <algorithm>
#include <string>

#include "anzeige.h"
#include "brett.h"
#include "dialog.h"
#include "konsole.h"
#include "spur.h"
#include "zuege.h"

namespace wabe {

void info(const Einstellungen& e)
{
    farbe(e, Farbe::we);
    wtext(" Zugeingabe numerisch : VON NACH");
    wzeilenende();
    wtext(" Beenden mit 'end'");
    wzeilenende();
    wzeilenende();
}

void usage()
{
    wtext("AUFRUF: wabe3{f|w} [Optionen]");
    wzeilenende();
    // The words in one column as wide as the longest, their meanings beside.
    std::size_t breite = 0;
    for (const Option& o : optionsworte()) breite = std::max(breite, o.wort.size());
    bool erste = true;
    for (const Option& o : optionsworte()) {
        wtext(erste ? " Optionen:  " : "            ");
        wtext(o.wort);
        wtext(std::string(breite - o.wort.size(), ' '));
        wtext(" = ");
        wtext(o.bedeutung);
        wzeilenende();
        erste = false;
    }
    programmende();
}

// Words before `help` have taken effect when the banner is shown.
Anfangsstand init(std::span<const std::string> worte)
{
    const Optionen o = optionen(worte);
    switch (o.halt) {
    case Optionen::Halt::keiner: break;
    case Optionen::Halt::hilfe: info(o.einstellungen); usage();
    case Optionen::Halt::unbekannt:
        wtext("unbekannte Option: ");
        wtext(o.wort);
        wzeilenende();
        usage();
    }
    return {o.einstellungen, anfang(o.einstellungen.anf), o.einstellungen.beginner};
}

void spiel(std::span<const std::string> worte, int faeden)
{
    try {
        const Anfangsstand start = init(worte);
        info(start.einstellungen);
        ausgabe(start.einstellungen, start.brett);
        schach(start.einstellungen, 0, start.seite, start.brett, faeden);
    } catch (const Programmende&) {
    }
}

long long nummerinc(Seite seite, long long nummer) { return seite == Seite::we ? nummer + 1 : nummer; }

void spielende(const Einstellungen& e, Seite seite, Ende ende)
{
    wzeilenende();
    farbe(e, Farbe::ro);
    switch (ende) {
    case Ende::patt: wtext("Patt"); break;
    case Ende::matt:
        wtext(spielername(seite));
        wtext(" ist Matt");
        break;
    }
    farbe(e, Farbe::we);
    wzeilenende();
    programmende();
}

void matthinweis(const Einstellungen& e, const Brett& brett, Seite seite)
{
    if (matt(brett, seite)) spielende(e, seite, Ende::matt);
}

// Concerns the side that has just moved: only a person's move can leave the
// own king attacked.
void imschachhinweis(const Einstellungen& e, const Brett& brett, Seite seite)
{
    if (!imschach(brett, seite)) return;
    matthinweis(e, brett, seite);
    wtext(spielername(seite));
    wtext(" steht im Schach !");
    wzeilenende();
}

Computerzug zugOderEnde(const Einstellungen& e, Sucher& sucher, const Brett& brett, Seite seite)
{
    const Suchergebnis ergebnis = sucher.computerzug(brett, seite);
    if (const Ende* ende = std::get_if<Ende>(&ergebnis)) spielende(e, seite, *ende);
    return std::get<Computerzug>(ergebnis);
}

// The suggestion is the move the computer would play; a side that has none
// has lost or drawn, whoever asked.
void vorschlag(const Einstellungen& e, Sucher& sucher, const Brett& brett, Seite seite)
{
    const Computerzug z = zugOderEnde(e, sucher, brett, seite);
    wvorlage("~nVorschlag des Computers: %d->%d (wert=%d)~n", {z.von, z.nach, z.wert});
}

namespace {

struct Stand {
    long long nummer;
    Seite seite;
    Brett brett;
};

// Performs an accepted move and hands the turn to the opponent.
void machezug(const Einstellungen& e, Stand& stand, Feld von, Feld nach, std::optional<int> wert)
{
    const long long nummer = nummerinc(stand.seite, stand.nummer);
    zugausgabe(e, nummer, stand.seite, stand.brett, von, nach, wert);
    const Zugergebnis z = *zug(stand.brett, von, nach);
    const Seite g = gegner(stand.seite);
    schlagausgabe(e, z.geschlagen, g, nach);
    ausgabe(e, z.brett);
    imschachhinweis(e, z.brett, stand.seite);
    stand = {nummer, g, z.brett};
}

}  // namespace

// One turn after another, as an iteration: a game of any length runs in the
// same memory. One searcher serves the whole game.
void schach(const Einstellungen& e, long long nummer, Seite seite, const Brett& brett, int faeden)
{
    Konsolenspur spur(e);
    Sucher sucher(spur, faeden);
    Stand stand{nummer, seite, brett};
    for (;;) {
        if (!e.mensch(stand.seite)) {
            // A computer-only game never waits for input: before each of its
            // moves it waits for the screen, as it would for a full pipe.
            konsole::lassAufholen();
            const Computerzug c = zugOderEnde(e, sucher, stand.brett, stand.seite);
            machezug(e, stand, c.von, c.nach, c.wert);
            continue;
        }
        const std::optional<Eingabe> eingabe = zugeingabe(e, stand.seite);
        if (!eingabe) continue;
        if (e.set && (eingabe->von == 0 || eingabe->nach == 0)) {
            if (std::optional<Brett> neu = setzefigur(e, stand.brett, eingabe->von, eingabe->nach, eingabe->figur))
                stand.brett = *neu;
            continue;
        }
        if (eingabe->von == 0 && eingabe->nach == 0) {
            vorschlag(e, sucher, stand.brett, stand.seite);
            continue;
        }
        if (zuglegal(e, stand.brett, stand.seite, eingabe->von, eingabe->nach))
            machezug(e, stand, eingabe->von, eingabe->nach, std::nullopt);
    }
}

}  // namespace wabe
