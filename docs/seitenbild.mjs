// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Remakes docs/seite.png: the real page in headless Chromium, wabe3w in
// colour after a move made by two clicks and the computer's answer.
// Needs the built page (seite/baue.sh) and `npm ci`:
//   node docs/seitenbild.mjs
import { join } from 'node:path';

import { klickeZug, oeffne, starteBrowser, warteAufEnde, WURZEL } from '../tests/seite/browser.mjs';

const browser = await starteBrowser();
try {
    const seite = await oeffne(browser);
    await warteAufEnde(seite, 'w>');
    // From the start of loading to the first prompt below the first board.
    const zeit = await seite.evaluate(() => performance.now());
    console.log(`first board after ${Math.round(zeit)} ms`);
    await klickeZug(seite, 42, 55);
    await warteAufEnde(seite, 'w>');
    const ziel = join(WURZEL, 'docs', 'seite.png');
    const rand = await seite.evaluate(() => {
        const r = document.querySelector('main').getBoundingClientRect();
        return { x: 0, y: 0, width: Math.ceil(r.right + 16), height: Math.ceil(r.bottom + 8) };
    });
    await seite.screenshot({ path: ziel, clip: rand });
    console.log(ziel);
} finally {
    await browser.schliesse();
}
