// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The board as the program drew it: which lines of the screen are board
// lines and which numbers in them are fields. The one description of a
// board line; the page's views and the tests read the drawing through it.

// A line of the board drawing: cells of a field number, right-aligned, with
// the two letters of the piece standing there (wabe3f puts a colon between),
// nothing else. Which numbers are fields is read off what the program drew.
export const BRETTZEILE = /^ *(?:\d{1,3}(?::?[ws][A-Z])? +)*\d{1,3}(?::?[ws][A-Z])? *$/;
const ZELLE = /(\d{1,3})(?::?[ws][A-Z])?/g;
const MINDESTZELLEN = 4;

// The field numbers of a board line, each with the column it starts at, or
// null for a line that is no board line (a report with a few numbers in it).
export function felderDerZeile(text) {
    if (!BRETTZEILE.test(text)) return null;
    const felder = [...text.matchAll(ZELLE)].map((m) => ({ spalte: m.index, zahl: m[1] }));
    return felder.length >= MINDESTZELLEN ? felder : null;
}
