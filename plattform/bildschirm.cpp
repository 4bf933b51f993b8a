// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "bildschirm.h"

#include <atomic>
#include <cstring>

namespace wabe::terminal::bildschirm {

volatile std::sig_atomic_t terminalFd = -1;

namespace {

volatile std::sig_atomic_t farbeGeschrieben = 0;  // an escape sequence may have reached it
volatile std::sig_atomic_t amZeilenanfang = 1;    // the cursor stands at the start of a line
// The screen stands in the middle of an escape sequence, where the next
// bytes would be taken as its rest: `offen` after the bytes that reached
// it, `sequenzOffen` also while bytes with one are on their way.
volatile std::sig_atomic_t offen = 0;
volatile std::sig_atomic_t sequenzOffen = 0;
bool eingabeEcho = false;  // input is echoed on it

// The last colour switch that reached the screen, for a suspended game to
// switch on again when it continues. The game's thread writes one slot while
// a handler, on any thread, may read the other; an empty switch is the
// default rendition.
struct Farbe {
    std::atomic<unsigned char> laenge{0};
    std::atomic<char> zeichen[farbeLaenge];
};
Farbe farben[2];
std::atomic<int> aktuelleFarbe{0};

void merkeFarbe(const char* sequenz, std::size_t laenge)
{
    const int frei = 1 - aktuelleFarbe.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < laenge; ++i) farben[frei].zeichen[i].store(sequenz[i], std::memory_order_relaxed);
    farben[frei].laenge.store(static_cast<unsigned char>(laenge), std::memory_order_relaxed);
    aktuelleFarbe.store(frei, std::memory_order_release);
}

// Records the last complete colour switch (ESC [ ... m) among the bytes;
// false when they hold none.
bool sucheFarbe(const char* daten, std::size_t laenge)
{
    const char* ende = daten + laenge;
    for (const char* p = ende; p != daten; --p) {
        if (p[-1] != '\x1b') continue;
        const char* q = p;
        if (q == ende || *q++ != '[') return false;
        while (q != ende && ((*q >= '0' && *q <= '9') || *q == ';')) ++q;
        if (q == ende || *q != 'm') return false;
        const auto n = static_cast<std::size_t>(q + 1 - (p - 1));
        if (n > farbeLaenge) return false;
        const bool grundeinstellung = n == 3 || (n == 4 && p[1] == '0');
        merkeFarbe(p - 1, grundeinstellung ? 0 : n);
        return true;
    }
    return false;
}

// The bytes on their way, on the game's thread: their end, and whether a
// colour switch among them is noted already.
const char* unterwegsBis = nullptr;
bool farbeVorgemerkt = false;

// Whether the screen stands inside an escape sequence after `daten`, when
// it did (`vorher`) before them. The program writes CSI sequences, and a
// part may end after the ESC or inside the parameters.
bool offenNach(const char* daten, std::size_t laenge, bool vorher)
{
    const char* ende = daten + laenge;
    const char* p = ende;
    while (p != daten && p[-1] != '\x1b') --p;
    if (p == daten && !vorher) return false;
    if (p != ende && *p == '[') ++p;
    for (; p != ende; ++p)
        if (*p >= 0x40 && *p <= 0x7e) return false;
    return true;
}

std::size_t haengeAn(char* text, std::size_t n, const char* dazu, std::size_t laenge)
{
    for (std::size_t i = 0; i < laenge; ++i) text[n + i] = dazu[i];
    return n + laenge;
}

}  // namespace

void neu(int fd, bool echo)
{
    farbeGeschrieben = 0;
    amZeilenanfang = 1;
    sequenzOffen = 0;
    offen = 0;
    merkeFarbe("", 0);
    unterwegsBis = nullptr;
    terminalFd = fd;
    eingabeEcho = fd >= 0 && echo;
}

// A signal that comes while the bytes are on their way then resets a colour
// that is not there yet, ends a line that is still empty, or switches on
// after a suspension the colour the bytes end with, rather than leave a
// colour on, the shell's prompt behind the program's, or the screen in an
// older colour. A write tried again after EINTR or EAGAIN notes nothing new.
void vorDemSchreiben(int fd, const char* daten, std::size_t laenge)
{
    if (fd != terminalFd || laenge == 0) return;
    const bool sequenz = std::memchr(daten, '\x1b', laenge) != nullptr;
    if (sequenz) farbeGeschrieben = 1;
    sequenzOffen = offen != 0 || sequenz;
    if (daten[laenge - 1] != '\n') amZeilenanfang = 0;
    if (unterwegsBis != daten + laenge) farbeVorgemerkt = sucheFarbe(daten, laenge);
    unterwegsBis = daten + laenge;
}

// When only part of the bytes reached the screen, its colour is the last one
// among that part, or else the one from before them (the other slot).
void nachDemSchreiben(int fd, const char* daten, std::size_t laenge)
{
    if (fd != terminalFd || laenge == 0) return;
    amZeilenanfang = daten[laenge - 1] == '\n';
    offen = offenNach(daten, laenge, offen != 0);
    sequenzOffen = offen;
    if (daten + laenge != unterwegsBis && !sucheFarbe(daten, laenge) && farbeVorgemerkt)
        aktuelleFarbe.store(1 - aktuelleFarbe.load(std::memory_order_relaxed), std::memory_order_release);
    unterwegsBis = nullptr;
}

void eingabeGelesen(const char* daten, std::size_t laenge)
{
    if (eingabeEcho && laenge > 0) amZeilenanfang = daten[laenge - 1] == '\n';
}

void herrichten(bool (*schreibe)(int fd, const char* text, std::size_t laenge))
{
    const int fd = terminalFd;
    if (fd < 0) return;
    if (farbeGeschrieben && schreibe(fd, "\x1b[0m", 4)) farbeGeschrieben = 0;
    if (!amZeilenanfang && schreibe(fd, "\n", 1)) amZeilenanfang = 1;
}

// CAN ends a sequence in the middle and is nothing on its own, so a reset
// after it is taken as one whether or not the screen stood inside a sequence.
std::size_t abschluss(char* text, bool vollGewesen)
{
    if (terminalFd < 0) return 0;
    std::size_t n = 0;
    if (offen || (vollGewesen && sequenzOffen)) n = haengeAn(text, n, "\x18", 1);
    if (farbeGeschrieben) n = haengeAn(text, n, "\x1b[0m", 4);
    if (!amZeilenanfang) n = haengeAn(text, n, "\n", 1);
    return n;
}

std::size_t vorDemAnhalten(char* text)
{
    return terminalFd >= 0 && farbeGeschrieben ? haengeAn(text, 0, "\x1b[0m", 4) : 0;
}

std::size_t nachDemAnhalten(char* text)
{
    if (terminalFd < 0 || !farbeGeschrieben) return 0;
    const Farbe& f = farben[aktuelleFarbe.load(std::memory_order_acquire)];
    const std::size_t laenge = f.laenge.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < laenge; ++i) text[i] = f.zeichen[i].load(std::memory_order_relaxed);
    return laenge;
}

}  // namespace wabe::terminal::bildschirm
