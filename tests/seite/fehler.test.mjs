// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// What stops a program is shown on the page in plain words: its standard
// error (here the line it writes when memory runs out), a program that
// cannot be loaded; and while the WebAssembly loads, the page says so. The
// server's files are changed on their way, so the service worker is kept out.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { ausgabe, nativeAusgabe, oeffne, starteBrowser, WURZEL } from './browser.mjs';
import { warteBereit } from './partien.mjs';

const SEITE = process.env.WABE_SEITE ?? join(WURZEL, 'build', 'web', 'seite');

// Before the program's main(), the worker takes all the memory there is in
// blocks of 16 KiB and up and forbids it to grow: the program's first
// larger request fails, as on a machine that has no more.
const OHNE_SPEICHER = `
WebAssembly.Memory.prototype.grow = () => { throw new RangeError('kein Speicher'); };
const echtesEinlesen = self.importScripts.bind(self);
self.importScripts = (...adressen) => {
    const bereit = self.Module.onRuntimeInitialized;
    self.Module.onRuntimeInitialized = () => {
        for (let g = 1 << 20; g >= 16384; g >>= 1) while (self.Module._malloc(g));
        bereit();
    };
    echtesEinlesen(...adressen);
};
`;

let browser;
let seite;
before(async () => {
    browser = await starteBrowser({ dienste: 'block' });
    seite = await oeffne(browser);
});
after(async () => {
    await browser.schliesse();
});

const text = (auswahl) => seite.textContent(auswahl);

// A new game on board BRETT while the server answers MUSTER with ANTWORT;
// it waits until the program has stopped.
async function neuesSpielMit(brett, muster, antwort) {
    await browser.kontext.route(muster, antwort);
    try {
        await seite.click(`input[name=brett][value=${brett}]`);
        await seite.click('#neu');
        await seite.waitForFunction(() => !window.wabe.sitzung.laeuft, null, { timeout: 60000 });
    } finally {
        await browser.kontext.unroute(muster);
    }
}

describe('errors in plain words', () => {
    test("the program's standard error reaches the page when memory runs out", async () => {
        const arbeiter = readFileSync(join(SEITE, 'arbeiter.js'), 'utf8');
        await neuesSpielMit('w', '**/arbeiter.js', (r) =>
            r.fulfill({ contentType: 'text/javascript', body: OHNE_SPEICHER + arbeiter }),
        );
        const s = await seite.evaluate(() => window.wabe.sitzung);
        assert.deepEqual([s.status, s.fehlerausgabe], [1, 'wabe3w: nicht genug Speicher\n']);
        assert.equal(await text('#meldung'), 'Das Programm meldet: wabe3w: nicht genug Speicher');
        assert.equal(await seite.isVisible('#meldung'), true);
        assert.equal(await text('#zustand'), 'wabe3w: mit einem Fehler beendet (Status 1).');
        // What it wrote before, if anything, is the native program's beginning.
        const bisher = await ausgabe(seite);
        assert.ok(nativeAusgabe('wabe3w', [], '').subarray(0, bisher.length).equals(bisher));
    });

    test('a program that cannot be loaded is named, not reported as ended', async () => {
        await neuesSpielMit('f', '**/wabe3f.wasm', (r) => r.abort());
        assert.equal(await seite.isVisible('#meldung'), true);
        assert.match(
            await text('#meldung'),
            /^wabe3f konnte nicht geladen werden: der Server oder das Netz gab die Datei nicht her\. Neu laden versucht es noch einmal\./,
        );
        assert.equal(await text('#zustand'), 'wabe3f konnte nicht geladen werden.');
        assert.equal(await seite.isHidden('#laden'), true, 'no loading shown any more');
    });

    test('while the WebAssembly loads, the page says so; then the game runs', async () => {
        let weiter;
        const gehalten = new Promise((fertig) => {
            weiter = fertig;
        });
        await browser.kontext.route('**/wabe3w.wasm', async (r) => {
            await gehalten;
            await r.continue();
        });
        try {
            await seite.click('input[name=brett][value=w]');
            await seite.click('#neu');
            await seite.waitForSelector('#laden:not([hidden])');
            assert.equal(await text('#laden span'), 'wabe3w wird geladen …');
            assert.equal(await seite.isVisible('#laden progress'), true);
            weiter();
            await seite.waitForSelector('#laden', { state: 'hidden' });
            await warteBereit(seite);
        } finally {
            await browser.kontext.unroute('**/wabe3w.wasm');
        }
        assert.ok((await ausgabe(seite)).equals(nativeAusgabe('wabe3w', [], '')));
        assert.equal(await seite.isHidden('#meldung'), true);
    });
});
