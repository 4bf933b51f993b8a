// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The page and its server under hostile and careless use: requests no
// browser sends, an output flood, a game that never ends, a new game in the
// middle of one, keys pressed in the form, pasted control characters, a
// huge paste and wide characters. Each row asserts bytes or states: the
// screen's text (xterm.js's buffer) against the program's bytes, the bytes
// the program was given, status codes, a timer that keeps firing, a heap
// that stops growing.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gunzipSync } from 'node:zlib';
import { after, before, describe, test } from 'node:test';

import { diene } from '../../seite/dienst.mjs';
import {
    ausgabe,
    eingabe,
    klickeZug,
    mitSeite,
    nativeAusgabe,
    SEITE,
    sitzung,
    starteSpiel,
    warteAufEnde,
    warteAufSchluss,
} from './browser.mjs';

// A request exactly as given, path and method untouched.
function frage(url, pfad, methode = 'GET', koepfe = {}) {
    return new Promise((fertig, fehler) => {
        const { hostname, port } = new URL(url);
        const anfrage = request(
            { hostname, port, path: pfad, method: methode, headers: koepfe },
            (a) => {
                const teile = [];
                a.on('data', (t) => teile.push(t));
                a.on('end', () =>
                    fertig({
                        status: a.statusCode,
                        koepfe: a.headers,
                        inhalt: Buffer.concat(teile),
                    }),
                );
            },
        );
        anfrage.on('error', fehler);
        anfrage.end();
    });
}

describe('the server', () => {
    // A folder to serve beside a sibling it must not give away, with a
    // symbolic link out of it and one within it.
    let ort;
    let dienst;
    before(async () => {
        ort = mkdtempSync(join(tmpdir(), 'wabe3-dienst-'));
        mkdirSync(join(ort, 'seite'));
        mkdirSync(join(ort, 'seite-geheim'));
        writeFileSync(join(ort, 'seite-geheim', 'x.txt'), 'geheim\n');
        writeFileSync(join(ort, 'seite', 'index.html'), readFileSync(join(SEITE, 'index.html')));
        writeFileSync(join(ort, 'seite', 'a.txt'), 'offen\n');
        symlinkSync(join(ort, 'seite-geheim', 'x.txt'), join(ort, 'seite', 'raus'));
        symlinkSync('a.txt', join(ort, 'seite', 'drin'));
        dienst = await diene(join(ort, 'seite'));
    });
    after(() => {
        dienst.server.close();
        rmSync(ort, { recursive: true, force: true });
    });

    test('status codes: malformed, outside, methods; the server goes on', async () => {
        const faelle = [
            ['GET', '/a.txt', 200, 'offen\n'],
            ['GET', '/drin', 200, 'offen\n'],
            ['HEAD', '/a.txt', 200, ''],
            ['GET', '/%', 400],
            ['GET', '/%zz', 400],
            ['GET', '/a%E0', 400],
            ['GET', '/a%00.txt', 400],
            ['GET', '/..%2fseite-geheim%2fx.txt', 404],
            ['GET', '/../seite-geheim/x.txt', 404],
            ['GET', '/%2e%2e/seite-geheim/x.txt', 404],
            ['GET', '/raus', 404],
            ['GET', '/fehlt', 404],
            ['POST', '/a.txt', 405],
            ['PUT', '/a.txt', 405],
            ['DELETE', '/a.txt', 405],
            ['OPTIONS', '/a.txt', 405],
            ['GET', '/a.txt', 200, 'offen\n'],
        ];
        for (const [methode, pfad, status, inhalt] of faelle) {
            const a = await frage(dienst.url, pfad, methode);
            assert.equal(a.status, status, `${methode} ${pfad}`);
            if (inhalt !== undefined)
                assert.equal(a.inhalt.toString(), inhalt, `${methode} ${pfad}`);
            if (status === 405) assert.equal(a.koepfe.allow, 'GET, HEAD');
            assert.equal(a.koepfe['x-content-type-options'], 'nosniff', `${methode} ${pfad}`);
        }
    });

    test("the page's policy, as header and in the page; compressed where asked", async () => {
        const { server, url } = await diene(SEITE);
        try {
            const seite = await frage(url, '/');
            const regeln = /http-equiv="Content-Security-Policy" content="([^"]*)"/.exec(
                seite.inhalt,
            )[1];
            assert.match(regeln, /script-src 'self' 'wasm-unsafe-eval'/);
            assert.match(regeln, /worker-src 'self'/);
            assert.equal(
                seite.koepfe['content-security-policy'],
                `${regeln}; frame-ancestors 'none'`,
            );
            const icon = await frage(url, '/icon.svg');
            assert.equal(icon.status, 200);
            assert.equal(icon.koepfe['content-type'], 'image/svg+xml');
            const gepackt = await frage(url, '/wabe3w.wasm', 'GET', { 'Accept-Encoding': 'gzip' });
            assert.equal(gepackt.koepfe['content-encoding'], 'gzip');
            assert.ok(gunzipSync(gepackt.inhalt).equals(readFileSync(join(SEITE, 'wabe3w.wasm'))));
        } finally {
            server.close();
        }
    });
});

let seite;
mitSeite((s) => {
    seite = s;
});

// A timer of the page, and its longest gap so far, in ms.
const stelleUhr = () =>
    seite.evaluate(() => {
        window.luecke = 0;
        let zuletzt = performance.now();
        clearInterval(window.uhr);
        window.uhr = setInterval(() => {
            const jetzt = performance.now();
            window.luecke = Math.max(window.luecke, jetzt - zuletzt);
            zuletzt = jetzt;
        }, 10);
    });
const luecke = () => seite.evaluate(() => window.luecke);
// Generous for a loaded machine; a page that stalls stalls for many seconds.
const LUECKE = 5000;

// The last N lines of the screen, wrapped lines joined, trailing blanks
// dropped, read when the screen has shown every byte the program wrote.
const schirmzeilen = (n) =>
    seite.evaluate(async (n) => {
        const t = window.wabe.terminal;
        const s = window.wabe.sitzung;
        while (s.gezeigt !== s.vergessen + s.aufbewahrt) await new Promise((w) => setTimeout(w, 5));
        const p = t.buffer.active;
        const zeilen = [];
        for (let y = 0; y <= p.baseY + p.cursorY; ++y) {
            const z = p.getLine(y);
            if (z.isWrapped && zeilen.length > 0)
                zeilen[zeilen.length - 1] += z.translateToString(false);
            else zeilen.push(z.translateToString(false));
        }
        const ausgabe = window.wabe.ausgabe();
        let text = '';
        for (let i = 0; i < ausgabe.length; i += 0x8000)
            text += String.fromCharCode(...ausgabe.subarray(i, i + 0x8000));
        return {
            zeilen: zeilen.slice(-n).map((z) => z.trimEnd()),
            ausgabe: text,
            geschrieben: s.vergessen + s.aufbewahrt,
        };
    }, n);

// The program's bytes as the screen shows them: colour switches draw nothing.
const alsZeilen = (text, n) =>
    text
        // biome-ignore lint/suspicious/noControlCharactersInRegex: a colour switch begins with ESC
        .replace(/\x1b\[[0-9;]*m/g, '')
        .split('\n')
        .slice(-n)
        .map((z) => z.trimEnd());

// The line the cursor stands in.
const cursorzeile = () =>
    seite.evaluate(async () => {
        const t = window.wabe.terminal;
        await new Promise((w) => t.write('', w));
        const p = t.buffer.active;
        return p.getLine(p.baseY + p.cursorY).translateToString(true);
    });

const paste = (text) => seite.evaluate((t) => window.wabe.terminal.paste(t), text);

describe('the page holds', () => {
    test('an output flood reaches the screen byte for byte, and the page answers throughout', async () => {
        await starteSpiel(seite, 'w', ['x', 'noansi']);
        await warteAufEnde(seite, 'w>');
        await stelleUhr();
        // 256 KB to the byte: the page works through a paste in slices, and
        // the program's answer to the last whole slice follows its echo.
        let flut = '';
        while (flut.length < (1 << 18) - 20) flut += '0 55\nwD\n55 0\n';
        flut = `${flut.padEnd((1 << 18) - 4, '\n')}end\n`;
        await paste(flut);
        await warteAufSchluss(seite, 600000);
        const erwartet = nativeAusgabe('wabe3w', ['x', 'noansi'], flut);
        const schirm = await schirmzeilen(20000);
        assert.ok((await luecke()) < LUECKE, `the page's timer stalled ${await luecke()} ms`);
        assert.equal(schirm.geschrieben, erwartet.length, 'as many bytes as natively');
        const behalten = Buffer.from(schirm.ausgabe, 'latin1');
        assert.ok(behalten.length >= 1 << 22, 'the last 4 MB kept');
        assert.ok(behalten.equals(erwartet.subarray(erwartet.length - behalten.length)));
        // After the echo of the last line, `end`, and the rest of the line it
        // stands in, the screen shows the program's bytes alone.
        const echo = schirm.zeilen.findLastIndex((z) => z.endsWith('end'));
        const danach = schirm.zeilen.slice(echo + 2);
        assert.ok(danach.length > 2000, `${danach.length} lines after the echo`);
        assert.deepEqual(
            danach,
            alsZeilen(erwartet.toString(), danach.length),
            'the screen shows them',
        );
        assert.equal((await eingabe(seite)).toString(), flut);
    });

    test('a game that never ends keeps its memory; the screen shows its bytes; a new game shows nothing of it', async () => {
        const cdp = await seite.context().newCDPSession(seite);
        const heap = async () => {
            await cdp.send('HeapProfiler.collectGarbage');
            const h = await cdp.send('Runtime.getHeapUsage');
            return h.usedSize + (h.backingStorageSize ?? 0);
        };
        await starteSpiel(seite, 'w', ['cc']);
        // Until what the page keeps is full: the bytes kept for the tests and
        // the terminal's scrollback.
        await seite.waitForFunction(
            () =>
                window.wabe.sitzung.vergessen > 0 &&
                window.wabe.terminal.buffer.active.length >= 10000,
            null,
            { timeout: 120000 },
        );
        const vorher = await heap();
        await seite.waitForTimeout(20000);
        const nachher = await heap();
        const s = await sitzung(seite);
        assert.ok(s.laeuft, 'still playing');
        assert.ok(
            nachher < vorher + (8 << 20),
            `the heap grew from ${vorher} to ${nachher} bytes in 20 s`,
        );
        const kept = await seite.evaluate(() => window.wabe.sitzung.aufbewahrt);
        assert.ok(kept < (1 << 22) + (1 << 17), `${kept} bytes kept`);
        const schirm = await schirmzeilen(3000);
        assert.deepEqual(
            schirm.zeilen,
            alsZeilen(schirm.ausgabe, 3000),
            'the screen shows its bytes',
        );

        // A new game: from its first byte on, the screen shows it alone.
        await starteSpiel(seite, 'w', ['noansi']);
        await warteAufEnde(seite, 'w>');
        await seite.waitForTimeout(1000);
        const neu = await schirmzeilen(100000);
        const erwartet = nativeAusgabe('wabe3w', ['noansi'], '').toString();
        assert.deepEqual(neu.zeilen, alsZeilen(erwartet, 100000));
        assert.equal(neu.ausgabe, erwartet);
    });

    test('a key pressed after a change in the form reaches the game, never starts a new one', async () => {
        await starteSpiel(seite, 'w', []);
        await warteAufEnde(seite, 'w>');
        await klickeZug(seite, 42, 55);
        await warteAufEnde(seite, 'w>');
        await seite.check('input[name=noansi]');
        await seite.keyboard.type('43 56');
        await seite.keyboard.press('Enter');
        await warteAufEnde(seite, 'w>');
        assert.ok(await seite.isChecked('input[name=noansi]'), 'the blank went to the game');
        // Enter and a blank on a box the keyboard reached change no game.
        await seite.focus('input[name=x]');
        await seite.keyboard.press('Enter');
        await seite.focus('input[name=spieler][value=cc]');
        await seite.keyboard.press('Enter');
        await seite.waitForTimeout(500);
        const s = await sitzung(seite);
        assert.deepEqual([s.programm, ...s.worte], ['wabe3w']);
        assert.equal((await eingabe(seite)).toString(), '42 55\n43 56\n');
        assert.ok((await ausgabe(seite)).equals(nativeAusgabe('wabe3w', [], '42 55\n43 56\n')));
    });

    test('control characters are echoed visibly and obeyed nowhere; the program gets them', async () => {
        await starteSpiel(seite, 'w', ['noansi']);
        await warteAufEnde(seite, 'w>');
        const vorher = await schirmzeilen(40);
        const getippt = '\u009b2J\u009bH\u009b31m\u0085\u202eab\x1b[2J\x07\u2066c';
        await paste(getippt);
        assert.equal(
            await cursorzeile(),
            'w><U+009B>2J<U+009B>H<U+009B>31m<U+0085><U+202E>ab^[[2J^G<U+2066>c',
        );
        const danach = await schirmzeilen(40);
        assert.deepEqual(
            danach.zeilen.slice(0, -1),
            vorher.zeilen.slice(0, -1),
            'the board stands',
        );
        const farbig = await seite.evaluate(() => {
            const p = window.wabe.terminal.buffer.active;
            const z = p.getLine(p.baseY + p.cursorY);
            const zelle = z.getCell(0);
            for (let x = 0; x < 80; ++x) if (!z.getCell(x, zelle).isFgDefault()) return x;
            return -1;
        });
        assert.equal(farbig, -1, 'the echo in the default colour');
        await paste('\r');
        await warteAufEnde(seite, 'w>');
        assert.equal((await eingabe(seite)).toString(), `${getippt}\n`);
        assert.ok(
            (await ausgabe(seite)).equals(nativeAusgabe('wabe3w', ['noansi'], `${getippt}\n`)),
        );
    });

    test('wide and combined characters are erased as drawn', async () => {
        await starteSpiel(seite, 'w', ['noansi']);
        await warteAufEnde(seite, 'w>');
        await seite.focus('#terminal .xterm-helper-textarea');
        await seite.keyboard.insertText('漢字😀');
        for (let i = 0; i < 3; ++i) await seite.keyboard.press('Backspace');
        await seite.keyboard.insertText('e\u0301');
        await seite.keyboard.press('Backspace');
        await seite.keyboard.type('42 55');
        assert.equal(await cursorzeile(), 'w>42 55');
        await seite.keyboard.press('Enter');
        await warteAufEnde(seite, 'w>');
        assert.equal((await eingabe(seite)).toString(), '42 55\n');
    });

    test('a huge paste is worked through in slices, the page answering, the bytes as typed', async () => {
        await starteSpiel(seite, 'w', ['noansi']);
        await warteAufEnde(seite, 'w>');
        let zeilen = '';
        while (zeilen.length < 3 << 20) zeilen += `${'x'.repeat(79)}\n`;
        const text = `${zeilen}${'y'.repeat(1 << 20)}\n42 55\n`;
        // Carried into the page before the clock starts: handing megabytes
        // over takes the test's connection seconds, which no paste does.
        await seite.evaluate((t) => {
            window.einfuegen = t;
        }, text);
        await stelleUhr();
        await seite.evaluate(() => window.wabe.terminal.paste(window.einfuegen));
        await seite.waitForFunction((n) => window.wabe.eingabe().length === n, text.length, {
            timeout: 300000,
            polling: 200,
        });
        await warteAufEnde(seite, 'w>', 300000);
        assert.ok((await luecke()) < LUECKE, `the page's timer stalled ${await luecke()} ms`);
        assert.equal((await eingabe(seite)).toString(), text);
        const erwartet = nativeAusgabe('wabe3w', ['noansi'], text);
        const schirm = await schirmzeilen(50);
        assert.equal(schirm.geschrieben, erwartet.length);
        assert.ok(
            Buffer.from(schirm.ausgabe, 'latin1').equals(erwartet.subarray(-schirm.ausgabe.length)),
        );
        assert.deepEqual(
            schirm.zeilen,
            alsZeilen(erwartet.toString(), 50),
            'the board after the paste',
        );
    });
});
