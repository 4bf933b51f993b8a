// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The search trace: silent unless the setting dbg is on, and never an
// influence on the search.
#pragma once

#include <string_view>

#include "zuege.h"

namespace wabe {

void dbgliste(Farbe seite, const Zugliste& zuege, int tiefe);
void dbgzug(Farbe seite, Figurtyp typ, Feld von, Feld nach, int tiefe);
void dbgwert(std::string_view marke, int wert, int tiefe);
void dbgalphaschnitt(Zug zug, int wert, int alpha, int tiefe);
void dbgbetaschnitt(Zug zug, int wert, int beta, int tiefe);
void dbgbester(Farbe seite, Zug zug, int wert, int tiefe);

}  // namespace wabe
