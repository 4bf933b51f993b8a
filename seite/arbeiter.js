// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The worker that runs one program: wabe3w.js or wabe3f.js, unchanged, with
// the command-line words the page sends. It owns no game: it hands the
// program's output bytes to the page as they come and the page's input lines
// to the program when it asks, and tells the page when the program took a
// line (so a replay knows where its echo stands) and when it waits with
// nothing left to read (so the page knows the game is at a prompt). What
// the program writes to standard error goes to the page as text. The page
// ends a program by ending its worker.
//
// The page's terminal shows the bytes some time after it got them, and says
// how many it has shown. Like a full pipe, a terminal that is far behind
// holds the program: it reads its next input, or makes its next move in a
// computer-only game, only once the terminal has caught up to within
// VORSPRUNG bytes. So the bytes on their way stay few in a game of any length.
'use strict';

const VORSPRUNG = 1 << 18;

const eingaben = []; // what the person typed, not yet read: Uint8Arrays
let wartend = null; // the program's pending read, when it waits for input
let gesendet = 0; // output bytes handed to the page
let gezeigt = 0; // of those, what the page's terminal has shown
let aufholend = []; // the program's waits for the terminal to catch up

const hinterher = () => gesendet - gezeigt > VORSPRUNG;

function weiter() {
    if (hinterher()) return;
    const wartende = aufholend;
    aufholend = [];
    for (const antwort of wartende) antwort();
    if (wartend && eingaben.length > 0) {
        const antwort = wartend;
        wartend = null;
        const teil = eingaben.shift();
        postMessage({ art: 'gelesen', bytes: teil.length });
        antwort(teil);
    }
}

function starte(programm, worte) {
    self.Module = {
        arguments: worte,
        // The view may be reused by the program: the page gets a copy.
        wabeSchreibe(bytes) {
            const kopie = bytes.slice();
            gesendet += kopie.length;
            postMessage({ art: 'ausgabe', bytes: kopie }, [kopie.buffer]);
        },
        wabeLies() {
            return new Promise((antwort) => {
                wartend = antwort;
                if (eingaben.length === 0) postMessage({ art: 'wartet' });
                weiter();
            });
        },
        wabeHinterher: hinterher,
        wabeAufgeholt() {
            return new Promise((antwort) => {
                aufholend.push(antwort);
                weiter();
            });
        },
        onExit(status) {
            postMessage({ art: 'ende', status });
        },
        onAbort(grund) {
            postMessage({ art: 'abbruch', grund: String(grund) });
        },
        onRuntimeInitialized() {
            postMessage({ art: 'geladen' });
        },
        print() {},
        // The program's standard error, as the bytes it wrote (decoded).
        printErr(text) {
            postMessage({ art: 'fehlerausgabe', text });
        },
    };
    importScripts(`${programm}.js`);
}

self.onmessage = (nachricht) => {
    const n = nachricht.data;
    if (n.art === 'start') {
        starte(n.programm, n.worte);
    } else if (n.art === 'eingabe') {
        eingaben.push(...n.teile);
        weiter();
    } else if (n.art === 'gezeigt') {
        gezeigt += n.bytes;
        weiter();
    }
};

// The program ends with exit(), which Emscripten carries out by throwing
// its ExitStatus to the top: the end, not a fault (onExit has told the page).
const ende = (fehler) => fehler && fehler.name === 'ExitStatus';
self.addEventListener('error', (e) => {
    if (ende(e.error)) e.preventDefault();
});
self.addEventListener('unhandledrejection', (e) => {
    if (ende(e.reason)) e.preventDefault();
});
