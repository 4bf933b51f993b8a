// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Measures the page under hostile use and prints the figures (not a test:
// nothing is asserted). `node tests/seite/messen.mjs [SEKUNDEN]`, after the
// build that tests/seite.sh makes:
// - the first load: the bytes the server sends (compressed) and the files'
//   own sizes;
// - the longest gap of a 10 ms timer in the page while 10 MB are pasted, in
//   80-character lines and as one line, until the program has read them;
// - the same while `wabe3w x noansi` floods the screen: 1 MB of `0 55`,
//   `wD`, `55 0` pasted, about 130 MB of output, until the screen has
//   shown the last byte;
// - the tab's heap (V8's heap and the array buffers' memory, after a
//   garbage collection) while `wabe3w cc` plays for SEKUNDEN (default 150).
import { statSync } from 'node:fs';
import { join } from 'node:path';

import { oeffne, SEITE, starteBrowser, starteSpiel, warteAufEnde } from './browser.mjs';

const dauer = Number(process.argv[2] ?? 150);
const MB = 1 << 20;
const mb = (n) => `${(n / MB).toFixed(1)} MB`;

const browser = await starteBrowser();
let seite;
try {
    // ---- the first load, on the wire and as files
    const dateien = new Set();
    browser.server.on('request', (anfrage) =>
        dateien.add(new URL(anfrage.url, 'http://x').pathname),
    );
    const gesendet = browser.zaehleGesendet();
    seite = await oeffne(browser);
    await warteAufEnde(seite, 'w>');
    const aufDemDraht = gesendet();
    let dateigroesse = 0;
    for (const pfad of dateien)
        dateigroesse += statSync(join(SEITE, pfad.endsWith('/') ? `${pfad}index.html` : pfad)).size;
    console.log(
        `first load: ${aufDemDraht} bytes sent (gzip where taken), files ${dateigroesse} bytes (${[...dateien].join(' ')})`,
    );

    // ---- timer gaps
    const miss = async (was, worte, eingabe, fertig) => {
        await starteSpiel(seite, 'w', worte);
        await warteAufEnde(seite, 'w>');
        // Carried into the page first: handing megabytes over to the page
        // takes the test's connection seconds, which no person's paste does.
        await seite.evaluate((t) => {
            window.einfuegen = t;
        }, eingabe);
        await seite.evaluate(() => {
            window.luecke = 0;
            let zuletzt = performance.now();
            window.uhr = setInterval(() => {
                const jetzt = performance.now();
                window.luecke = Math.max(window.luecke, jetzt - zuletzt);
                zuletzt = jetzt;
            }, 10);
        });
        const anfang = Date.now();
        await seite.evaluate(() => window.wabe.terminal.paste(window.einfuegen));
        await seite.waitForFunction(fertig, null, { timeout: 900000, polling: 100 });
        const zeit = (Date.now() - anfang) / 1000;
        const luecke = await seite.evaluate(() => {
            clearInterval(window.uhr);
            return window.luecke;
        });
        const s = await seite.evaluate(() => {
            const { vergessen, aufbewahrt, gezeigt } = window.wabe.sitzung;
            return { vergessen, aufbewahrt, gezeigt };
        });
        console.log(
            `${was}: longest timer gap ${luecke.toFixed(0)} ms, ${zeit.toFixed(1)} s until done, ` +
                `output ${mb(s.vergessen + s.aufbewahrt)}, shown ${mb(s.gezeigt)}`,
        );
    };
    // Done: the program read the paste to its last line, `end`, and ended,
    // and the screen has shown all it wrote.
    const gelesen = () => {
        const s = window.wabe.sitzung;
        return !s.laeuft && s.gezeigt === s.vergessen + s.aufbewahrt;
    };
    let zeilen = '';
    while (zeilen.length < 10 * MB) zeilen += `${'x'.repeat(79)}\n`;
    zeilen += 'end\n';
    await miss('10 MB pasted in 80-character lines', ['noansi'], zeilen, gelesen);
    const eine = `${'y'.repeat(10 * MB - 1)}\nend\n`;
    await miss('10 MB pasted as one line', ['noansi'], eine, gelesen);
    let flut = '';
    while (flut.length < MB) flut += '0 55\nwD\n55 0\n';
    flut += 'end\n';
    await miss('1 MB placement flood (wabe3w x noansi)', ['x', 'noansi'], flut, gelesen);

    // ---- the heap in a long computer-only game
    const cdp = await browser.kontext.newCDPSession(seite);
    const heap = async () => {
        await cdp.send('HeapProfiler.collectGarbage');
        const h = await cdp.send('Runtime.getHeapUsage');
        return h.usedSize + (h.backingStorageSize ?? 0);
    };
    await starteSpiel(seite, 'w', ['cc']);
    const proben = [];
    for (let t = 0; t <= dauer; t += 30) {
        if (t > 0) await seite.waitForTimeout(30000);
        const s = await seite.evaluate(() => {
            const { vergessen, aufbewahrt, gezeigt } = window.wabe.sitzung;
            return { vergessen, aufbewahrt, gezeigt };
        });
        proben.push(`${t} s ${mb(await heap())} (output ${mb(s.vergessen + s.aufbewahrt)})`);
    }
    console.log(`wabe3w cc, the tab's heap: ${proben.join(', ')}`);
} finally {
    await browser.schliesse();
}
