// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The computer player: alpha-beta search of fixed extent over the legal
// moves, two plies deep and up to four along lines of captures.
#pragma once

#include <atomic>
#include <memory>
#include <variant>

#include "faden.h"
#include "suchausgabe.h"
#include "wabe.h"
#include "wurzelplan.h"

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

class Baumsuche;

// One searcher serves a whole game: it owns the move lists of every depth
// that can be expanded and counts the positions it has valued. Each search
// is independent of the ones before.
//
// A search starts on the calling thread alone, as one thread searches. Once
// it has valued `helferAb` positions, helpers join it and the root's moves
// are searched side by side, each with the window that the values known so
// far of the moves before it give (`Wurzelplan`). What a helper's search
// writes is kept until every move before it is done, so the output, the
// values and the positions counted are those of one thread, byte for byte;
// the calling thread takes the moves over in list order and searches the
// move whose turn it is straight onto the output. The helpers are started
// when a search first needs them and wait between searches; a helper that
// cannot be started, or whose memory cannot be had, is done without.
//
// A search allocates nothing once the helpers it needs are there (the
// recordings are of fixed size).
class Sucher {
public:
    Sucher(Suchausgabe& ausgabe, bool spur, int faeden = standardFaeden());
    ~Sucher();
    Sucher(const Sucher&) = delete;
    Sucher& operator=(const Sucher&) = delete;

    [[nodiscard]] Suchergebnis computerzug(const Brett& brett, Seite seite);

    // Positions valued since this searcher was made (every expanded position
    // and every leaf), counted as one thread counts them.
    [[nodiscard]] long long knoten() const { return knoten_; }
    // Positions valued in searches that were dropped because their window had
    // changed (always 0 with one thread).
    [[nodiscard]] long long verworfen() const { return plan_.verworfen(); }
    // Root moves whose search wrote more than a recording holds, and which
    // the searching thread therefore searched again at their turn.
    [[nodiscard]] long long zuGross() const { return plan_.zuGrosse(); }
    // The threads it may use, and those it has: itself and the helpers that
    // could be started so far.
    [[nodiscard]] int faeden() const { return faeden_; }
    [[nodiscard]] int gestartet() const;

private:
    struct Mannschaft;

    Mannschaft* helfer();
    void gemeinsam(Mannschaft& t, const Brett& brett, Seite seite);
    int direkt(const Brett& brett, Seite seite, const Wurzelplan::Auftrag& a);
    int sucheKind(const Brett& brett, Seite seite, const Wurzelplan::Auftrag& a, Suchausgabe& ausgabe);

    Suchausgabe& ausgabe_;
    bool spur_;
    int faeden_;
    std::unique_ptr<Baumsuche> baum_;
    std::atomic<bool> abbruch_{false};
    Wurzelplan plan_;
    std::unique_ptr<Mannschaft> mannschaft_;  // made when a search first needs helpers
    bool ohneHelfer_ = false;                 // none could be had
    long long knoten_ = 0;
};

}  // namespace wabe
