// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The computer's long search on a crowded board, in the page: the page goes
// on (timers, scrolling, a new game), the progress characters come while it
// searches, and what a person types meanwhile is read afterwards.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
    ausgabe,
    eingabe,
    klettersitzung,
    mitSeite,
    nativeAusgabe,
    sitzung,
    starteSpiel,
    warteAufEnde,
    warteAufSchluss,
} from './browser.mjs';

// The longer search for watching the page while it runs, the shorter one
// (about a second's CPU) to wait for.
// The placement sessions for `wabe3w a0 x cm s`, as klettern prints them:
// black places the pieces and moves one, white, the computer, answers on
// the crowded board.
const LANG = klettersitzung('klettern7schritt413');
const KURZ = klettersitzung('klettern1bis30M');
const WORTE = ['cm', 'a0', 's', 'x', 'noansi'];
const BERICHT = /\nw 1\. D /; // white's report after the search

let seite;
mitSeite((s) => {
    seite = s;
});

const text = async () => (await ausgabe(seite)).toString();
const warte = (ms) => new Promise((fertig) => setTimeout(fertig, ms));

// Types the session as a paste into the terminal and waits until the search began.
async function setzeAuf(sitzungstext) {
    await starteSpiel(seite, 'w', WORTE);
    await warteAufEnde(seite, 's>');
    await seite.evaluate((t) => window.wabe.terminal.paste(t), sitzungstext);
    await seite.waitForFunction(
        () => /\n\n [!-~]+$/.test(new TextDecoder().decode(window.wabe.ausgabe())),
        null,
        { timeout: 120000, polling: 20 },
    );
}

describe('a long search on a crowded board', () => {
    test('timers fire, the terminal scrolls, progress comes in pieces, a new game ends the search', async () => {
        await seite.evaluate(() => {
            window.ticks = 0;
            window.setInterval(() => ++window.ticks, 20);
        });
        await setzeAuf(LANG);
        const vorher = await seite.evaluate(() => [
            window.ticks,
            window.wabe.sitzung.vergessen + window.wabe.sitzung.aufbewahrt,
        ]);
        const oben = await seite.evaluate(() => {
            window.wabe.terminal.scrollLines(-10);
            return window.wabe.terminal.buffer.active.viewportY;
        });
        await warte(1500);
        // Progress comes in pieces of the program's output buffer, however
        // slowly a loaded machine searches.
        await seite.waitForFunction(
            (n) => window.wabe.sitzung.vergessen + window.wabe.sitzung.aufbewahrt > n,
            vorher[1],
            { timeout: 60000 },
        );
        const nachher = await seite.evaluate(() => [
            window.ticks,
            window.wabe.sitzung.vergessen + window.wabe.sitzung.aufbewahrt,
        ]);
        assert.doesNotMatch(await text(), BERICHT, 'still searching');
        assert.ok(
            nachher[0] - vorher[0] >= 10,
            `the page's timer fired ${nachher[0] - vorher[0]} times in 1.5 s`,
        );
        assert.ok(nachher[1] > vorher[1], 'progress characters came during the search');
        assert.ok(
            oben < (await seite.evaluate(() => window.wabe.terminal.buffer.active.baseY)),
            'scrolled up',
        );

        // A new game while the old one searches: the old program's bytes end.
        await starteSpiel(seite, 'w', ['noansi']);
        await warteAufEnde(seite, 'w>');
        await warte(500);
        const neu = await ausgabe(seite);
        assert.ok(
            neu.equals(nativeAusgabe('wabe3w', ['noansi'], '').subarray(0, neu.length)),
            'the new game alone, from its first byte',
        );
        assert.ok(neu.toString().endsWith('\n\nw>'));
        assert.equal((await sitzung(seite)).laeuft, true);
    });

    test('what is typed during the search is echoed at once and read afterwards', async () => {
        await setzeAuf(KURZ);
        // Where the terminal's cursor is now, once it has shown what came so far.
        const zeileDerSuche = () =>
            seite.evaluate(async () => {
                const t = window.wabe.terminal;
                await new Promise((fertig) => t.write('', fertig));
                return t.buffer.active.baseY + t.buffer.active.cursorY;
            });
        const vorher = await zeileDerSuche();
        // Typed in one go, as a paste: the echo is one piece amid the progress.
        await seite.evaluate(() => window.wabe.terminal.paste('end\r'));
        assert.doesNotMatch(await text(), BERICHT, 'typed while the computer searched');
        // The echo stands where the cursor was, amid the progress characters.
        const nachher = await zeileDerSuche();
        const echo = await seite.evaluate(
            ([von, bis]) => {
                const p = window.wabe.terminal.buffer.active;
                let text = '';
                for (let y = von; y <= bis; ++y) {
                    const zeile = p.getLine(y);
                    text += (zeile.isWrapped ? '' : '\n') + zeile.translateToString(true);
                }
                return text;
            },
            [vorher, nachher],
        );
        assert.match(echo, /[!-~]end\n/, 'the echo came amid the progress');
        assert.doesNotMatch(await text(), BERICHT, 'the search still runs');
        await warteAufSchluss(seite, 600000);
        assert.match(await text(), BERICHT);
        assert.equal((await sitzung(seite)).status, 0);
        const gegeben = await eingabe(seite);
        assert.equal(gegeben.toString(), `${KURZ}end\n`);
        assert.ok(
            (await ausgabe(seite)).equals(nativeAusgabe('wabe3w', WORTE, gegeben)),
            'the same bytes as natively',
        );
    });
});
