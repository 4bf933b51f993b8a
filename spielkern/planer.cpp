// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "planer.h"

#include <algorithm>
#include <cassert>

#include "zuege.h"

namespace wabe {

Planer::Planer(int faeden, long long ab) : faeden_(std::max(1, faeden)), wurzel_(faeden_, ab), antworten_(faeden_, ab)
{
    for (auto& jeFaden : auftraege_) jeFaden.resize(static_cast<std::size_t>(faeden_));
}

void Planer::beginne(Seite seite, std::span<const Zug> zuege)
{
    wurzel_.beginne(seite, zuege, helferVersucht_ ? 1 + helfer_ : faeden_);
}

void Planer::helferGestartet(int helfer)
{
    helferVersucht_ = true;
    helfer_ = helfer;
}

void Planer::reserviere() { antworten_.reserviere(maxZuege); }

Planer::Eignerschritt Planer::eignerschritt(Ebene e)
{
    Zugplan& p = zugplan(e);
    if (p.helferDazu()) {
        if (!helferVersucht_) return {Schritt::helferStarten};
        p.mitHelfern(aufzeichnungen(e));
    }
    if (p.uebernehmbar()) return {Schritt::uebernimm};
    if (const std::optional<Arbeit> a = naechstes(eigner(e), e)) return {Schritt::suche, *a};
    return {Schritt::warte};
}

std::optional<Planer::Arbeit> Planer::naechstes(int wer, Ebene eigene)
{
    if (antwortenEigner_ != wer)
        if (std::optional<Arbeit> a = vergib(Ebene::antworten, wer)) return a;
    return vergib(eigene, wer);
}

std::optional<Planer::Arbeit> Planer::vergib(Ebene e, int wer)
{
    const std::optional<Zugplan::Auftrag> a = zugplan(e).naechstes(wer);
    if (!a) return std::nullopt;
    auftrag(e, wer) = a;
    return Arbeit{e, *a};
}

void Planer::fertig(Ebene e, int wer, Ausgang ausgang, int wert, long long knoten)
{
    std::optional<Zugplan::Auftrag>& o = auftrag(e, wer);
    const int j = o->nummer;
    o.reset();
    switch (ausgang) {
    case Ausgang::beendet: zugplan(e).beendet(j, wert, knoten); break;
    case Ausgang::gestoppt: zugplan(e).gestoppt(j, knoten); break;
    case Ausgang::zuGross: zugplan(e).zuGross(j, knoten); break;
    }
}

Planer::Teilen Planer::teileAntworten(int wer, long long knoten)
{
    if (!antwortenLohnen(knoten) || antwortenBelegt_ || !wurzel_.gross(knoten)) return Teilen::nein;
    if (!helferVersucht_ && faeden_ > 1) return Teilen::helferStarten;
    if (helfer_ == 0) return Teilen::nein;
    const std::optional<Zugplan::Auftrag>& wurzelzug = auftrag(Ebene::wurzel, wer);
    if (!wurzelzug || wurzelzug->nummer != wurzel_.erstes() ||
        wurzel_.stand(wurzelzug->nummer) != Zugplan::Stand::laeuft)
        return Teilen::nein;
    antwortenBelegt_ = true;  // no other thread shares, and nobody takes a reply before the plan begins
    antwortenEigner_ = wer;
    return Teilen::ja;
}

void Planer::beginneAntworten(const Fensterbuch& buch, std::span<const Zug> zuege, int erstes,
                              std::span<const Zug> blaetter, std::span<const int> werte)
{
    assert(antwortenBelegt_ && blaetter.size() == werte.size());
    antworten_.beginne(buch, zuege, erstes, 1 + helfer_, antwortenEigner_);
    // The leaves stand among the moves in the same order, and a list holds
    // each move once.
    std::size_t b = 0;
    for (int j = erstes; j < antworten_.anzahl() && b < blaetter.size(); ++j)
        if (antworten_.zug(j) == blaetter[b]) antworten_.setzeFest(j, werte[b++]);
    assert(b == blaetter.size());
    antworten_.mitHelfern(aufzeichnungen(Ebene::antworten));
    ++geteilteStellungen_;
    wurzel_.rufeVorlaufAb();
}

void Planer::schliesse(Ebene e)
{
    std::optional<Zugplan::Auftrag>& eigener = auftrag(e, eigner(e));
    if (eigener) {
        zugplan(e).gestoppt(eigener->nummer, 0);
        eigener.reset();
    }
    zugplan(e).schliesse();
}

void Planer::gibFrei(Ebene e)
{
    if (e == Ebene::antworten) antwortenBelegt_ = false;
}

// The owner of a position has a move of it to take over or search, or a
// reply that another thread shares; or its loop ends (it is closed, or the
// root move whose replies these are was called off) and it waits for the
// position to rest.
bool Planer::eignerHatArbeit(Ebene e) const
{
    const Zugplan& p = plan(e);
    if (p.eignerHatArbeit() || p.geschlossen()) return true;
    if (e == Ebene::wurzel) return antwortenEigner_ != Zugplan::hauptfaden && antworten_.helferHatArbeit();
    const std::optional<Zugplan::Auftrag>& wurzelzug = auftrag(Ebene::wurzel, antwortenEigner_);
    return wurzelzug && wurzel_.stand(wurzelzug->nummer) == Zugplan::Stand::abgerufen;
}

Planer::Wecken Planer::wecken() const
{
    Wecken w;
    if (eignerHatArbeit(Ebene::wurzel)) w.eigner[0] = eigner(Ebene::wurzel);
    if (antwortenBelegt_ && antwortenEigner_ != w.eigner[0] && eignerHatArbeit(Ebene::antworten))
        w.eigner[1] = antwortenEigner_;
    w.helfer = wurzel_.helferHatArbeit() || antworten_.helferHatArbeit();
    return w;
}

}  // namespace wabe
