// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// A game of a hundred moves kept and passed on: opened from a file, saved,
// replayed natively by the README's command, shared as a link, kept over a
// reload, byte for byte; bad files refused with their reason while the
// running game goes on untouched. The measurements of a saved game and a
// take-back of its last move are printed as the tests' diagnostics.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { alsDatei, partie } from '../../seite/partie.js';
import { ausgabe, eingabe, mitSeite, nativ, nativeAusgabe, WURZEL } from './browser.mjs';
import { ccZuege, schirmText, warteBereit } from './partien.mjs';

let seite;
mitSeite((s) => {
    seite = s;
});

const ordner = mkdtempSync(join(tmpdir(), 'wabe3-partien-'));
after(() => rmSync(ordner, { recursive: true, force: true }));

// The person plays white the moves the program plays against itself, so the
// computer's replies are real moves of a real game: a hundred of each side.
let hundert;
before(async () => {
    const { w } = await ccZuege('wabe3w', 100);
    hundert = Buffer.from(
        alsDatei(
            partie(
                'wabe3w',
                [],
                w.map((z) => new TextEncoder().encode(z)),
            ),
        ),
    );
});

const waehle = (name, buffer) =>
    seite.setInputFiles('#dateiwahl', { name, mimeType: 'text/plain', buffer });

// The page's game as the test sees it: words, input, output and screen.
async function spielstand(s = seite) {
    return {
        worte: await s.evaluate(() => [window.wabe.sitzung.programm, ...window.wabe.sitzung.worte]),
        eingabe: await eingabe(s),
        ausgabe: await ausgabe(s),
        schirm: await schirmText(s),
    };
}

// The README's command: the input part on the native program's standard
// input, with the words of the file's second line.
function nativNachgespielt(datei) {
    return execFileSync(
        'sh',
        ['-c', 'tail -n +3 "$1" | "$2"/$(sed -n 2p "$1")', 'sh', datei, dirname(nativ('wabe3w'))],
        { maxBuffer: 1 << 30 },
    );
}

let geoeffnet;

describe('a game of a hundred moves', () => {
    test('opened from a file, replayed to its last position, the native bytes', async (t) => {
        await waehle('hundert.txt', hundert);
        await warteBereit(seite, 300000);
        geoeffnet = await spielstand();
        assert.deepEqual(geoeffnet.worte, ['wabe3w']);
        assert.ok(geoeffnet.eingabe.equals(hundert.subarray(hundert.indexOf('\nwabe3w\n') + 8)));
        assert.ok(geoeffnet.ausgabe.equals(nativeAusgabe('wabe3w', [], geoeffnet.eingabe)));
        assert.match(
            geoeffnet.ausgabe.toString(),
            /s 100\. [A-Z] \d+->\d+/,
            "the computer's 100th move",
        );
        const dauer = await seite.evaluate(() => window.wabe.sitzung.nachspieldauer);
        t.diagnostic(
            `saved game of 100 moves: ${hundert.length} bytes; opened (replayed) in ${Math.round(dauer)} ms`,
        );
    });

    test('saved, it is the same file, and the native program replays it to the same bytes', async () => {
        const [laden] = await Promise.all([
            seite.waitForEvent('download'),
            seite.click('#speichern'),
        ]);
        assert.equal(laden.suggestedFilename(), 'partie-wabe3w.txt');
        const datei = join(ordner, 'gespeichert.txt');
        await laden.saveAs(datei);
        assert.ok(readFileSync(datei).equals(hundert));
        assert.ok(nativNachgespielt(datei).equals(geoeffnet.ausgabe));
    });

    test('its last move taken back and played again: the bytes and the screen', async (t) => {
        // From the click until the terminal has taken the bytes it shows.
        const gezeigt = await seite.evaluate(async () => {
            const vorher = performance.now();
            document.getElementById('zurueck').click();
            while (!window.wabe.geschrieben()) await new Promise((w) => setTimeout(w, 1));
            return Math.round(performance.now() - vorher);
        });
        await warteBereit(seite, 300000);
        const nachgespielt = await seite.evaluate(() => window.wabe.sitzung.nachspieldauer);
        t.diagnostic(
            `take-back of move 100: shown after ${gezeigt} ms, the fresh program caught up after ${Math.round(nachgespielt)} ms`,
        );
        const zurueck = await spielstand();
        assert.ok(zurueck.ausgabe.equals(nativeAusgabe('wabe3w', [], zurueck.eingabe)));
        assert.equal(
            zurueck.eingabe.length,
            geoeffnet.eingabe.lastIndexOf('\n', geoeffnet.eingabe.length - 2) + 1,
        );
        await seite.click('#vor');
        await warteBereit(seite, 300000);
        assert.deepEqual(await spielstand(), geoeffnet);
    });

    test('shared as a link, it opens in a fresh page at its last position', async (t) => {
        await seite.click('#teilen');
        const link = await seite.inputValue('#link');
        t.diagnostic(
            `its link: ${link.length} characters (fragment ${link.length - link.indexOf('#') - 1})`,
        );
        assert.match(link, /^http:\/\/127\.0\.0\.1:\d+\/#partie=[A-Za-z0-9_-]+$/);
        const andere = await seite.context().newPage();
        await andere.goto(link);
        await andere.waitForFunction(
            () => window.wabe?.sitzung.nachspielen === false && window.wabe.sitzung.bereit,
            null,
            { timeout: 300000 },
        );
        assert.deepEqual(await spielstand(andere), geoeffnet);
        assert.equal(new URL(andere.url()).hash, '', 'the link is read once');
        await andere.close();
    });

    test('a reload keeps it', async () => {
        await seite.reload();
        await seite.waitForFunction(() => window.wabe?.sitzung.programm !== '');
        await warteBereit(seite, 300000);
        assert.deepEqual(await spielstand(), geoeffnet);
    });
});

describe('a bad file', () => {
    test('is refused with its reason, and the running game goes on as it was', async () => {
        const muell = Buffer.alloc(1 << 20);
        let saat = 99;
        for (let i = 0; i < muell.length; ++i) {
            saat = (saat * 1103515245 + 12345) >>> 0;
            muell[i] = 32 + ((saat >>> 16) % 95);
        }
        const faelle = [
            [
                'brief.txt',
                Buffer.from('Lieber Gegner,\nmein Zug: 42 55\n'),
                /keine Partie von wabe3/,
            ],
            ['gross.txt', Buffer.alloc(5 << 20, 0x41), /zu groß für eine Partie: 5242880 Bytes/],
            [
                'halb.txt',
                hundert.subarray(0, hundert.length - 10),
                /abgeschnitten: \d+ Bytes Eingabe sind angekündigt/,
            ],
            [
                'bild.png',
                readFileSync(join(WURZEL, 'seite', 'icon-192.png')),
                /kein gültiges UTF-8/,
            ],
            ['muell.txt', muell, /keine Partie von wabe3/],
        ];
        const vorher = await spielstand();
        for (const [name, buffer, meldung] of faelle) {
            await waehle(name, buffer);
            await seite.waitForFunction(
                (n) => document.getElementById('meldung').textContent.includes(n),
                name,
            );
            const text = await seite.textContent('#meldung');
            assert.match(
                text,
                new RegExp(`^„${name.replace('.', '\\.')}“ wurde nicht geöffnet\\. `),
            );
            assert.match(text, meldung, name);
            assert.equal(await seite.isVisible('#meldung'), true);
            assert.deepEqual(await spielstand(), vorher, `${name}: the game as it was`);
            assert.equal(await seite.evaluate(() => window.wabe.sitzung.laeuft), true);
        }
    });

    test('a game dropped on the page opens; a bad link says why, and the game goes on', async () => {
        const datei = alsDatei(
            partie('wabe3f', ['mm', 'noansi'], [new TextEncoder().encode('14 84\n')]),
        );
        await seite.evaluate(
            (bytes) => {
                const uebergabe = new DataTransfer();
                uebergabe.items.add(new File([new Uint8Array(bytes)], 'gezogen.txt'));
                document.dispatchEvent(
                    new DragEvent('drop', { dataTransfer: uebergabe, bubbles: true }),
                );
            },
            [...datei],
        );
        await seite.waitForFunction(() => window.wabe.sitzung.programm === 'wabe3f');
        await warteBereit(seite);
        const gezogen = await spielstand();
        assert.ok(gezogen.ausgabe.equals(nativeAusgabe('wabe3f', ['mm', 'noansi'], '14 84\n')));
        await seite.goto(`${seite.url().split('#')[0]}#partie=AAAA`);
        await seite.waitForFunction(() => window.wabe?.sitzung.programm !== '');
        await warteBereit(seite);
        assert.match(await seite.textContent('#meldung'), /Der Link enthält keine lesbare Partie/);
        assert.deepEqual(await spielstand(), gezogen);
    });
});
