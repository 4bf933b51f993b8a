// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Both plans of a shared search and every decision between them: which work
// a free thread takes, when the root move whose turn it is shares its
// replies, when helpers are started and join, whom to wake, and each
// thread's order in each plan. No threads or locks in it: the searcher's
// threads drive it under their lock, the simulation `teilung` drives it in
// virtual time, and the tests drive it with tables of events.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "fensterbuch.h"
#include "wabe.h"
#include "zugplan.h"

namespace wabe {

// The two positions a search shares: the root, and the replies of the root
// move whose turn it is (one such position at a time).
enum class Ebene : std::uint8_t { wurzel, antworten };
inline constexpr std::array<Ebene, 2> ebenen{Ebene::wurzel, Ebene::antworten};

// No more threads than this by default: the root split gains little past
// it, and each further helper throws away more than it finds (see `teilung`).
inline constexpr int hoechstensFaeden = 8;

class Planer {
public:
    // A move of one of the two positions, handed to a thread.
    struct Arbeit {
        Ebene ebene;
        Zugplan::Auftrag auftrag;
    };
    // What the owner of a position does next in its loop.
    enum class Schritt : std::uint8_t {
        helferStarten,  // the search has grown big and no helper was tried yet
        uebernimm,      // the first move not taken over is done
        suche,          // a move (`Eignerschritt::arbeit`)
        warte,          // until it is woken
    };
    struct Eignerschritt {
        Schritt schritt;
        Arbeit arbeit{};
    };
    // How a thread's search of its order ended.
    enum class Ausgang : std::uint8_t {
        beendet,   // with its value
        gestoppt,  // called off
        zuGross,   // what it wrote outgrew its recording
    };
    // Whether a root move shares its replies now.
    enum class Teilen : std::uint8_t { nein, helferStarten, ja };
    // Whom a change wakes: the owners with something to do (-1: none), and
    // one sleeping helper, who wakes the next when there is more.
    struct Wecken {
        std::array<int, 2> eigner{-1, -1};
        bool helfer = false;
    };

    // Searches by at most `faeden` threads, which helpers join once they have
    // grown to `ab` positions.
    Planer(int faeden, long long ab);

    // A new search over the root's moves, owned by the searching thread.
    void beginne(Seite seite, std::span<const Zug> zuege);

    // The threads a search may use, and the helpers there are (0 until they
    // were started, and if none could be).
    [[nodiscard]] int faeden() const { return faeden_; }
    [[nodiscard]] int helfer() const { return helfer_; }
    // The helpers were tried, once: this many run. Each brings the
    // recordings `aufzeichnungen` counts.
    void helferGestartet(int helfer);
    // Room for the shared replies' plan, made before the helpers start.
    void reserviere();
    // Recordings per thread that the searcher makes for each position's plan.
    [[nodiscard]] static int vorlaufJeFaden(Ebene e)
    {
        return e == Ebene::wurzel ? wabe::vorlaufJeFaden : vorlaufUntenJeFaden;
    }
    // The recordings a position's plan hands out, those of every thread.
    [[nodiscard]] int aufzeichnungen(Ebene e) const { return helfer_ > 0 ? vorlaufJeFaden(e) * (1 + helfer_) : 0; }

    // The owner of position `e` in its loop: the helpers, once the search is
    // big, then the move to take over, then a reply that another thread
    // shares or a move of its own, else it waits.
    [[nodiscard]] Eignerschritt eignerschritt(Ebene e);
    // A free thread's work: a reply that another thread shares before a move
    // of its own position `eigene`, as that reply is searched for certain
    // once it is in the window, a root move only if no move before it
    // changes the window.
    [[nodiscard]] std::optional<Arbeit> naechstes(int wer, Ebene eigene);
    // Thread `wer`'s search of its order in `e` ended.
    void fertig(Ebene e, int wer, Ausgang ausgang, int wert, long long knoten);
    [[nodiscard]] const std::optional<Zugplan::Auftrag>& auftrag(Ebene e, int wer) const
    {
        return auftraege_[index(e)][static_cast<std::size_t>(wer)];
    }

    // The first move not taken over of `e`, and taking it over (see `Zugplan`).
    [[nodiscard]] Zugplan::Uebernahme uebernahme(Ebene e) const { return plan(e).uebernahme(); }
    [[nodiscard]] Fensterbuch::Schritt uebernimm(Ebene e) { return zugplan(e).uebernimm(); }

    // Whether a root move's search that has valued `knoten` positions may
    // share its replies at all: asked without the lock, before the rest.
    [[nodiscard]] static bool antwortenLohnen(long long knoten) { return knoten >= untenAb; }
    // After one of its replies was searched below, the root move that thread
    // `wer` searches shares the replies after it when its window is final
    // (it is the first move not taken over, and running), it has valued
    // `untenAb` positions and the whole search, with it, `helferAb`, no other
    // replies are shared, and there are helpers. `ja` makes `wer` their owner
    // until `gibFrei`; `helferStarten` asks for the helpers first, then again.
    [[nodiscard]] Teilen teileAntworten(int wer, long long knoten);
    // The replies from `erstes` on, owned by the thread that `teileAntworten`
    // said yes to; `buch` is their books so far. The replies `blaetter`
    // (those of `zuege` that lead to leaves, in list order) have the values
    // `werte`: nobody searches them. The root's moves searched ahead are called off: a root
    // move big enough to share is most often one that changes the root's
    // window, and then every move searched ahead of it is dropped when its
    // value comes, so their threads come here at once instead. (On the
    // climbed boards, the work thrown away went from 11 % to 4 %.)
    void beginneAntworten(const Fensterbuch& buch, std::span<const Zug> zuege, int erstes,
                          std::span<const Zug> blaetter, std::span<const int> werte);
    [[nodiscard]] int eigner(Ebene e) const { return e == Ebene::wurzel ? Zugplan::hauptfaden : antwortenEigner_; }

    // Position `e` is done with, also amid its owner's own search of a move
    // (which counts as stopped): every search of its moves still running is
    // called off. Once it `ruht`, it is given free (`gibFrei`): other
    // replies may be shared.
    void schliesse(Ebene e);
    [[nodiscard]] bool ruht(Ebene e) const { return plan(e).ruht(); }
    void gibFrei(Ebene e);

    // The threads whose search a plan called off since the last call, each
    // handed to `rufeAb(ebene, wer)` once.
    template <class F>
    void abrufe(F&& rufeAb)
    {
        for (const Ebene e : ebenen) {
            for (const int wer : plan(e).abrufe()) rufeAb(e, wer);
            zugplan(e).abrufeGelesen();
        }
    }
    [[nodiscard]] Wecken wecken() const;

    [[nodiscard]] const Zugplan& plan(Ebene e) const { return e == Ebene::wurzel ? wurzel_ : antworten_; }
    // Positions below the root whose replies were shared.
    [[nodiscard]] long long geteilteStellungen() const { return geteilteStellungen_; }

private:
    [[nodiscard]] static std::size_t index(Ebene e) { return static_cast<std::size_t>(e); }
    [[nodiscard]] Zugplan& zugplan(Ebene e) { return e == Ebene::wurzel ? wurzel_ : antworten_; }
    [[nodiscard]] std::optional<Zugplan::Auftrag>& auftrag(Ebene e, int wer)
    {
        return auftraege_[index(e)][static_cast<std::size_t>(wer)];
    }
    [[nodiscard]] std::optional<Arbeit> vergib(Ebene e, int wer);
    [[nodiscard]] bool eignerHatArbeit(Ebene e) const;

    const int faeden_;
    int helfer_ = 0;
    bool helferVersucht_ = false;
    Zugplan wurzel_;
    Zugplan antworten_;
    bool antwortenBelegt_ = false;  // shared now, or about to be
    int antwortenEigner_ = Zugplan::hauptfaden;
    std::array<std::vector<std::optional<Zugplan::Auftrag>>, 2> auftraege_;  // per position, per thread
    long long geteilteStellungen_ = 0;
};

}  // namespace wabe
