// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Remakes docs/seite.png: the real page in headless Chromium, wabe3w in
// colour after a move made by two taps on the board view and the computer's
// answer, a bishop chosen with the fields it may go to; and
// docs/seite-handy.png, the same on a phone's screen (390 x 844, touch).
// Needs the built page (seite/baue.sh) and `npm ci`:
//   node docs/seitenbild.mjs
import { join } from 'node:path';

import { oeffne, starteBrowser, warteAufEnde, WURZEL } from '../tests/seite/browser.mjs';

async function bild(geraet, datei) {
    const browser = await starteBrowser(geraet);
    try {
        const seite = await oeffne(browser);
        const tippe = (n) =>
            geraet.hasTouch
                ? seite.tap(`#brett g.feld[data-feld="${n}"]`)
                : seite.click(`#brett g.feld[data-feld="${n}"]`);
        await seite.waitForFunction(() => window.wabe.lage()?.amZug === 'w');
        // From the start of loading to the first board in the view.
        const zeit = await seite.evaluate(() => performance.now());
        console.log(`first board after ${Math.round(zeit)} ms`);
        await tippe(42);
        await seite.waitForFunction(() => document.getElementById('brett').dataset.ziele);
        await tippe(55);
        await warteAufEnde(seite, 'w>');
        await seite.waitForFunction(() => window.wabe.lage()?.letzterZug?.seite === 's');
        await tippe(15);
        await seite.waitForFunction(() => document.getElementById('brett').dataset.ziele);
        const ziel = join(WURZEL, 'docs', datei);
        if (geraet.hasTouch) {
            await seite.screenshot({ path: ziel });
        } else {
            const rand = await seite.evaluate(() => {
                const r = document.querySelector('main').getBoundingClientRect();
                return {
                    x: 0,
                    y: 0,
                    width: Math.ceil(r.right + 16),
                    height: Math.ceil(r.bottom + 8),
                };
            });
            await seite.screenshot({ path: ziel, clip: rand });
        }
        console.log(ziel);
    } finally {
        await browser.schliesse();
    }
}

await bild({}, 'seite.png');
await bild(
    { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true },
    'seite-handy.png',
);
