// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "aufzeichnung.h"

namespace wabe {

Aufzeichnung::Aufzeichnung(std::size_t platz)
{
    aufrufe_.reserve(platz);
    zuege_.reserve(platz);
}

void Aufzeichnung::fortschritt(Seite seite, int tiefe)
{
    aufrufe_.push_back({Art::fortschritt, seite, static_cast<std::int8_t>(tiefe), {}, 0, 0, {}});
}

void Aufzeichnung::dbgliste(Seite seite, std::span<const Zug> zuege, int tiefe)
{
    const int anfang = static_cast<int>(zuege_.size());
    zuege_.insert(zuege_.end(), zuege.begin(), zuege.end());
    aufrufe_.push_back(
        {Art::liste, seite, static_cast<std::int8_t>(tiefe), {}, anfang, static_cast<int>(zuege.size()), {}});
}

void Aufzeichnung::dbgzug(Seite seite, Zug zug, int tiefe)
{
    aufrufe_.push_back({Art::zug, seite, static_cast<std::int8_t>(tiefe), zug, 0, 0, {}});
}

void Aufzeichnung::dbgwert(std::string_view marke, int wert, int tiefe)
{
    aufrufe_.push_back({Art::wert, Seite::we, static_cast<std::int8_t>(tiefe), {}, wert, 0, marke});
}

void Aufzeichnung::dbgalphaschnitt(Zug zug, int wert, int alpha, int tiefe)
{
    aufrufe_.push_back({Art::alphaschnitt, Seite::sw, static_cast<std::int8_t>(tiefe), zug, wert, alpha, {}});
}

void Aufzeichnung::dbgbetaschnitt(Zug zug, int wert, int beta, int tiefe)
{
    aufrufe_.push_back({Art::betaschnitt, Seite::we, static_cast<std::int8_t>(tiefe), zug, wert, beta, {}});
}

void Aufzeichnung::dbgbester(Seite seite, Zug zug, int wert, int tiefe)
{
    aufrufe_.push_back({Art::bester, seite, static_cast<std::int8_t>(tiefe), zug, wert, 0, {}});
}

void Aufzeichnung::abspielen(Suchausgabe& ziel) const
{
    for (const Aufruf& a : aufrufe_) {
        switch (a.art) {
        case Art::fortschritt: ziel.fortschritt(a.seite, a.tiefe); break;
        case Art::liste:
            ziel.dbgliste(a.seite,
                          std::span<const Zug>(zuege_).subspan(static_cast<std::size_t>(a.wert),
                                                               static_cast<std::size_t>(a.grenze)),
                          a.tiefe);
            break;
        case Art::zug: ziel.dbgzug(a.seite, a.zug, a.tiefe); break;
        case Art::wert: ziel.dbgwert(a.marke, a.wert, a.tiefe); break;
        case Art::alphaschnitt: ziel.dbgalphaschnitt(a.zug, a.wert, a.grenze, a.tiefe); break;
        case Art::betaschnitt: ziel.dbgbetaschnitt(a.zug, a.wert, a.grenze, a.tiefe); break;
        case Art::bester: ziel.dbgbester(a.seite, a.zug, a.wert, a.tiefe); break;
        }
    }
}

void Aufzeichnung::leeren()
{
    aufrufe_.clear();
    zuege_.clear();
}

}  // namespace wabe
