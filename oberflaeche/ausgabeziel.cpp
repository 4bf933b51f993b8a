// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "ausgabeziel.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "kanal.h"
#include "terminal.h"

namespace wabe {
namespace {

constexpr std::size_t ausgabegrenze = 1 << 16;

struct Ziel {
    int fd = -1;  // or memory output
    bool verwerfen = false;
    bool weg = false;
    std::string ausgabe;  // not handed on yet
    std::string gesammelt;
    std::size_t leerenAb = ausgabegrenze;   // the buffer is handed on at this size
    std::size_t speichergrenze = SIZE_MAX;  // memory output takes this many bytes, then acts closed
    std::size_t gezaehlt = 0;               // bytes handed to memory output so far
};

Ziel& ziel()
{
    static Ziel z;
    return z;
}

// Back to the state of a new destination; the buffer keeps its room.
void neu(int fd)
{
    Ziel& z = ziel();
    z.fd = fd;
    z.verwerfen = false;
    z.weg = false;
    z.ausgabe.clear();
    z.gesammelt = std::string();
    z.leerenAb = ausgabegrenze;
    z.speichergrenze = SIZE_MAX;
    z.gezaehlt = 0;
    z.ausgabe.reserve(ausgabegrenze + 256);
}

// A partial write goes on where it stopped; a full pipe or terminal is waited
// for. Only a real error (EPIPE, EBADF, EIO ...) gives up.
bool schreibeAlles(int fd, const char* daten, std::size_t laenge)
{
    while (laenge > 0) {
        terminal::vorDemSchreiben(fd, daten, laenge);
        const long n = kanal::schreibe(fd, daten, laenge);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            kanal::warte(fd, kanal::Richtung::schreiben);
            continue;
        }
        if (n <= 0) return false;
        terminal::nachDemSchreiben(fd, daten, static_cast<std::size_t>(n));
        daten += n;
        laenge -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

namespace ausgabeziel {

void verbindeDeskriptor(int fd) { neu(fd); }

void verbindeSpeicher() { neu(-1); }

void schreibe(std::string_view text)
{
    Ziel& z = ziel();
    z.ausgabe += text;
    if (z.ausgabe.size() >= z.leerenAb) leere(false);
}

void schreibe(char c)
{
    Ziel& z = ziel();
    z.ausgabe += c;
    if (z.ausgabe.size() >= z.leerenAb) leere(false);
}

// A reader that went away (a closed pipe, a closed descriptor) ends the
// program quietly instead of leaving it to spin on writes that fail; so does
// memory output past its limit.
void leere(bool ausProgrammende)
{
    Ziel& z = ziel();
    if (z.ausgabe.empty()) return;
    if (z.fd >= 0) {
        if (!z.weg && !schreibeAlles(z.fd, z.ausgabe.data(), z.ausgabe.size())) z.weg = true;
    } else {
        if (!z.verwerfen) z.gesammelt += z.ausgabe;
        z.gezaehlt += z.ausgabe.size();
        if (z.gezaehlt >= z.speichergrenze) z.weg = true;
    }
    z.ausgabe.clear();
    if (z.weg && !ausProgrammende) throw Programmende{};
}

bool weg() { return ziel().weg; }

}  // namespace ausgabeziel

namespace konsole {

void verwirfAusgabe(bool verwerfen) { ziel().verwerfen = verwerfen; }

void begrenzeAusgabe(std::size_t bytes)
{
    Ziel& z = ziel();
    z.speichergrenze = std::max<std::size_t>(bytes, 1);
    z.leerenAb = std::min(ausgabegrenze, z.speichergrenze);
}

std::string nimmAusgabe()
{
    ausgabeziel::leere(true);
    std::string ergebnis;
    ergebnis.swap(ziel().gesammelt);
    return ergebnis;
}

void leere() { ausgabeziel::leere(false); }

void lassAufholen()
{
    if (ziel().fd >= 0) kanal::warteAufLeser(ziel().fd);
}

}  // namespace konsole

}  // namespace wabe
