// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The channel to a program in its worker (arbeiter.js): started with its
// command-line words, given input, heard for its output and its end. The
// page ends a program by ending its worker.

// Starts PROGRAMM with WORTE; HOERER hears `ausgabe(bytes)`, `ende(status)`
// (the exit status, or the reason it was aborted) and `fehler(text)`, and
// where it has them `geladen()` (the program is compiled and starts),
// `gelesen(n)` (the program took the next N bytes of input), `wartet()` (it
// asks for input and none is left) and `fehlerausgabe(text)` (what it
// wrote to standard error).
export function starteProgramm(programm, worte, hoerer) {
    const arbeiter = new Worker('arbeiter.js');
    let offen = true;
    arbeiter.onmessage = (nachricht) => {
        if (!offen) return;
        const n = nachricht.data;
        if (n.art === 'ausgabe') hoerer.ausgabe(n.bytes);
        else if (n.art === 'ende') hoerer.ende(n.status);
        else if (n.art === 'abbruch') hoerer.ende(n.grund);
        else if (n.art === 'fehlerausgabe') hoerer.fehlerausgabe?.(n.text);
        else if (n.art === 'gelesen') hoerer.gelesen?.(n.bytes);
        else if (n.art === 'geladen' || n.art === 'wartet') hoerer[n.art]?.();
    };
    arbeiter.onerror = (fehler) => {
        if (offen) hoerer.fehler(fehler.message);
    };
    arbeiter.postMessage({ art: 'start', programm, worte });
    return {
        gib(bytes) {
            arbeiter.postMessage({ art: 'eingabe', bytes });
        },
        beende() {
            offen = false;
            arbeiter.terminate();
        },
    };
}
