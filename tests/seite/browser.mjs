// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// What the browser tests share: Debian's chromium, headless, driven by
// playwright-core (nothing is downloaded), the built page served from
// localhost, the page's controls used as a person uses them, and the native
// program that every session's bytes are compared with.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import assert from 'node:assert/strict';
import { after, before } from 'node:test';

import { chromium } from 'playwright-core';

import { diene } from '../../seite/dienst.mjs';

export const WURZEL = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const CHROMIUM = process.env.WABE_CHROMIUM ?? '/usr/bin/chromium';
export const SEITE = process.env.WABE_SEITE ?? join(WURZEL, 'build', 'web', 'seite');

// The native programs the page's bytes are compared with: WABE_NATIV, or
// the release build, or the debug build.
export function nativ(programm) {
    const orte = process.env.WABE_NATIV
        ? [process.env.WABE_NATIV]
        : [join(WURZEL, 'build', 'release'), join(WURZEL, 'build', 'debug')];
    for (const ort of orte) if (existsSync(join(ort, programm))) return join(ort, programm);
    throw new Error(`${programm} fehlt in ${orte.join(', ')}: erst cmake --build --preset release`);
}

// The native program's output for these words and this input.
export function nativeAusgabe(programm, worte, eingabe) {
    return execFileSync(nativ(programm), worte, { input: eingabe, maxBuffer: 1 << 30 });
}

// The placement session that klettern prints for the worst-case set's board
// NAME on wabe3w (`klettern_w sitzung NAME`): WABE_KLETTERN, or the bench
// build's, or the web build's under Node.js (tests/seite.sh builds it).
export function klettersitzung(name) {
    const orte = process.env.WABE_KLETTERN
        ? [[process.env.WABE_KLETTERN]]
        : [
              [join(WURZEL, 'build', 'bench', 'bench', 'klettern_w')],
              [process.execPath, join(WURZEL, 'build', 'web', 'bench', 'klettern_w.js')],
          ];
    for (const [programm, ...worte] of orte)
        if (existsSync(worte[0] ?? programm))
            return execFileSync(programm, [...worte, 'sitzung', name]).toString();
    throw new Error(
        `klettern_w fehlt: erst cmake --build --preset web --target klettern_w (${orte.join(', ')})`,
    );
}

// biome-ignore lint/suspicious/noControlCharactersInRegex: colour switches begin with ESC
export const FARBE = /\x1b\[([0-9;]*)m/g;
// biome-ignore lint/suspicious/noControlCharactersInRegex: colour switches begin with ESC
const ZELLE = /(?:\x1b\[([0-9;]*)m)?( +)(\d{1,3}):?((?:\x1b\[[0-9;]*m)*)([ws][BSLTDK])?/g;

// The last board the program drew before its prompt, cell by cell as the
// bytes have it: number, the colour switch in front of it, the piece.
export function gezeichnet(bytes) {
    const zeilen = bytes.toString('latin1').split('\n');
    const brett = (z) =>
        /^ *\d/.test(z.replace(FARBE, '')) && /^[ 0-9:wsBSLTDK]*$/.test(z.replace(FARBE, ''));
    let z = zeilen.length - 1;
    while (z >= 0 && !brett(zeilen[z])) --z;
    const felder = new Map();
    for (; z >= 0 && (brett(zeilen[z]) || zeilen[z].replace(FARBE, '') === ''); --z)
        for (const m of zeilen[z].matchAll(ZELLE))
            felder.set(Number(m[3]), { farbe: m[1] ?? '', figur: m[5] ?? '' });
    return felder;
}

// One browser and one server for a test file; `schliesse` ends both. The
// default window has the board view, the terminal and the form side by side;
// `geraet` may make it a phone's (viewport, hasTouch, isMobile). DIENSTE
// 'block' keeps the page's service worker out, so that a test may change
// what the server sends.
export async function starteBrowser({ dienste = 'allow', ...geraet } = {}) {
    const profil = mkdtempSync(join(tmpdir(), 'wabe3-chromium-'));
    const { server, url } = await diene(SEITE);
    const kontext = await chromium.launchPersistentContext(profil, {
        executablePath: CHROMIUM,
        headless: true,
        serviceWorkers: dienste,
        viewport: { width: 1600, height: 1000 },
        ...geraet,
        args: [
            '--no-sandbox',
            '--disable-gpu',
            '--disable-background-networking',
            '--disable-component-update',
            '--no-first-run',
            '--disable-sync',
        ],
    });
    return {
        url,
        kontext,
        server,
        // Counts the bytes the server sends from now on; returns the count so far.
        zaehleGesendet() {
            const verbindungen = [];
            server.on('connection', (v) => verbindungen.push(v));
            return () => verbindungen.reduce((n, v) => n + v.bytesWritten, 0);
        },
        async schliesse() {
            await kontext.close();
            server.close();
            rmSync(profil, { recursive: true, force: true });
        },
    };
}

// The page, loaded, with the program of its first start already running.
// What it throws, logs as an error or is refused by its own security policy
// is collected in `seite.fehler`.
export async function oeffne(browser) {
    const seite = await browser.kontext.newPage();
    const fehler = [];
    seite.on('pageerror', (f) => fehler.push(f));
    seite.on('console', (m) => {
        if (m.type() === 'error') fehler.push(`console: ${m.text()}`);
    });
    await seite.exposeFunction('wabeVerstoss', (text) => fehler.push(`policy: ${text}`));
    await seite.addInitScript(() =>
        document.addEventListener('securitypolicyviolation', (e) =>
            window.wabeVerstoss(`${e.violatedDirective} ${e.blockedURI}`),
        ),
    );
    await seite.goto(browser.url);
    await seite.waitForFunction(() => window.wabe && window.wabe.sitzung.ausgabe.length > 0);
    seite.fehler = fehler;
    return seite;
}

// One browser and one page for a test file's tests, which share them one
// after the other, handed to GEOEFFNET; the page must not have thrown.
export function mitSeite(geoeffnet, geraet = {}) {
    const offen = {};
    before(async () => {
        offen.browser = await starteBrowser(geraet);
        offen.seite = await oeffne(offen.browser);
        geoeffnet(offen.seite);
    });
    after(async () => {
        // The browser goes in any case: a test run that failed still ends.
        try {
            assert.deepEqual(offen.seite.fehler, [], 'the page threw');
        } finally {
            await offen.browser.schliesse();
        }
    });
}

// Starts a game through the form, as a person does: the board, the words
// (each a radio button's or a check box's value), then "Neues Spiel".
export async function starteSpiel(seite, brett, worte) {
    await seite.evaluate(() => {
        for (const e of document.querySelectorAll('#start input'))
            e.checked = e.type === 'radio' && e.value === '';
    });
    await seite.check(`input[name=brett][value=${brett}]`);
    for (const wort of worte) {
        if (['mm', 'cm', 'cc'].includes(wort))
            await seite.check(`input[name=spieler][value=${wort}]`);
        else if (wort.startsWith('a')) await seite.check(`input[name=anfang][value=${wort}]`);
        else await seite.check(`input[name=${wort}]`);
    }
    await seite.click('#neu');
    await seite.waitForFunction(() => window.wabe.sitzung.ausgabe.length > 0);
}

// The program's bytes and the bytes it was given, carried over as Latin-1
// strings, one character a byte (a megabyte as an array of numbers is slow).
const alsBytes = async (seite, welche) =>
    Buffer.from(
        await seite.evaluate((w) => {
            const bytes = window.wabe[w]();
            let text = '';
            for (let i = 0; i < bytes.length; i += 0x8000)
                text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
            return text;
        }, welche),
        'latin1',
    );
export const ausgabe = (seite) => alsBytes(seite, 'ausgabe');
export const eingabe = (seite) => alsBytes(seite, 'eingabe');
export const sitzung = (seite) =>
    seite.evaluate(() => {
        const { programm, worte, laeuft, status } = window.wabe.sitzung;
        return { programm, worte, laeuft, status };
    });

// Waits until the program's output ends with TEXT (a prompt, say), that is,
// until it waits for input there.
export async function warteAufEnde(seite, text, zeit = 120000) {
    await seite.waitForFunction(
        (t) => {
            return new TextDecoder().decode(window.wabe.ende(t.length)).endsWith(t);
        },
        text,
        { timeout: zeit, polling: 10 },
    );
}

export async function warteAufSchluss(seite, zeit = 120000) {
    await seite.waitForFunction(() => !window.wabe.sitzung.laeuft, null, {
        timeout: zeit,
        polling: 50,
    });
}

// The screen position of field number N on the board drawn last, found in
// the terminal's visible lines the way a person's eye finds it.
async function feldOrt(seite, n) {
    return seite.evaluate(async (n) => {
        const { felderDerZeile } = await import('./brettlesen.js');
        const t = window.wabe.terminal;
        const puffer = t.buffer.active;
        const schirm = document.querySelector('#terminal .xterm-screen').getBoundingClientRect();
        const breite = schirm.width / t.cols;
        const hoehe = schirm.height / t.rows;
        for (let y = puffer.viewportY + t.rows - 1; y >= puffer.viewportY; --y) {
            const felder = felderDerZeile(puffer.getLine(y).translateToString(true)) ?? [];
            const feld = felder.find((f) => f.zahl === n);
            if (feld)
                return {
                    x: schirm.left + (feld.spalte + n.length / 2) * breite,
                    y: schirm.top + (y - puffer.viewportY + 0.5) * hoehe,
                };
        }
        return null;
    }, String(n));
}

// A click on field N's number, as a person makes it: the pointer comes to
// the number, the number shows that it is a link, the click types it.
export async function klickeFeld(seite, n) {
    const ort = await feldOrt(seite, n);
    if (!ort) throw new Error(`Feld ${n} ist nicht zu sehen`);
    await seite.mouse.move(ort.x, ort.y);
    await seite.waitForFunction(
        () =>
            document
                .querySelector('#terminal .xterm-screen')
                .classList.contains('xterm-cursor-pointer'),
        null,
        { timeout: 10000, polling: 20 },
    );
    await seite.mouse.down();
    await seite.mouse.up();
}

// A move of two clicks, then waits for the program's next prompt.
export async function klickeZug(seite, von, nach) {
    await klickeFeld(seite, von);
    await klickeFeld(seite, nach);
}

export async function knopf(seite, text) {
    await seite.click(`#eingabeknoepfe button:text-is("${text}")`);
}
