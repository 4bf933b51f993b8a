// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Runs before the program under Node.js (linked with --pre-js), so that it
// ends and leaves the terminal as the native program does, where Node.js
// on its own would not:
//   - SIGUSR1 opens Node.js's inspector, a port any local user may connect
//     to; the program ends by it instead.
//   - A closed standard output is reopened on /dev/null by Node.js before
//     any script runs; the program is told that its output is gone.
//   - On a terminal, the signals that end a process and the stops reset the
//     colour first. A signal reaches a script only through the event loop,
//     and the program keeps its thread busy until it ends, so the program
//     runs in a worker thread, and this thread hears the signals and writes
//     what the program's terminal notes say the screen needs
//     (plattform/web/terminal.cpp).
// Nothing of this runs in a page's Web Worker, nor where a page's hooks
// (Module.wabeSchreibe) take the output. Emscripten's optimizer reads this
// file too, and knows neither optional chaining nor a catch without its
// binding.
if (
    typeof process === 'object' &&
    typeof process.versions === 'object' &&
    typeof process.versions.node === 'string' &&
    !Module.wabeSchreibe
) {
    (() => {
        const fs = require('node:fs');
        const faeden = require('node:worker_threads');

        // The shared notes: the program is writing, the program is held
        // before its next write, it asked for the signals to be handled, and
        // the lengths and bytes of the texts for an end, a stop, and after
        // it.
        const SCHREIBT = 0;
        const ANGEHALTEN = 1;
        const GESCHUETZT = 2;
        const ABSCHLUSS = 3;
        const ANHALTEN = 4;
        const WEITER = 5;
        const textStelle = [0, 0, 0, 32, 48, 64];
        const groesse = 96;

        // Node.js opens /dev/null for reading and writing in place of a
        // closed descriptor 0, 1 or 2; a shell's >/dev/null opens it for
        // writing only, and the native program writes the game there.
        const ausgabeWeg = () => {
            try {
                const aus = fs.fstatSync(1);
                const nichts = fs.statSync('/dev/null');
                if (!aus.isCharacterDevice() || aus.rdev !== nichts.rdev) return false;
                const flags = /^flags:\s*([0-7]+)$/m.exec(
                    fs.readFileSync('/proc/self/fdinfo/1', 'latin1'),
                );
                return flags !== null && (Number.parseInt(flags[1], 8) & 3) === fs.constants.O_RDWR;
            } catch (_e) {
                return false;
            }
        };
        Module.wabeAusgabeWeg = ausgabeWeg();

        const warte = (ms) => Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, ms);

        // What the native handler does (plattform/posix/terminal.cpp): through
        // a description of the terminal of its own, in non-blocking mode,
        // waiting for room while the terminal keeps making some, and never
        // while it is paused.
        const bisRaumMs = 100;
        const schreibeSofort = (pfad, text) => {
            if (text.length === 0) return;
            let fd;
            try {
                fd = fs.openSync(
                    pfad,
                    fs.constants.O_WRONLY | fs.constants.O_NOCTTY | fs.constants.O_NONBLOCK,
                );
            } catch (_e) {
                return;
            }
            let ohneRaumSeit = Date.now();
            while (text.length > 0 && Date.now() - ohneRaumSeit < bisRaumMs) {
                try {
                    text = text.subarray(fs.writeSync(fd, text));
                    ohneRaumSeit = Date.now();
                } catch (e) {
                    if (e.code !== 'EAGAIN') break;
                    warte(2);
                }
            }
            fs.closeSync(fd);
        };

        if (faeden.isMainThread) {
            const nichts = () => {};
            process.on('SIGUSR1', nichts);
            process.removeListener('SIGUSR1', nichts);
            if (!Module.wabeAusgabeWeg && require('node:tty').isatty(1)) ueberwache();
        } else if (Object(faeden.workerData).wabeBildschirm) {
            // Started by ueberwache(); another worker's data may be anything.
            notiere(faeden.workerData.wabeBildschirm);
        }

        // The main thread: starts the program in a worker thread, hears the
        // signals, and ends with the program's status.
        function ueberwache() {
            const puffer = new SharedArrayBuffer(groesse);
            const z = new Int32Array(puffer, 0, 8);
            const bytes = new Uint8Array(puffer);
            const pfad = fs.readlinkSync('/proc/self/fd/1');
            // The program's module is not loaded here.
            Module.instantiateWasm = () => ({});
            Module.noInitialRun = true;
            const programm = new faeden.Worker(__filename, {
                argv: process.argv.slice(2),
                workerData: { wabeBildschirm: puffer },
            });
            programm.on('error', (e) => fs.writeSync(2, `${e instanceof Error ? e.stack : e}\n`));
            programm.on('exit', (status) => process.exit(status));

            const text = (art) => bytes.slice(textStelle[art], textStelle[art] + z[art]);
            // Holds the program before its next write and waits, a moment at
            // most, for the write under way.
            const halte = () => {
                Atomics.store(z, ANGEHALTEN, 1);
                const frist = Date.now() + 100;
                while (Atomics.load(z, SCHREIBT) === 1 && Date.now() < frist)
                    Atomics.wait(z, SCHREIBT, 1, 10);
            };
            const lasseWeiter = () => {
                Atomics.store(z, ANGEHALTEN, 0);
                Atomics.notify(z, ANGEHALTEN);
            };
            // As the default action would: with the listener gone, the signal
            // ends or stops the whole process, and this thread goes on after
            // SIGCONT.
            const wieOhneHandler = (signal, handler) => {
                process.removeListener(signal, handler);
                process.kill(process.pid, signal);
                process.on(signal, handler);
            };

            for (const signal of [
                'SIGINT',
                'SIGTERM',
                'SIGHUP',
                'SIGQUIT',
                'SIGXCPU',
                'SIGUSR1',
                'SIGUSR2',
                'SIGALRM',
                'SIGVTALRM',
                'SIGPROF',
            ]) {
                const beimAbbruch = () => {
                    if (Atomics.load(z, GESCHUETZT) === 1) {
                        halte();
                        schreibeSofort(pfad, text(ABSCHLUSS));
                    }
                    wieOhneHandler(signal, beimAbbruch);
                };
                process.on(signal, beimAbbruch);
            }
            // A read in the background is tried again after each SIGTTIN until
            // the process stops, so more of them wait behind the first: those
            // are over once it continues.
            let vorbei = false;
            for (const signal of ['SIGTSTP', 'SIGTTIN']) {
                const beimAnhalten = () => {
                    if (vorbei) return;
                    const geschuetzt = Atomics.load(z, GESCHUETZT) === 1;
                    if (geschuetzt) {
                        halte();
                        schreibeSofort(pfad, text(ANHALTEN));
                    }
                    wieOhneHandler(signal, beimAnhalten);
                    if (geschuetzt) schreibeSofort(pfad, text(WEITER));
                    lasseWeiter();
                    vorbei = true;
                    setImmediate(() => {
                        vorbei = false;
                    });
                };
                process.on(signal, beimAnhalten);
            }
        }

        // The worker thread: the program's terminal notes go to the main
        // thread, and the program's writes to a description of the terminal
        // of its own, in non-blocking mode, so that a write never holds it
        // past a signal.
        function notiere(puffer) {
            const z = new Int32Array(puffer, 0, 8);
            const bytes = new Uint8Array(puffer);
            let fd = 1;
            try {
                fd = fs.openSync(
                    fs.readlinkSync('/proc/self/fd/1'),
                    fs.constants.O_WRONLY | fs.constants.O_NOCTTY | fs.constants.O_NONBLOCK,
                );
            } catch (_e) {}
            Module.wabeBildschirm = {
                fd,
                betrete() {
                    for (;;) {
                        Atomics.store(z, SCHREIBT, 1);
                        if (Atomics.load(z, ANGEHALTEN) === 0) return;
                        Atomics.store(z, SCHREIBT, 0);
                        Atomics.notify(z, SCHREIBT);
                        Atomics.wait(z, ANGEHALTEN, 1);
                    }
                },
                verlasse() {
                    Atomics.store(z, SCHREIBT, 0);
                    Atomics.notify(z, SCHREIBT);
                },
                zeige(art, daten) {
                    bytes.set(daten, textStelle[art]);
                    z[art] = daten.length;
                },
                schuetze() {
                    Atomics.store(z, GESCHUETZT, 1);
                },
            };
        }
    })();
}
