// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The channel to a program in its worker (arbeiter.js): started with its
// command-line words, given input, heard for its output and its end, and
// told how much of its output the screen has shown, which paces it (see
// arbeiter.js). The page ends a program by ending its worker: nothing it
// sent after that is heard.

// Starts PROGRAMM with WORTE; HOERER hears `ausgabe(bytes)`, `ende(status)`
// (the exit status, or the reason it was aborted) and `fehler(text)`, and
// where it has them `geladen()` (the program is compiled and starts),
// `gelesen(n)` (the program took the next N bytes of input), `wartet()` (it
// asks for input and none is left) and `fehlerausgabe(text)` (what it
// wrote to standard error).
export function starteProgramm(programm, worte, hoerer) {
    const arbeiter = new Worker('arbeiter.js');
    let offen = true;
    // Input typed in one go (a paste) travels in one message, its lines
    // joined; only an end of input (Ctrl-D on an empty line, an empty part)
    // stays a part of its own.
    let teile = [];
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
            if (!offen) return;
            if (teile.length === 0)
                queueMicrotask(() => {
                    if (offen) arbeiter.postMessage({ art: 'eingabe', teile: verbunden(teile) });
                    teile = [];
                });
            teile.push(bytes);
        },
        // A replay's input: each part stays a part of its own.
        gibGetrennt(teile) {
            if (offen && teile.length > 0) arbeiter.postMessage({ art: 'eingabe', teile });
        },
        // The screen has shown N more bytes of the output.
        gezeigt(n) {
            if (offen) arbeiter.postMessage({ art: 'gezeigt', bytes: n });
        },
        beende() {
            offen = false;
            arbeiter.terminate();
        },
    };
}

// Runs of non-empty parts joined into one.
function verbunden(teile) {
    const ergebnis = [];
    let lauf = [];
    const schliesse = () => {
        if (lauf.length <= 1) {
            ergebnis.push(...lauf);
            lauf = [];
            return;
        }
        const alle = new Uint8Array(lauf.reduce((n, t) => n + t.length, 0));
        let stelle = 0;
        for (const t of lauf) {
            alle.set(t, stelle);
            stelle += t.length;
        }
        ergebnis.push(alle);
        lauf = [];
    };
    for (const t of teile) {
        if (t.length > 0) lauf.push(t);
        else {
            schliesse();
            ergebnis.push(t);
        }
    }
    schliesse();
    return ergebnis;
}
