// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "spiel.h"

#include "anzeige.h"
#include "brett.h"
#include "dialog.h"
#include "einstellungen.h"
#include "konsole.h"
#include "suche.h"
#include "zuege.h"

namespace wabe {

// Runs one game on the console, from reading the command words to its end. The settings live in
// the single static store returned here: spiel resets it, init lets optionen fill it and then
// picks the start board and side from it, so the words must be read first. schach plays turn after
// turn and has no exit of its own. The game ends when a Programmende exception reaches spiel,
// which catches it and returns.
Einstellungen& einstellungen()
{
    static Einstellungen store;
    return store;
}

void info()
{
    farbe(Farbe::we);
    wtext(" Zugeingabe numerisch : VON NACH");
    wzeilenende();
    wtext(" Beenden mit 'end'");
    wzeilenende();
    wzeilenende();
}

void usage()
{
    static constexpr std::string_view zeilen[] = {
        "AUFRUF: wabe3{f|w} [Optionen]",
        " Optionen:  noansi = keine Farben",
        "            s      = Schwarz beginnt",
        "            x      = Ein- und Aussetzen von Figuren erlaubt",
        "            a...   = Anfangsstellung (anormal, a0, atest)",
        "            mm     = Mensch   Weiss + Mensch   Schwarz",
        "            mc     = Mensch   Weiss + Computer Schwarz (default)",
        "            cm     = Computer Weiss + Mensch   Schwarz",
        "            cc     = Computer Weiss + Computer Schwarz",
        "            debug  = Ausgabe interner Informationen",
        "            help   = Ausgabe dieses Textes",
    };
    for (std::string_view zeile : zeilen) {
        wtext(zeile);
        wzeilenende();
    }
    programmende();
}

// Word by word; a later word for the same entry replaces an earlier one.
void optionen(const std::vector<std::string>& worte)
{
    Einstellungen& e = einstellungen();
    for (const std::string& wort : worte) {
        if (wort == "noansi") e.ansi = false;
        else if (wort == "s") e.beginner = Farbe::sw;
        else if (wort == "x") e.set = true;
        else if (wort == "a0" || wort == "anormal" || wort == "atest") e.anf = wort;
        else if (wort == "mm") e.setzeMensch(true, true);
        else if (wort == "mc") e.setzeMensch(true, false);
        else if (wort == "cm") e.setzeMensch(false, true);
        else if (wort == "cc") e.setzeMensch(false, false);
        else if (wort == "debug") e.dbg = true;
        else if (wort == "help") {
            info();
            usage();
        } else {
            wtext("unbekannte Option: ");
            wtext(wort);
            wzeilenende();
            // usage does not return, so the words after an unknown one are not read.
            usage();
        }
    }
}

Anfangsstand init()
{
    optionen(aufrufworte());
    // The result of anfang is dereferenced untested: a further board name accepted in optionen
    // needs its board there too.
    return {*anfang(einstellungen().anf), einstellungen().beginner};
}

void spiel()
{
    // The static store outlives a call, so options of an earlier run would otherwise carry over.
    einstellungen() = Einstellungen{};
    try {
        const Anfangsstand start = init();
        info();
        ausgabe(start.brett);
        schach(0, start.seite, start.brett);
    } catch (const Programmende&) {
    }
}

// Only White's move raises the number, so White's move and Black's reply share it: from 0, White's
// first move gets 1 and the reply 1 as well. If Black begins, that first move gets 0.
long long nummerinc(Farbe seite, long long nummer) { return seite == Farbe::we ? nummer + 1 : nummer; }

void spielende(int tiefe, Farbe seite, std::string_view wort)
{
    if (tiefe != 0) return;
    wzeilenende();
    farbe(Farbe::ro);
    // Stalemate names no side; any other word follows the player's name.
    if (wort == "Patt") {
        wtext("Patt");
    } else {
        wtext(spielername(seite));
        wtext(" ist ");
        wtext(wort);
    }
    farbe(Farbe::we);
    wzeilenende();
    programmende();
}

void matthinweis(const Brett& brett, Farbe seite)
{
    // Comes back only if there is no mate, so imschachhinweis goes on to report a plain check.
    if (matt(brett, seite)) spielende(0, seite, "Matt");
}

// Concerns the side that has just moved: only a person's move can leave the
// own king attacked.
void imschachhinweis(const Brett& brett, Farbe seite)
{
    if (!imschach(brett, seite)) return;
    matthinweis(brett, seite);
    wtext(spielername(seite));
    wtext(" steht im Schach !");
    wzeilenende();
}

namespace {

// The game between two turns: the number of the last move, the side to move next and the board it
// finds.
struct Stand {
    long long nummer;
    Farbe seite;
    Brett brett;
};

// Performs an accepted move and hands the turn to the opponent.
void machezug(Stand& stand, Feld von, Feld nach, std::optional<int> wert)
{
    const long long nummer = nummerinc(stand.seite, stand.nummer);
    // Printed before the move is performed, as it takes the board the move starts from.
    zugausgabe(nummer, stand.seite, stand.brett, von, nach, wert);
    // Dereferenced untested, so the caller must pass a move that zug accepts; schach checks a
    // person's move with zuglegal first.
    const Zugergebnis e = *zug(stand.brett, von, nach);
    const Farbe g = gegner(stand.seite);
    schlagausgabe(e.geschlagen, g, nach);
    ausgabe(e.brett);
    imschachhinweis(e.brett, stand.seite);
    // Replaced last, since the lines above still need the side that moved.
    stand = {nummer, g, e.brett};
}

}  // namespace

// One turn after another, as an iteration: a game of any length runs in the
// same memory.
void schach(long long nummer, Farbe seite, Brett brett)
{
    Stand stand{nummer, seite, brett};
    const Einstellungen& e = einstellungen();
    for (;;) {
        if (!e.mensch(stand.seite)) {
            const Computerzug c = computerzug(stand.brett, stand.seite);
            machezug(stand, c.von, c.nach, c.wert);
            continue;
        }
        const std::optional<Eingabe> eingabe = zugeingabe(stand.seite);
        // Without a usable input the same side is asked again, as it is after an illegal move.
        if (!eingabe) continue;
        if (e.set && (eingabe->von == 0 || eingabe->nach == 0)) {
            // With option x, a 0 as either square changes the board instead of moving. The turn
            // and the number stay, and an empty result leaves the board as it was.
            if (std::optional<Brett> neu = setzefigur(stand.brett, eingabe->von, eingabe->nach, eingabe->figur))
                stand.brett = *neu;
            continue;
        }
        if (zuglegal(stand.brett, stand.seite, eingabe->von, eingabe->nach))
            machezug(stand, eingabe->von, eingabe->nach, std::nullopt);
    }
}

}  // namespace wabe
