// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The computer player: alpha-beta search of fixed extent over the legal
// moves, two plies deep and up to four along lines of captures.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <variant>
#include <vector>

#include "baumsuche.h"
#include "faden.h"
#include "faedenpool.h"
#include "suchausgabe.h"
#include "wabe.h"
#include "zugplan.h"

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

class Aufzeichnung;

// One searcher serves a whole game: it owns the move lists of every depth
// that can be expanded and counts the positions it has valued. Each search
// is independent of the ones before.
//
// A search starts on the calling thread alone, as one thread searches. Once
// it has valued `helferAb` positions, helpers join it and the root's moves
// are searched side by side, each with the window that the values known so
// far of the moves before it give; every decision is the plan's
// (`Zugplan`). The move whose turn it is, searched by the calling thread
// in the root's window, shares its own replies the same way once it has
// searched its first capture and grown big enough (a second plan, the
// node's): the replies that lead to leaves are valued at once, the captures
// are handed out, and a helper takes such work before moves of the root. What a helper's search writes is kept until
// every move before it is done, so the output, the values and the positions counted are those of one thread, byte for
// byte; the calling thread takes the moves over in list order and searches the move whose turn it is straight onto the
// output. The helpers are started when a search first needs them and wait between searches; a helper that cannot be
// started, or whose memory cannot be had, is done without.
//
// A search allocates nothing once the helpers it needs are there (the
// recordings are of fixed size) and the plan has seen as many root moves.
class Sucher final : private Faedenpool::Arbeit, private Baumsuche::Teiler {
public:
    // Every search writes to `ausgabe`, with the trace when it takes one.
    explicit Sucher(Suchausgabe& ausgabe, int faeden = standardFaeden());
    ~Sucher();
    Sucher(const Sucher&) = delete;
    Sucher& operator=(const Sucher&) = delete;

    [[nodiscard]] Suchergebnis computerzug(const Brett& brett, Seite seite);

    // Positions valued since this searcher was made (every expanded position
    // and every leaf), counted as one thread counts them.
    [[nodiscard]] long long knoten() const { return knoten_; }
    // Positions valued in searches that were dropped because their window had
    // changed (always 0 with one thread).
    [[nodiscard]] long long verworfen() const { return plan_.verworfen() + knotenplan_.verworfen(); }
    // Of those, the ones below the root's moves.
    [[nodiscard]] long long untenVerworfen() const { return knotenplan_.verworfen(); }
    // Searches whose output outgrew a recording, and which the searching
    // thread therefore searched again at their turn.
    [[nodiscard]] long long zuGross() const { return plan_.zuGrosse() + knotenplan_.zuGrosse(); }
    // Positions below the root whose replies were shared with helpers.
    [[nodiscard]] long long geteilteKnoten() const { return geteilteKnoten_; }
    // The threads it may use, and those it has: itself and the helpers that
    // could be started so far.
    [[nodiscard]] int faeden() const { return faeden_; }
    [[nodiscard]] int gestartet() const { return static_cast<int>(plaetze_.size()); }

private:
    struct Arbeitsplatz;
    struct Blaetter;

    // A thread's steps on a root move, the searching thread's and a
    // helper's alike (`Faedenpool::Arbeit`).
    bool hole(int wer) override;
    void tue(int wer) override;
    void fertig(int wer) override;

    void wurzelschleife(std::unique_lock<std::mutex>& sperre);
    bool uebernimm(std::unique_lock<std::mutex>& sperre);
    bool vergib(int wer, bool unten);
    Aufzeichnung& aufzeichnung(bool unten, int platz);
    bool helferDa(std::unique_lock<std::mutex>& sperre);
    // A root move's position, after one of its replies was searched below
    // (`Baumsuche::Teiler`).
    bool teile(Baumsuche::Knotenschleife& schleife, int naechstes) override;
    void knotenschleife(std::unique_lock<std::mutex>& sperre, Baumsuche::Knotenschleife& schleife, Arbeitsplatz& p);
    [[nodiscard]] int knotenId(int wer) const;
    void schliesseKnoten(std::unique_lock<std::mutex>& sperre);
    void rufeHelfer(std::unique_lock<std::mutex>& sperre);
    void stelleHelferEin();
    [[nodiscard]] bool sucherHatArbeit() const;
    [[nodiscard]] bool helferHatArbeit() const;
    void wecke();
    void beende(std::unique_lock<std::mutex>& sperre);

    Suchausgabe& ausgabe_;
    const int faeden_;
    Zugplan plan_;
    std::vector<std::unique_ptr<Arbeitsplatz>> plaetze_;         // the searching thread's, then each helper's
    std::vector<std::unique_ptr<Aufzeichnung>> aufzeichnungen_;  // made with the helpers
    // The replies of the root move whose turn it is, while they are shared:
    // their plan, their position and its side to move, their recordings.
    Zugplan knotenplan_;
    bool imKnoten_ = false;
    int knotenEigner_ = Zugplan::sucher;    // the thread whose root move they are
    std::condition_variable knotenWecker_;  // where it waits for them
    const Brett* knotenbrett_ = nullptr;
    Seite knotenseite_ = Seite::we;
    std::vector<std::unique_ptr<Aufzeichnung>> knotenaufzeichnungen_;
    std::unique_ptr<Blaetter> blaetter_;  // of the replies shared; made with the helpers
    bool helferVersucht_ = false;
    const Brett* brett_ = nullptr;  // the root of the search under way
    Seite seite_ = Seite::we;
    long long knoten_ = 0;
    long long geteilteKnoten_ = 0;
    Faedenpool pool_;  // declared last: its threads end before what they use
};

}  // namespace wabe
