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

const loesche = (zellen) => '\b'.repeat(zellen) + ' '.repeat(zellen) + '\b'.repeat(zellen);

// SCHIRM shows the echo (terminal.js), ZELLEN(text) tells how many cells a
// text takes on it, GIB hands the program its bytes.
export function zeileneditor(schirm, zellen, gib) {
    // The line so far, a character at a time, each as the echo drew it.
    let zeile = [];
    let offen = ''; // typed, not yet worked through
    let amWerk = false;

    function zeichenweise(text) {
        let echo = '';
        for (const zeichen of text) {
            if (zeichen === '\r' || zeichen === '\n') {
                echo += '\r\n';
                gib(kodierer.encode(`${zeileAlsText()}\n`));
                zeile = [];
            } else if (zeichen === '\x7f' || zeichen === '\b') {
                const letztes = zeile.pop();
                if (letztes) echo += loesche(letztes.zellen);
            } else if (zeichen === '\x15') {
                // Ctrl-U
                echo += loesche(zeile.reduce((n, z) => n + z.zellen, 0));
                zeile = [];
            } else if (zeichen === '\x04') {
                // Ctrl-D: the line as it is, or the end of input
                gib(kodierer.encode(zeileAlsText()));
                zeile = [];
            } else if (zeile.length > 0 && angehaengt(zeichen, zeichen.codePointAt(0))) {
                const letztes = zeile[zeile.length - 1];
                letztes.text += zeichen;
                letztes.echo += zeichen;
                letztes.zellen = zellen(letztes.echo);
                echo += zeichen;
            } else {
                const gezeigt = echoVon(zeichen, zeichen.codePointAt(0));
                zeile.push({ text: zeichen, echo: gezeigt, zellen: zellen(gezeigt) });
                echo += gezeigt;
            }
        }
        schirm.schreibe(echo);
    }

    const zeileAlsText = () => zeile.map((z) => z.text).join('');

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
        zeile: zeileAlsText,
        // Still working through a paste.
        beschaeftigt: () => amWerk,
        leere() {
            zeile = [];
            offen = '';
        },
    };
}
