// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The alpha-beta search below a position, as one thread runs it: the
// positions expanded after the root's moves and the leaves valued statically.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <span>

#include "bewertung.h"
#include "blattwerte.h"
#include "fensterbuch.h"
#include "suchausgabe.h"
#include "zuege.h"

namespace wabe {

// One thread's search state: the move lists and leaf values of every depth
// that can be expanded, so a search allocates nothing. What a search writes
// to, what calls it off and what it counts are its `Lauf`, given to it and
// gone with it: nothing of one search is left in this state for the next.
class Baumsuche {
public:
    static constexpr int tiefsteErweiterung = 3;  // positions deeper than this are never expanded

    // One search: its destination (and whether it takes the trace), the flag
    // another thread raises to call it off (its result is then meaningless),
    // and the positions it has valued.
    struct Lauf {
        explicit Lauf(Suchausgabe& ziel, const std::atomic<bool>& abbruchFlag = nieAbgebrochen)
            : ausgabe(ziel), spur(ziel.spur()), abbruch(abbruchFlag)
        {
        }
        [[nodiscard]] bool abgebrochen() const { return abbruch.load(std::memory_order_relaxed); }

        Suchausgabe& ausgabe;
        const bool spur;
        const std::atomic<bool>& abbruch;
        long long knoten = 0;

    private:
        static const std::atomic<bool> nieAbgebrochen;
    };

    Baumsuche();

    // An expanded position at `tiefe`, with its moves generated.
    Ergebnis minimax(Lauf& lauf, const Brett& brett, Seite seite, int alpha, int beta, int tiefe);
    // The same for a list of moves already generated (empty: mate or stalemate).
    Ergebnis minimaxliste(Lauf& lauf, const Brett& brett, Seite seite, const Zugliste& zuege, int alpha, int beta,
                          int tiefe);
    // A position without a legal move, and its trace line.
    static Ende ohneZug(Suchausgabe& ausgabe, const Brett& brett, Seite seite, int tiefe);

    // Whether the position reached at `tiefe`, by a capture or not, is valued
    // statically.
    static bool istBlatt(int tiefe, bool geschlagen);

    [[nodiscard]] Zugliste& liste(int tiefe) { return (*listen_)[static_cast<std::size_t>(tiefe)]; }

    // Child `m` of the position `oben` at `tiefe` (`seite` to move there),
    // expanded and searched on its own: what a thread searches of a position
    // whose moves are shared, the root's or a root move's. Nothing is written
    // for the move itself.
    Ergebnis kind(Lauf& lauf, const Brett& oben, Seite seite, Zug m, int alpha, int beta, int tiefe);

    class Stellungsschleife;
    // What may take over the rest of a position's loop at `teilTiefe`, after
    // each of its moves that was searched below: the searcher that shares
    // that position's moves with helpers. True when it did: the loop is done,
    // with the result the sharing gave it (`nimmErgebnis`).
    class Teiler {
    public:
        virtual bool teile(Stellungsschleife& schleife, int naechstes) = 0;

    protected:
        ~Teiler() = default;
    };
    static constexpr int teilTiefe = 1;
    // The searches of this state offer their positions at `teilTiefe` to
    // `teiler` (none: they do not).
    void teileMit(Teiler* teiler) { teiler_ = teiler; }

    // One expanded position's loop over its moves: the child or leaf of each
    // move, then the bookkeeping of `Fensterbuch`. A loop whose moves are
    // shared leaves the rest of them to its `Teiler`.
    class Stellungsschleife {
    public:
        Stellungsschleife(Baumsuche& baum, Lauf& lauf, const Brett& brett, Seite seite, int alpha, int beta, int tiefe);
        // Move `i` of `anzahl`; true when the loop ends with it.
        bool nimm(Zug m, int i, int anzahl);
        // Whether move `m` leads to a leaf.
        [[nodiscard]] bool fuehrtZumBlatt(Zug m) const { return blattNach(brett_.belegung[m.nach]); }
        // The values of the leaves these moves lead to, into `ziel`, without
        // a word of trace.
        void blattwerte(std::span<const Zug> zuege, int* ziel);
        // Whether move `m`, not the first, leads to a leaf that can neither
        // become the best nor cut off, whatever its exact value. A leaf's
        // mobility counts against the side that moved into it, so its value
        // is at best its material; the other side's mobility can shrink
        // only so far, which is asked only when the material alone does not
        // decide. The window is then already at least as narrow as the leaf
        // would make it; only the trace, which prints every leaf's value,
        // needs it.
        [[nodiscard]] bool belanglos(Zug m) const
        {
            const Brett::Code opfer = brett_.belegung[m.nach];
            if (!blattNach(opfer)) return false;
            const bool bereit = baum_.bereit_[static_cast<std::size_t>(tiefe_)];
            if (opfer == leeresFeld || !bereit) {
                const int material = materialNach(brett_, schleife_.seite, m, opfer);
                if (schlechter(material)) return true;
                // Not worse even if the other side had no move left: then no
                // bound can tell (on crowded boards mostly, where the bound
                // would cost more than it saves).
                if (!bereit || !schlechter(schleife_.seite == Seite::we ? material - blattwerte_.gegenzuege()
                                                                        : material + blattwerte_.gegenzuege()))
                    return false;
            }
            return schlechter(blattwerte_.bestenfalls(brett_, m));
        }
        [[nodiscard]] Ergebnis ergebnis() const { return schleife_.bester; }
        [[nodiscard]] const Fensterbuch& schleife() const { return schleife_; }
        [[nodiscard]] Lauf& lauf() const { return lauf_; }
        [[nodiscard]] const Brett& brett() const { return brett_; }
        [[nodiscard]] Zugliste& liste() const { return baum_.liste(tiefe_); }
        // The loop's moves were taken over elsewhere, to this result.
        void nimmErgebnis(Ergebnis e) { schleife_.bester = e; }

    private:
        // Whether a leaf worth `bestenfalls` at best for the side to move
        // here can neither become the best nor cut off.
        [[nodiscard]] bool schlechter(int bestenfalls) const
        {
            return schleife_.seite == Seite::we ? bestenfalls <= schleife_.bester.wert
                                                : bestenfalls >= schleife_.bester.wert;
        }
        // Whether a move onto a field holding `opfer` leads to a leaf:
        // `istBlatt` one ply down, said for an expanded position (depth 1 or
        // deeper), where every move that captures nothing does.
        [[nodiscard]] bool blattNach(Brett::Code opfer) const
        {
            return opfer == leeresFeld || tiefe_ >= tiefsteErweiterung;
        }

        Baumsuche& baum_;
        Lauf& lauf_;
        const Brett& brett_;
        Blattwerte& blattwerte_;
        Fensterbuch schleife_;
        int tiefe_;
        Teiler* teiler_;
    };

private:
    // Sets up the leaf values of the position at `tiefe` (the board `brett`,
    // `seite` to move) when its first leaf comes up.
    void bereite(int tiefe, const Brett& brett, Seite seite);
    // Whether the position at `tiefe` is the child made at the depth above,
    // of the position there: the moves that led to it are known.
    [[nodiscard]] bool abgeleitet(int tiefe) const
    {
        const auto t = static_cast<std::size_t>(tiefe);
        return tiefe >= 1 && bretter_[t] == &(*kinder_)[t - 1];
    }
    // The mobility of `seite` in the position at depth 0, counted once for
    // all of its moves.
    const Blattbasis& wurzelbasis(Seite seite);
    // The position at `tiefe` is `brett` now: nothing prepared for the one
    // before holds for it.
    void neueStellung(int tiefe, const Brett& brett)
    {
        const auto t = static_cast<std::size_t>(tiefe);
        bretter_[t] = &brett;
        bereit_[t] = false;
        zwischenBereit_[t] = false;
    }
    // The board after move `m` of the position `oben` at `tiefe`, made in
    // that depth's place; the move is noted for the leaf values below it.
    const Brett& zieheNach(int tiefe, const Brett& oben, Zug m)
    {
        const auto t = static_cast<std::size_t>(tiefe);
        (void)ziehe(oben, m, (*kinder_)[t]);
        zuege_[t] = m;
        return (*kinder_)[t];
    }

    static constexpr std::size_t tiefen = tiefsteErweiterung + 1;

    std::unique_ptr<std::array<Zugliste, tiefen>> listen_;
    std::unique_ptr<std::array<Blattwerte, tiefen>> blattwerte_;  // per depth
    // Per depth, the board after the move searched below the position there:
    // written whole by every move, so never cleared for the next.
    std::unique_ptr<std::array<Brett, tiefen>> kinder_;
    // Per depth, for the position expanded there: its board, whether its leaf
    // values are set up, and the move being searched below it.
    std::array<const Brett*, tiefen> bretter_{};
    std::array<bool, tiefen> bereit_{};
    std::array<Zug, tiefen> zuege_{};
    // Per depth, for the positions one below it: the mobility their leaves
    // start from, carried over from two plies up, before their move.
    std::unique_ptr<std::array<Blattbasis, tiefen>> zwischen_;
    std::array<bool, tiefen> zwischenBereit_{};
    // The same with the piece that moves to them gone from its field
    // `weggezogenVon_` (0: not yet).
    std::unique_ptr<std::array<Blattbasis, tiefen>> weggezogen_;
    std::array<Feld, tiefen> weggezogenVon_{};
    // Each side's mobility in the position at depth 0, whose occupancy is
    // `belegung`, where `gezaehlt`.
    struct Wurzel {
        regeln::Belegung belegung{};
        Tafel<bool, 2> gezaehlt{};
        Tafel<Blattbasis, 2> basis;
    };
    std::unique_ptr<Wurzel> wurzel_;
    Teiler* teiler_ = nullptr;
};

}  // namespace wabe
