// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "zugplan.h"

#include <algorithm>
#include <cassert>

namespace wabe {

Zugplan::Zugplan(int faeden, long long ab) : ab_(ab) { abrufe_.reserve(static_cast<std::size_t>(std::max(1, faeden))); }

void Zugplan::beginne(Seite seite, std::span<const Zug> zuege, int faeden)
{
    if (eintraege_.size() < zuege.size()) eintraege_.resize(zuege.size());
    zuege_ = zuege;
    buch_ = Fensterbuch{seite, alphaStart, betaStart};
    phase_ = Phase::allein;
    faeden_ = faeden;
    eigner_ = hauptfaden;
    vorlauf_ = 1;
    erstes_ = 0;
    laufend_ = 0;
    gesucht_ = 1;
    abrufe_.clear();
    std::fill_n(eintraege_.begin(), zuege.size(), Eintrag{});
}

void Zugplan::beginne(const Fensterbuch& buch, std::span<const Zug> zuege, int erstes, int faeden, int eigner)
{
    beginne(buch.seite, zuege, faeden);
    buch_ = buch;
    eigner_ = eigner;
    erstes_ = erstes;
    for (int j = 0; j < erstes; ++j) eintrag(j).stand = Stand::uebernommen;
}

void Zugplan::setzeFest(int j, int wert)
{
    Eintrag& k = eintrag(j);
    k.stand = Stand::fertig;
    k.fest = true;
    k.bekannt = wert;
    k.aufzeichnung = -1;
}

bool Zugplan::helferDazu() const { return phase_ == Phase::allein && faeden_ > 1 && gross(0); }

void Zugplan::mitHelfern(int aufzeichnungen)
{
    if (aufzeichnungen <= 0) {
        faeden_ = 1;
        return;
    }
    phase_ = Phase::geteilt;
    vorlauf_ = aufzeichnungen;
}

// Moves beyond the first not taken over plus `vorlauf` are not searched
// yet: it bounds the results and recordings held at once.
int Zugplan::reichweite() const { return std::min(anzahl(), erstes_ + vorlauf_); }

// The first move the owner, or a helper, may take up, or -1. The move
// whose turn it is belongs to the owner: it searches it straight onto the
// output, while a helper's result would have to wait for a take-over, and
// the owner would wait for the helper.
int Zugplan::erstesOffenes(bool fuerEigner) const
{
    if (phase_ == Phase::geschlossen) return -1;
    for (int j = fuerEigner ? erstes_ : erstes_ + 1; j < reichweite(); ++j) {
        const Eintrag& k = eintrag(j);
        if (k.stand == Stand::offen && (!k.zuGross || j == erstes_)) return j;
    }
    return -1;
}

// The window expected for move j: the position's, narrowed by the values known
// of the moves before it, taken over or not. A search with a wider
// window than the move's own still tells its value wherever that value
// changes the window.
Zugplan::Fenster Zugplan::fenster(int j) const
{
    Fensterbuch s = buch_;
    for (int i = erstes_; i < j; ++i)
        if (const std::optional<int> w = eintrag(i).bekannt) (void)s.nimm(i, anzahl(), zug(i), *w);
    return {s.alpha, s.beta};
}

std::optional<Zugplan::Auftrag> Zugplan::naechstes(int wer)
{
    const int j = erstesOffenes(wer == eigner_);
    if (j < 0) return std::nullopt;
    Eintrag& k = eintrag(j);
    k.stand = Stand::laeuft;
    k.wer = wer;
    k.fenster = fenster(j);
    k.aufzeichnung = wer == eigner_ && j == erstes_ ? -1 : j % vorlauf_;
    assert(k.aufzeichnung < 0 || phase_ == Phase::geteilt);
    ++laufend_;
    return Auftrag{j, zug(j), k.fenster, k.aufzeichnung};
}

void Zugplan::beendet(int j, int wert, long long knoten)
{
    Eintrag& k = eintrag(j);
    k.stand = Stand::fertig;
    k.bekannt = wert;
    k.knoten = knoten;
    --laufend_;
    pruefe();
}

void Zugplan::gestoppt(int j, long long knoten)
{
    Eintrag& k = eintrag(j);
    k.stand = Stand::offen;
    verworfen_ += knoten;
    --laufend_;
}

void Zugplan::zuGross(int j, long long knoten)
{
    eintrag(j).zuGross = true;
    ++zuGrosse_;
    gestoppt(j, knoten);
}

// One pass over the moves in reach, the expected window carried along:
// every search running or done with another window is called off or
// dropped.
void Zugplan::pruefe()
{
    Fensterbuch s = buch_;
    for (int j = erstes_; j < reichweite(); ++j) {
        Eintrag& k = eintrag(j);
        if ((k.stand == Stand::laeuft || k.stand == Stand::fertig) && !k.fest && k.fenster != Fenster{s.alpha, s.beta})
            verwirf(k);
        if (k.bekannt) (void)s.nimm(j, anzahl(), zug(j), *k.bekannt);
    }
}

// A move's result, or its search under way, no longer counts. A running
// search is called off; the move is open again once its thread stopped.
void Zugplan::verwirf(Eintrag& k)
{
    if (k.stand == Stand::laeuft) {
        k.stand = Stand::abgerufen;
        abrufe_.push_back(k.wer);
        return;
    }
    verworfen_ += k.knoten;
    k.stand = Stand::offen;
}

bool Zugplan::uebernehmbar() const { return erstes_ < anzahl() && eintrag(erstes_).stand == Stand::fertig; }

Zugplan::Uebernahme Zugplan::uebernahme() const
{
    const Eintrag& k = eintrag(erstes_);
    return {erstes_, zug(erstes_), *k.bekannt, k.knoten, k.aufzeichnung, k.fest};
}

// The window of the first move not taken over is the position's own, and
// every move's expected window already counts this move's value: taking it over
// changes no expected window.
Fensterbuch::Schritt Zugplan::uebernimm()
{
    Eintrag& k = eintrag(erstes_);
    k.stand = Stand::uebernommen;
    gesucht_ += k.knoten;
    const Fensterbuch::Schritt schritt = buch_.nimm(erstes_, anzahl(), zug(erstes_), *k.bekannt);
    ++erstes_;
    return schritt;
}

void Zugplan::rufeVorlaufAb()
{
    for (int j = erstes_ + 1; j < reichweite(); ++j) {
        Eintrag& k = eintrag(j);
        if (k.stand == Stand::laeuft) verwirf(k);
    }
}

void Zugplan::schliesse()
{
    for (int j = erstes_; j < reichweite(); ++j) {
        Eintrag& k = eintrag(j);
        if ((k.stand == Stand::laeuft || k.stand == Stand::fertig) && !k.fest) verwirf(k);
    }
    phase_ = Phase::geschlossen;
}

}  // namespace wabe
