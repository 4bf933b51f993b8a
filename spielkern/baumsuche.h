// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The alpha-beta search below a position, as one thread runs it: the
// positions expanded after the root's moves and the leaves valued statically.
#pragma once

#include <array>
#include <atomic>
#include <memory>

#include "bewertung.h"
#include "schleife.h"
#include "suchausgabe.h"
#include "zuege.h"

namespace wabe {

// One thread's search state: the move lists and leaf values of every depth
// that can be expanded, so a search allocates nothing, and the count of the
// positions it has valued. It writes to the output it is given. A search can
// be called off from another thread; its result is then meaningless.
class Baumsuche {
public:
    static constexpr int tiefsteErweiterung = 3;  // positions deeper than this are never expanded

    Baumsuche(Suchausgabe& ausgabe, bool spur);

    void ausgabeNach(Suchausgabe& ausgabe) { ausgabe_ = &ausgabe; }
    void abbruchDurch(const std::atomic<bool>* abbruch) { abbruch_ = abbruch; }
    [[nodiscard]] bool abgebrochen() const { return abbruch_->load(std::memory_order_relaxed); }

    // An expanded position at `tiefe`, with its moves generated.
    Ergebnis minimax(const Brett& brett, Seite seite, int alpha, int beta, int tiefe);
    // The same for a list of moves already generated (empty: mate or stalemate).
    Ergebnis minimaxliste(const Brett& brett, Seite seite, const Zugliste& zuege, int alpha, int beta, int tiefe);
    Ende ohneZug(const Brett& brett, Seite seite, int tiefe);

    // Whether the position reached at `tiefe`, by a capture or not, is valued
    // statically.
    static bool istBlatt(int tiefe, bool geschlagen);

    [[nodiscard]] Zugliste& liste(int tiefe) { return (*listen_)[static_cast<std::size_t>(tiefe)]; }

    long long knoten = 0;

private:
    Ergebnis besterzug(const Brett& brett, Seite seite, const Zugliste& zuege, int alpha, int beta, int tiefe);

    Suchausgabe* ausgabe_;
    bool spur_;
    const std::atomic<bool>* abbruch_;
    std::unique_ptr<std::array<Zugliste, tiefsteErweiterung + 1>> listen_;
    std::unique_ptr<std::array<Blattwerte, tiefsteErweiterung + 1>> blattwerte_;  // per depth
};

}  // namespace wabe
