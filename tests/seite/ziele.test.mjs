// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The fields the page highlights are the moves the native program accepts.
// Positions come from computer games and from random placements, crowded
// boards among them, read off the native program's drawings as the page
// reads them. For each, the export the page asks (wabe3?_ziele.js, under
// Node.js) names the targets of every piece of the side to move; the native
// program is then handed every pair of such a piece and a field, typed as a
// person types it, in placement mode, and must accept exactly those pairs
// without a message. After an accepted move both sides put the board back
// by placements, so one run tests a whole position.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { test } from 'node:test';

import { liesLage } from '../../seite/brettlesen.js';
import { stellungstext } from '../../seite/ziele.js';
import { nativ, WURZEL } from './browser.mjs';

const POSITIONEN = 200; // per board, at least

function ladeExport(programm) {
    return createRequire(import.meta.url)(join(WURZEL, 'build', 'web', `${programm}_ziele.js`))
        .ziele;
}

function laufe(programm, worte, eingabe, grenze = 1 << 28) {
    const r = spawnSync(nativ(programm), worte, { input: eingabe, maxBuffer: grenze });
    if (r.error && r.error.code !== 'ENOBUFS') throw r.error;
    return r.stdout.toString('latin1');
}

// Every drawing of a computer game: the output up to each report line holds
// the drawing before that move complete, and the report names the side.
function partiestellungen(programm, worte, anzahl) {
    const ausgabe = laufe(programm, ['cc', 'noansi', ...worte], '', 3_000_000);
    const stellungen = [];
    for (const m of ausgabe.matchAll(/\n\n([ws]) -?\d+\. [BSLTDK] /g)) {
        const lage = liesLage(ausgabe.slice(0, m.index));
        if (lage) stellungen.push({ seite: m[1], figuren: lage.felder.filter((f) => f.figur) });
        if (stellungen.length >= anzahl) break;
    }
    return stellungen;
}

// Seeded, so that a failure can be run again.
function zufall(saat) {
    let x = saat >>> 0;
    return (n) => {
        x ^= x << 13;
        x ^= x >>> 17;
        x ^= x << 5;
        return (x >>> 0) % n;
    };
}

function platzierungen(felder, anzahl, saat) {
    const z = zufall(saat);
    const stellungen = [];
    for (let i = 0; i < anzahl; ++i) {
        // From a few pieces to a crowded board (up to nine in ten fields).
        // No kings: a side in check that cannot get out is mated by any
        // move it makes, which would end the run at every accepted pair.
        // The kings' targets come from the games' positions.
        const menge = 2 + z(Math.floor((felder.length * 9) / 10) - 1);
        const frei = [...felder];
        const figuren = [];
        for (let k = 0; k < menge; ++k) {
            const [nummer] = frei.splice(z(frei.length), 1);
            figuren.push({ nummer, figur: 'ws'[z(2)] + 'BSLTD'[z(5)] });
        }
        stellungen.push({ seite: 'ws'[i % 2], figuren });
    }
    return stellungen;
}

// The script of one run for side S: the pairs to try, each with the export's
// answer, and after an accepted pair the placements that put the board back,
// with a move of the other side (and its taking back) to hand the turn back.
function plan(figuren, seite, ziele, alleFelder) {
    const gegner = seite === 'w' ? 's' : 'w';
    const auf = new Map(figuren.map((f) => [f.nummer, f.figur]));
    const zurueck = (von, nach) => {
        const schritte = [`${nach} 0`, `0 ${von}\n${auf.get(von)}`];
        if (auf.has(nach)) schritte.push(`0 ${nach}\n${auf.get(nach)}`);
        return schritte.map((eingabe) => ({ eingabe }));
    };
    let rueckzug = null;
    for (const f of figuren)
        if (f.figur[0] === gegner && !rueckzug) {
            const n = ziele(gegner, f.nummer);
            if (n.length > 0) rueckzug = [f.nummer, n[0]];
        }
    const schritte = [];
    for (const f of figuren) {
        if (f.figur[0] !== seite) continue;
        const erwartet = new Set(ziele(seite, f.nummer));
        for (const nach of alleFelder) {
            const angenommen = erwartet.has(nach);
            schritte.push({ eingabe: `${f.nummer} ${nach}`, von: f.nummer, nach, angenommen });
            if (!angenommen) continue;
            schritte.push(...zurueck(f.nummer, nach));
            // Without a move of the other side the turn does not come back:
            // the run ends here, and the next one sets the board up afresh.
            if (!rueckzug) {
                schritte.push({ ende: true });
                continue;
            }
            schritte.push({ eingabe: `${rueckzug[0]} ${rueckzug[1]}`, rueckzug: true });
            schritte.push(...zurueck(...rueckzug));
        }
    }
    return schritte;
}

function pruefeStellung(programm, figuren, seite, ziele, alleFelder) {
    const aufstellung = figuren.map((f) => `0 ${f.nummer}\n${f.figur}\n`).join('');
    const schritte = plan(figuren, seite, ziele, alleFelder);
    let i = 0;
    let geprueft = 0;
    while (i < schritte.length) {
        if (schritte[i].ende) {
            ++i;
            continue;
        }
        const bis = schritte.findIndex((s, j) => j > i && s.ende);
        const rest = schritte.slice(i, bis < 0 ? schritte.length : bis);
        const worte = ['a0', 'x', 'mm', 'noansi', ...(seite === 's' ? ['s'] : [])];
        const ausgabe = laufe(
            programm,
            worte,
            `${aufstellung}${rest.map((s) => `${s.eingabe}\n`).join('')}end\n`,
        );
        // Each prompt's answer, in order: the placements first.
        const antworten = ausgabe.split(/[ws]>/).slice(1 + figuren.length);
        let k = 0;
        let matt = false;
        for (; k < rest.length && k < antworten.length; ++k) {
            const s = rest[k];
            const antwort = antworten[k];
            if (s.von !== undefined) {
                assert.ok(
                    antwort.startsWith(`(${s.von}->${s.nach})\n`),
                    `echo of ${s.von} ${s.nach}`,
                );
                const gemeldet = /^\(\d+->\d+\)\n! /.test(antwort);
                assert.equal(
                    !gemeldet,
                    s.angenommen,
                    `${programm} ${stellungstext(seite, figuren)}: ${s.von}->${s.nach} ${s.angenommen ? 'highlighted' : 'not highlighted'}, the program ${gemeldet ? 'refuses it' : 'takes it'}`,
                );
                ++geprueft;
            } else {
                assert.doesNotMatch(antwort, /\n! |^\(.*\)\n! /, `${s.eingabe} is taken`);
            }
            // A move that leaves its own side mated ends the game: the next
            // run goes on after it.
            if (/ ist Matt/.test(antwort)) {
                matt = true;
                ++k;
                break;
            }
        }
        assert.ok(matt || k === rest.length, 'the program answered every pair');
        i += k;
        // After a mate the board is set up afresh: nothing to put back.
        if (matt)
            while (i < schritte.length && schritte[i].von === undefined && !schritte[i].ende) ++i;
    }
    return geprueft;
}

for (const programm of ['wabe3w', 'wabe3f']) {
    test(`${programm}: the export's targets are the moves the native program accepts, every piece of the side to move, ${POSITIONEN} positions and more`, () => {
        const frage = ladeExport(programm);
        const leer = liesLage(laufe(programm, ['a0', 'noansi'], 'end\n'));
        const alleFelder = leer.felder.map((f) => f.nummer);
        const stellungen = [
            ...partiestellungen(programm, [], 60),
            ...partiestellungen(programm, ['atest'], 20),
            ...partiestellungen(programm, ['s'], 20),
        ];
        stellungen.push(
            ...platzierungen(
                alleFelder,
                Math.max(100, POSITIONEN - stellungen.length),
                programm === 'wabe3w' ? 4711 : 815,
            ),
        );
        assert.ok(stellungen.length >= POSITIONEN, `${stellungen.length} positions`);
        assert.ok(
            stellungen.some((s) => s.figuren.length > alleFelder.length * 0.8),
            'crowded boards among them',
        );
        let paare = 0;
        for (const { seite, figuren } of stellungen) {
            const ziele = (s, von) => {
                const felder = frage(stellungstext(s, figuren), von);
                assert.ok(felder, 'the export takes the position');
                return felder;
            };
            paare += pruefeStellung(programm, figuren, seite, ziele, alleFelder);
        }
        assert.ok(paare > 100000, `${paare} pairs compared`);
    });
}

test('the export refuses what is no position of its board', () => {
    const frage = ladeExport('wabe3w');
    for (const text of [
        '',
        'x 1wK',
        'w 5wK',
        'w 1wK 1sK',
        'w 1wx',
        'w 1wK2sK',
        'w  1wK',
        'w 99999wK',
        'w 1wK ',
    ])
        assert.equal(frage(text, 1), null, JSON.stringify(text));
    // A rook alone, and with a black pawn and a white one in its way.
    const sortiert = (felder) => [...felder].sort((x, y) => x - y);
    const allein = [70, 68, 82, 56, 83, 55, 71, 72, 73, 74, 75, 67, 66, 65, 95, 108, 121, 134];
    const weiter = [43, 30, 17, 4, 97, 111, 125, 139, 153, 41, 27];
    assert.deepEqual(frage('w 69wT', 69), sortiert([...allein, ...weiter]));
    const versperrt = [70, 68, 82, 56, 83, 55, 71, 67, 66, 65];
    assert.deepEqual(frage('w 69wT 71sB 95wB', 69), sortiert([...versperrt, ...weiter]));
    assert.deepEqual(frage('s 69wT', 69), [], 'no piece of the side to move there');
});
