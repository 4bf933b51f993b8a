// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The plan of a position's moves searched side by side: the root's, or the
// replies of the root move whose turn it is. Its owner is the thread that
// searches the position (at the root, the thread that called the search;
// below it, the thread that searches that root move). Which move is
// searched next, by whom, with which window; what a newly known value calls
// off; what can be taken over. One thread's decisions, with no threads or locks in it: the
// searcher's threads drive it under their lock, the simulation `teilung`
// drives it in virtual time.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "fensterbuch.h"
#include "wabe.h"

namespace wabe {

// A search that grows past this many positions is shared with helpers from
// its next root move on, and only then may the root move whose turn it is
// share its replies: some 5 ms of one thread's work at the 19 million
// positions per second of the worst-case set, where a person could begin to
// notice the wait. Below it, helpers cost CPU that nobody waits for: a
// normal game's replies are a few thousand to 50000 positions. Measured on
// 2 cores against one thread: `partie w|f anormal 200`, a `cc` game's first
// 3 MB and 2000 suggestions start no helper (CPU 1.00; with 2000, as
// before, `partie` took 1.32 (w) / 1.42 (f) and the `cc` game 1.42 / 1.59
// the CPU of one thread). Against 2000, side by side and best of several
// runs on a busy machine, the worst-case set's wall time on two cores came
// out at 0.96 (w) / 0.93 (f), the climbed boards' at 0.90 / 1.03.
inline constexpr long long helferAb = 100000;
// The root move whose turn it is shares its replies once it has valued this
// many positions, after a reply searched below (and the search `helferAb`).
// Measured on 2 cores with `helferAb` at 2000: 500, 2000 and 8000 came out
// alike on the climbed boards and the worst-case set.
inline constexpr long long untenAb = 2000;
// How far past the first shared reply not taken over each thread may search
// ahead (replies that lead to leaves count too, though nobody searches them).
inline constexpr int vorlaufUntenJeFaden = 4;
// How far past the first root move not taken over each thread may search
// ahead: it bounds the results and recordings held at once.
inline constexpr int vorlaufJeFaden = 8;

class Zugplan {
public:
    // A move of the position, the root's or a reply: open until a thread
    // takes it up, then running; a running search whose window changed is
    // called off and stays so until its thread has stopped (what it writes
    // is still being written); a finished one is taken over in list order.
    enum class Stand : std::uint8_t { offen, laeuft, abgerufen, fertig, uebernommen };
    struct Fenster {
        int alpha;
        int beta;
        friend bool operator==(const Fenster&, const Fenster&) = default;
    };
    // A move handed to a thread: its number, the move, its window, and where
    // its search writes: straight onto the output, or into recording
    // `aufzeichnung`.
    struct Auftrag {
        int nummer;  // in the list of moves
        Zug zug;
        Fenster fenster;
        int aufzeichnung;  // -1: onto the output
        [[nodiscard]] bool direkt() const { return aufzeichnung < 0; }
    };
    // The first move not taken over, done: what its search gave, and the
    // recording that holds what it wrote (-1: it is on the output already).
    struct Uebernahme {
        int nummer;
        Zug zug;
        int wert;
        long long knoten;
        int aufzeichnung;
        bool fest;  // a leaf whose value was known: nothing was searched
    };
    // Thread 0 is the searching thread, the helpers are 1, 2, ... The owner
    // alone takes moves over, and it alone searches a move at its turn
    // straight onto the output.
    static constexpr int hauptfaden = 0;

    // For searches by at most `faeden` threads, which helpers join once they
    // have grown to `ab` positions.
    explicit Zugplan(int faeden, long long ab = helferAb);

    // A new search over these moves of `seite`, by at most `faeden` threads
    // (those there are, or may be started), owned by the searching thread.
    // It starts on its owner alone, one move after another.
    void beginne(Seite seite, std::span<const Zug> zuege, int faeden);
    // The rest of a position's moves below the root, shared from move
    // `erstes` on and owned by thread `eigner`: the moves before it are
    // taken over already, and `buch` is the position's books after them.
    void beginne(const Fensterbuch& buch, std::span<const Zug> zuege, int erstes, int faeden, int eigner);
    // Move j's value is known without a search and is the same in every
    // window (a leaf): it is done, and nobody searches it.
    void setzeFest(int j, int wert);
    // Whether the helpers are to join now: the search has valued `ab`
    // positions (taken over, and the root), more than one thread may search,
    // and they have not joined yet.
    [[nodiscard]] bool helferDazu() const;
    // Whether the search has grown to `ab` positions, those taken over and
    // the root and `dazu` more: so big that a person could wait for it.
    [[nodiscard]] bool gross(long long dazu) const { return gesucht_ + dazu >= ab_; }
    // They join, with `aufzeichnungen` recordings to search ahead into (0:
    // none could be had, the search goes on alone). The reach, from the
    // first move not taken over, is as many moves as there are recordings,
    // and move j writes into recording j % aufzeichnungen: two moves in
    // reach never share one, and a recording's move is taken over (played
    // back) before the reach gets to the next move with that recording.
    void mitHelfern(int aufzeichnungen);

    // The move thread `wer` is to search next, or nothing: the first open
    // one within reach, with the window the values known so far give. The
    // move whose turn it is, and a move too big for a recording, are left
    // to the owner, which searches them onto the output.
    [[nodiscard]] std::optional<Auftrag> naechstes(int wer);
    // Whom to wake: the owner when it has a move to take over or to search;
    // a helper when there is a move for it.
    [[nodiscard]] bool eignerHatArbeit() const { return uebernehmbar() || erstesOffenes(true) >= 0; }
    [[nodiscard]] bool helferHatArbeit() const { return erstesOffenes(false) >= 0; }

    // The search of move j ended with its value; every later move searched
    // with another window than the one now expected is called off or
    // dropped.
    void beendet(int j, int wert, long long knoten);
    // The search of move j was called off, and its thread has stopped after
    // valuing `knoten` positions; the move is open again.
    void gestoppt(int j, long long knoten);
    // What move j's search wrote outgrew the room a recording has: it is
    // searched again by the owner at its turn, straight onto the output.
    void zuGross(int j, long long knoten);

    // Whether the first move not taken over is done (its window is then
    // always the position's own), and what it gave: the caller plays its
    // recording back, then takes it over.
    [[nodiscard]] bool uebernehmbar() const;
    [[nodiscard]] Uebernahme uebernahme() const;
    // Takes it over into the position's books: the loop's step, which the
    // caller writes to the trace (`Fensterbuch::schreibe`); the loop ends
    // with the last move or a cut-off.
    Fensterbuch::Schritt uebernimm();

    // Every search running of a move after the first not taken over is
    // called off (what is done stays).
    void rufeVorlaufAb();
    // The search ends (done, or left early): every search still running is
    // called off, every result not taken over dropped, nothing more is
    // handed out.
    void schliesse();
    // Whether it has ended and every search it handed out has stopped.
    [[nodiscard]] bool ruht() const { return phase_ == Phase::geschlossen && laufend_ == 0; }
    [[nodiscard]] bool geschlossen() const { return phase_ == Phase::geschlossen; }
    // Room for positions of up to `zuege` moves, made now.
    void reserviere(int zuege) { eintraege_.reserve(static_cast<std::size_t>(zuege)); }

    // The threads whose search was called off since the last call (each
    // thread once at most: its search stays called off until it stopped).
    [[nodiscard]] std::span<const int> abrufe() const { return abrufe_; }
    void abrufeGelesen() { abrufe_.clear(); }

    [[nodiscard]] int erstes() const { return erstes_; }
    [[nodiscard]] int anzahl() const { return static_cast<int>(zuege_.size()); }
    [[nodiscard]] Zug zug(int j) const { return zuege_[static_cast<std::size_t>(j)]; }
    [[nodiscard]] Stand stand(int j) const { return eintrag(j).stand; }
    [[nodiscard]] int wert(int j) const { return *eintrag(j).bekannt; }
    [[nodiscard]] const Fensterbuch& fensterbuch() const { return buch_; }
    // Searches running, or called off and not yet stopped: the one count of
    // them.
    [[nodiscard]] int laufend() const { return laufend_; }
    // Positions valued in searches that were dropped, since the plan was made.
    [[nodiscard]] long long verworfen() const { return verworfen_; }
    // Searches that outgrew their recording, since the plan was made.
    [[nodiscard]] long long zuGrosse() const { return zuGrosse_; }

private:
    enum class Phase : std::uint8_t { allein, geteilt, geschlossen };
    struct Eintrag {
        Stand stand = Stand::offen;
        bool zuGross = false;
        bool fest = false;
        int wer = 0;           // the thread searching it
        int aufzeichnung = 0;  // where it writes: -1 onto the output
        Fenster fenster{};
        std::optional<int> bekannt;  // the value its last finished search gave
        long long knoten = 0;        // what that search cost
    };

    [[nodiscard]] Eintrag& eintrag(int j) { return eintraege_[static_cast<std::size_t>(j)]; }
    [[nodiscard]] const Eintrag& eintrag(int j) const { return eintraege_[static_cast<std::size_t>(j)]; }
    [[nodiscard]] int reichweite() const;
    [[nodiscard]] int erstesOffenes(bool fuerEigner) const;
    [[nodiscard]] Fenster fenster(int j) const;
    void pruefe();
    void verwirf(Eintrag& k);

    const long long ab_;
    std::vector<Eintrag> eintraege_;  // as many as the most moves a search had
    std::span<const Zug> zuege_;
    Fensterbuch buch_{Seite::we, alphaStart, betaStart};
    Phase phase_ = Phase::geschlossen;
    int faeden_ = 1;
    int eigner_ = hauptfaden;
    int vorlauf_ = 1;
    int erstes_ = 0;
    int laufend_ = 0;
    long long gesucht_ = 0;  // positions of this search taken over, and the root
    long long verworfen_ = 0;
    long long zuGrosse_ = 0;
    std::vector<int> abrufe_;
};

}  // namespace wabe
