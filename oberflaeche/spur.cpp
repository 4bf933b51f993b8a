// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "spur.h"

#include "anzeige.h"
#include "konsole.h"

namespace wabe {
namespace {

// A move as the trace writes it: z(s,14,39).
void wzug(Zug z) { wvorlage("z(%s,%d,%d)", {typwort[static_cast<std::size_t>(z.typ)], z.von, z.nach}); }

// Shared end of three trace lines: dbgzug writes it alone, the two cut lines put their values in
// front. The template's ~n closes the line, so a caller writes its own part first and without a
// line end.
void zugzeile(const Einstellungen& e, Seite seite, Zug zug, int tiefe)
{
    wspieler(e, seite);
    wfigur(zug.typ);
    wvorlage(" %3d->%3d (%d)~n", {zug.von, zug.nach, tiefe});
}

}  // namespace

void Konsolenspur::fortschritt(Seite seite, int tiefe)
{
    farbe(e_, farbeVon(seite));
    // The depth shifts the character code directly: depth 2 gives 32 + 2 = 34, the double quote.
    // No line end follows, so successive positions line up in one row.
    wzeichen(fortschrittBasis + tiefe);
}

void Konsolenspur::dbgliste(Seite seite, std::span<const Zug> zuege, int tiefe)
{
    wspieler(e_, seite);
    wvorlage(" (%d) :: ", {tiefe});
    wtext("[");
    for (std::size_t i = 0; i < zuege.size(); ++i) {
        // The comma goes before each move but the first, so an empty list comes out as [].
        if (i > 0) wtext(",");
        wzug(zuege[i]);
    }
    wtext("]");
    wzeilenende();
}

void Konsolenspur::dbgzug(Seite seite, Zug zug, int tiefe) { zugzeile(e_, seite, zug, tiefe); }

void Konsolenspur::dbgwert(std::string_view marke, int wert, int tiefe)
{
    wvorlage(" %5s=%4d (%d)~n", {marke, wert, tiefe});
}

// Only black cuts below alpha and only white above beta.
void Konsolenspur::dbgalphaschnitt(Zug zug, int wert, int alpha, int tiefe)
{
    wvorlage(" alpha schnitt : wert=%d < alpha=%d ", {wert, alpha});
    // The side is no parameter here: the kind of cut fixes it, black for alpha and white for beta.
    zugzeile(e_, Seite::sw, zug, tiefe);
}

void Konsolenspur::dbgbetaschnitt(Zug zug, int wert, int beta, int tiefe)
{
    wvorlage(" beta  schnitt : wert=%d > beta =%d ", {wert, beta});
    zugzeile(e_, Seite::we, zug, tiefe);
}

void Konsolenspur::dbgbester(Seite seite, Zug zug, int wert, int tiefe)
{
    wspieler(e_, seite);
    wvorlage(" best=%4d ", {wert});
    // The piece is written between two templates; only the second one ends the line.
    wfigur(zug.typ);
    wvorlage(" %3d->%3d (%d)~n", {zug.von, zug.nach, tiefe});
}

}  // namespace wabe
