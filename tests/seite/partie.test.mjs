// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The game as a value under Node.js, without a browser: the game file, its
// checks of a bad file, the link, and what a replay shows.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
    alsDatei,
    alsLink,
    ausDatei,
    ausLink,
    echo,
    GROESSTE_DATEI,
    gekuerzt,
    LAENGSTER_LINK,
    partie,
    schirm,
    vollstaendig,
} from '../../seite/partie.js';

const k = new TextEncoder();
const text = (bytes) => Buffer.from(bytes).toString('latin1');
const zeilen = (...z) => z.map((s) => k.encode(s));

// A game with what a person may send: lines, a control character, a
// character beyond ASCII, and a rest without a line end (Ctrl-D).
const BUNT = partie('wabe3f', ['cm', 'x'], zeilen('42 55\n', 'x\x03ä\n', '\n', '0 0'));

// Printable characters and line ends from a fixed seed.
function muell(laenge, saat = 7) {
    const bytes = new Uint8Array(laenge);
    for (let i = 0; i < laenge; ++i) {
        saat = (saat * 1103515245 + 12345) >>> 0;
        const z = (saat >>> 16) % 96;
        bytes[i] = z === 95 ? 0x0a : 32 + z;
    }
    return bytes;
}

describe('the game file', () => {
    test('is the header, the command line and the input bytes as sent', () => {
        const datei = alsDatei(partie('wabe3w', ['noansi'], zeilen('42 55\n', '0 0\n')));
        assert.equal(text(datei), 'wabe3-partie 1, 10 Bytes Eingabe\nwabe3w noansi\n42 55\n0 0\n');
        assert.equal(
            text(alsDatei(partie('wabe3w', []))),
            'wabe3-partie 1, 0 Bytes Eingabe\nwabe3w\n',
        );
    });

    test('reads back as the same words and input, one chunk per line', () => {
        const { partie: gelesen } = ausDatei(alsDatei(BUNT));
        assert.equal(gelesen.programm, 'wabe3f');
        assert.deepEqual(gelesen.worte, ['cm', 'x']);
        assert.deepEqual(gelesen.eingaben.map(text), BUNT.eingaben.map(text));
        const leer = ausDatei(alsDatei(partie('wabe3w', []))).partie;
        assert.deepEqual([leer.programm, leer.worte, leer.eingaben], ['wabe3w', [], []]);
    });

    const gut = alsDatei(BUNT);
    const mitKopf = (kopf, rest = '') => k.encode(kopf + rest);
    const faelle = [
        ['empty', new Uint8Array(), /keine Partie von wabe3/],
        ['a text', k.encode('Lieber Gegner,\n42 55\n'), /keine Partie von wabe3/],
        ['a megabyte of garbage', muell(1 << 20), /keine Partie von wabe3/],
        ['binary garbage', Uint8Array.from({ length: 5000 }, (_, i) => (i * 151) % 256), /UTF-8/],
        [
            'invalid UTF-8 in the input',
            Buffer.concat([
                mitKopf('wabe3-partie 1, 3 Bytes Eingabe\nwabe3w\n'),
                Buffer.from([0x61, 0xff, 0x0a]),
            ]),
            /UTF-8/,
        ],
        ['a character cut in half', Buffer.concat([gut, Buffer.from([0xc3])]), /UTF-8/],
        ['too large', new Uint8Array(GROESSTE_DATEI + 1), /zu groß/],
        [
            'cut off in the input',
            gut.subarray(0, gut.length - 2),
            /abgeschnitten: 15 Bytes Eingabe sind angekündigt, 13 da/,
        ],
        ['cut off after the header', gut.subarray(0, 34), /abgeschnitten: nach der ersten Zeile/],
        ['cut off in the header', gut.subarray(0, 10), /keine Partie von wabe3/],
        ['longer than announced', Buffer.concat([gut, k.encode('end\n')]), /beschädigt/],
        ['another program', mitKopf('wabe3-partie 1, 0 Bytes Eingabe\nrm -rf /\n'), /kein Aufruf/],
        [
            'a word a shell reads',
            mitKopf('wabe3-partie 1, 0 Bytes Eingabe\nwabe3w $(reboot)\n'),
            /kein Aufruf/,
        ],
        ['two blanks', mitKopf('wabe3-partie 1, 0 Bytes Eingabe\nwabe3w  noansi\n'), /kein Aufruf/],
        [
            'a later version',
            mitKopf('wabe3-partie 2, 0 Bytes Eingabe\nwabe3w\n'),
            /keine Partie von wabe3/,
        ],
    ];
    test('a bad file is refused with its reason', () => {
        for (const [name, bytes, meldung] of faelle) {
            const ergebnis = ausDatei(bytes);
            assert.equal(ergebnis.partie, undefined, name);
            assert.match(ergebnis.fehler, meldung, name);
        }
    });
});

describe('the link', () => {
    test('holds the game and reads back', async () => {
        const fragment = await alsLink(BUNT);
        assert.match(fragment, /^partie=[A-Za-z0-9_-]+$/);
        const { partie: gelesen } = await ausLink(`#${fragment}`);
        assert.deepEqual(text(alsDatei(gelesen)), text(alsDatei(BUNT)));
        assert.equal(await ausLink('#'), null, 'no game in the fragment');
    });

    test('a game of 300 moves fits in a link with room to spare', async () => {
        const eingaben = [];
        for (let i = 0; i < 300; ++i)
            eingaben.push(k.encode(`${(i * 37) % 150} ${(i * 53) % 170}\n`));
        const fragment = await alsLink(partie('wabe3w', ['noansi'], eingaben));
        assert.ok(fragment.length < LAENGSTER_LINK / 4, `${fragment.length} characters`);
    });

    test('a bad link is refused with its reason', async () => {
        const gut = await alsLink(BUNT);
        // Ten megabytes of zeros deflate to a few kilobytes.
        const bombe = Buffer.from(
            await new Response(
                new Blob([new Uint8Array(10 << 20)])
                    .stream()
                    .pipeThrough(new CompressionStream('deflate-raw')),
            ).arrayBuffer(),
        ).toString('base64url');
        const faelle = [
            [gut.slice(0, gut.length - 5), /keine lesbare Partie/],
            ['partie=!!!', /keine lesbare Partie/],
            ['partie=AAAA', /keine lesbare Partie/],
            [`partie=${bombe}`, /keine lesbare Partie/],
            [
                `partie=${Buffer.from(await new Response(new Blob([k.encode('Hallo')]).stream().pipeThrough(new CompressionStream('deflate-raw'))).arrayBuffer()).toString('base64url')}`,
                /keine Partie von wabe3/,
            ],
        ];
        for (const [fragment, meldung] of faelle) {
            const ergebnis = await ausLink(fragment);
            assert.equal(ergebnis.partie, undefined, fragment.slice(0, 40));
            assert.match(ergebnis.fehler, meldung, fragment.slice(0, 40));
        }
    });
});

describe('what a replay shows', () => {
    // The program wrote 'A>', took '1\n', wrote 'B>', took 'x\x01\n',
    // wrote 'C>' and then took 'zz' (Ctrl-D), and wrote nothing more.
    const stand = {
        partie: partie('wabe3w', [], zeilen('1\n', 'x\x01\n', 'zz')),
        ausgabe: k.encode('A>B>C>'),
        stellen: [2, 4, 6],
    };

    test("each chunk's echo stands where the program took it", () => {
        assert.equal(text(schirm(stand)), 'A>1\r\nB>x^A\r\nC>zz');
    });

    test('a shorter game shows the bytes up to where the program took the next chunk', () => {
        const faelle = [
            [0, 'A>', 'A>'],
            [1, 'A>B>', 'A>1\r\nB>'],
            [2, 'A>B>C>', 'A>1\r\nB>x^A\r\nC>'],
            [3, 'A>B>C>', 'A>1\r\nB>x^A\r\nC>zz'],
        ];
        for (const [n, ausgabe, schirmText] of faelle) {
            const kurz = gekuerzt(stand, n);
            assert.equal(kurz.partie.eingaben.length, n);
            assert.equal(text(kurz.ausgabe), ausgabe, `${n} chunks`);
            assert.equal(text(schirm(kurz)), schirmText, `${n} chunks`);
        }
    });

    test('the echo draws what the line editor draws; a screen kept only from byte N on', () => {
        assert.equal(
            text(echo(k.encode('a\x7f\u009b\tä\n'))),
            text(k.encode('a^?<U+009B>^Iä\r\n')),
        );
        const ohneAnfang = { ...stand, ausgabe: k.encode('B>C>'), anfang: 2 };
        assert.equal(text(schirm(ohneAnfang)), '1\r\nB>x^A\r\nC>zz');
        assert.equal(gekuerzt(ohneAnfang, 1).ausgabe, null);
    });

    test('where the page does not know where a chunk was taken, it knows no bytes', () => {
        // The program ended before it took 'zz'; a channel joined 'x\x01\n' to '1\n'.
        const nieGelesen = { ...stand, stellen: [2, 4] };
        assert.equal(text(schirm(nieGelesen)), 'A>1\r\nB>x^A\r\nC>');
        assert.equal(gekuerzt(nieGelesen, 2).ausgabe, null);
        assert.equal(text(gekuerzt(nieGelesen, 3).ausgabe), 'A>B>C>');
        assert.deepEqual([vollstaendig(stand), vollstaendig(nieGelesen)], [true, false]);
        const verbunden = { ...stand, stellen: [2, undefined, 6] };
        assert.equal(text(gekuerzt(verbunden, 2).ausgabe), 'A>B>C>');
        assert.equal(vollstaendig(gekuerzt(verbunden, 2)), false);
        assert.equal(vollstaendig(gekuerzt(verbunden, 1)), true);
    });
});
