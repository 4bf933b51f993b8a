// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "leser.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

#include "ausgabeziel.h"
#include "terminal.h"
#include "uebertragung.h"

namespace wabe {
namespace {

constexpr int dateiende = -1;
// Words longer than any word the game knows are kept only this far; the rest
// is read and dropped, so a hostile line cannot grow memory without bound.
constexpr std::size_t wortgrenze = 64;

struct Quelle {
    int fd = -1;  // or memory input
    std::string_view speicher;
    std::array<char, 1 << 16> puffer{};
    std::size_t anfang = 0;  // first unread character in `puffer`
    std::size_t ende = 0;
    bool zuEnde = false;
};

Quelle& quelle()
{
    static Quelle q;
    return q;
}

// The buffer is too large for a temporary on the stack: a new input only
// resets the rest.
void neu(int fd, std::string_view speicher)
{
    Quelle& q = quelle();
    q.fd = fd;
    q.speicher = speicher;
    q.anfang = 0;
    q.ende = 0;
    q.zuEnde = false;
}

// Makes at least `n` unread characters available, unless the input ends first.
// Before the program waits for input, everything written so far is shown.
void fuelle(std::size_t n)
{
    Quelle& q = quelle();
    while (q.ende - q.anfang < n && !q.zuEnde) {
        if (q.anfang > 0) {
            std::memmove(q.puffer.data(), q.puffer.data() + q.anfang, q.ende - q.anfang);
            q.ende -= q.anfang;
            q.anfang = 0;
        }
        std::size_t frei = q.puffer.size() - q.ende;
        if (q.fd < 0) {
            std::size_t k = std::min(frei, q.speicher.size());
            std::memcpy(q.puffer.data() + q.ende, q.speicher.data(), k);
            q.speicher.remove_prefix(k);
            q.ende += k;
            if (k == 0) q.zuEnde = true;
            continue;
        }
        ausgabeziel::leere(false);
        const std::size_t k = kanal::liesEtwas(q.fd, q.puffer.data() + q.ende, frei);
        if (k == 0) {
            q.zuEnde = true;
        } else {
            terminal::eingabeGelesen(q.puffer.data() + q.ende, k);
            q.ende += k;
        }
    }
}

int schaue(std::size_t abstand = 0)
{
    fuelle(abstand + 1);
    Quelle& q = quelle();
    if (q.ende - q.anfang <= abstand) return dateiende;
    return static_cast<unsigned char>(q.puffer[q.anfang + abstand]);
}

void verbrauche() { ++quelle().anfang; }

enum class Klasse { leer, ziffer, klein, gross, unterstrich, symbol, einzeln, quote, sonst, ende };

Klasse klasse(int c)
{
    if (c == dateiende) return Klasse::ende;
    if (c <= 32 || c == 127) return Klasse::leer;
    if (c >= '0' && c <= '9') return Klasse::ziffer;
    if (c >= 'a' && c <= 'z') return Klasse::klein;
    if (c >= 'A' && c <= 'Z') return Klasse::gross;
    if (c == '_') return Klasse::unterstrich;
    if (c == '!' || c == ',' || c == ';') return Klasse::einzeln;
    if (c == '\'' || c == '`') return Klasse::quote;
    if (c < 128 && std::strchr("#$&*+-./:<=>?@^~\\", c) != nullptr) return Klasse::symbol;
    return Klasse::sonst;
}

void ueberspringeLeer()
{
    while (klasse(schaue()) == Klasse::leer) verbrauche();
}

void merke(std::string& wort, int c)
{
    if (wort.size() < wortgrenze) wort += static_cast<char>(c);
}

}  // namespace

std::optional<int> zahleingabe()
{
    ueberspringeLeer();
    bool negativ = false;
    if (schaue() == '-' && klasse(schaue(1)) == Klasse::ziffer) {
        verbrauche();
        negativ = true;
    }
    if (klasse(schaue()) != Klasse::ziffer) return std::nullopt;
    // Saturates just beyond the int range; the sign then decides the end.
    constexpr long long grenze = static_cast<long long>(INT_MAX) + 1;
    long long wert = 0;
    for (int c = schaue(); klasse(c) == Klasse::ziffer; c = schaue()) {
        wert = std::min(wert * 10 + (c - '0'), grenze);
        verbrauche();
    }
    if (negativ) return static_cast<int>(-wert);
    return static_cast<int>(std::min<long long>(wert, INT_MAX));
}

std::optional<std::string> worteingabe()
{
    ueberspringeLeer();
    int c = schaue();
    std::string wort;
    switch (klasse(c)) {
    case Klasse::klein:
        for (; klasse(c) == Klasse::klein || klasse(c) == Klasse::gross || klasse(c) == Klasse::ziffer ||
               klasse(c) == Klasse::unterstrich;
             c = schaue()) {
            merke(wort, c);
            verbrauche();
        }
        return wort;
    case Klasse::symbol:
        for (; klasse(c) == Klasse::symbol; c = schaue()) {
            merke(wort, c);
            verbrauche();
        }
        return wort;
    case Klasse::einzeln: verbrauche(); return std::string(1, static_cast<char>(c));
    case Klasse::quote: {
        const int quote = c;
        verbrauche();
        for (c = schaue(); c != quote; c = schaue()) {
            if (c == dateiende || c == '\n') return std::nullopt;
            merke(wort, c);
            verbrauche();
        }
        verbrauche();
        return wort;
    }
    default: return std::nullopt;
    }
}

bool eingabeende()
{
    ueberspringeLeer();
    return schaue() == dateiende;
}

bool zeileverwerfen()
{
    if (schaue() == dateiende) return false;
    for (int c = schaue(); c != dateiende; c = schaue()) {
        verbrauche();
        if (c == '\n') break;
    }
    return true;
}

namespace leser {

void verbindeDeskriptor(int fd) { neu(fd, {}); }

void verbindeSpeicher(std::string_view eingabe) { neu(-1, eingabe); }

}  // namespace leser

}  // namespace wabe
