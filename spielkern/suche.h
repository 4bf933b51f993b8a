// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The computer player: alpha-beta search of fixed extent over the legal
// moves, two plies deep and up to four along lines of captures.
#pragma once

#include <array>
#include <memory>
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
    virtual void dbgliste(Seite seite, const Zugliste& zuege, int tiefe) = 0;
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
    void dbgliste(Seite, const Zugliste&, int) override {}
    void dbgzug(Seite, Zug, int) override {}
    void dbgwert(std::string_view, int, int) override {}
    void dbgalphaschnitt(Zug, int, int, int) override {}
    void dbgbetaschnitt(Zug, int, int, int) override {}
    void dbgbester(Seite, Zug, int, int) override {}
};

// One searcher serves a whole game: it owns the move lists of every depth
// that can be expanded, so a search allocates nothing, and counts the
// positions it has valued. Each search is independent of the ones before.
class Sucher {
public:
    Sucher(Suchausgabe& ausgabe, bool spur);

    [[nodiscard]] Suchergebnis computerzug(const Brett& brett, Seite seite);

    // Positions valued since this searcher was made (one per call of minimax).
    [[nodiscard]] long long knoten() const { return knoten_; }

private:
    static constexpr int tiefsteErweiterung = 3;  // positions deeper than this are never expanded

    struct Ergebnis {
        Zug zug;  // undefined where the position was valued statically
        int wert;
    };

    static bool istBlatt(int tiefe, bool geschlagen);
    Ergebnis minimax(const Brett& brett, Seite seite, int alpha, int beta, int tiefe);
    Ergebnis minimaxliste(const Brett& brett, Seite seite, const Zugliste& zuege, int alpha, int beta, int tiefe);
    Ergebnis besterzug(const Brett& brett, Seite seite, const Zugliste& zuege, int alpha, int beta, int tiefe);
    Ende ohneZug(const Brett& brett, Seite seite, int tiefe);

    Suchausgabe& ausgabe_;
    bool spur_;
    std::unique_ptr<std::array<Zugliste, tiefsteErweiterung + 1>> listen_;
    std::unique_ptr<std::array<Blattwerte, tiefsteErweiterung + 1>> blattwerte_;  // per depth
    long long knoten_ = 0;
};

}  // namespace wabe
