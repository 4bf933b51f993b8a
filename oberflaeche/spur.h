// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The search as the console shows it: a progress character per expanded
// position, and the trace line by line.
#pragma once

#include "einstellungen.h"
#include "suchausgabe.h"

namespace wabe {

// An expanded position shows as the character of this code plus its depth:
// blank, !, " and #.
constexpr int fortschrittBasis = 32;

class Konsolenspur final : public Suchausgabe {
public:
    explicit Konsolenspur(const Einstellungen& e) : Suchausgabe(e.dbg), e_(e) {}

    void fortschritt(Seite seite, int tiefe) override;
    void dbgliste(Seite seite, std::span<const Zug> zuege, int tiefe) override;
    void dbgzug(Seite seite, Zug zug, int tiefe) override;
    void dbgwert(std::string_view marke, int wert, int tiefe) override;
    void dbgalphaschnitt(Zug zug, int wert, int alpha, int tiefe) override;
    void dbgbetaschnitt(Zug zug, int wert, int beta, int tiefe) override;
    void dbgbester(Seite seite, Zug zug, int wert, int tiefe) override;

private:
    const Einstellungen& e_;
};

}  // namespace wabe
