// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The terminal that shows the program's own bytes: xterm.js, sized for the
// boards the programs draw, and the way the bytes reach it. xterm.js takes
// whatever it is handed into a queue of its own and parses it later; a
// program that writes faster than that (a flood of output, a pasted
// megabyte echoed) would fill the queue until xterm.js drops data and the
// page stalls. So the screen hands xterm.js a slice at a time, a few of them
// at most on their way, and tells whoever wrote the bytes when they have
// been shown, so that the program waits for the screen as for a pipe.
import { Terminal } from './xterm.mjs';

// The last board and a turn's report lines fit: wabe3w draws 27 lines of
// board, and a turn of the computer adds its progress, its report and the
// prompt; the widest board line is 66 characters (wabe3f: 21 lines, 60).
const SPALTEN = 80;
const ZEILEN = 36;

// Handed to xterm.js at once, and at most on its way there. xterm.js parses
// what it has for about 12 ms and then lets the page go on, but a slice once
// begun is parsed to its end, and each line feed at the bottom costs it a
// scroll of its view: a slice of 4 KB parses in a few milliseconds.
const SCHEIBE = 1 << 12;
const UNTERWEGS = 1 << 14;

export function oeffneTerminal(element) {
    const terminal = new Terminal({
        cols: SPALTEN,
        rows: ZEILEN,
        scrollback: 10000,
        convertEol: true, // a terminal's output processing turns \n into \r\n
        cursorBlink: false,
        fontFamily: 'DejaVu Sans Mono, Liberation Mono, monospace',
        fontSize: 14,
    });
    terminal.open(element);
    return terminal;
}

// How many cells TEXT takes on this terminal's screen (a wide character
// two, a combining one none), as xterm.js itself counts them when it draws.
export function zellen(terminal, text) {
    return terminal._core.unicodeService.getStringCellWidth(text);
}

// The way to the screen: `schreibe(daten, gezeigt)` queues a string or bytes
// and calls GEZEIGT(n) as each part of them has been shown; `platz()` is a
// promise that there is room again; `neu()` drops whatever is not yet on its
// way and resets the terminal after what is, so that nothing queued before
// reaches the new screen.
export function schirm(terminal) {
    const schlange = []; // [daten, gezeigt], not yet handed to xterm.js
    let wartet = 0; // how much of it
    let unterwegs = 0; // handed to xterm.js, not yet shown
    let platzDa = [];

    function scheibe(eintrag) {
        const [daten] = eintrag;
        let ende = Math.min(SCHEIBE, daten.length);
        // A string is not cut between the two halves of a surrogate pair.
        if (typeof daten === 'string' && ende < daten.length) {
            const code = daten.charCodeAt(ende - 1);
            if (code >= 0xd800 && code < 0xdc00) --ende;
        }
        if (ende === daten.length) {
            schlange.shift();
            return daten;
        }
        eintrag[0] = typeof daten === 'string' ? daten.slice(ende) : daten.subarray(ende);
        return typeof daten === 'string' ? daten.slice(0, ende) : daten.subarray(0, ende);
    }

    function pumpe() {
        while (unterwegs < UNTERWEGS && schlange.length > 0) {
            const gezeigt = schlange[0][1];
            const teil = scheibe(schlange[0]);
            wartet -= teil.length;
            unterwegs += teil.length;
            terminal.write(teil, () => {
                unterwegs -= teil.length;
                if (gezeigt) gezeigt(teil.length);
                pumpe();
            });
        }
        if (wartet < UNTERWEGS && platzDa.length > 0) {
            const alle = platzDa;
            platzDa = [];
            for (const antwort of alle) antwort();
        }
    }

    return {
        schreibe(daten, gezeigt = null) {
            if (daten.length === 0) return;
            schlange.push([daten, gezeigt]);
            wartet += daten.length;
            pumpe();
        },
        platz() {
            return new Promise((antwort) => {
                platzDa.push(antwort);
                pumpe();
            });
        },
        neu() {
            schlange.length = 0;
            wartet = 0;
            // ESC c, a terminal's full reset, parsed in turn after the bytes
            // already on their way (terminal.reset() would act at once).
            terminal.write('\x1bc');
            pumpe();
        },
    };
}
