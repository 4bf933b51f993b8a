// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The page: a terminal that shows the program's own bytes, a line editor as a
// terminal's cooked mode gives one, and input methods that type what a person
// would type (a click on a field number, the buttons). The game itself, its
// rules, prompts and messages, is the program's alone.
import { brettansicht } from './brettansicht.js';
import { BRETTZEILE, liesLage, MINDESTZELLEN, ZELLE } from './brettlesen.js';
import { Terminal } from './xterm.mjs';
import { stellungstext, zielfrage } from './ziele.js';

// The last board and a turn's report lines fit: wabe3w draws 27 lines of
// board, and a turn of the computer adds its progress, its report and the
// prompt; the widest board line is 66 characters (wabe3f: 21 lines, 60).
const SPALTEN = 80;
const ZEILEN = 36;

// Piece words of the piece prompt in placement mode; the program also takes
// the kind in lower case (wk), which names the same piece.
const FIGURWORTE = ['wK', 'sK', 'wD', 'sD', 'wT', 'sT', 'wL', 'sL', 'wS', 'sS', 'wB', 'sB'];

const kodierer = new TextEncoder();
const latin1 = new TextDecoder('latin1');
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
    // What the board view shows, as it read it off the program's bytes.
    lage: () => gelesen.lage,
    // How many of the program's bytes that reading has seen.
    gelesen: () => gelesen.gesehen,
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
    beginneLesen(programm, worte);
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
            lies(n.bytes);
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

// ---- the board view, read off the program's bytes

const ansicht = brettansicht(document.getElementById('brett'), {
    tippe: (text) => sende(text),
    frageZiele: (von) => fragen.frage(stellungstext(gelesen.lage.amZug, gelesen.lage.felder), von),
});
const meldungen = document.getElementById('meldungen');
const drehen = document.getElementById('drehen');
// The program's words since the board before last are enough for the view;
// a long session keeps only its last megabyte here.
const gelesen = { text: '', lage: null, geplant: false, bytes: 0, gesehen: 0 };
let fragen = { frage: async () => [], beende() {} };

function beginneLesen(programm, worte) {
    Object.assign(gelesen, { text: '', lage: null, bytes: 0, gesehen: 0 });
    ansicht.vergiss();
    meldungen.textContent = '';
    fragen.beende();
    fragen = zielfrage(programm);
    // The person's side at the bottom: black's when only black is played by hand.
    ansicht.drehe(worte.includes('cm'));
    drehen.setAttribute('aria-pressed', String(ansicht.gedreht));
    document.getElementById('regeln').href = `regeln-${programm}.html`;
    document.getElementById('setzen').hidden = !worte.includes('x');
    document.querySelector('input[name="setzwort"][value=""]').checked = true;
    ansicht.setze(null);
}

function lies(bytes) {
    gelesen.text += latin1.decode(bytes);
    gelesen.bytes += bytes.length;
    if (gelesen.text.length > 2 << 20) gelesen.text = gelesen.text.slice(-(1 << 20));
    if (gelesen.geplant) return;
    gelesen.geplant = true;
    setTimeout(() => {
        gelesen.geplant = false;
        gelesen.gesehen = gelesen.bytes;
        const lage = liesLage(gelesen.text);
        if (!lage) return;
        gelesen.lage = lage;
        ansicht.zeige(lage);
        meldungen.textContent = lage.meldungen.join('\n');
    }, 0);
}

drehen.addEventListener('click', () => {
    ansicht.drehe();
    drehen.setAttribute('aria-pressed', String(ansicht.gedreht));
});

for (const wort of FIGURWORTE) {
    const wahl = document.createElement('label');
    wahl.innerHTML = `<input type="radio" name="setzwort" value="${wort}"> setzt ${wort}`;
    document.getElementById('setzworte').append(wahl);
}
document
    .getElementById('setzen')
    .addEventListener('change', (e) => ansicht.setze(e.target.value || null));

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

// The board view types the same way, and leaves the focus where it is (a
// phone would open its keyboard for the terminal).
function sende(text) {
    if (sitzung.laeuft) tippe(`\x15${text}\r`);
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
