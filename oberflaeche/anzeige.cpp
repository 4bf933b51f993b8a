// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "anzeige.h"

#include "brett.h"
#include "konsole.h"

namespace wabe {

// Writes the game's state as console text, with colour as a running terminal state: a switch holds
// until the next one. Drawing a cell sets the field's colour for its number, then wspieler changes
// to the side's colour and wfigur prints the piece letter in whatever colour is current. Hence
// wspieler has to come before wfigur, in the board drawing as in the move and capture reports.
// With ansi off the same text appears without the sequences.
void ansifarbe(Farbe farbe)
{
    // Indexed by the numeric value of Farbe, so the order here must follow its enumerators. The
    // escape byte, 27, is sent separately first.
    static constexpr std::array<std::string_view, 3> sequenz = {"[1;37m", "[0;37m", "[1;31m"};
    wzeichen(27);
    wtext(sequenz[static_cast<std::size_t>(farbe)]);
}

void farbe(const Einstellungen& e, Farbe f)
{
    if (e.ansi) ansifarbe(f);
}

void feldfarbe(const Einstellungen& e, Feld n)
{
    if (!e.ansi) return;
    // A number without a field colour leaves the current colour in force.
    if (std::optional<Farbe> f = feld(n)) ansifarbe(*f);
}

void aus(const Einstellungen& e, const Brett& brett, Feld n)
{
    feldfarbe(e, n);
    if (std::optional<Figur> f = figur(brett, n)) {
        wvorlage(variante.zelleBesetzt, {n});
        farbe(e, farbeVon(f->seite));
        wspieler(e, f->seite);
        wfigur(f->typ);
    } else {
        wvorlage(variante.zelleLeer, {n});
    }
}

void ausgabe(const Einstellungen& e, const Brett& brett)
{
    for (const Zeile& zeile : variante.zeilen) {
        for (int i = 0; i < zeile.einrueckung; ++i) wtext(" ");
        // letztes is included: erstes 4 and letztes 6 draw three cells.
        for (Feld n = zeile.erstes; n <= zeile.letztes; ++n) aus(e, brett, n);
        for (int i = 0; i < zeile.zeilenenden; ++i) wzeilenende();
    }
}

void wspieler(const Einstellungen& e, Seite seite)
{
    const std::string buchstabe = anfangsbuchstabe(farbwort[static_cast<std::size_t>(farbeVon(seite))]);
    farbe(e, farbeVon(seite));
    wtext(buchstabe);
}

void wfigur(Figurtyp typ) { wtext(grossform(typwort[static_cast<std::size_t>(typ)])); }

std::string_view spielername(Seite seite) { return seite == Seite::we ? "Weiss" : "Schwarz"; }

// The board is the one before the move, so a promoting pawn is still a pawn.
void zugausgabe(const Einstellungen& e, long long nummer, Seite seite, const Brett& brett, Feld von, Feld nach,
                std::optional<int> wert)
{
    const std::optional<Figur> mover = figur(brett, von);
    wzeilenende();
    wzeilenende();
    wspieler(e, seite);
    wvorlage(" %d. ", {nummer});
    // An empty from-field only drops the piece letter; the rest of the line is still written.
    if (mover) wfigur(mover->typ);
    wvorlage(" %d->%d", {von, nach});
    wertausgabe(e, seite, wert);
}

void wertausgabe(const Einstellungen& e, Seite seite, std::optional<int> wert)
{
    // Both branches end the line and add a blank one, so callers need no line ends of their own.
    if (e.mensch(seite) || !wert) {
        wzeilenende();
        wzeilenende();
    } else {
        wvorlage("  wert=%d~n~n", {*wert});
    }
}

void schlagausgabe(const Einstellungen& e, Geschlagen geschlagen, Seite gegner, Feld nach)
{
    if (!geschlagen) return;
    wspieler(e, gegner);
    wfigur(*geschlagen);
    wvorlage(" auf %d geschlagen ~2n", {nach});
}

}  // namespace wabe
