// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The line editor as a terminal's cooked mode gives one: what is typed is
// echoed and kept until Enter hands the line to the program; Backspace,
// Ctrl-U and Ctrl-D work as there. The echo shows every character and
// obeys none: a control character is drawn as ^X, a C1 control or a
// direction mark as <U+XXXX>, so nothing typed or pasted can clear the
// screen, colour it or turn it around; the program still gets exactly the
// bytes typed. An erase takes off what the echo drew, two cells for a wide
// character. A paste is worked through a slice at a time, each slice once
// the screen has room, so that a pasted 10 MB leaves the page answering.

const kodierer = new TextEncoder();

// Characters worked through at once, before the page gets a turn.
const SCHEIBE = 1 << 13;

// Controls that a terminal would obey: C0, DEL and C1, the direction marks,
// embeddings, overrides and isolates, the line and paragraph separators.
const steuerzeichen = (code) =>
    code < 0x20 ||
    (code >= 0x7f && code <= 0x9f) ||
    code === 0x61c ||
    code === 0x200e ||
    code === 0x200f ||
    (code >= 0x2028 && code <= 0x202e) ||
    (code >= 0x2066 && code <= 0x2069);

// Characters that draw nothing of their own (combining marks, the joiner,
// variation selectors): they belong to the character before.
const angehaengt = (zeichen, code) =>
    /^\p{M}$/u.test(zeichen) || code === 0x200d || (code >= 0xfe00 && code <= 0xfe0f);

// How a typed character is echoed (a replay draws the same, partie.js).
export function echoVon(zeichen, code) {
    if (!steuerzeichen(code)) return zeichen;
    if (code < 0x20) return `^${String.fromCharCode(code + 64)}`;
    if (code === 0x7f) return '^?';
    return `<U+${code.toString(16).toUpperCase().padStart(4, '0')}>`;
}

// More than a screen line's cells are never erased at once.
const LOESCHGRENZE = 256;

const loesche = (zellen) => '\b'.repeat(zellen) + ' '.repeat(zellen) + '\b'.repeat(zellen);

// SCHIRM shows the echo (terminal.js), ZELLEN(text) tells how many cells a
// text takes on it, GIB hands the program its bytes.
export function zeileneditor(schirm, zellen, gib) {
    // The line so far, as typed, and its characters as the echo drew them:
    // a number n for n plain characters in a row (printable ASCII, a cell
    // each), so that a pasted line of megabytes stays a string, or a
    // character of its own: its length in the line and its cells.
    let zeile = '';
    let zeichen = [];
    let offen = ''; // typed, not yet worked through
    let amWerk = false;

    const neueZeile = () => {
        zeile = '';
        zeichen = [];
    };

    // Takes the last character off the line; its cells.
    function nimmLetztes() {
        const letztes = zeichen[zeichen.length - 1];
        if (letztes === undefined) return 0;
        if (typeof letztes === 'number') {
            if (letztes === 1) zeichen.pop();
            else zeichen[zeichen.length - 1] = letztes - 1;
            zeile = zeile.slice(0, -1);
            return 1;
        }
        zeichen.pop();
        zeile = zeile.slice(0, zeile.length - letztes.laenge);
        return letztes.zellen;
    }

    function zeichenweise(text) {
        let echo = '';
        const schlicht = /[ -~]+/y;
        for (let i = 0; i < text.length; ) {
            schlicht.lastIndex = i;
            if (schlicht.test(text)) {
                const lauf = text.slice(i, schlicht.lastIndex);
                zeile += lauf;
                echo += lauf;
                if (typeof zeichen[zeichen.length - 1] === 'number')
                    zeichen[zeichen.length - 1] += lauf.length;
                else zeichen.push(lauf.length);
                i = schlicht.lastIndex;
                continue;
            }
            const code = text.codePointAt(i);
            const z = String.fromCodePoint(code);
            i += z.length;
            if (z === '\r' || z === '\n') {
                echo += '\r\n';
                gib(kodierer.encode(`${zeile}\n`));
                neueZeile();
            } else if (z === '\x7f' || z === '\b') {
                echo += loesche(nimmLetztes());
            } else if (z === '\x15') {
                // Ctrl-U. The cursor goes back no further than the start of
                // the screen's line, so no more is erased than a line holds.
                let alle = 0;
                for (const c of zeichen) alle += typeof c === 'number' ? c : c.zellen;
                echo += loesche(Math.min(alle, LOESCHGRENZE));
                neueZeile();
            } else if (z === '\x04') {
                // Ctrl-D: the line as it is, or the end of input
                gib(kodierer.encode(zeile));
                neueZeile();
            } else if (zeichen.length > 0 && angehaengt(z, code)) {
                if (typeof zeichen[zeichen.length - 1] === 'number') {
                    // The plain character before becomes one of its own.
                    const vorher = zeile.slice(-1);
                    nimmLetztes();
                    zeichen.push({ laenge: 1, echo: vorher, zellen: 1 });
                    zeile += vorher;
                }
                const letztes = zeichen[zeichen.length - 1];
                letztes.laenge += z.length;
                letztes.echo += z;
                letztes.zellen = zellen(letztes.echo);
                zeile += z;
                echo += z;
            } else {
                const gezeigt = echoVon(z, code);
                zeichen.push({ laenge: z.length, echo: gezeigt, zellen: zellen(gezeigt) });
                zeile += z;
                echo += gezeigt;
            }
        }
        schirm.schreibe(echo);
    }

    // One slice now, the rest each when the screen has room again.
    async function arbeite() {
        amWerk = true;
        while (offen.length > 0) {
            let ende = Math.min(SCHEIBE, offen.length);
            const code = offen.charCodeAt(ende - 1);
            if (ende < offen.length && code >= 0xd800 && code < 0xdc00) --ende;
            const teil = offen.slice(0, ende);
            offen = offen.slice(ende);
            zeichenweise(teil);
            if (offen.length > 0) {
                await schirm.platz();
                await new Promise((weiter) => setTimeout(weiter, 0));
            }
        }
        amWerk = false;
    }

    return {
        tippe(text) {
            offen += text;
            if (!amWerk) arbeite();
        },
        zeile: () => zeile,
        // Still working through a paste.
        beschaeftigt: () => amWerk,
        leere() {
            neueZeile();
            offen = '';
        },
    };
}
