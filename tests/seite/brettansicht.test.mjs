// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The board view in a real Chromium, on a desktop window and on a phone's
// (390 x 844, touch): games played by taps on hexagons alone, whose bytes
// equal the native program's for the same input; after every drawing the
// view's fields, pieces and field colours are those the program drew (also
// after turning the board twice), its last-move mark is the last report
// line's fields, a check and a suggestion show where the program reports them.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
    ausgabe,
    eingabe,
    FARBE,
    gezeichnet,
    knopf,
    mitSeite,
    nativeAusgabe,
    sitzung,
    starteSpiel,
    warteAufEnde,
} from './browser.mjs';

// The view's hexagons: number, colour switch, piece, centre, accessible name.
const ansicht = (seite) =>
    seite.$$eval('#brett g.feld', (gruppen) =>
        gruppen.map((g) => {
            const b = g.querySelector('polygon').getBBox();
            return {
                nummer: Number(g.dataset.feld),
                farbe: g.dataset.farbe,
                figur: g.dataset.figur,
                ton: g.querySelector('polygon').getAttribute('fill'),
                x: b.x + b.width / 2,
                y: b.y + b.height / 2,
                name: g.getAttribute('aria-label'),
                letzter: g.classList.contains('letzter'),
                schach: g.classList.contains('schach'),
            };
        }),
    );

const NAMEN = { K: 'König', D: 'Dame', T: 'Turm', L: 'Läufer', S: 'Springer', B: 'Bauer' };
function erwarteterName(nummer, figur) {
    if (!figur) return `Feld ${nummer}, leer`;
    const farbe = figur[0] === 'w' ? 'weiß' : 'schwarz';
    return `Feld ${nummer}, ${farbe}${figur[1] === 'D' ? 'e' : 'er'} ${NAMEN[figur[1]]}`;
}

// The view shows what the program drew, turned twice it shows it as before,
// turned once every hexagon stands mirrored through the centre.
async function pruefeAnsicht(seite, ohneFarben) {
    const bytes = await ausgabe(seite);
    const felder = gezeichnet(bytes);
    const vorher = await ansicht(seite);
    assert.equal(vorher.length, felder.size, 'one hexagon a field');
    for (const h of vorher) {
        const f = felder.get(h.nummer);
        assert.ok(f, `field ${h.nummer} drawn`);
        assert.equal(h.figur, f.figur, `the piece on ${h.nummer}`);
        assert.equal(h.farbe, f.farbe, `the colour switch of ${h.nummer}`);
        assert.ok(h.name.startsWith(erwarteterName(h.nummer, f.figur)), h.name);
    }
    const toene = new Set(vorher.map((h) => h.ton));
    if (ohneFarben) assert.equal(toene.size, 1, 'one tone without colours');
    else assert.equal(toene.size, 3, 'a tone for each colour switch');
    const letzter = [
        ...bytes
            .toString('latin1')
            .replace(FARBE, '')
            .matchAll(/^[ws] -?\d+\. [BSLTDK] (\d+)->(\d+)/gm),
    ].pop();
    const markiert = vorher.filter((h) => h.letzter).map((h) => h.nummer);
    assert.deepEqual(
        markiert.sort((a, b) => a - b),
        letzter ? [Number(letzter[1]), Number(letzter[2])].sort((a, b) => a - b) : [],
    );
    await seite.click('#drehen');
    const gedreht = await ansicht(seite);
    const mx = (Math.min(...vorher.map((h) => h.x)) + Math.max(...vorher.map((h) => h.x))) / 2;
    const my = (Math.min(...vorher.map((h) => h.y)) + Math.max(...vorher.map((h) => h.y))) / 2;
    for (const [i, h] of gedreht.entries()) {
        assert.ok(
            Math.abs(h.x - (2 * mx - vorher[i].x)) < 0.05 &&
                Math.abs(h.y - (2 * my - vorher[i].y)) < 0.05,
            'turned',
        );
        assert.equal(h.figur, vorher[i].figur);
    }
    await seite.click('#drehen');
    assert.deepEqual(await ansicht(seite), vorher, 'turned twice: as before');
}

// A tap (or click) on the hexagon of field N.
async function tippe(seite, n) {
    const ziel = `#brett g.feld[data-feld="${n}"]`;
    if (seite.beruehrung) await seite.tap(ziel);
    else await seite.click(ziel);
}

const laenge = (seite) =>
    seite.evaluate(() => window.wabe.sitzung.aufbewahrt + window.wabe.sitzung.vergessen);

// The view is ready for a tap: the program has answered what came after
// VORHER bytes of its output, waits at the prompt of side S, and the view
// has read every byte.
async function warteAufZug(seite, s, vorher = 0) {
    await seite.waitForFunction(
        ([s, vorher]) => {
            const n = window.wabe.sitzung.aufbewahrt + window.wabe.sitzung.vergessen;
            return (
                n > vorher &&
                window.wabe.gelesen() === n &&
                new TextDecoder().decode(window.wabe.ende(2)).endsWith(`${s}>`) &&
                window.wabe.lage()?.amZug === s
            );
        },
        [s, vorher],
        { timeout: 120000, polling: 20 },
    );
}

// A move by two taps: the first piece of the side to move (in field order)
// that has a target, and its first target; the view must show the targets.
async function tippeZug(seite, seiteAmZug, auswahl = 0) {
    const figuren = (await ansicht(seite)).filter((h) => h.figur.startsWith(seiteAmZug));
    for (const f of figuren) {
        await tippe(seite, f.nummer);
        await seite.waitForFunction(
            () => document.getElementById('brett').dataset.ziele !== undefined,
        );
        const ziele = await seite.evaluate(() => document.getElementById('brett').dataset.ziele);
        if (!ziele) continue;
        const liste = ziele.split(' ').map(Number);
        const nach = liste[auswahl % liste.length];
        await tippe(seite, nach);
        return `${f.nummer} ${nach}\n`;
    }
    throw new Error('no piece with a move');
}

async function gleichNativ(seite, erwartet) {
    const { programm, worte } = await sitzung(seite);
    assert.equal((await eingabe(seite)).toString(), erwartet, 'typed as a person types');
    assert.ok(
        (await ausgabe(seite)).equals(nativeAusgabe(programm, worte, Buffer.from(erwartet))),
        'the same bytes as natively',
    );
}

for (const [geraet, name] of [
    [{}, 'desktop'],
    [{ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true }, 'phone'],
]) {
    describe(`the board view, ${name}`, () => {
        let seite;
        mitSeite((s) => {
            seite = s;
            seite.beruehrung = Boolean(geraet.hasTouch);
        }, geraet);

        for (const brett of ['w', 'f']) {
            test(`wabe3${brett}: a game by taps alone, the view after every drawing, turned twice`, async () => {
                await starteSpiel(seite, brett, []);
                let erwartet = '';
                let vorher = 0;
                for (let zug = 0; zug < 4; ++zug) {
                    await warteAufZug(seite, 'w', vorher);
                    await pruefeAnsicht(seite, false);
                    vorher = await laenge(seite);
                    erwartet += await tippeZug(seite, 'w', zug);
                }
                await warteAufZug(seite, 'w', vorher);
                await pruefeAnsicht(seite, false);
                await gleichNativ(seite, erwartet);
                assert.doesNotMatch(
                    (await ausgabe(seite)).toString('latin1'),
                    /\n! /,
                    'no move refused',
                );
            });
        }

        if (name === 'phone') {
            test('the page fits the phone, the terminal is still there, the rules a tap away', async () => {
                const breite = await seite.evaluate(() => document.documentElement.scrollWidth);
                assert.equal(breite, 390, 'no sideways scrolling of the page');
                const brett = await seite.$eval('#brett', (e) => e.getBoundingClientRect().width);
                assert.ok(brett > 360, `the board fills the width (${brett} px)`);
                assert.ok(await seite.isVisible('#terminal .xterm-screen'));
                // The rules of the board played, made from its manual page.
                await starteSpiel(seite, 'f', []);
                const regeln = await seite.$eval('#regeln', (a) => a.href);
                assert.match(regeln, /regeln-wabe3f\.html$/);
                const text = await (await seite.request.get(regeln)).text();
                for (const teil of ['Zugregeln', 'Fortschrittszeile', 'Das ist kein erlaubter Zug'])
                    assert.ok(text.includes(teil), teil);
            });
            return;
        }

        test('wabe3f noansi mm: both sides by taps, one neutral tone; the suggestion shown', async () => {
            await starteSpiel(seite, 'f', ['mm', 'noansi']);
            let erwartet = '';
            let vorher = 0;
            for (const [i, amZug] of ['w', 's', 'w', 's'].entries()) {
                await warteAufZug(seite, amZug, vorher);
                await pruefeAnsicht(seite, true);
                vorher = await laenge(seite);
                erwartet += await tippeZug(seite, amZug, i + 1);
            }
            await warteAufZug(seite, 'w', vorher);
            await knopf(seite, '0 0 (Vorschlag)');
            erwartet += '0 0\n';
            await seite.waitForFunction(() => document.getElementById('brett').dataset.vorschlag);
            const text = (await ausgabe(seite)).toString('latin1');
            const [, von, nach] = /Vorschlag des Computers: (\d+)->(\d+)/.exec(text);
            assert.equal(await seite.$eval('#brett', (e) => e.dataset.vorschlag), `${von} ${nach}`);
            assert.match(
                await seite.textContent('#meldungen'),
                /Vorschlag des Computers: \d+->\d+/,
            );
            await gleichNativ(seite, erwartet);
        });

        test('wabe3w a0 x mm: pieces placed and taken by taps, a check shown, messages beside the board', async () => {
            await starteSpiel(seite, 'w', ['a0', 'x', 'mm']);
            let erwartet = '';
            let vorher = 0;
            const setze = async (wort, feld) => {
                await warteAufZug(seite, 'w', vorher);
                await seite.check(`input[name=setzwort][value="${wort}"]`);
                vorher = await laenge(seite);
                await tippe(seite, feld);
                erwartet += `0 ${feld}\n${wort}\n`;
            };
            // A white king on 1 that a black rook on 4 attacks along the row.
            await setze('wK', 1);
            await setze('sT', 4);
            await setze('wB', 40);
            await setze('sD', 100);
            // A tap on a piece with a word chosen takes it away.
            await warteAufZug(seite, 'w', vorher);
            await seite.check('input[name=setzwort][value="wK"]');
            vorher = await laenge(seite);
            await tippe(seite, 100);
            erwartet += '100 0\n';
            await warteAufZug(seite, 'w', vorher);
            await pruefeAnsicht(seite, false);
            await seite.check('input[name=setzwort][value=""]');
            // White's king steps along the rook's row: the program says it
            // stands in check.
            vorher = await laenge(seite);
            erwartet += await tippeZug(seite, 'w');
            await warteAufZug(seite, 's', vorher);
            await pruefeAnsicht(seite, false);
            const koenig = (await ansicht(seite)).find((h) => h.figur === 'wK');
            assert.ok(koenig.schach, 'the king in check is marked');
            assert.match(koenig.name, /im Schach/);
            assert.match(await seite.textContent('#meldungen'), /Weiss steht im Schach !/);
            await gleichNativ(seite, erwartet);
        });

        test('a move the program refuses is not offered; its message stays beside the board', async () => {
            await starteSpiel(seite, 'w', ['mm']);
            await warteAufZug(seite, 'w');
            // The rook on 1 has no move: choosing it highlights nothing.
            await tippe(seite, 1);
            await seite.waitForFunction(
                () => document.getElementById('brett').dataset.ziele === '',
            );
            assert.equal(await seite.$$eval('#brett g.ziel', (z) => z.length), 0);
            // A tap on a field it cannot reach chooses again, types nothing.
            await tippe(seite, 69);
            assert.equal((await eingabe(seite)).length, 0);
            // Typed anyway, the program's message shows beside the board.
            await seite.evaluate(() => window.wabe.terminal.focus());
            await seite.keyboard.type('1 69\n');
            await seite.waitForFunction(() =>
                /! Das ist kein erlaubter Zug/.test(
                    document.getElementById('meldungen').textContent,
                ),
            );
            // The keyboard reaches the hexagons: Enter chooses, the arrows move.
            await seite.evaluate(() =>
                document.querySelector('#brett g.feld[data-feld="42"]').focus(),
            );
            await seite.keyboard.press('Enter');
            await seite.waitForFunction(
                () => document.getElementById('brett').dataset.ziele === '55 56',
            );
            await seite.keyboard.press('ArrowUp');
            const name = await seite.evaluate(() =>
                document.activeElement.getAttribute('aria-label'),
            );
            assert.match(name, /^Feld 5[56], leer, Ziel$/);
            await seite.keyboard.press('Enter');
            await warteAufEnde(seite, 's>');
            assert.match((await eingabe(seite)).toString(), /^1 69\n42 5[56]\n$/);
        });
    });
}
