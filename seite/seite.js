// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The page: a terminal that shows the program's own bytes, a line editor as a
// terminal's cooked mode gives one, and input methods that type what a person
// would type (a click on a field number, the buttons). The game itself, its
// rules, prompts and messages, is the program's alone. This file connects the
// parts: the form, the buttons, the terminal and the program's channel.
import { brettansicht } from './brettansicht.js';
import { felderDerZeile, liesLage } from './brettlesen.js';
import { starteProgramm } from './kanal.js';
import { oeffneTerminal, schirm, zellen } from './terminal.js';
import { zeileneditor } from './zeileneditor.js';
import { stellungstext, zielfrage } from './ziele.js';

// Piece words of the piece prompt in placement mode; the program also takes
// the kind in lower case (wk), which names the same piece.
const FIGURWORTE = ['wK', 'sK', 'wD', 'sD', 'wT', 'sT', 'wL', 'sL', 'wS', 'sS', 'wB', 'sB'];

const latin1 = new TextDecoder('latin1');
const formular = document.getElementById('start');
const aufruf = document.getElementById('aufruf');
const zustand = document.getElementById('zustand');

const terminal = oeffneTerminal(document.getElementById('terminal'));
const bildschirm = schirm(terminal);

// Of the program's output the page keeps the last AUFBEWAHRT bytes or a
// little more, and counts the rest: a game of any length (a computer-only
// game never ends) fits in the same memory. The input is what was typed.
const AUFBEWAHRT = 1 << 22;

// What the tests read: the program's bytes (the last of them, and how many
// came before), the bytes it was given, its state.
const sitzung = {
    programm: '',
    worte: [],
    ausgabe: [],
    aufbewahrt: 0, // bytes in `ausgabe`
    vergessen: 0, // bytes of output before those, no longer kept
    gezeigt: 0, // bytes of output the screen has shown
    eingabe: [],
    laeuft: false,
    status: null,
};
window.wabe = {
    terminal,
    sitzung,
    ausgabe: () => verbunden(sitzung.ausgabe),
    eingabe: () => verbunden(sitzung.eingabe),
    // What the board view shows, as it read it off the program's bytes.
    lage: () => gelesen.lage,
    // How many of the program's bytes that reading has seen.
    gelesen: () => gelesen.gesehen,
    // The program's last bytes, at least N of them where there are so many.
    ende(n) {
        let i = sitzung.ausgabe.length;
        let laenge = 0;
        while (i > 0 && laenge < n) laenge += sitzung.ausgabe[--i].length;
        return verbunden(sitzung.ausgabe.slice(i));
    },
};

function bewahre(bytes) {
    sitzung.ausgabe.push(bytes);
    sitzung.aufbewahrt += bytes.length;
    while (sitzung.aufbewahrt - sitzung.ausgabe[0].length >= AUFBEWAHRT) {
        const alt = sitzung.ausgabe.shift();
        sitzung.aufbewahrt -= alt.length;
        sitzung.vergessen += alt.length;
    }
}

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

const editor = zeileneditor(bildschirm, (text) => zellen(terminal, text), gib);

function starte(name, worte) {
    beende();
    bildschirm.neu();
    editor.leere();
    beginneLesen(name, worte);
    Object.assign(sitzung, {
        programm: name,
        worte,
        ausgabe: [],
        aufbewahrt: 0,
        vergessen: 0,
        gezeigt: 0,
        eingabe: [],
        laeuft: true,
        status: null,
    });
    const aufgerufen = [name, ...worte].join(' ');
    zustand.textContent = `${aufgerufen}: läuft`;
    const programm = starteProgramm(name, worte, {
        ausgabe(bytes) {
            bewahre(bytes);
            lies(bytes);
            bildschirm.schreibe(bytes, (n) => {
                if (laufendes !== programm) return;
                sitzung.gezeigt += n;
                programm.gezeigt(n);
            });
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
    laufendes = programm;
    terminal.focus();
}

// ---- the board view, read off the program's bytes

const ansicht = brettansicht(document.getElementById('brett'), {
    // It types as the buttons do, and leaves the focus where it is (a phone
    // would open its keyboard for the terminal).
    tippe: (text) => {
        if (sitzung.laeuft) editor.tippe(`\x15${text}\r`);
    },
    frageZiele: (von) =>
        fragen().frage(stellungstext(gelesen.lage.amZug, gelesen.lage.felder), von),
});
const meldungen = document.getElementById('meldungen');
const drehen = document.getElementById('drehen');
// The program's words since the board before last are enough for the view;
// a long session keeps only its last megabyte here.
const gelesen = { text: '', lage: null, geplant: false, bytes: 0, gesehen: 0 };
// The question channel starts once the first board is shown, so that it
// does not compete with the program's start.
let fragekanal = null;
let fragenFuer = '';
const fragen = () => {
    fragekanal ??= zielfrage(fragenFuer);
    return fragekanal;
};

function beginneLesen(programm, worte) {
    Object.assign(gelesen, { text: '', lage: null, bytes: 0, gesehen: 0 });
    ansicht.vergiss();
    meldungen.textContent = '';
    fragekanal?.beende();
    fragekanal = null;
    fragenFuer = programm;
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
        if (!fragekanal) setTimeout(fragen, 0);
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

terminal.onData((daten) => {
    if (sitzung.laeuft) editor.tippe(daten);
});

// A click on a field number types it; the second number of a line makes the
// move (or the placement request) and sends it.
function tippeZahl(zahl) {
    if (!sitzung.laeuft || editor.beschaeftigt()) return;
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

// The form starts a game only by its button: a key pressed in it (Enter on
// a check box submits a form) never ends the game that runs. A choice made
// with the pointer hands the keyboard back to the terminal, so that what is
// typed next reaches the game's line and does not untick the box.
let mitZeiger = false;
formular.addEventListener('pointerdown', () => {
    mitZeiger = true;
});
formular.addEventListener('keydown', () => {
    mitZeiger = false;
});
formular.addEventListener('change', () => {
    zeigeAufruf();
    if (mitZeiger) terminal.focus();
});
formular.addEventListener('submit', (ereignis) => ereignis.preventDefault());
document.getElementById('neu').addEventListener('click', () => {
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
