// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The line editor as a terminal's cooked mode gives one: what is typed is
// echoed and kept until Enter hands the line to the program; Backspace,
// Ctrl-U and Ctrl-D work as there.

const kodierer = new TextEncoder();

// What a character erases on the screen: its echo, ^X for a control character.
const loeschen = (zeichen) => (zeichen < ' ' ? '\b\b  \b\b' : '\b \b');

// ECHO writes to the screen, GIB hands the program its bytes.
export function zeileneditor(echo, gib) {
    let zeile = '';

    // The echo is written once per call: a pasted megabyte is one write.
    function tippe(text) {
        let ausgabe = '';
        for (const zeichen of text) {
            if (zeichen === '\r' || zeichen === '\n') {
                ausgabe += '\r\n';
                gib(kodierer.encode(`${zeile}\n`));
                zeile = '';
            } else if (zeichen === '\x7f' || zeichen === '\b') {
                const letztes = [...zeile].pop();
                if (letztes === undefined) continue;
                zeile = zeile.slice(0, zeile.length - letztes.length);
                ausgabe += loeschen(letztes);
            } else if (zeichen === '\x15') {
                // Ctrl-U
                for (const z of zeile) ausgabe += loeschen(z);
                zeile = '';
            } else if (zeichen === '\x04') {
                // Ctrl-D: the line as it is, or the end of input
                gib(kodierer.encode(zeile));
                zeile = '';
            } else {
                zeile += zeichen;
                // Control characters are shown as ^X, as a terminal echoes them.
                const code = zeichen.charCodeAt(0);
                ausgabe += code < 0x20 ? `^${String.fromCharCode(code + 64)}` : zeichen;
            }
        }
        echo(ausgabe);
    }

    return {
        tippe,
        zeile: () => zeile,
        leere() {
            zeile = '';
        },
    };
}
