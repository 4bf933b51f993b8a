// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The page: a terminal that shows the program's own bytes, a line editor as a
// terminal's cooked mode gives one, and input methods that type what a person
// would type (a click on a field number, the buttons). The game itself, its
// rules, prompts and messages, is the program's alone.
import { Terminal } from './xterm.mjs';

// The last board and a turn's report lines fit: wabe3w draws 27 lines of
// board, and a turn of the computer adds its progress, its report and the
// prompt; the widest board line is 66 characters (wabe3f: 21 lines, 60).
const SPALTEN = 80;
const ZEILEN = 36;

// Piece words of the piece prompt in placement mode; the program also takes
// the kind in lower case (wk), which names the same piece.
const FIGURWORTE = ['wK', 'sK', 'wD', 'sD', 'wT', 'sT', 'wL', 'sL', 'wS', 'sS', 'wB', 'sB'];

// A line of the board drawing: cells of a field number, right-aligned, with
// the two letters of the piece standing there (wabe3f puts a colon between),
// nothing else. Which numbers are fields is read off what the program drew.
const BRETTZEILE = /^ *(?:\d{1,3}(?::?[ws][A-Z])? +)*\d{1,3}(?::?[ws][A-Z])? *$/;
const ZELLE = /(\d{1,3})(?::?[ws][A-Z])?/g;
const MINDESTZELLEN = 4;

const kodierer = new TextEncoder();
const formular = document.getElementById('start');
const aufruf = document.getElementById('aufruf');
const zustand = document.getElementById('zustand');

const terminal = new Terminal({
    cols: SPALTEN,
    rows: ZEILEN,
    scrollback: 100000,
    convertEol: true, // a terminal's output processing turns \n into \r\n
    cursorBlink: false,
    fontFamily: 'DejaVu Sans Mono, Liberation Mono, monospace',
    fontSize: 14,
});
terminal.open(document.getElementById('terminal'));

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

// ---- the program in its worker

let arbeiter = null;

function beende() {
    if (arbeiter) arbeiter.terminate();
    arbeiter = null;
    sitzung.laeuft = false;
}

function starte(programm, worte) {
    beende();
    terminal.reset();
    zeile = '';
    Object.assign(sitzung, {
        programm,
        worte,
        ausgabe: [],
        eingabe: [],
        laeuft: true,
        status: null,
    });
    zustand.textContent = `${[programm, ...worte].join(' ')}: läuft`;
    const neuer = new Worker('arbeiter.js');
    arbeiter = neuer;
    neuer.onmessage = (nachricht) => {
        if (neuer !== arbeiter) return;
        const n = nachricht.data;
        if (n.art === 'ausgabe') {
            sitzung.ausgabe.push(n.bytes);
            terminal.write(n.bytes);
        } else {
            sitzung.laeuft = false;
            sitzung.status = n.art === 'ende' ? n.status : n.grund;
            zustand.textContent = `${[programm, ...worte].join(' ')}: beendet, Status ${sitzung.status}`;
        }
    };
    neuer.onerror = (fehler) => {
        if (neuer !== arbeiter) return;
        sitzung.laeuft = false;
        zustand.textContent = `Fehler: ${fehler.message}`;
    };
    neuer.postMessage({ art: 'start', programm, worte });
    terminal.focus();
}

function gib(bytes) {
    if (!sitzung.laeuft) return;
    sitzung.eingabe.push(bytes);
    arbeiter.postMessage({ art: 'eingabe', bytes });
}

// ---- the line editor: echo, erase, a line goes to the program with Enter

let zeile = '';

// What a character erases on the screen: its echo, ^X for a control character.
const loeschen = (zeichen) => (zeichen < ' ' ? '\b\b  \b\b' : '\b \b');

// The echo is written once per call: a pasted megabyte is one write.
function tippe(text) {
    let echo = '';
    for (const zeichen of text) {
        if (zeichen === '\r' || zeichen === '\n') {
            echo += '\r\n';
            gib(kodierer.encode(`${zeile}\n`));
            zeile = '';
        } else if (zeichen === '\x7f' || zeichen === '\b') {
            const letztes = [...zeile].pop();
            if (letztes === undefined) continue;
            zeile = zeile.slice(0, zeile.length - letztes.length);
            echo += loeschen(letztes);
        } else if (zeichen === '\x15') {
            // Ctrl-U
            for (const z of zeile) echo += loeschen(z);
            zeile = '';
        } else if (zeichen === '\x04') {
            // Ctrl-D: the line as it is, or the end of input
            gib(kodierer.encode(zeile));
            zeile = '';
        } else {
            zeile += zeichen;
            // Control characters are shown as ^X, as a terminal echoes them.
            const code = zeichen.charCodeAt(0);
            echo += code < 0x20 ? `^${String.fromCharCode(code + 64)}` : zeichen;
        }
    }
    terminal.write(echo);
}

terminal.onData((daten) => {
    if (sitzung.laeuft) tippe(daten);
});

// A click on a field number types it; the second number of a line makes the
// move (or the placement request) and sends it.
function tippeZahl(zahl) {
    if (!sitzung.laeuft) return;
    tippe(zeile.trim() === '' ? zahl : ` ${zahl}`);
    if (/^\s*\d+\s+\d+\s*$/.test(zeile)) tippe('\r');
    terminal.focus();
}

// A button types its whole line, in place of what was typed so far.
function tippeZeile(text) {
    if (!sitzung.laeuft) return;
    tippe(`\x15${text}\r`);
    terminal.focus();
}

terminal.registerLinkProvider({
    provideLinks(y, antwort) {
        const puffer = terminal.buffer.active;
        const z = puffer.getLine(y - 1);
        if (!z || z.isWrapped) return antwort(undefined);
        const text = z.translateToString(true);
        if (!BRETTZEILE.test(text)) return antwort(undefined);
        const links = [...text.matchAll(ZELLE)].map((m) => ({
            range: { start: { x: m.index + 1, y }, end: { x: m.index + m[1].length, y } },
            text: m[1],
            decorations: { pointerCursor: true, underline: true },
            activate: () => tippeZahl(m[1]),
        }));
        antwort(links.length >= MINDESTZELLEN ? links : undefined);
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
