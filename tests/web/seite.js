// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Runs a WebAssembly program as a page's Web Worker does: the command-line
// words in Module.arguments, output through Module.wabeSchreibe, input
// through Module.wabeLies, one line per promise and each a little later, so
// that the program waits for every line with Asyncify. The screen is always
// behind: before each of the computer's moves the program waits for
// Module.wabeAufgeholt, a little later too, as it waits in the page when
// the terminal lags. Standard input is
// what the person types; the output handed over goes to standard output, and
// the status Module.onExit hears is the exit status.
//
//   node tests/web/seite.js build/web/wabe3w.js WORDS... < in > out
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const [programm, ...worte] = process.argv.slice(2);
const eingabe = fs.readFileSync(0);
let gelesen = 0;
const stuecke = [];

globalThis.Module = {
    arguments: worte,
    wabeSchreibe(bytes) {
        stuecke.push(Buffer.from(bytes));
    },
    wabeLies() {
        return new Promise((fertig) =>
            setTimeout(() => {
                const zeilenende = eingabe.indexOf(10, gelesen);
                const bis = zeilenende < 0 ? eingabe.length : zeilenende + 1;
                const zeile = eingabe.subarray(gelesen, bis);
                gelesen = bis;
                fertig(new Uint8Array(zeile));
            }, 1),
        );
    },
    wabeHinterher: () => true,
    wabeAufgeholt: () => new Promise((fertig) => setTimeout(fertig, 1)),
    onExit(status) {
        fs.writeSync(1, Buffer.concat(stuecke));
        process.exit(status);
    },
};
// A worker's script runs in the global scope, where it finds Module; under
// Node.js it needs `require` and `__dirname` there too, to find its .wasm.
const datei = path.resolve(programm);
globalThis.require = require;
globalThis.__dirname = path.dirname(datei);
vm.runInThisContext(fs.readFileSync(datei, 'utf8'), { filename: datei });
