// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "spur.h"

#include "anzeige.h"
#include "einstellungen.h"
#include "konsole.h"

namespace wabe {
namespace {

// Writes the search trace to the console. Every dbg function asks this switch first and prints
// nothing while it is off; wzug and zugzeile don't ask, so they may be called only after that
// test. The setting is read anew at each call.
bool an() { return einstellungen().dbg; }

// A move as the trace writes it: z(s,14,39).
void wzug(Zug z)
{
    // The type's numeric value is the index, so typwort must keep the order of Figurtyp.
    wvorlage("z(%s,%d,%d)", {typwort[static_cast<std::size_t>(z.typ)], z.von, z.nach});
}

void zugzeile(Farbe seite, Figurtyp typ, Feld von, Feld nach, int tiefe)
{
    wspieler(seite);
    wfigur(typ);
    wvorlage(" %3d->%3d (%d)~n", {von, nach, tiefe});
}

}  // namespace

void dbgliste(Farbe seite, const Zugliste& zuege, int tiefe)
{
    if (!an()) return;
    wspieler(seite);
    wvorlage(" (%d) :: ", {tiefe});
    wtext("[");
    for (const Zug* z = zuege.begin(); z != zuege.end(); ++z) {
        // An empty list comes out as [].
        if (z != zuege.begin()) wtext(",");
        wzug(*z);
    }
    wtext("]");
    wzeilenende();
}

void dbgzug(Farbe seite, Figurtyp typ, Feld von, Feld nach, int tiefe)
{
    if (an()) zugzeile(seite, typ, von, nach, tiefe);
}

void dbgwert(std::string_view marke, int wert, int tiefe)
{
    if (an()) wvorlage(" %5s=%4d (%d)~n", {marke, wert, tiefe});
}

void dbgalphaschnitt(Zug zug, int wert, int alpha, int tiefe)
{
    if (!an()) return;
    wvorlage(" alpha schnitt : wert=%d < alpha=%d ", {wert, alpha});
    // Completes the line begun above. The side is fixed because only Black cuts at alpha, for
    // instance with value 5 against alpha 10.
    zugzeile(Farbe::sw, zug.typ, zug.von, zug.nach, tiefe);
}

void dbgbetaschnitt(Zug zug, int wert, int beta, int tiefe)
{
    if (!an()) return;
    wvorlage(" beta  schnitt : wert=%d > beta =%d ", {wert, beta});
    zugzeile(Farbe::we, zug.typ, zug.von, zug.nach, tiefe);
}

void dbgbester(Farbe seite, Zug zug, int wert, int tiefe)
{
    if (!an()) return;
    wspieler(seite);
    wvorlage(" best=%4d ", {wert});
    wfigur(zug.typ);
    wvorlage(" %3d->%3d (%d)~n", {zug.von, zug.nach, tiefe});
}

}  // namespace wabe
