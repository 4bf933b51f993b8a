// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "aufzeichnung.h"

#include <cstring>
#include <new>
#include <type_traits>

#include "bibliothek.h"

namespace wabe {

// Each call is a head byte (kind, side, depth) and what that kind needs,
// packed. Progress marks come in long runs of the same depth: a run is the
// head and a count.
namespace {

constexpr int artBits = 3;
static_assert(alignof(Zug) == 1 && std::is_trivially_copyable_v<Zug>);

std::byte kopfbyte(int art, Seite seite, int tiefe)
{
    return static_cast<std::byte>(art | (seite == Seite::sw ? 1 << artBits : 0) | tiefe << (artBits + 1));
}

template <class T>
T lies(const std::byte*& p)
{
    T t;
    std::memcpy(&t, p, sizeof t);
    p += sizeof t;
    return t;
}

}  // namespace

Aufzeichnung::Aufzeichnung(std::size_t bytes, bool spur)
    : Suchausgabe(spur), speicher_(make_unique_for_overwrite<std::byte[]>(bytes)), groesse_(bytes)
{
}

void Aufzeichnung::beginne(std::atomic<bool>* ueberlauf)
{
    belegt_ = 0;
    letzterFortschritt_ = 0;
    uebergelaufen_ = false;
    ueberlauf_ = ueberlauf;
}

// Room for the head and `nutzlast` bytes after it; when there is none, the
// search is told to stop and nothing more is kept.
bool Aufzeichnung::kopf(Art art, Seite seite, int tiefe, std::size_t nutzlast)
{
    if (uebergelaufen_ || groesse_ - belegt_ < 1 + nutzlast) {
        if (!uebergelaufen_ && ueberlauf_) ueberlauf_->store(true, std::memory_order_relaxed);
        uebergelaufen_ = true;
        return false;
    }
    speicher_[belegt_++] = kopfbyte(static_cast<int>(art), seite, tiefe);
    letzterFortschritt_ = 0;
    return true;
}

void Aufzeichnung::schreibe(const void* quelle, std::size_t n)
{
    if (n == 0) return;  // an empty list may have no data at all, and memcpy must not see that
    std::memcpy(speicher_.get() + belegt_, quelle, n);
    belegt_ += n;
}

void Aufzeichnung::fortschritt(Seite seite, int tiefe)
{
    if (letzterFortschritt_ != 0 && speicher_[letzterFortschritt_ - 1] == kopfbyte(0, seite, tiefe)) {
        std::byte& anzahl = speicher_[letzterFortschritt_];
        if (anzahl != std::byte{255}) {
            anzahl = static_cast<std::byte>(static_cast<int>(anzahl) + 1);
            return;
        }
    }
    if (!kopf(Art::fortschritt, seite, tiefe, 1)) return;
    letzterFortschritt_ = belegt_;
    speicher_[belegt_++] = std::byte{1};
}

void Aufzeichnung::dbgliste(Seite seite, std::span<const Zug> zuege, int tiefe)
{
    const std::uint16_t n = static_cast<std::uint16_t>(zuege.size());  // a list holds at most maxZuege
    if (!kopf(Art::liste, seite, tiefe, sizeof n + zuege.size_bytes())) return;
    schreibe(&n, sizeof n);
    schreibe(zuege.data(), zuege.size_bytes());
}

void Aufzeichnung::dbgzug(Seite seite, Zug zug, int tiefe)
{
    if (!kopf(Art::zug, seite, tiefe, sizeof zug)) return;
    schreibe(&zug, sizeof zug);
}

// A mark is one of the search's own words, which live as long as the program.
void Aufzeichnung::dbgwert(std::string_view marke, int wert, int tiefe)
{
    const char* zeichen = marke.data();
    const std::size_t laenge = marke.size();
    if (!kopf(Art::wert, Seite::we, tiefe, sizeof zeichen + sizeof laenge + sizeof wert)) return;
    schreibe(&zeichen, sizeof zeichen);
    schreibe(&laenge, sizeof laenge);
    schreibe(&wert, sizeof wert);
}

void Aufzeichnung::dbgalphaschnitt(Zug zug, int wert, int alpha, int tiefe)
{
    if (!kopf(Art::alphaschnitt, Seite::sw, tiefe, sizeof zug + sizeof wert + sizeof alpha)) return;
    schreibe(&zug, sizeof zug);
    schreibe(&wert, sizeof wert);
    schreibe(&alpha, sizeof alpha);
}

void Aufzeichnung::dbgbetaschnitt(Zug zug, int wert, int beta, int tiefe)
{
    if (!kopf(Art::betaschnitt, Seite::we, tiefe, sizeof zug + sizeof wert + sizeof beta)) return;
    schreibe(&zug, sizeof zug);
    schreibe(&wert, sizeof wert);
    schreibe(&beta, sizeof beta);
}

void Aufzeichnung::dbgbester(Seite seite, Zug zug, int wert, int tiefe)
{
    if (!kopf(Art::bester, seite, tiefe, sizeof zug + sizeof wert)) return;
    schreibe(&zug, sizeof zug);
    schreibe(&wert, sizeof wert);
}

void Aufzeichnung::abspielen(Suchausgabe& ziel) const
{
    const std::byte* p = speicher_.get();
    const std::byte* const ende = p + belegt_;
    while (p < ende) {
        const int kopf = static_cast<int>(*p++);
        const Art art = static_cast<Art>(kopf & ((1 << artBits) - 1));
        const Seite seite = (kopf >> artBits & 1) ? Seite::sw : Seite::we;
        const int tiefe = kopf >> (artBits + 1);
        switch (art) {
        case Art::fortschritt:
            for (int n = static_cast<int>(*p++); n > 0; --n) ziel.fortschritt(seite, tiefe);
            break;
        case Art::liste: {
            const auto n = lies<std::uint16_t>(p);
            // The moves were copied in as they are; a move needs no alignment.
            ziel.dbgliste(seite, {std::launder(reinterpret_cast<const Zug*>(p)), n}, tiefe);
            p += n * sizeof(Zug);
            break;
        }
        case Art::zug: ziel.dbgzug(seite, lies<Zug>(p), tiefe); break;
        case Art::wert: {
            const char* zeichen = lies<const char*>(p);
            const auto laenge = lies<std::size_t>(p);
            ziel.dbgwert({zeichen, laenge}, lies<int>(p), tiefe);
            break;
        }
        case Art::alphaschnitt: {
            const Zug zug = lies<Zug>(p);
            const int wert = lies<int>(p);
            ziel.dbgalphaschnitt(zug, wert, lies<int>(p), tiefe);
            break;
        }
        case Art::betaschnitt: {
            const Zug zug = lies<Zug>(p);
            const int wert = lies<int>(p);
            ziel.dbgbetaschnitt(zug, wert, lies<int>(p), tiefe);
            break;
        }
        case Art::bester: {
            const Zug zug = lies<Zug>(p);
            ziel.dbgbester(seite, zug, lies<int>(p), tiefe);
            break;
        }
        }
    }
}

}  // namespace wabe
