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
import {
    alsDatei,
    alsLink,
    ausDatei,
    ausLink,
    GROESSTE_DATEI,
    LAENGSTER_LINK,
    partie,
    verbunden,
    zuGross,
} from './partie.js';
import { spielsitzung } from './sitzung.js';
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
const meldung = document.getElementById('meldung');
const laden = document.getElementById('laden');

const terminal = oeffneTerminal(document.getElementById('terminal'));
const bildschirm = schirm(terminal);

// What the game wrote to the screen since it was last cleared, and how much
// of it the screen has shown: the tests wait for the two to meet.
const schirmstand = { geschrieben: 0, gezeigt: 0, runde: 0 };
const spiel = spielsitzung({
    schreibe(daten, gezeigt) {
        const runde = schirmstand.runde;
        schirmstand.geschrieben += daten.length;
        bildschirm.schreibe(daten, (n) => {
            if (runde === schirmstand.runde) schirmstand.gezeigt += n;
            gezeigt?.(n);
        });
    },
    leere() {
        bildschirm.neu();
        editor.leere();
        Object.assign(schirmstand, { geschrieben: 0, gezeigt: 0, runde: schirmstand.runde + 1 });
    },
    zustand: (text) => {
        zustand.textContent = text;
    },
    meldung: zeigeMeldung,
    laden(text) {
        laden.hidden = text === null;
        if (text !== null) laden.querySelector('span').textContent = text;
    },
    geaendert() {
        zeigeKnoepfe();
        merke();
    },
    beginne: (programm, worte) => beginneLesen(programm, worte),
    gezeigt: (bytes) => lies(bytes),
});
const { sitzung } = spiel;

// What the tests read: the program's bytes (the last of them, and how many
// came before), the bytes it was given, its state.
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
    datei: () => alsDatei(spiel.stand().partie),
    // What the board view shows, as it read it off the program's bytes.
    lage: () => gelesen.lage,
    // How many of the program's bytes that reading has seen.
    gelesen: () => gelesen.gesehen,
    // The screen has shown all the game wrote to it.
    geschrieben: () => schirmstand.gezeigt === schirmstand.geschrieben,
    hilfe: new Uint8Array(),
};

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

// ---- the line editor; Ctrl-Z takes back, Ctrl-Shift-Z plays again

const editor = zeileneditor(bildschirm, (text) => zellen(terminal, text), spiel.gib);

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

// In a terminal's cooked mode Ctrl-Z is the key that suspends the program,
// never a character the program reads; here it takes back. It works
// wherever the focus is, the terminal included.
window.addEventListener(
    'keydown',
    (ereignis) => {
        if (!ereignis.ctrlKey || ereignis.altKey || ereignis.metaKey) return;
        if (ereignis.key !== 'z' && ereignis.key !== 'Z') return;
        ereignis.preventDefault();
        ereignis.stopPropagation();
        if (ereignis.shiftKey) spiel.vor();
        else spiel.zurueck();
    },
    true,
);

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
    spiel.neu(partie(programm, worte));
    terminal.focus();
});

// ---- help without loss: the usage text from a second, short-lived program

const hilfe = document.getElementById('hilfetext');
let hilfeterminal = null;
document.getElementById('hilfe').addEventListener('click', () => {
    const { programm, worte } = gewaehlt();
    const teile = [];
    const zeige = (text) => {
        window.wabe.hilfe = verbunden(teile);
        hilfe.hidden = false;
        hilfeterminal ??= oeffneTerminal(hilfe.querySelector('div'));
        hilfeterminal.reset();
        hilfeterminal.write(text ?? window.wabe.hilfe);
    };
    const kanal = starteProgramm(programm, [...worte, 'help'], {
        ausgabe: (bytes) => teile.push(bytes),
        ende() {
            kanal.beende();
            zeige();
        },
        fehler: (text) => zeige(`${programm} konnte nicht geladen werden: ${text}`),
    });
});
document.getElementById('hilfezu').addEventListener('click', () => {
    hilfe.hidden = true;
    terminal.focus();
});

// ---- take back, save, open, share

const knoepfe = {
    zurueck: document.getElementById('zurueck'),
    vor: document.getElementById('vor'),
};
function zeigeKnoepfe() {
    knoepfe.zurueck.disabled = !spiel.kannZurueck();
    knoepfe.vor.disabled = !spiel.kannVor();
}
knoepfe.zurueck.addEventListener('click', () => spiel.zurueck());
knoepfe.vor.addEventListener('click', () => spiel.vor());

function zeigeMeldung(text) {
    meldung.textContent = text;
    meldung.hidden = text === '';
}

document.getElementById('speichern').addEventListener('click', () => {
    const datei = new Blob([window.wabe.datei()], { type: 'text/plain' });
    const a = document.createElement('a');
    a.href = URL.createObjectURL(datei);
    a.download = `partie-${sitzung.programm}.txt`;
    a.click();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
});

// A file chosen or dropped: a game replaces the running one (which can be
// taken back once); anything else is refused with its reason, and the
// running game goes on as it was.
async function oeffneDatei(datei) {
    if (!datei) return;
    // A file too large is not read at all.
    const ergebnis =
        datei.size > GROESSTE_DATEI
            ? { fehler: zuGross(datei.size) }
            : ausDatei(new Uint8Array(await datei.arrayBuffer()));
    if (ergebnis.fehler) {
        zeigeMeldung(`„${datei.name}“ wurde nicht geöffnet. ${ergebnis.fehler}`);
        return;
    }
    spiel.neu(ergebnis.partie);
}
const waehler = document.getElementById('dateiwahl');
document.getElementById('oeffnen').addEventListener('click', () => waehler.click());
waehler.addEventListener('change', () => {
    oeffneDatei(waehler.files[0]);
    waehler.value = '';
});
document.addEventListener('dragover', (ereignis) => ereignis.preventDefault());
document.addEventListener('drop', (ereignis) => {
    ereignis.preventDefault();
    oeffneDatei(ereignis.dataTransfer.files[0]);
});

const linkfeld = document.getElementById('link');
document.getElementById('teilen').addEventListener('click', async () => {
    const fragment = await alsLink(spiel.stand().partie);
    if (fragment.length > LAENGSTER_LINK) {
        zeigeMeldung('Die Partie ist zu lang für einen Link: bitte als Datei speichern.');
        return;
    }
    const url = new URL(location.href);
    url.hash = fragment;
    linkfeld.value = url.href;
    linkfeld.hidden = false;
    linkfeld.select();
    navigator.clipboard?.writeText(url.href).catch(() => {});
});

// ---- the browser keeps the running game; a reload replays it

const SPEICHER = 'wabe3.partie';
let merken = null;
// A pasted megabyte is thousands of lines: the game is kept once they are in.
function merke() {
    clearTimeout(merken);
    merken = setTimeout(merkeJetzt, 200);
}
function merkeJetzt() {
    clearTimeout(merken);
    if (!sitzung.programm) return;
    try {
        localStorage.setItem(SPEICHER, new TextDecoder().decode(window.wabe.datei()));
    } catch {
        zeigeMeldung('Der Browser kann diese Partie nicht aufbewahren (zu groß): bitte speichern.');
    }
}
addEventListener('pagehide', merkeJetzt);

// A game in the link's fragment replaces the running one (which can be
// taken back once); the fragment is read once, so a reload keeps what was
// played since. A fragment that holds no game says why.
async function oeffneLink() {
    const link = await ausLink(location.hash);
    if (!link) return false;
    history.replaceState(null, '', location.pathname + location.search);
    if (link.partie) spiel.neu(link.partie);
    return link;
}
addEventListener('hashchange', async () => {
    const link = await oeffneLink();
    if (link.fehler) zeigeMeldung(link.fehler);
});

async function ersteSpiel() {
    const link = await oeffneLink();
    if (link.partie) return;
    const gemerkt = localStorage.getItem(SPEICHER);
    const { partie: gespeichert } =
        gemerkt === null ? {} : ausDatei(new TextEncoder().encode(gemerkt));
    // A newcomer sees the board at once; the form starts the next game.
    if (gespeichert) spiel.weiter(gespeichert);
    else spiel.weiter(partie(...Object.values(gewaehlt())));
    if (link.fehler) zeigeMeldung(link.fehler);
}

zeigeAufruf();
ersteSpiel();
if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
