// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The computer's long search on a crowded board, in the page: the page goes
// on (timers, scrolling, a new game), the progress characters come while it
// searches, and what a person types meanwhile is read afterwards.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import {
    ausgabe,
    eingabe,
    mitSeite,
    nativeAusgabe,
    sitzung,
    starteSpiel,
    warteAufEnde,
    warteAufSchluss,
    WURZEL,
} from './browser.mjs';

// A climbed board of the worst-case set, as pieces in board order.
function gekletterte(variante, name) {
    const quelle = readFileSync(join(WURZEL, 'pruefhilfen', 'schwer.h'), 'utf8');
    const eintrag = new RegExp(`\\{'${variante}', "${name}",((?:\\s*"[^"]*")+)\\}`).exec(quelle);
    assert.ok(eintrag, `${name} in pruefhilfen/schwer.h`);
    return [...eintrag[1].matchAll(/"([^"]*)"/g)]
        .map((m) => m[1])
        .join('')
        .trim()
        .split(/\s+/);
}

// The placement session for `wabe3w a0 x cm s`, as klettern prints it: black
// places the pieces, each in front of the last, then puts the first, a black
// queen, on a field it reaches its own from and moves it there; white, the
// computer, answers on the crowded board.
function sitzungFuer(figuren, herkunft) {
    let text = '';
    for (const f of figuren.slice(1).reverse()) text += `0 ${f.slice(2)}\n${f.slice(0, 2)}\n`;
    const erste = figuren[0];
    return `${text}0 ${herkunft}\n${erste.slice(0, 2)}\n${herkunft} ${erste.slice(2)}\n`;
}

// The longer search for watching the page while it runs, the shorter one
// (about a second's CPU) to wait for.
const LANG = sitzungFuer(gekletterte('w', 'klettern7schritt413'), 27);
const KURZ = sitzungFuer(gekletterte('w', 'klettern1bis30M'), 15);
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
            window.wabe.sitzung.ausgabe.length,
        ]);
        const oben = await seite.evaluate(() => {
            window.wabe.terminal.scrollLines(-10);
            return window.wabe.terminal.buffer.active.viewportY;
        });
        await warte(1500);
        const nachher = await seite.evaluate(() => [
            window.ticks,
            window.wabe.sitzung.ausgabe.length,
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
        await seite.focus('#terminal .xterm-helper-textarea');
        await seite.keyboard.type('end');
        await seite.keyboard.press('Enter');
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
