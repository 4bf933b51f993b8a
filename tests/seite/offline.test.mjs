// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The page without its server: after one visit the service worker has
// every file of the page, and a reload with the server stopped plays a
// game on both boards byte for byte. Its cache is named after a hash of the
// files, which baue.sh writes: the same files give the same name, a
// changed file another.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync, rmSync, appendFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { ausgabe, nativeAusgabe, oeffne, starteBrowser, starteSpiel, WURZEL } from './browser.mjs';
import { tippe, warteBereit } from './partien.mjs';

const SEITE = process.env.WABE_SEITE ?? join(WURZEL, 'build', 'web', 'seite');
const version = (ordner) =>
    /const VERSION = '([0-9a-f]{16})'/.exec(readFileSync(join(ordner, 'sw.js'), 'utf8'))?.[1];

describe('baue.sh names the cache after the files', () => {
    test('the same files, the same name; one byte more, another', () => {
        const bau = mkdtempSync(join(tmpdir(), 'wabe3-bau-'));
        try {
            for (const v of ['w', 'f'])
                for (const datei of [`wabe3${v}`, `wabe3${v}_ziele`])
                    for (const art of ['js', 'wasm'])
                        copyFileSync(join(SEITE, `${datei}.${art}`), join(bau, `${datei}.${art}`));
            const baue = () => execFileSync(join(WURZEL, 'seite', 'baue.sh'), [bau]);
            baue();
            const erste = version(join(bau, 'seite'));
            assert.equal(erste, version(SEITE), 'the same files as the page tested here');
            baue();
            assert.equal(version(join(bau, 'seite')), erste);
            appendFileSync(join(bau, 'wabe3f.js'), '\n');
            baue();
            assert.notEqual(version(join(bau, 'seite')), erste);
        } finally {
            rmSync(bau, { recursive: true, force: true });
        }
    });
});

describe('offline', () => {
    let browser;
    let seite;
    before(async () => {
        browser = await starteBrowser();
        seite = await oeffne(browser);
    });
    after(async () => {
        assert.deepEqual(seite.fehler, [], 'the page threw');
        await browser.schliesse();
    });

    test('after one visit, with the server stopped, a reload plays on both boards', async () => {
        await seite.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {
            timeout: 60000,
        });
        const caches = await seite.evaluate(async () => {
            const namen = await caches.keys();
            const cache = await caches.open(namen[0]);
            return { namen, dateien: (await cache.keys()).map((a) => new URL(a.url).pathname) };
        });
        assert.deepEqual(caches.namen, [`wabe3-${version(SEITE)}`]);
        for (const datei of [
            '/',
            '/wabe3w.wasm',
            '/wabe3f.wasm',
            '/arbeiter.js',
            '/manifest.webmanifest',
            '/brettansicht.js',
            '/zielarbeiter.js',
            '/wabe3w_ziele.wasm',
            '/wabe3f_ziele.wasm',
            '/figuren.woff2',
            '/regeln-wabe3w.html',
            '/regeln.css',
        ])
            assert.ok(caches.dateien.includes(datei), datei);

        browser.server.closeAllConnections();
        await new Promise((fertig) => browser.server.close(fertig));
        await seite.reload();
        await seite.waitForFunction(() => window.wabe?.sitzung.programm === 'wabe3w');
        assert.equal(
            await fetch(browser.url).then(
                () => 'da',
                () => 'weg',
            ),
            'weg',
            'the server is gone',
        );
        await warteBereit(seite);
        // The board view asks the engine where a piece may go, offline too.
        await seite.click('#brett g.feld[data-feld="42"]');
        await seite.waitForFunction(() => document.getElementById('brett').dataset.ziele);
        const ziele = await seite.evaluate(() => document.getElementById('brett').dataset.ziele);
        assert.ok(ziele.split(' ').includes('55'), ziele);
        await seite.click('#brett g.feld[data-feld="55"]');
        await warteBereit(seite);
        assert.ok((await ausgabe(seite)).equals(nativeAusgabe('wabe3w', [], '42 55\n')));
        await starteSpiel(seite, 'f', ['cm', 'noansi']);
        await warteBereit(seite);
        await tippe(seite, '221 116\n');
        assert.ok(
            (await ausgabe(seite)).equals(nativeAusgabe('wabe3f', ['cm', 'noansi'], '221 116\n')),
        );
    });

    test('the manifest names the page and its icons', async () => {
        const manifest = await seite.evaluate(async () => {
            const m = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
            const groessen = [];
            for (const symbol of m.icons.filter((s) => s.type === 'image/png')) {
                const bild = new Image();
                bild.src = symbol.src;
                await bild.decode();
                groessen.push([symbol.sizes, `${bild.naturalWidth}x${bild.naturalHeight}`]);
            }
            return { name: m.short_name, start: m.start_url, groessen };
        });
        assert.deepEqual(manifest, {
            name: 'wabe3',
            start: './',
            groessen: [
                ['192x192', '192x192'],
                ['512x512', '512x512'],
            ],
        });
    });
});
