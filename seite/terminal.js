// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The terminal that shows the program's own bytes: xterm.js, sized for the
// boards the programs draw.
import { Terminal } from './xterm.mjs';

// The last board and a turn's report lines fit: wabe3w draws 27 lines of
// board, and a turn of the computer adds its progress, its report and the
// prompt; the widest board line is 66 characters (wabe3f: 21 lines, 60).
const SPALTEN = 80;
const ZEILEN = 36;

export function oeffneTerminal(element) {
    const terminal = new Terminal({
        cols: SPALTEN,
        rows: ZEILEN,
        scrollback: 100000,
        convertEol: true, // a terminal's output processing turns \n into \r\n
        cursorBlink: false,
        fontFamily: 'DejaVu Sans Mono, Liberation Mono, monospace',
        fontSize: 14,
    });
    terminal.open(element);
    return terminal;
}
