// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Asks the game where a chosen piece may go: wabe3w_ziele.js (or the f
// board's), the move prompt's own check compiled beside the program. The
// running program waits for input in its own worker; this one answers at
// once, for the position the page read off the drawing.

let modul = null;
const vorher = [];

function antworte({ nummer, stellung, von }) {
    postMessage({ nummer, felder: modul.ziele(stellung, von) });
}

self.onmessage = (nachricht) => {
    const n = nachricht.data;
    if (n.art === 'start') {
        self.Module = {
            onRuntimeInitialized() {
                modul = self.Module;
                for (const frage of vorher.splice(0)) antworte(frage);
            },
            print() {},
            printErr() {},
        };
        importScripts(`${n.programm}_ziele.js`);
    } else if (modul) {
        antworte(n);
    } else {
        vorher.push(n);
    }
};
