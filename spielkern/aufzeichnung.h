// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// What a search would have written, kept to be written later or dropped: a
// thread that searches ahead writes here, and only what the game keeps is
// played back onto the real output, in the order the moves stand in.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "suche.h"

namespace wabe {

class Aufzeichnung final : public Suchausgabe {
public:
    // Room for this many calls before the first allocation.
    explicit Aufzeichnung(std::size_t platz);

    void fortschritt(Seite seite, int tiefe) override;
    void dbgliste(Seite seite, std::span<const Zug> zuege, int tiefe) override;
    void dbgzug(Seite seite, Zug zug, int tiefe) override;
    void dbgwert(std::string_view marke, int wert, int tiefe) override;
    void dbgalphaschnitt(Zug zug, int wert, int alpha, int tiefe) override;
    void dbgbetaschnitt(Zug zug, int wert, int beta, int tiefe) override;
    void dbgbester(Seite seite, Zug zug, int wert, int tiefe) override;

    // Makes every call recorded since the last `leeren` on `ziel`, in order.
    void abspielen(Suchausgabe& ziel) const;
    void leeren();

private:
    enum class Art : std::uint8_t { fortschritt, liste, zug, wert, alphaschnitt, betaschnitt, bester };
    struct Aufruf {
        Art art;
        Seite seite;
        std::int8_t tiefe;
        Zug zug;
        int wert;   // also the start of a list in `zuege_`
        int grenze;  // alpha or beta; also the length of a list
        std::string_view marke;
    };

    std::vector<Aufruf> aufrufe_;
    std::vector<Zug> zuege_;  // the moves of the recorded lists, one after the other
};

}  // namespace wabe
