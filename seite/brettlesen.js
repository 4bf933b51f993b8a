// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The board as the program drew it, read off its bytes: which numbers are
// fields, where each stands in the drawn lines, its colour switch, the piece
// on it; and around the last drawing the program's own words: the report
// line of the last move, a check notice, a suggestion, the prompt it waits
// at. The page keeps no table of the boards: everything here comes from the
// text, so it can never differ from what the program drew.

// A line of the board drawing: cells of a field number, right-aligned, with
// the two letters of the piece standing there (wabe3f puts a colon between),
// nothing else. Which numbers are fields is read off what the program drew.
export const BRETTZEILE = /^ *(?:\d{1,3}(?::?[ws][A-Z])? +)*\d{1,3}(?::?[ws][A-Z])? *$/;
const ZELLE = /(\d{1,3})(?::?([ws][A-Z]))?/g;
const MINDESTZELLEN = 4;

// The field numbers of a board line, each with the column it starts at, or
// null for a line that is no board line (a report with a few numbers in it).
export function felderDerZeile(text) {
    if (!BRETTZEILE.test(text)) return null;
    const felder = [...text.matchAll(ZELLE)].map((m) => ({ spalte: m.index, zahl: m[1] }));
    return felder.length >= MINDESTZELLEN ? felder : null;
}

// A colour switch: ESC [ parameters m.
// biome-ignore lint/suspicious/noControlCharactersInRegex: a colour switch begins with ESC
const FARBWECHSEL = /\x1b\[([0-9;]*)m/g;
export const ohneFarben = (text) => text.replace(FARBWECHSEL, '');

// The lines of the program's words that the view reads (colour switches gone).
const BERICHT = /^([ws]) (-?\d+)\. ([BSLTDK]) (\d+)->(\d+)/;
const SCHACH = /^(Weiss|Schwarz) steht im Schach !/;
const VORSCHLAG = /Vorschlag des Computers: (-?\d+)->(-?\d+)/;
const ZUGFRAGE = /([ws])>$/;
const FIGURFRAGE = / figur\(z\.B\.'wK'\)>[^\n>]*$/;
// Lines a player wants beside the board: reports, captures, notices, messages.
const MELDUNG =
    /^(?:[ws] -?\d+\. [BSLTDK] \d+->\d+|[ws][BSLTDK] auf \d+ geschlagen|(?:Weiss|Schwarz) steht im Schach|! |.*Vorschlag des Computers|(?:Weiss|Schwarz) ist |Patt)/;

// One drawn line: its visible text, and for each visible character the
// parameters of the colour switch in force (null before any in the line).
function zerlegeZeile(zeile) {
    let text = '';
    const farben = [];
    let farbe = null;
    let stelle = 0;
    for (const m of zeile.matchAll(FARBWECHSEL)) {
        const stueck = zeile.slice(stelle, m.index);
        text += stueck;
        for (let i = 0; i < stueck.length; ++i) farben.push(farbe);
        farbe = m[1];
        stelle = m.index + m[0].length;
    }
    const rest = zeile.slice(stelle);
    text += rest;
    for (let i = 0; i < rest.length; ++i) farben.push(farbe);
    return { text, farben };
}

const istBrettzeile = (text) => felderDerZeile(text) !== null;

// The fields of one drawing: number, drawn line, the column of the number's
// last digit (numbers are right-aligned, so cells line up there), the colour
// switch in force at the number, the piece ("wB") or null.
function felderDerZeichnung(zeilen, erste, letzte) {
    const felder = [];
    for (let z = erste; z <= letzte; ++z) {
        const { text, farben } = zerlegeZeile(zeilen[z]);
        if (text.trim() === '') continue;
        for (const m of text.matchAll(ZELLE)) {
            felder.push({
                nummer: Number(m[1]),
                zeile: z - erste,
                spalte: m.index + m[1].length - 1,
                farbe: farben[m.index],
                figur: m[2] ?? null,
            });
        }
    }
    return felder;
}

// Where the hexagons' centres lie. The drawing lays the fields out as a
// terminal shows them, a character about twice as high as wide: cells of a
// line stand `d` columns apart, the lines of neighbouring rows `l` lines apart
// and half a cell aside. Such points form one of two hexagonal lattices: the
// cells of a line touch (rows sqrt(3)/2 d apart) or lie one field apart with
// a field between the lines (lines sqrt(3)/6 d apart). The drawing looks
// like the one it is: the one nearer its own proportions is taken.
export function lage(felder) {
    let d = Infinity;
    let l = Infinity;
    for (const a of felder)
        for (const b of felder) {
            if (a.zeile === b.zeile && b.spalte > a.spalte) d = Math.min(d, b.spalte - a.spalte);
            if (b.zeile > a.zeile) l = Math.min(l, b.zeile - a.zeile);
        }
    if (!Number.isFinite(d) || !Number.isFinite(l)) return null;
    const gezeichnet = 2 * l; // in character widths
    const beruehrend = (Math.sqrt(3) / 2) * d;
    const versetzt = (Math.sqrt(3) / 6) * d;
    const zeilenBeruehren =
        Math.abs(Math.log(gezeichnet / beruehrend)) <= Math.abs(Math.log(gezeichnet / versetzt));
    const hoehe = (zeilenBeruehren ? beruehrend : versetzt) / l;
    return {
        // The radius of a hexagon's corners; its corners point up where the
        // cells of a line touch, sideways where they do not.
        radius: zeilenBeruehren ? d / Math.sqrt(3) : d / 3,
        spitzeOben: zeilenBeruehren,
        mitte: (f) => ({ x: f.spalte, y: f.zeile * hoehe }),
    };
}

// The last complete drawing in the text: a run of board lines, empty lines
// between them allowed, after which the program has written something else
// (its drawing is never the last thing it writes). Null when there is none.
export function letzteZeichnung(zeilen) {
    let ende = zeilen.length - 1;
    // Skip what follows the drawing: at least one line that is not part of it.
    for (;;) {
        while (ende >= 0 && !istBrettzeile(ohneFarben(zeilen[ende]))) --ende;
        if (ende < 0) return null;
        let danach = ende + 1;
        while (danach < zeilen.length && ohneFarben(zeilen[danach]).trim() === '') ++danach;
        let anfang = ende;
        for (let z = ende - 1; z >= 0; --z) {
            const t = ohneFarben(zeilen[z]);
            if (istBrettzeile(t)) anfang = z;
            else if (t.trim() !== '') break;
        }
        if (danach < zeilen.length) return { anfang, ende };
        ende = anfang - 1;
    }
}

// Everything the view shows, read off the program's output (a string of its
// bytes, one character each). Null until the program has drawn a board.
export function liesLage(ausgabe) {
    const zeilen = ausgabe.split('\n');
    const zeichnung = letzteZeichnung(zeilen);
    if (!zeichnung) return null;
    const felder = felderDerZeichnung(zeilen, zeichnung.anfang, zeichnung.ende);
    // The program draws each field once, in lines of several cells; a text
    // that only looks like a board in places is none.
    const anordnung = lage(felder);
    if (!anordnung || new Set(felder.map((f) => f.nummer)).size !== felder.length) return null;
    const danach = zeilen.slice(zeichnung.ende + 1).map(ohneFarben);
    let letzterZug = null;
    for (let z = zeilen.length - 1; z >= 0 && !letzterZug; --z) {
        const m = BERICHT.exec(ohneFarben(zeilen[z]));
        if (m)
            letzterZug = {
                seite: m[1],
                nummer: Number(m[2]),
                von: Number(m[4]),
                nach: Number(m[5]),
            };
    }
    const schach = danach.map((t) => SCHACH.exec(t)).find(Boolean);
    const vorschlag = danach.map((t) => VORSCHLAG.exec(t)).findLast(Boolean);
    const rest = danach.join('\n');
    const frage = ZUGFRAGE.exec(rest);
    // From the report of the turn before, at most a dozen lines.
    const meldungen = [];
    let berichte = 0;
    for (let z = zeilen.length - 1; z >= 0 && meldungen.length < 12 && berichte < 2; --z) {
        const t = ohneFarben(zeilen[z]);
        if (MELDUNG.test(t))
            meldungen.unshift(t.replace(/^.*(Vorschlag des Computers)/, '$1').trimEnd());
        if (BERICHT.test(t)) ++berichte;
    }
    return {
        felder,
        lage: anordnung,
        letzterZug,
        schach: schach ? (schach[1] === 'Weiss' ? 'w' : 's') : null,
        vorschlag: vorschlag ? { von: Number(vorschlag[1]), nach: Number(vorschlag[2]) } : null,
        // The side whose move prompt the program waits at, with what has been
        // typed after it; null while it thinks or asks something else.
        amZug: frage && !FIGURFRAGE.test(rest) ? frage[1] : null,
        meldungen,
    };
}
