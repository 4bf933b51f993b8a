// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Appended to wabe3w_ziele.js and wabe3f_ziele.js (--post-js): the question
// in JavaScript's terms. `Module.ziele(stellung, von)` answers the fields, in
// ascending order, or null when the text is no position of this board.
Module.ziele = (stellung, von) => {
    const text = new TextEncoder().encode(stellung);
    const eingabe = _malloc(text.length + 1);
    const ziele = _malloc(4 * 256);
    HEAPU8.set(text, eingabe);
    HEAPU8[eingabe + text.length] = 0;
    const anzahl = _wabe_ziele(eingabe, von, ziele);
    const felder = anzahl < 0 ? null : Array.from(HEAP32.subarray(ziele / 4, ziele / 4 + anzahl));
    _free(eingabe);
    _free(ziele);
    return felder;
};
