// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// What the tests of take-back, saved games and links share: games taken
// from the native programs, and the page's state when a game stands still.
import { spawn } from 'node:child_process';

import { nativ } from './browser.mjs';

// The first ANZAHL moves of each side that the native program plays
// against itself (`cc`), as input lines "VON NACH\n": white's and black's.
export function ccZuege(programm, anzahl) {
    return new Promise((fertig, fehler) => {
        const kind = spawn(nativ(programm), ['cc', 'noansi']);
        let text = '';
        const zuege = { w: [], s: [] };
        kind.stdout.on('data', (daten) => {
            text += daten.toString('latin1');
            for (const m of text.matchAll(/^([ws]) \d+\. \S+ (\d+)->(\d+)/gm))
                if (zuege[m[1]].length < anzahl) zuege[m[1]].push(`${m[2]} ${m[3]}\n`);
            text = text.slice(text.lastIndexOf('\n') + 1);
            if (zuege.s.length >= anzahl) kind.kill();
        });
        kind.on('error', fehler);
        kind.on('close', () =>
            zuege.s.length >= anzahl
                ? fertig(zuege)
                : fehler(new Error(`${programm} cc: nur ${zuege.s.length} Züge`)),
        );
    });
}

// Waits until the game stands still: the program waits for input with all
// it was given taken, or has ended, and no replay is catching up.
export async function warteBereit(seite, zeit = 120000) {
    await seite.waitForFunction(
        () => window.wabe.sitzung.bereit && !window.wabe.sitzung.nachspielen,
        null,
        { timeout: zeit, polling: 10 },
    );
}

// The terminal's text, every line from the first of its scrollback, as a
// person sees it (trailing empty lines left out).
export function schirmText(seite) {
    return seite.evaluate(async () => {
        const t = window.wabe.terminal;
        while (!window.wabe.geschrieben()) await new Promise((w) => setTimeout(w, 5));
        await new Promise((fertig) => t.write('', fertig));
        const puffer = t.buffer.active;
        const zeilen = [];
        for (let y = 0; y < puffer.length; ++y)
            zeilen.push(puffer.getLine(y).translateToString(true));
        while (zeilen.length > 0 && zeilen[zeilen.length - 1] === '') zeilen.pop();
        return zeilen.join('\n');
    });
}

// Types a line into the terminal, as a person does, and waits until the
// game stands still again.
export async function tippe(seite, zeile) {
    await seite.evaluate((z) => window.wabe.terminal.input(z.replace('\n', '\r')), zeile);
    await warteBereit(seite);
}
