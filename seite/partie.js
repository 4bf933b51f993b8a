// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The game as a value. The programs are deterministic: the same words and
// the same input give the same bytes. So a game is the program, its
// command-line words and every chunk of input the page gave it (a line, or
// what Ctrl-D sent); everything else, a take-back, a saved file, a link, a
// reload, is that game replayed in a fresh program.
//
// The game file is text a person can read, and its input part is exactly
// the bytes the program was given, so that a shell replays it:
//
//     wabe3-partie 1, 10 Bytes Eingabe
//     wabe3w noansi
//     42 55
//     0 0
//
// The first line names the format and how many bytes of input follow the
// second line, so that a file cut off anywhere is noticed; the second line
// is the command line.

export const KOPF = 'wabe3-partie 1';
export const PROGRAMME = ['wabe3w', 'wabe3f'];
// A game played by hand is a few kilobytes; a megabyte pasted into the
// terminal is a game too, but no file beyond this is one.
export const GROESSTE_DATEI = 4 * 1024 * 1024;
// What every browser takes in a URL with room to spare (the shortest limit,
// about 64 KiB, is an old browser's).
export const LAENGSTER_LINK = 32 * 1024;
// Option words are short letters and digits (faeden=2); nothing a shell
// would read otherwise, so that the file's second line is a command line.
const WORT = /^[A-Za-z0-9=_.-]{1,32}$/;
const HOECHSTENS_WORTE = 32;
const KOPFZEILE = /^wabe3-partie 1, (\d{1,10}) Bytes Eingabe$/;
export const LINKMARKE = 'partie=';

import { echoVon } from './zeileneditor.js';

const kodierer = new TextEncoder();

export function partie(programm, worte, eingaben = []) {
    return { programm, worte: [...worte], eingaben: [...eingaben] };
}

export function verbunden(teile) {
    const alle = new Uint8Array(teile.reduce((n, t) => n + t.length, 0));
    let stelle = 0;
    for (const t of teile) {
        alle.set(t, stelle);
        stelle += t.length;
    }
    return alle;
}

export const aufruf = (p) => [p.programm, ...p.worte].join(' ');

// ---- the game file

export function alsDatei(p) {
    const eingabe = verbunden(p.eingaben);
    const kopf = kodierer.encode(`${KOPF}, ${eingabe.length} Bytes Eingabe\n${aufruf(p)}\n`);
    return verbunden([kopf, eingabe]);
}

// The input of a file as the chunks the page gives: one line each, the
// rest after the last line end as a chunk of its own.
export function alsZeilen(eingabe) {
    const zeilen = [];
    let anfang = 0;
    for (let i = 0; i < eingabe.length; ++i) {
        if (eingabe[i] === 0x0a) {
            zeilen.push(eingabe.slice(anfang, i + 1));
            anfang = i + 1;
        }
    }
    if (anfang < eingabe.length) zeilen.push(eingabe.slice(anfang));
    return zeilen;
}

export const zuGross = (laenge) =>
    `Die Datei ist zu groß für eine Partie: ${laenge} Bytes, höchstens ${GROESSTE_DATEI}.`;

// A file's bytes to a game, or the reason in plain words why it is none.
// Nothing of a file is trusted: its size, its encoding, its lines.
export function ausDatei(bytes) {
    if (bytes.length > GROESSTE_DATEI) return { fehler: zuGross(bytes.length) };
    try {
        new TextDecoder('utf-8', { fatal: true }).decode(bytes);
    } catch {
        return { fehler: 'Die Datei ist kein Text (kein gültiges UTF-8), also keine Partie.' };
    }
    const erstesEnde = bytes.indexOf(0x0a);
    const kopf = new TextDecoder().decode(bytes.subarray(0, erstesEnde < 0 ? 80 : erstesEnde));
    const treffer = KOPFZEILE.exec(kopf);
    if (!treffer)
        return {
            fehler: `Das ist keine Partie von wabe3: die erste Zeile einer Partie lautet „${KOPF}, N Bytes Eingabe“.`,
        };
    const zweitesEnde = bytes.indexOf(0x0a, erstesEnde + 1);
    if (zweitesEnde < 0)
        return { fehler: 'Die Partie ist abgeschnitten: nach der ersten Zeile fehlt der Aufruf.' };
    const worte = new TextDecoder().decode(bytes.subarray(erstesEnde + 1, zweitesEnde)).split(' ');
    const programm = worte.shift();
    if (
        !PROGRAMME.includes(programm) ||
        worte.length > HOECHSTENS_WORTE ||
        !worte.every((w) => WORT.test(w))
    )
        return {
            fehler: 'Die zweite Zeile ist kein Aufruf von wabe3w oder wabe3f mit Optionswörtern.',
        };
    const eingabe = bytes.subarray(zweitesEnde + 1);
    const angekuendigt = Number(treffer[1]);
    if (eingabe.length < angekuendigt)
        return {
            fehler: `Die Partie ist abgeschnitten: ${angekuendigt} Bytes Eingabe sind angekündigt, ${eingabe.length} da.`,
        };
    if (eingabe.length > angekuendigt)
        return {
            fehler: `Die Partie ist beschädigt: ${angekuendigt} Bytes Eingabe sind angekündigt, ${eingabe.length} da.`,
        };
    return { partie: partie(programm, worte, alsZeilen(eingabe)) };
}

// ---- the link: the file, deflated, in base64url after #partie=

async function durchStrom(bytes, strom) {
    const geschrieben = new Blob([bytes]).stream().pipeThrough(strom);
    const teile = [];
    let laenge = 0;
    for await (const teil of geschrieben) {
        laenge += teil.length;
        // A few bytes of a link may unpack to gigabytes: stop at a file's limit.
        if (laenge > GROESSTE_DATEI) throw new RangeError('zu groß');
        teile.push(teil);
    }
    return verbunden(teile);
}

function base64url(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000)
        text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text).replaceAll('+', '-').replaceAll('/', '_').replace(/=+$/, '');
}

function ausBase64url(text) {
    const roh = atob(text.replaceAll('-', '+').replaceAll('_', '/'));
    const bytes = new Uint8Array(roh.length);
    for (let i = 0; i < roh.length; ++i) bytes[i] = roh.charCodeAt(i);
    return bytes;
}

// The fragment (without '#') that holds the game.
export async function alsLink(p) {
    const gepackt = await durchStrom(alsDatei(p), new CompressionStream('deflate-raw'));
    return LINKMARKE + base64url(gepackt);
}

// A fragment to a game, the reason it holds none, or null when it names no game.
export async function ausLink(fragment) {
    const text = fragment.replace(/^#/, '');
    if (!text.startsWith(LINKMARKE)) return null;
    const daten = text.slice(LINKMARKE.length);
    if (daten.length > LAENGSTER_LINK * 4 || !/^[A-Za-z0-9_-]*$/.test(daten))
        return { fehler: 'Der Link enthält keine lesbare Partie.' };
    let bytes;
    try {
        bytes = await durchStrom(ausBase64url(daten), new DecompressionStream('deflate-raw'));
    } catch {
        return { fehler: 'Der Link enthält keine lesbare Partie (unvollständig oder beschädigt).' };
    }
    return ausDatei(bytes);
}

// ---- what a replay shows: the program's bytes, and each input line's echo
// where the program read it, as the terminal showed them when played live.

// The echo of a chunk as the line editor writes it, the line end as the
// terminal's \r\n.
export function echo(chunk) {
    let text = '';
    for (const zeichen of new TextDecoder().decode(chunk))
        text += zeichen === '\n' ? '\r\n' : echoVon(zeichen, zeichen.codePointAt(0));
    return kodierer.encode(text);
}

// STAND: { partie, ausgabe: Uint8Array (the output from byte ANFANG on,
// where the page kept no more), anfang, stellen: [the output's length when
// the program took each chunk; undefined where that is not known] }.
export function schirm(stand) {
    const anfang = stand.anfang ?? 0;
    const teile = [];
    let bisher = 0;
    stand.partie.eingaben.forEach((chunk, i) => {
        const stelle = stand.stellen[i];
        if (stelle === undefined || stelle < anfang) return;
        teile.push(stand.ausgabe.subarray(bisher, stelle - anfang), echo(chunk));
        bisher = stelle - anfang;
    });
    teile.push(stand.ausgabe.subarray(bisher));
    return verbunden(teile);
}

// Whether the page knows where the program took every chunk: where it
// does not (chunks the channel joined, chunks never taken), only a replay
// unseen tells what the screen shows.
export const vollstaendig = (stand) =>
    stand.partie.eingaben.every((_, i) => stand.stellen[i] !== undefined);

// The game of STAND's first N chunks, with the output a fresh program
// writes for them before it asks for more: the bytes up to where the
// program took chunk N, or null where that is not known.
export function gekuerzt(stand, n) {
    const ende = n === stand.partie.eingaben.length ? stand.ausgabe.length : stand.stellen[n];
    const ganz = (stand.anfang ?? 0) === 0;
    return {
        partie: partie(
            stand.partie.programm,
            stand.partie.worte,
            stand.partie.eingaben.slice(0, n),
        ),
        ausgabe: ende === undefined || !ganz ? null : stand.ausgabe.subarray(0, ende),
        stellen: stand.stellen.slice(0, n),
    };
}
