// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "anzeige.h"

#include "brett.h"
#include "einstellungen.h"
#include "konsole.h"

namespace wabe {

// Writes the board, the moves and the captures as console text, coloured only when the ANSI
// setting is on. The board drawing goes row by row and hands each field to the cell writer, which
// combines field colour, cell template and piece letters. Move and capture reports reuse the same
// side and piece letters. A colour stays in force until the next switch, so each one comes before
// its text.
void ansifarbe(Farbe farbe)
{
    static constexpr std::array<std::string_view, 3> sequenz = {"[1;37m", "[0;37m", "[1;31m"};
    wzeichen(27);
    wtext(sequenz[static_cast<std::size_t>(farbe)]);
}

void farbe(Farbe f)
{
    if (einstellungen().ansi) ansifarbe(f);
}

void feldfarbe(Feld n)
{
    if (!einstellungen().ansi) return;
    // A number for which `feld` gives no colour leaves the current colour unchanged.
    if (std::optional<Farbe> f = feld(n)) ansifarbe(*f);
}

void aus(const Brett& brett, Feld n)
{
    feldfarbe(n);
    if (std::optional<Figur> f = figur(brett, n)) {
        wvorlage(variante.zelleBesetzt, {n});
        farbe(f->farbe);
        wspieler(f->farbe);
        wfigur(f->typ);
    } else {
        wvorlage(variante.zelleLeer, {n});
    }
}

void ausgabe(const Brett& brett)
{
    for (const Zeile& zeile : variante.zeilen) {
        for (int i = 0; i < zeile.einrueckung; ++i) wtext(" ");
        // Fields in a row are numbered consecutively, and `letztes` is included.
        for (Feld n = zeile.erstes; n <= zeile.letztes; ++n) aus(brett, n);
        for (int i = 0; i < zeile.zeilenenden; ++i) wzeilenende();
    }
}

void wspieler(Farbe seite)
{
    const std::string buchstabe = anfangsbuchstabe(farbwort[static_cast<std::size_t>(seite)]);
    farbe(seite);
    wtext(buchstabe);
}

void wfigur(Figurtyp typ) { wtext(grossform(typwort[static_cast<std::size_t>(typ)])); }

std::string_view spielername(Farbe seite) { return seite == Farbe::we ? "Weiss" : "Schwarz"; }

// The board is the one before the move, so a promoting pawn is still a pawn.
void zugausgabe(long long nummer, Farbe seite, const Brett& brett, Feld von, Feld nach, std::optional<int> wert)
{
    const std::optional<Figur> mover = figur(brett, von);
    wzeilenende();
    wzeilenende();
    wspieler(seite);
    wvorlage(" %d. ", {nummer});
    // With no piece on `von`, the letter is left out and the rest of the line still appears.
    if (mover) wfigur(mover->typ);
    wvorlage(" %d->%d", {von, nach});
    wertausgabe(seite, wert);
}

void wertausgabe(Farbe seite, std::optional<int> wert)
{
    // This tests whether a value is present, so a computer move valued 0 still prints "wert=0".
    if (einstellungen().mensch(seite) || !wert) {
        wzeilenende();
        wzeilenende();
    } else {
        wvorlage("  wert=%d~n~n", {*wert});
    }
}

void schlagausgabe(Geschlagen geschlagen, Farbe gegner, Feld nach)
{
    if (!geschlagen) return;
    wspieler(gegner);
    wfigur(*geschlagen);
    wvorlage(" auf %d geschlagen ~2n", {nach});
}

}  // namespace wabe
