// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The computer player: alpha-beta search of fixed extent over the legal
// moves, two plies deep and up to four along lines of captures.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <variant>
#include <vector>

#include "baumsuche.h"
#include "faedenpool.h"
#include "planer.h"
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

// How many threads a searcher uses unless told otherwise: one per CPU this
// process may run on, at most `hoechstensFaeden`.
[[nodiscard]] int standardFaeden();

// One searcher serves a whole game: it owns the move lists of every depth
// that can be expanded and counts the positions it has valued. Each search
// is independent of the ones before.
//
// A search starts on the calling thread alone, as one thread searches. Once
// it has valued `helferAb` positions, helpers join it and the root's moves
// are searched side by side, each with the window that the values known so
// far of the moves before it give. The root move whose turn it is shares
// its own replies the same way once it has searched its first capture and
// grown big enough: the replies that lead to leaves are valued at once, the
// captures are handed out, and a thread takes such work before moves of the
// root. The root and those replies are one sort of shared position, served
// by one loop. Every decision is the plan's (`Planer`); this is its
// executor: the threads, the recordings, the lock. What a helper's search
// writes is kept until every move before it is done, so the output, the
// values and the positions counted are those of one thread, byte for byte;
// a shared position's owner takes the moves over in list order and searches
// the move whose turn it is straight onto its own output. The helpers are
// started when a search first needs them and wait between searches; a
// helper that cannot be started, or whose memory cannot be had, is done
// without.
//
// A search allocates nothing once the helpers it needs are there (the
// recordings are of fixed size) and the plan has seen as many root moves.
class Sucher final : private Faedenpool::Arbeit {
public:
    // Every search writes to `ausgabe`, with the trace when it takes one.
    // Helpers join a search once it has grown to `ab` positions.
    explicit Sucher(Suchausgabe& ausgabe, int faeden = standardFaeden(), long long ab = helferAb);
    ~Sucher();
    Sucher(const Sucher&) = delete;
    Sucher& operator=(const Sucher&) = delete;

    [[nodiscard]] Suchergebnis computerzug(const Brett& brett, Seite seite);

    // Positions valued since this searcher was made (every expanded position
    // and every leaf), counted as one thread counts them.
    [[nodiscard]] long long knoten() const { return knoten_; }
    // Positions valued in searches that were dropped because their window had
    // changed (always 0 with one thread).
    [[nodiscard]] long long verworfen() const { return verworfen(Ebene::wurzel) + untenVerworfen(); }
    // Of those, the ones below the root's moves.
    [[nodiscard]] long long untenVerworfen() const { return verworfen(Ebene::antworten); }
    // Searches whose output outgrew a recording, and which the owner of
    // their position therefore searched again at their turn.
    [[nodiscard]] long long zuGross() const
    {
        return planer_.plan(Ebene::wurzel).zuGrosse() + planer_.plan(Ebene::antworten).zuGrosse();
    }
    // Positions below the root whose replies were shared with helpers.
    [[nodiscard]] long long geteilteStellungen() const { return planer_.geteilteStellungen(); }
    // The threads it may use, and those it has: itself and the helpers that
    // could be started so far.
    [[nodiscard]] int faeden() const { return planer_.faeden(); }
    [[nodiscard]] int gestartet() const { return 1 + planer_.helfer(); }

private:
    struct Arbeitsplatz;
    struct Blaetter;
    class Abschluss;

    // What the executor keeps of a shared position, the root or the replies
    // of the root move whose turn it is: the position, its owner's search of
    // it (output, count, call-off), each thread's call-off flag and the
    // recordings its plan hands out.
    struct GeteilteStellung {
        GeteilteStellung(int faeden, int tiefe);
        [[nodiscard]] std::atomic<bool>& abbruch(int wer) const { return abbrueche[static_cast<std::size_t>(wer)]; }

        const int tiefe;  // of the position: its moves lead one deeper
        const Brett* brett = nullptr;
        Seite seite = Seite::we;
        Baumsuche::Lauf* lauf = nullptr;                            // the owner's
        std::unique_ptr<std::atomic<bool>[]> abbrueche;             // per thread
        std::vector<std::unique_ptr<Aufzeichnung>> aufzeichnungen;  // made with the helpers
    };

    // A helper's steps (`Faedenpool::Arbeit`): a root move, or a reply that
    // another thread shares.
    bool hole(int wer) override;
    void arbeite(int wer, std::unique_lock<std::mutex>& sperre) override;

    void eignerschleife(Ebene e, std::unique_lock<std::mutex>& sperre);
    bool uebernimm(Ebene e, std::unique_lock<std::mutex>& sperre);
    void suche(Arbeitsplatz& p, Planer::Arbeit arbeit, std::unique_lock<std::mutex>& sperre);
    // The replies of the root move that the workplace's thread searches,
    // after one of them was searched below.
    bool teileAntworten(Arbeitsplatz& p, Baumsuche::Stellungsschleife& schleife, int erstes);
    void schliesse(Ebene e, std::unique_lock<std::mutex>& sperre);
    void stelleHelferEin(std::unique_lock<std::mutex>& sperre);
    void wecke();
    [[nodiscard]] GeteilteStellung& stellung(Ebene e) { return e == Ebene::wurzel ? wurzel_ : antworten_; }
    [[nodiscard]] Arbeitsplatz& arbeitsplatz(int wer) const { return *plaetze_[static_cast<std::size_t>(wer)]; }
    [[nodiscard]] long long verworfen(Ebene e) const { return planer_.plan(e).verworfen(); }

    Suchausgabe& ausgabe_;
    Planer planer_;
    std::vector<std::unique_ptr<Arbeitsplatz>> plaetze_;  // the searching thread's, then each helper's
    GeteilteStellung wurzel_;
    GeteilteStellung antworten_;
    std::unique_ptr<Blaetter> blaetter_;  // of the replies shared; made with the helpers
    long long knoten_ = 0;
    Faedenpool pool_;  // declared last: its threads end before what they use
};

}  // namespace wabe
