// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The computer player: alpha-beta search of fixed extent over the legal
// moves, two plies deep and up to four along lines of captures.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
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
// (`Zugplan`). The root move whose turn it is shares its own replies the
// same way once it has searched its first capture and grown big enough:
// the replies that lead to leaves are valued at once, the captures are
// handed out, and a thread takes such work before moves of the root. The
// root and those replies are one kind of shared position, served by one
// loop. What a helper's search writes is kept until every move before it is
// done, so the output, the values and the positions counted are those of
// one thread, byte for byte; a shared position's owner takes the moves over
// in list order and searches the move whose turn it is straight onto its
// own output. The helpers are started when a search first needs them and
// wait between searches; a helper that cannot be started, or whose memory
// cannot be had, is done without.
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
    [[nodiscard]] long long verworfen() const { return wurzel_.plan.verworfen() + antworten_.plan.verworfen(); }
    // Of those, the ones below the root's moves.
    [[nodiscard]] long long untenVerworfen() const { return antworten_.plan.verworfen(); }
    // Searches whose output outgrew a recording, and which the owner of
    // their position therefore searched again at their turn.
    [[nodiscard]] long long zuGross() const { return wurzel_.plan.zuGrosse() + antworten_.plan.zuGrosse(); }
    // Positions below the root whose replies were shared with helpers.
    [[nodiscard]] long long geteilteStellungen() const { return geteilteStellungen_; }
    // The threads it may use, and those it has: itself and the helpers that
    // could be started so far.
    [[nodiscard]] int faeden() const { return faeden_; }
    [[nodiscard]] int gestartet() const { return static_cast<int>(plaetze_.size()); }

private:
    struct Arbeitsplatz;
    struct Blaetter;

    // A position whose moves are searched side by side: the root, or the
    // replies of the root move whose turn it is. Its owner searches the
    // position: it takes the moves over and searches the one whose turn it
    // is onto the position's output; every thread may search moves further
    // on into the position's recordings.
    struct GeteilteStellung {
        GeteilteStellung(int faeden, long long ab, int vorlaufJeFaden, int tiefe);
        // A thread's order from the plan, and the flag that calls it off.
        struct Auftragsplatz {
            std::optional<Zugplan::Auftrag> auftrag;
            std::atomic<bool> abbruch{false};
        };
        [[nodiscard]] Auftragsplatz& platz(int wer) const { return auftraege[static_cast<std::size_t>(wer)]; }
        [[nodiscard]] Aufzeichnung& aufzeichnung(int platz) const
        {
            return *aufzeichnungen[static_cast<std::size_t>(platz)];
        }

        Zugplan plan;
        const int vorlaufJeFaden;                                   // recordings per thread
        const int tiefe;                                            // of the position: its moves lead one deeper
        std::vector<std::unique_ptr<Aufzeichnung>> aufzeichnungen;  // made with the helpers
        std::unique_ptr<Auftragsplatz[]> auftraege;                 // per thread
        bool belegt = false;                                        // shared now, or about to be
        int eigner = Zugplan::sucher;
        const Brett* brett = nullptr;
        Seite seite = Seite::we;
        Baumsuche::Lauf* lauf = nullptr;  // the owner's: its output, count and call-off
        bool eignerWartet = false;
        std::condition_variable wecker;  // where the owner sleeps
    };

    // A helper's steps (`Faedenpool::Arbeit`), on the position it was given.
    bool hole(int wer) override;
    void tue(int wer) override;
    void fertig(int wer) override;

    void eignerschleife(GeteilteStellung& s, std::unique_lock<std::mutex>& sperre);
    bool uebernimm(GeteilteStellung& s, std::unique_lock<std::mutex>& sperre);
    GeteilteStellung* hole(int wer, GeteilteStellung& s);
    bool vergib(GeteilteStellung& s, int wer);
    void tue(GeteilteStellung& s, int wer);
    void fertig(GeteilteStellung& s, int wer);
    void warte(GeteilteStellung& s, std::unique_lock<std::mutex>& sperre);
    void schliesse(GeteilteStellung& s, std::unique_lock<std::mutex>& sperre);
    // A root move's position, after one of its replies was searched below,
    // by thread `wer`.
    bool teileAntworten(int wer, Baumsuche::Stellungsschleife& schleife, int erstes);
    void rufeHelfer(GeteilteStellung& s, std::unique_lock<std::mutex>& sperre);
    bool helferDa(std::unique_lock<std::mutex>& sperre);
    void stelleHelferEin();
    [[nodiscard]] bool eignerHatArbeit(const GeteilteStellung& s) const;
    [[nodiscard]] bool helferHatArbeit() const;
    void wecke();
    void beende(std::unique_lock<std::mutex>& sperre);
    [[nodiscard]] Arbeitsplatz& arbeitsplatz(int wer) const { return *plaetze_[static_cast<std::size_t>(wer)]; }

    Suchausgabe& ausgabe_;
    const int faeden_;
    std::vector<std::unique_ptr<Arbeitsplatz>> plaetze_;  // the searching thread's, then each helper's
    GeteilteStellung wurzel_;
    GeteilteStellung antworten_;          // of the root move whose turn it is, one at a time
    std::unique_ptr<Blaetter> blaetter_;  // of the replies shared; made with the helpers
    bool helferVersucht_ = false;
    long long knoten_ = 0;
    long long geteilteStellungen_ = 0;
    Faedenpool pool_;  // declared last: its threads end before what they use
};

}  // namespace wabe
