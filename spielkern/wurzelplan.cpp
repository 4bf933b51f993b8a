// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "wurzelplan.h"

#include <algorithm>

#include "zuege.h"

namespace wabe {

Wurzelplan::Wurzelplan(int faeden) : kinder_(static_cast<std::size_t>(maxZuege))
{
    abrufe_.reserve(static_cast<std::size_t>(std::max(1, faeden)));
}

void Wurzelplan::beginne(Seite seite, std::span<const Zug> zuege, int vorlauf)
{
    zuege_ = zuege;
    schleife_ = Schleife{seite, alphaStart, betaStart};
    erstes_ = 0;
    laufend_ = 0;
    abrufe_.clear();
    std::fill_n(kinder_.begin(), zuege.size(), Kind{});
    setzeVorlauf(vorlauf);
}

void Wurzelplan::setzeVorlauf(int vorlauf) { vorlauf_ = std::max(1, vorlauf); }

// Children beyond the first not taken over plus `vorlauf` are not searched
// yet: it bounds the results and recordings held at once.
int Wurzelplan::reichweite() const { return std::min(anzahl(), erstes_ + vorlauf_); }

// The first child thread `wer` may take up, or -1. The child whose turn it
// is belongs to the searching thread: it searches it straight onto the
// output, while a helper's result would have to wait for a take-over, and
// the searching thread would wait for the helper.
int Wurzelplan::erstesOffenes(int wer) const
{
    for (int j = wer == sucher ? erstes_ : erstes_ + 1; j < reichweite(); ++j) {
        const Kind& k = kind(j);
        if (k.stand == Stand::offen && (!k.zuGross || j == erstes_)) return j;
    }
    return -1;
}

bool Wurzelplan::hatArbeit(int wer) const { return erstesOffenes(wer) >= 0; }

// The window expected for child j: the root's, narrowed by the values known
// of the children before it, taken over or not. A search with a wider
// window than the child's own still tells its value wherever that value
// changes the window.
Wurzelplan::Fenster Wurzelplan::fenster(int j) const
{
    Schleife s = schleife_;
    KeineAusgabe still;
    for (int i = erstes_; i < j; ++i)
        if (const std::optional<int> w = kind(i).bekannt)
            (void)s.nimm(i, anzahl(), zuege_[static_cast<std::size_t>(i)], *w, still, false, 0);
    return {s.alpha, s.beta};
}

std::optional<Wurzelplan::Auftrag> Wurzelplan::naechstes(int wer)
{
    const int j = erstesOffenes(wer);
    if (j < 0) return std::nullopt;
    Kind& k = kind(j);
    k.stand = Stand::laeuft;
    k.wer = wer;
    k.fenster = fenster(j);
    ++laufend_;
    return Auftrag{j, k.fenster};
}

void Wurzelplan::beendet(int j, int wert, long long knoten)
{
    Kind& k = kind(j);
    k.stand = Stand::fertig;
    k.bekannt = wert;
    k.knoten = knoten;
    --laufend_;
    pruefe();
}

void Wurzelplan::gestoppt(int j, long long knoten)
{
    Kind& k = kind(j);
    k.stand = Stand::offen;
    verworfen_ += knoten;
    --laufend_;
}

void Wurzelplan::zuGross(int j, long long knoten)
{
    kind(j).zuGross = true;
    ++zuGrosse_;
    gestoppt(j, knoten);
}

// One pass over the children in reach, the expected window carried along:
// every search running or done with another window is called off or
// dropped.
void Wurzelplan::pruefe()
{
    Schleife s = schleife_;
    KeineAusgabe still;
    for (int j = erstes_; j < reichweite(); ++j) {
        Kind& k = kind(j);
        if ((k.stand == Stand::laeuft || k.stand == Stand::fertig) && k.fenster != Fenster{s.alpha, s.beta}) verwirf(k);
        if (k.bekannt) (void)s.nimm(j, anzahl(), zuege_[static_cast<std::size_t>(j)], *k.bekannt, still, false, 0);
    }
}

// A child's result, or its search under way, no longer counts. A running
// search is called off; the child is open again once its thread stopped.
void Wurzelplan::verwirf(Kind& k)
{
    if (k.stand == Stand::laeuft) {
        k.stand = Stand::abgerufen;
        abrufe_.push_back(k.wer);
        return;
    }
    verworfen_ += k.knoten;
    k.stand = Stand::offen;
}

bool Wurzelplan::uebernehmbar() const { return erstes_ < anzahl() && kind(erstes_).stand == Stand::fertig; }

// The window of the first child not taken over is the root's, and every
// child's expected window already counts this child's value: taking it over
// changes no expected window.
bool Wurzelplan::uebernimm(Suchausgabe& ausgabe, bool spur)
{
    Kind& k = kind(erstes_);
    k.stand = Stand::uebernommen;
    const bool schluss =
        schleife_.nimm(erstes_, anzahl(), zuege_[static_cast<std::size_t>(erstes_)], *k.bekannt, ausgabe, spur, 0);
    ++erstes_;
    return schluss;
}

void Wurzelplan::schliesse()
{
    for (int j = erstes_; j < reichweite(); ++j) {
        Kind& k = kind(j);
        if (k.stand == Stand::laeuft || k.stand == Stand::fertig) verwirf(k);
    }
}

}  // namespace wabe
