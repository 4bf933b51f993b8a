// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Where a chosen piece may go: the page hands the position it read off the
// drawing to the game's own check (zielarbeiter.js) and shows what comes
// back. No rule of the game is written here.

// The position as text, as the drawing shows it: the side to move, then the
// number and the two letters of every occupied cell ("w 42wB 165sD").
export function stellungstext(seite, felder) {
    return [seite, ...felder.filter((f) => f.figur).map((f) => `${f.nummer}${f.figur}`)].join(' ');
}

// A question channel for one program: `frage(stellung, von)` answers the
// fields, or null when the game does not take the text as a position.
export function zielfrage(programm) {
    const arbeiter = new Worker('zielarbeiter.js');
    const offen = new Map();
    let naechste = 0;
    arbeiter.onmessage = (nachricht) => {
        const { nummer, felder } = nachricht.data;
        offen.get(nummer)?.(felder);
        offen.delete(nummer);
    };
    arbeiter.postMessage({ art: 'start', programm });
    return {
        frage(stellung, von) {
            const nummer = naechste++;
            return new Promise((antwort) => {
                offen.set(nummer, antwort);
                arbeiter.postMessage({ art: 'frage', nummer, stellung, von });
            });
        },
        beende: () => arbeiter.terminate(),
    };
}
