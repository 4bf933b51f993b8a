// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The page: a terminal that shows the program's own bytes, a line editor as a
// terminal's cooked mode gives one, and input methods that type what a person
// would type (a click on a field number, the buttons). The game itself, its
// rules, prompts and messages, is the program's alone. This file connects the
// parts: the form, the buttons, the terminal and the program's channel.
import { felderDerZeile } from './brettlesen.js';
import { starteProgramm } from './kanal.js';
import { oeffneTerminal } from './terminal.js';
import { zeileneditor } from './zeileneditor.js';

// Piece words of the piece prompt in placement mode; the program also takes
// the kind in lower case (wk), which names the same piece.
const FIGURWORTE = ['wK', 'sK', 'wD', 'sD', 'wT', 'sT', 'wL', 'sL', 'wS', 'sS', 'wB', 'sB'];

const formular = document.getElementById('start');
const aufruf = document.getElementById('aufruf');
const zustand = document.getElementById('zustand');

const terminal = oeffneTerminal(document.getElementById('terminal'));

// What the tests read: the program's bytes, the bytes it was given, its state.
const sitzung = {
    programm: '',
    worte: [],
    ausgabe: [],
    eingabe: [],
    laeuft: false,
    status: null,
};
window.wabe = {
    terminal,
    sitzung,
    ausgabe: () => verbunden(sitzung.ausgabe),
    eingabe: () => verbunden(sitzung.eingabe),
    // The program's last bytes, at least N of them where there are so many.
    ende(n) {
        let i = sitzung.ausgabe.length;
        let laenge = 0;
        while (i > 0 && laenge < n) laenge += sitzung.ausgabe[--i].length;
        return verbunden(sitzung.ausgabe.slice(i));
    },
};

function verbunden(teile) {
    const alle = new Uint8Array(teile.reduce((n, t) => n + t.length, 0));
    let stelle = 0;
    for (const t of teile) {
        alle.set(t, stelle);
        stelle += t.length;
    }
    return alle;
}

// ---- the start form: choices to the program's command-line words

function gewaehlt() {
    const f = new FormData(formular);
    const worte = [];
    for (const name of ['spieler', 'anfang']) if (f.get(name)) worte.push(f.get(name));
    for (const name of ['s', 'x', 'noansi', 'debug']) if (f.get(name)) worte.push(name);
    return { programm: f.get('brett') === 'f' ? 'wabe3f' : 'wabe3w', worte };
}

function zeigeAufruf() {
    const { programm, worte } = gewaehlt();
    aufruf.textContent = [programm, ...worte].join(' ');
    document.getElementById('einsetzen').hidden = !worte.includes('x');
}

// ---- the program and the line editor

let laufendes = null; // the running program's channel

function beende() {
    if (laufendes) laufendes.beende();
    laufendes = null;
    sitzung.laeuft = false;
}

function gib(bytes) {
    if (!sitzung.laeuft) return;
    sitzung.eingabe.push(bytes);
    laufendes.gib(bytes);
}

const editor = zeileneditor((text) => terminal.write(text), gib);

function starte(name, worte) {
    beende();
    terminal.reset();
    editor.leere();
    Object.assign(sitzung, {
        programm: name,
        worte,
        ausgabe: [],
        eingabe: [],
        laeuft: true,
        status: null,
    });
    const aufgerufen = [name, ...worte].join(' ');
    zustand.textContent = `${aufgerufen}: läuft`;
    laufendes = starteProgramm(name, worte, {
        ausgabe(bytes) {
            sitzung.ausgabe.push(bytes);
            terminal.write(bytes);
        },
        ende(status) {
            sitzung.laeuft = false;
            sitzung.status = status;
            zustand.textContent = `${aufgerufen}: beendet, Status ${sitzung.status}`;
        },
        fehler(text) {
            sitzung.laeuft = false;
            zustand.textContent = `Fehler: ${text}`;
        },
    });
    terminal.focus();
}

terminal.onData((daten) => {
    if (sitzung.laeuft) editor.tippe(daten);
});

// A click on a field number types it; the second number of a line makes the
// move (or the placement request) and sends it.
function tippeZahl(zahl) {
    if (!sitzung.laeuft) return;
    editor.tippe(editor.zeile().trim() === '' ? zahl : ` ${zahl}`);
    if (/^\s*\d+\s+\d+\s*$/.test(editor.zeile())) editor.tippe('\r');
    terminal.focus();
}

// A button types its whole line, in place of what was typed so far.
function tippeZeile(text) {
    if (!sitzung.laeuft) return;
    editor.tippe(`\x15${text}\r`);
    terminal.focus();
}

terminal.registerLinkProvider({
    provideLinks(y, antwort) {
        const z = terminal.buffer.active.getLine(y - 1);
        if (!z || z.isWrapped) return antwort(undefined);
        const felder = felderDerZeile(z.translateToString(true));
        if (!felder) return antwort(undefined);
        antwort(
            felder.map(({ spalte, zahl }) => ({
                range: { start: { x: spalte + 1, y }, end: { x: spalte + zahl.length, y } },
                text: zahl,
                decorations: { pointerCursor: true, underline: true },
                activate: () => tippeZahl(zahl),
            })),
        );
    },
});

// ---- buttons and form

for (const wort of FIGURWORTE) {
    const knopf = document.createElement('button');
    knopf.type = 'button';
    knopf.textContent = wort;
    knopf.dataset.zeile = wort;
    document.getElementById('figuren').append(knopf);
}
document.getElementById('eingabeknoepfe').addEventListener('click', (ereignis) => {
    const knopf = ereignis.target.closest('button');
    if (!knopf) return;
    if (knopf.dataset.zeile !== undefined) tippeZeile(knopf.dataset.zeile);
    else if (knopf.dataset.zahl !== undefined) tippeZahl(knopf.dataset.zahl);
});

formular.addEventListener('change', zeigeAufruf);
formular.addEventListener('submit', (ereignis) => {
    ereignis.preventDefault();
    const { programm, worte } = gewaehlt();
    starte(programm, worte);
});
document.getElementById('hilfe').addEventListener('click', () => {
    const { programm, worte } = gewaehlt();
    starte(programm, [...worte, 'help']);
});

zeigeAufruf();
// A newcomer sees the board at once; the form starts the next game.
starte(...Object.values(gewaehlt()));
