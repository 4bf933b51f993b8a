// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Under Node.js the output may be a terminal, which the program leaves as
// the native program does. A signal reaches no WebAssembly program: under
// Node.js the program runs in a worker thread, and the main thread hears
// the signals and writes what these notes say the screen needs
// (plattform/web/vorspann.js). It reads them only while the program is
// between two of its steps: each change of the notes is one, and a step
// waits while the main thread holds the program. In a page the terminal is
// the page's, which owns it.
#include "terminal.h"

#include <cerrno>
#include <emscripten.h>

#include "bildschirm.h"
#include "kanal.h"

namespace wabe::terminal {
namespace {

// clang-format off
EM_JS(int, wabe_ist_terminal, (int fd), {
    if (!ENVIRONMENT_IS_NODE || Module['wabeSchreibe']) return 0;
    return require('tty').isatty(fd) ? 1 : 0;
});

// Node.js asks a terminal for none of its settings; stty, on the same
// device, tells whether what is typed there is echoed.
EM_JS(int, wabe_echot, (int eingabe, int ausgabe), {
    try {
        var fs = require('fs');
        var ein = fs.fstatSync(eingabe);
        if (!ein.isCharacterDevice() || ein.rdev !== fs.fstatSync(ausgabe).rdev) return 0;
        var worte = require('child_process')
            .execFileSync('stty', ['-a'], {stdio: [eingabe, 'pipe', 'ignore']})
            .toString()
            .split(/[^-a-z]+/);
        return worte.includes('echo') || (worte.includes('icanon') && worte.includes('echonl')) ? 1 : 0;
    } catch (e) {
        return 0;
    }
});

EM_JS(void, wabe_betrete, (), {
    if (Module['wabeBildschirm']) Module['wabeBildschirm'].betrete();
});

EM_JS(void, wabe_verlasse, (), {
    if (Module['wabeBildschirm']) Module['wabeBildschirm'].verlasse();
});

EM_JS(void, wabe_zeige, (int art, const char* text, int laenge), {
    if (Module['wabeBildschirm']) Module['wabeBildschirm'].zeige(art, HEAPU8.slice(text, text + laenge));
});

EM_JS(void, wabe_schuetze, (), {
    if (Module['wabeBildschirm']) Module['wabeBildschirm'].schuetze();
});
// clang-format on

// The texts as vorspann.js numbers them.
enum Text { abschluss = 3, anhalten = 4, weiter = 5 };

void zeige()
{
    char text[bildschirm::farbeLaenge];
    // The main thread reads the notes between two steps: a write under way
    // is one that found the terminal full and waits to go on.
    wabe_zeige(abschluss, text, static_cast<int>(bildschirm::abschluss(text, true)));
    wabe_zeige(anhalten, text, static_cast<int>(bildschirm::vorDemAnhalten(text)));
    wabe_zeige(weiter, text, static_cast<int>(bildschirm::nachDemAnhalten(text)));
}

// A step of the program's own, from its start until the notes are shown.
struct Schritt {
    Schritt() { wabe_betrete(); }
    ~Schritt()
    {
        zeige();
        wabe_verlasse();
    }
    Schritt(const Schritt&) = delete;
    Schritt& operator=(const Schritt&) = delete;
};

// The program ends after it: a terminal that takes nothing for a while is
// not waited for.
bool schreibeKurz(int fd, const char* text, std::size_t laenge)
{
    for (int versuche = 0; laenge > 0 && versuche < 50; ++versuche) {
        const long n = kanal::schreibe(fd, text, laenge);
        if (n > 0) {
            text += n;
            laenge -= static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EAGAIN) {
            kanal::warte(fd, kanal::Richtung::schreiben);
        } else if (!(n < 0 && errno == EINTR)) {
            return false;
        }
    }
    return laenge == 0;
}

}  // namespace

void verbinde(int eingabe, int ausgabe)
{
    const int fd = wabe_ist_terminal(ausgabe) ? ausgabe : -1;
    bildschirm::neu(fd, fd >= 0 && wabe_echot(eingabe, ausgabe));
    zeige();
}

void trenne()
{
    bildschirm::neu(-1, false);
    zeige();
}

bool verbunden() { return bildschirm::terminalFd >= 0; }

void schuetzeVorSignalen() { wabe_schuetze(); }

// A write is one step from before it until after it, also when it is tried
// again after EAGAIN.
void vorDemSchreiben(int fd, const char* daten, std::size_t laenge)
{
    if (fd != bildschirm::terminalFd) return;
    wabe_betrete();
    bildschirm::vorDemSchreiben(fd, daten, laenge);
    zeige();
}

void nachDemSchreiben(int fd, const char* daten, std::size_t laenge)
{
    if (fd != bildschirm::terminalFd) return;
    bildschirm::nachDemSchreiben(fd, daten, laenge);
    zeige();
    wabe_verlasse();
}

void eingabeGelesen(const char* daten, std::size_t laenge)
{
    if (bildschirm::terminalFd < 0) return;
    const Schritt schritt;
    bildschirm::eingabeGelesen(daten, laenge);
}

void herrichten()
{
    if (bildschirm::terminalFd < 0) return;
    const Schritt schritt;
    bildschirm::herrichten(schreibeKurz);
}

}  // namespace wabe::terminal
