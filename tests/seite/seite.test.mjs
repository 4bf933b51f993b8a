// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The page in a real Chromium: games played by clicks and buttons, the
// line editor, a long search and input that is hostile. Every session's
// bytes, what the program wrote and what it was given, are compared with the
// native program given the same words and the same input.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
    ausgabe,
    eingabe,
    klickeFeld,
    mitSeite,
    klickeZug,
    knopf,
    nativeAusgabe,
    sitzung,
    starteSpiel,
    warteAufEnde,
    warteAufSchluss,
} from './browser.mjs';

let seite;
mitSeite((s) => {
    seite = s;
});

// biome-ignore lint/suspicious/noControlCharactersInRegex: a colour switch begins with ESC
const ohneFarben = (text) => text.replace(/\x1b\[[0-9;]*m/g, '');

// The program's output so far equals the native program's for the input
// the page gave it; the input is what the test expects a person to have typed.
async function gleichNativ(erwarteteEingabe) {
    const { programm, worte } = await sitzung(seite);
    const gegeben = await eingabe(seite);
    if (erwarteteEingabe !== undefined) assert.equal(gegeben.toString(), erwarteteEingabe);
    const erwartet = nativeAusgabe(programm, worte, gegeben);
    const bekommen = await ausgabe(seite);
    assert.equal(bekommen.length, erwartet.length, 'as many bytes as natively');
    assert.ok(bekommen.equals(erwartet), 'the same bytes as natively');
}

// The computer's suggestion, read off the program's last words.
async function vorschlag() {
    const text = ohneFarben((await ausgabe(seite)).toString());
    const treffer = [...text.matchAll(/Vorschlag des Computers: (\d+)->(\d+)/g)].pop();
    assert.ok(treffer, 'a suggestion was printed');
    return [treffer[1], treffer[2]];
}

describe('the start form', () => {
    test("the choices become the program's command-line words", async () => {
        const faelle = [
            ['w', [], 'wabe3w'],
            ['f', ['noansi'], 'wabe3f noansi'],
            ['w', ['cm', 'a0', 's', 'x', 'noansi', 'debug'], 'wabe3w cm a0 s x noansi debug'],
            ['f', ['cc', 'atest'], 'wabe3f cc atest'],
            ['w', ['mm', 'x'], 'wabe3w mm x'],
        ];
        for (const [brett, worte, aufruf] of faelle) {
            await starteSpiel(seite, brett, worte);
            assert.equal(await seite.textContent('#aufruf'), aufruf);
            const s = await sitzung(seite);
            assert.deepEqual([s.programm, ...s.worte].join(' '), aufruf);
            assert.equal(
                await seite.isVisible('#einsetzen'),
                worte.includes('x'),
                'piece buttons in placement mode',
            );
        }
    });

    test("help shows the program's own usage text, and the game goes on", async () => {
        await starteSpiel(seite, 'f', ['noansi']);
        await warteAufEnde(seite, 'w>');
        await seite.focus('#terminal .xterm-helper-textarea');
        await seite.keyboard.type('4');
        await seite.click('#hilfe');
        await seite.waitForSelector('#hilfetext:not([hidden])');
        const hilfe = Buffer.from(await seite.evaluate(() => [...window.wabe.hilfe]));
        assert.match(
            hilfe.toString(),
            /^ Zugeingabe numerisch[\s\S]*AUFRUF: wabe3\{f\|w\} \[Optionen\]/,
        );
        assert.ok(hilfe.equals(nativeAusgabe('wabe3f', ['noansi', 'help'], '')));
        // Shown in a terminal of its own, as the program wrote it.
        const gezeigt = await seite.evaluate(() => {
            const zeilen = [...document.querySelectorAll('#hilfetext .xterm-rows > div')];
            return zeilen.map((z) => z.textContent.trimEnd()).join('\n');
        });
        assert.equal(gezeigt.trimEnd(), ohneFarben(hilfe.toString()).trimEnd());
        // The game and the half-typed line are as they were.
        await seite.click('#hilfezu');
        await seite.keyboard.type('2 55\n');
        await warteAufEnde(seite, 'w>');
        const s = await sitzung(seite);
        assert.deepEqual([s.worte, s.laeuft], [['noansi'], true]);
        await gleichNativ('42 55\n');
    });
});

describe('playing by clicks', () => {
    test('wabe3w noansi: a move by two clicks, a suggestion by its button', async () => {
        await starteSpiel(seite, 'w', ['noansi']);
        await warteAufEnde(seite, 'w>');
        await klickeFeld(seite, 42);
        // The first click is typed, not yet sent: the echo shows it.
        await seite.waitForFunction(
            () =>
                window.wabe.terminal.buffer.active
                    .getLine(
                        window.wabe.terminal.buffer.active.cursorY +
                            window.wabe.terminal.buffer.active.baseY,
                    )
                    .translateToString(true) === 'w>42',
        );
        assert.equal((await eingabe(seite)).length, 0);
        await klickeFeld(seite, 55);
        await warteAufEnde(seite, 'w>');
        await knopf(seite, '0 0 (Vorschlag)');
        await seite.waitForFunction(() =>
            /Vorschlag des Computers: .*\nw>$/.test(
                new TextDecoder().decode(window.wabe.ausgabe()),
            ),
        );
        await gleichNativ('42 55\n0 0\n');
    });

    for (const brett of ['w', 'f']) {
        test(`wabe3${brett} cm: a short game by clicks alone, the computer's suggestions played, then end`, async () => {
            await starteSpiel(seite, brett, ['cm']);
            let erwartet = '';
            for (let zug = 0; zug < 3; ++zug) {
                await warteAufEnde(seite, 's>');
                await knopf(seite, '0 0 (Vorschlag)');
                await warteAufEnde(seite, 's>');
                const [von, nach] = await vorschlag();
                await klickeZug(seite, von, nach);
                erwartet += `0 0\n${von} ${nach}\n`;
            }
            await warteAufEnde(seite, 's>');
            await knopf(seite, 'end');
            await warteAufSchluss(seite);
            assert.equal((await sitzung(seite)).status, 0);
            await gleichNativ(`${erwartet}end\n`);
        });
    }

    // Fields of the empty board to place on, per board: a king each and a queen.
    const setzfelder = { w: ['3', '164', '42'], f: ['3', '233', '50'] };
    for (const brett of ['w', 'f']) {
        test(`wabe3${brett} a0 x: pieces placed and taken off by clicks alone`, async () => {
            await starteSpiel(seite, brett, ['a0', 'x', 'noansi']);
            const [weiss, schwarz, dame] = setzfelder[brett];
            let erwartet = '';
            for (const [feld, wort] of [
                [weiss, 'wK'],
                [schwarz, 'sK'],
                [dame, 'wD'],
            ]) {
                await warteAufEnde(seite, 'w>');
                await knopf(seite, '0');
                await klickeFeld(seite, feld);
                await warteAufEnde(seite, " figur(z.B.'wK')>");
                await knopf(seite, wort);
                erwartet += `0 ${feld}\n${wort}\n`;
            }
            // Taken off again: the field, then 0.
            await warteAufEnde(seite, 'w>');
            await klickeFeld(seite, dame);
            await knopf(seite, '0');
            erwartet += `${dame} 0\n`;
            await warteAufEnde(seite, 'w>');
            await knopf(seite, 'end');
            await warteAufSchluss(seite);
            await gleichNativ(`${erwartet}end\n`);
        });
    }
});

describe('the line editor', () => {
    test("echo, backspace and Enter as a terminal's cooked mode", async () => {
        await starteSpiel(seite, 'w', ['noansi']);
        await warteAufEnde(seite, 'w>');
        await seite.focus('#terminal .xterm-helper-textarea');
        await seite.keyboard.type('4x');
        await seite.keyboard.press('Backspace');
        await seite.keyboard.type('2 5');
        await seite.keyboard.press('Backspace');
        await seite.keyboard.type('55');
        await seite.keyboard.press('Enter');
        await warteAufEnde(seite, 'w>');
        await seite.keyboard.type('end');
        await seite.keyboard.press('Enter');
        await warteAufSchluss(seite);
        await gleichNativ('42 55\nend\n');
    });

    test('a pasted megabyte of garbage ends as natively', async () => {
        await starteSpiel(seite, 'w', ['noansi']);
        await warteAufEnde(seite, 'w>');
        // Printable characters and line ends from a fixed seed, ending in a
        // line end; Ctrl-D then ends the input.
        let saat = 12345;
        const zeichen = [];
        for (let i = 0; i < 1 << 20; ++i) {
            saat = (saat * 1103515245 + 12345) >>> 0;
            const z = (saat >>> 16) % 96;
            zeichen.push(z === 95 ? '\n' : String.fromCharCode(32 + z));
        }
        zeichen[zeichen.length - 1] = '\n';
        const text = zeichen.join('');
        await seite.evaluate((t) => window.wabe.terminal.paste(t), text);
        await seite.evaluate(() => window.wabe.terminal.input('\x04'));
        await warteAufSchluss(seite, 300000);
        assert.equal((await sitzung(seite)).status, 0);
        await gleichNativ(text);
    });
});
