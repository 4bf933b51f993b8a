// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The console's bytes under Node.js and in a page's Web Worker. Node.js:
// the process's descriptors through its `fs` module, byte for byte (the C
// library's streams of Emscripten would go through console.log, a line and
// a character set at a time). A worker sets `Module.wabeSchreibe`, which is
// handed the output, and `Module.wabeLies`, a promise of what the person
// typed next; the program waits for it with Asyncify, which unwinds and
// rewinds the calls from `main` down to here, so the page goes on while
// the program waits. Nothing else unwinds: the search is not instrumented.
#include "kanal.h"

#include <cerrno>
#include <climits>
#include <emscripten.h>

namespace wabe::kanal {
namespace {

// clang-format off
// The code -2 stands for EAGAIN, -1 for an error that ends the stream. A
// standard output that Node.js found closed (Module.wabeAusgabeWeg), and a
// terminal's own description of it (Module.wabeBildschirm.fd), come from
// vorspann.js.
EM_JS(int, wabe_schreibe, (int fd, const char* daten, int laenge), {
    if (fd == 1 && Module['wabeSchreibe']) {
        Module['wabeSchreibe'](HEAPU8.subarray(daten, daten + laenge));
        return laenge;
    }
    if (ENVIRONMENT_IS_NODE) {
        if (fd == 1 && Module['wabeAusgabeWeg']) return -1;
        if (fd == 1 && Module['wabeBildschirm']) fd = Module['wabeBildschirm'].fd;
        try {
            return require('fs').writeSync(fd, HEAPU8, daten, laenge);
        } catch (e) {
            return e.code === 'EAGAIN' ? -2 : -1;
        }
    }
    (fd == 2 ? err : out)(UTF8ArrayToString(HEAPU8, daten, laenge));
    return laenge;
});

EM_JS(int, wabe_hat_leser, (), {
    return Module['wabeLies'] ? 1 : 0;
});

// What the page gave beyond what the program asked for waits in
// `Module.wabeRest`; once it gave nothing, the input has ended.
EM_JS(int, wabe_lies_rest, (char* ziel, int laenge), {
    var rest = Module['wabeRest'];
    if (!rest) return -1;
    var n = Math.min(laenge, rest.length);
    HEAPU8.set(rest.subarray(0, n), ziel);
    Module['wabeRest'] = n < rest.length ? rest.subarray(n) : (n == 0 ? rest : null);
    return n;
});

EM_ASYNC_JS(void, wabe_warte_auf_eingabe, (), {
    var bytes = await Module['wabeLies']();
    Module['wabeRest'] = new Uint8Array(bytes);
});

EM_JS(int, wabe_lies_node, (int fd, char* ziel, int laenge), {
    if (!ENVIRONMENT_IS_NODE) return 0;
    try {
        return require('fs').readSync(fd, HEAPU8, ziel, laenge, null);
    } catch (e) {
        if (e.code === 'EOF') return 0;
        return e.code === 'EAGAIN' ? -2 : -1;
    }
});

// The page says whether its terminal is behind with the output, and when it
// has caught up again (see warteAufLeser).
EM_JS(int, wabe_leser_hinterher, (), {
    return Module['wabeHinterher'] && Module['wabeHinterher']() ? 1 : 0;
});

EM_ASYNC_JS(void, wabe_warte_auf_leser, (), {
    await Module['wabeAufgeholt']();
});

// Node.js has no poll for the program: a short sleep before the next try.
EM_JS(void, wabe_schlafe, (), {
    Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, 10);
});
// clang-format on

long ergebnis(int n)
{
    if (n >= 0) return n;
    errno = n == -2 ? EAGAIN : EIO;
    return -1;
}

int begrenzt(std::size_t laenge) { return laenge > INT_MAX ? INT_MAX : static_cast<int>(laenge); }

}  // namespace

long lies(int fd, char* ziel, std::size_t laenge)
{
    if (fd == 0 && wabe_hat_leser()) {
        int n = wabe_lies_rest(ziel, begrenzt(laenge));
        if (n < 0) {
            wabe_warte_auf_eingabe();
            n = wabe_lies_rest(ziel, begrenzt(laenge));
        }
        return n < 0 ? 0 : n;
    }
    return ergebnis(wabe_lies_node(fd, ziel, begrenzt(laenge)));
}

long schreibe(int fd, const char* daten, std::size_t laenge)
{
    return ergebnis(wabe_schreibe(fd, daten, begrenzt(laenge)));
}

void warte(int, Richtung) { wabe_schlafe(); }

void warteAufLeser(int fd)
{
    if (fd == 1 && wabe_leser_hinterher()) wabe_warte_auf_leser();
}

}  // namespace wabe::kanal
