// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Take-back and redo in a real Chromium: after N lines of input and K
// take-backs the program's bytes are the native program's for the first
// N-K lines, and the terminal shows what it showed when the game stood
// there; redo brings back the N lines' bytes and screen. Both boards, the
// person as white (mc) and as black (cm), placement mode; a new game taken
// back; no take-back during a search; never two programs at once.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
    ausgabe,
    gezeichnet,
    nativeAusgabe,
    oeffne,
    starteBrowser,
    starteSpiel,
} from './browser.mjs';
import { ccZuege, schirmText, tippe, warteBereit } from './partien.mjs';

let browser;
let seite;
before(async () => {
    browser = await starteBrowser();
    // Counts the programs alive at once (the board view's question worker
    // runs none).
    await browser.kontext.addInitScript(() => {
        const Echt = window.Worker;
        window.arbeiterZahl = { jetzt: 0, hoechstens: 0 };
        window.Worker = class extends Echt {
            constructor(...a) {
                super(...a);
                this.programm = a[0] === 'arbeiter.js';
                if (!this.programm) return;
                ++window.arbeiterZahl.jetzt;
                window.arbeiterZahl.hoechstens = Math.max(
                    window.arbeiterZahl.hoechstens,
                    window.arbeiterZahl.jetzt,
                );
            }
            terminate() {
                if (this.programm) --window.arbeiterZahl.jetzt;
                super.terminate();
            }
        };
    });
    seite = await oeffne(browser);
});
// What fails here still closes the browser, so that the run ends.
after(async () => {
    const hoechstens = await seite.evaluate(() => window.arbeiterZahl.hoechstens);
    await browser.schliesse();
    assert.deepEqual(seite.fehler, [], 'the page threw');
    assert.equal(hoechstens, 1, 'never two programs at once');
});

const zustand = async () => ({
    bytes: await ausgabe(seite),
    schirm: await schirmText(seite),
});

// The board view, once it has read every byte: each field's piece, as the
// program's last drawing has it.
async function brettBild(seite) {
    await seite.waitForFunction(
        () =>
            window.wabe.gelesen() ===
            window.wabe.sitzung.aufbewahrt + window.wabe.sitzung.vergessen,
        null,
        { polling: 10 },
    );
    const felder = await seite.$$eval('#brett g.feld', (gruppen) =>
        gruppen.map((g) => [Number(g.dataset.feld), g.dataset.figur]),
    );
    return new Map(felder.sort((a, b) => a[0] - b[0]));
}
const gezeichneteFiguren = (bytes) =>
    new Map([...gezeichnet(bytes)].map(([n, f]) => [n, f.figur]).sort((a, b) => a[0] - b[0]));

// Plays LINES, then takes K of them back one by one and plays them again,
// checking bytes and screen at every step.
async function hinUndZurueck(programm, worte, zeilen, k) {
    await starteSpiel(seite, programm.at(-1), worte);
    await warteBereit(seite);
    const staende = [await zustand()];
    for (const zeile of zeilen) {
        await tippe(seite, zeile);
        staende.push(await zustand());
    }
    const n = zeilen.length;
    for (let i = 1; i <= k; ++i) {
        // The button, then Ctrl-Z in the terminal, by turns.
        if (i % 2) await seite.click('#zurueck');
        else await seite.keyboard.press('Control+z');
        await warteBereit(seite);
        const jetzt = await zustand();
        const eingabe = zeilen.slice(0, n - i).join('');
        assert.ok(
            jetzt.bytes.equals(nativeAusgabe(programm, worte, eingabe)),
            `${n - i} lines: the native bytes`,
        );
        assert.equal(jetzt.schirm, staende[n - i].schirm, `${n - i} lines: the same screen`);
        const bild = await brettBild(seite);
        assert.ok(bild.size >= 108, `${n - i} lines: a whole board in view`);
        assert.deepEqual(
            bild,
            gezeichneteFiguren(jetzt.bytes),
            `${n - i} lines: the board view shows the last drawing`,
        );
    }
    for (let i = k - 1; i >= 0; --i) {
        if (i % 2) await seite.click('#vor');
        else await seite.keyboard.press('Control+Shift+z');
        await warteBereit(seite);
        const jetzt = await zustand();
        assert.ok(jetzt.bytes.equals(staende[n - i].bytes), `redo to ${n - i} lines: the bytes`);
        assert.equal(jetzt.schirm, staende[n - i].schirm, `redo to ${n - i} lines: the screen`);
    }
    assert.equal(await seite.isDisabled('#vor'), true, 'nothing left to redo');
}

describe('take-back and redo', () => {
    let zuege;
    before(async () => {
        zuege = { w: await ccZuege('wabe3w', 4), f: await ccZuege('wabe3f', 4) };
    });

    for (const brett of ['w', 'f']) {
        test(`wabe3${brett} mc: four moves, three taken back and played again`, async () => {
            await hinUndZurueck(`wabe3${brett}`, [], zuege[brett].w, 3);
        });
        test(`wabe3${brett} cm noansi: back to the start and forward`, async () => {
            await hinUndZurueck(`wabe3${brett}`, ['cm', 'noansi'], zuege[brett].s.slice(0, 3), 3);
        });
    }

    test('placement mode: pieces placed and taken off, taken back line by line', async () => {
        const zeilen = ['0 3\n', 'wK\n', '0 164\n', 'sK\n', '0 42\n', 'wD\n', '42 0\n'];
        await hinUndZurueck('wabe3w', ['a0', 'x', 'noansi'], zeilen, 4);
    });

    test('a new line after take-backs ends redo; a new game can be taken back once', async () => {
        await starteSpiel(seite, 'w', ['mm', 'noansi']);
        await warteBereit(seite);
        await tippe(seite, '42 55\n');
        await tippe(seite, '149 108\n');
        await seite.click('#zurueck');
        await warteBereit(seite);
        await tippe(seite, '150 110\n');
        assert.equal(await seite.isDisabled('#vor'), true);
        const alt = await zustand();
        await starteSpiel(seite, 'f', ['cm']);
        await warteBereit(seite);
        await seite.click('#zurueck');
        await warteBereit(seite);
        assert.deepEqual(
            await seite.evaluate(() => [window.wabe.sitzung.programm, window.wabe.sitzung.worte]),
            ['wabe3w', ['mm', 'noansi']],
        );
        assert.deepEqual(await zustand(), alt, 'the game before, as it was');
        await seite.click('#zurueck');
        await warteBereit(seite);
        assert.ok(
            (await ausgabe(seite)).equals(nativeAusgabe('wabe3w', ['mm', 'noansi'], '42 55\n')),
        );
    });

    test('lines pasted at once are taken back one by one', async () => {
        await starteSpiel(seite, 'w', ['noansi']);
        await warteBereit(seite);
        await seite.evaluate(() => window.wabe.terminal.paste('42 55\n0 0\n'));
        await seite.waitForFunction(() => window.wabe.sitzung.eingabe.length === 2);
        await warteBereit(seite);
        const beide = await ausgabe(seite);
        assert.ok(beide.equals(nativeAusgabe('wabe3w', ['noansi'], '42 55\n0 0\n')));
        for (const eingabe of ['42 55\n', '']) {
            await seite.click('#zurueck');
            await warteBereit(seite);
            assert.ok((await ausgabe(seite)).equals(nativeAusgabe('wabe3w', ['noansi'], eingabe)));
        }
        await seite.click('#vor');
        await warteBereit(seite);
        await seite.click('#vor');
        await warteBereit(seite);
        assert.ok((await ausgabe(seite)).equals(beide));
    });

    test("no take-back while the computer searches: it waits for the computer's move", async () => {
        await starteSpiel(seite, 'w', ['noansi']);
        await warteBereit(seite);
        // Sent and asked in one go, before the worker can answer.
        const waehrend = await seite.evaluate(() => {
            window.wabe.terminal.input('42 55\r');
            const aus = document.getElementById('zurueck').disabled;
            window.dispatchEvent(new KeyboardEvent('keydown', { key: 'z', ctrlKey: true }));
            return [aus, window.wabe.sitzung.eingabe.length];
        });
        assert.deepEqual(waehrend, [true, 1]);
        await warteBereit(seite);
        assert.equal(await seite.isDisabled('#zurueck'), false);
        assert.ok((await ausgabe(seite)).equals(nativeAusgabe('wabe3w', ['noansi'], '42 55\n')));
    });
});
