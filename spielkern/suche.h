// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The computer player: alpha-beta search of fixed extent over the legal
// moves, two plies deep and up to four along lines of captures.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <variant>

#include "bewertung.h"
#include "zuege.h"

namespace wabe {

// The move the computer chose and the value of its position.
struct Computerzug {
    Feld von;
    Feld nach;
    int wert;
    friend bool operator==(const Computerzug&, const Computerzug&) = default;
};

// What a search of the game's own position found: the move to play, or that
// the side to move has none (mate or stalemate), which ends the game.
using Suchergebnis = std::variant<Computerzug, Ende>;

// An expanded position shows as the character of this code plus its depth:
// blank, !, " and #.
constexpr int fortschrittBasis = 32;

// Where the search reports what it does: a progress mark for every expanded
// position and, when the searcher was asked for it, the trace. The search
// itself writes nothing; the game hands it the console, tests a recorder.
class Suchausgabe {
public:
    virtual void fortschritt(Seite seite, int tiefe) = 0;
    virtual void dbgliste(Seite seite, std::span<const Zug> zuege, int tiefe) = 0;
    virtual void dbgzug(Seite seite, Zug zug, int tiefe) = 0;
    virtual void dbgwert(std::string_view marke, int wert, int tiefe) = 0;
    virtual void dbgalphaschnitt(Zug zug, int wert, int alpha, int tiefe) = 0;
    virtual void dbgbetaschnitt(Zug zug, int wert, int beta, int tiefe) = 0;
    virtual void dbgbester(Seite seite, Zug zug, int wert, int tiefe) = 0;

protected:
    ~Suchausgabe() = default;
};

// Output that goes nowhere: for measuring the search and for tools.
class KeineAusgabe final : public Suchausgabe {
public:
    void fortschritt(Seite, int) override {}
    void dbgliste(Seite, std::span<const Zug>, int) override {}
    void dbgzug(Seite, Zug, int) override {}
    void dbgwert(std::string_view, int, int) override {}
    void dbgalphaschnitt(Zug, int, int, int) override {}
    void dbgbetaschnitt(Zug, int, int, int) override {}
    void dbgbester(Seite, Zug, int, int) override {}
};

class Baumsuche;

// How many threads a searcher uses unless told otherwise: one per hardware
// thread of the machine.
[[nodiscard]] int standardFaeden();

// One searcher serves a whole game: it owns the move lists of every depth
// that can be expanded, so a search allocates nothing, and counts the
// positions it has valued. Each search is independent of the ones before.
//
// With more than one thread, the moves of the root are searched side by side:
// each with the window that the values known so far of the moves before it
// give, in the hope that the moves still without a value will not change it.
// A move whose window did change is searched again; its first result and
// everything it wrote are dropped.
// What a move's search writes is kept until every move before it is done, so
// the output, the values and the positions counted are those of one thread,
// byte for byte. The threads are started with the searcher and wait between
// searches.
class Sucher {
public:
    Sucher(Suchausgabe& ausgabe, bool spur, int faeden = standardFaeden());
    ~Sucher();
    Sucher(const Sucher&) = delete;
    Sucher& operator=(const Sucher&) = delete;

    [[nodiscard]] Suchergebnis computerzug(const Brett& brett, Seite seite);

    // Positions valued since this searcher was made (one per call of minimax),
    // counted as one thread counts them.
    [[nodiscard]] long long knoten() const { return knoten_; }
    // Positions valued in searches that were dropped because their window had
    // changed (always 0 with one thread).
    [[nodiscard]] long long verworfen() const;
    [[nodiscard]] int faeden() const;

private:
    struct Mannschaft;

    Suchergebnis wurzel(const Brett& brett, Seite seite, const Zugliste& zuege);

    Suchausgabe& ausgabe_;
    bool spur_;
    std::unique_ptr<Baumsuche> baum_;
    std::unique_ptr<Mannschaft> mannschaft_;  // only with more than one thread
    long long knoten_ = 0;
};

}  // namespace wabe
