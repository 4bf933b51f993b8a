// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The running game: one program at a time, the bytes it wrote, the input it
// was given and where it took each chunk. Take-back, redo, a new game, a
// game opened from a file, a link or the browser's storage: each starts a
// fresh program and gives it the game's input again (the old program ends
// first, so two never run).
//
// Where the page has seen the bytes before (a take-back, a redo, the game
// before "Neues Spiel"), it shows them at once, and the fresh program only
// has to catch up: its bytes are checked against them and not written
// again. A game from elsewhere is replayed unseen and shown in one write
// once the program waits for input, as the terminal would have shown it
// when played: the program's bytes with the echo of each line where the
// program took it.
import { starteProgramm } from './kanal.js';
import { gekuerzt, partie, schirm, verbunden, vollstaendig } from './partie.js';

// Of the program's output the page keeps the last AUFBEWAHRT bytes or a
// little more, and counts the rest: a game of any length (a computer-only
// game never ends) fits in the same memory. Take-back shows the bytes it
// kept at once; for a game longer than that it replays unseen.
const AUFBEWAHRT = 1 << 22;

// ANSICHT: schreibe(bytes or text, gezeigt(n) as they are shown), leere(), zustand(text), meldung(text),
// laden(text or null), geaendert() (after every change the buttons or the
// storage may care about), and for what reads the program's bytes (the
// board view) beginne(programm, worte) and gezeigt(bytes): the program's
// bytes as the screen comes to show them.
export function spielsitzung(ansicht) {
    // What the tests read, and what the page knows of the running game.
    const sitzung = {
        programm: '',
        worte: [],
        ausgabe: [],
        aufbewahrt: 0, // bytes in `ausgabe`
        vergessen: 0, // bytes of output before those, no longer kept
        gezeigt: 0, // bytes of output the screen has shown
        eingabe: [],
        stellen: [], // the output's length when the program took each chunk
        laeuft: false,
        status: null,
        bereit: false, // at a prompt with all input taken, or ended: a take-back may start
        fehlerausgabe: '',
        nachspielen: false, // a replay runs, unseen or catching up
    };
    let laufendes = null;
    let empfangen = 0; // bytes from the running program
    let genommen = 0; // input bytes it took
    let naechstes = 0; // the first chunk it has not begun to take
    let anfang = 0; // where that chunk begins in the input
    let erwartet = null; // the bytes it is to write again, shown already
    let verborgen = false; // replayed unseen: the terminal waits for the end
    let wiederholen = null; // the game before the take-backs, for redo
    let vorige = null; // the game before "Neues Spiel", for one take-back
    let beginn = 0;

    const aufruf = () => [sitzung.programm, ...sitzung.worte].join(' ');

    function bewahre(bytes) {
        sitzung.ausgabe.push(bytes);
        sitzung.aufbewahrt += bytes.length;
        while (sitzung.aufbewahrt - sitzung.ausgabe[0].length >= AUFBEWAHRT) {
            const alt = sitzung.ausgabe.shift();
            sitzung.aufbewahrt -= alt.length;
            sitzung.vergessen += alt.length;
        }
    }

    function stand() {
        return {
            partie: partie(sitzung.programm, sitzung.worte, sitzung.eingabe),
            ausgabe: verbunden(sitzung.ausgabe),
            anfang: sitzung.vergessen,
            stellen: sitzung.stellen.slice(),
            bereit: sitzung.bereit,
        };
    }

    function beende() {
        if (laufendes) laufendes.beende();
        laufendes = null;
        sitzung.laeuft = false;
    }

    // The replay has caught up: the terminal shows what it left, the time it took is kept.
    function eingeholt() {
        if (sitzung.nachspielen) sitzung.nachspieldauer = performance.now() - beginn;
        sitzung.nachspielen = false;
        erwartet = null;
        if (verborgen) {
            verborgen = false;
            const jetzt = stand();
            ansicht.schreibe(schirm(jetzt));
            ansicht.gezeigt?.(jetzt.ausgabe);
        }
        ansicht.laden(null);
    }

    // Starts the game SPIEL; BEKANNT is what its program is known to write
    // (a stand), shown at once where the page knows where each line's echo
    // stands.
    function starte(spiel, gegeben = null) {
        const bekannt =
            gegeben?.ausgabe && !gegeben.anfang && vollstaendig(gegeben) ? gegeben : null;
        beende();
        ansicht.leere();
        ansicht.meldung('');
        Object.assign(sitzung, {
            programm: spiel.programm,
            worte: [...spiel.worte],
            ausgabe: bekannt ? [bekannt.ausgabe] : [],
            aufbewahrt: bekannt ? bekannt.ausgabe.length : 0,
            vergessen: 0,
            gezeigt: 0,
            eingabe: [...spiel.eingaben],
            stellen: bekannt ? bekannt.stellen.slice() : [],
            laeuft: true,
            status: null,
            bereit: bekannt ? bekannt.bereit : false,
            fehlerausgabe: '',
            nachspielen: spiel.eingaben.length > 0,
        });
        empfangen = 0;
        genommen = 0;
        naechstes = 0;
        anfang = 0;
        erwartet = bekannt ? bekannt.ausgabe : null;
        verborgen = !bekannt && spiel.eingaben.length > 0;
        beginn = performance.now();
        ansicht.beginne?.(spiel.programm, sitzung.worte);
        if (bekannt) {
            ansicht.schreibe(schirm(bekannt));
            ansicht.gezeigt?.(bekannt.ausgabe);
        }
        ansicht.zustand(`${aufruf()}: läuft`);
        ansicht.laden(`${spiel.programm} wird geladen …`);
        const programm = spiel.programm;
        let geladen = false;
        // Before the program runs, a failure is the load's: the file did not come.
        const abgebrochen = (grund) => {
            sitzung.laeuft = false;
            sitzung.bereit = true;
            sitzung.nachspielen = false;
            ansicht.laden(null);
            if (geladen) {
                ansicht.zustand(`${aufruf()}: abgebrochen.`);
                ansicht.meldung(`${programm} ist abgebrochen (${grund}).`);
            } else {
                ansicht.zustand(`${programm} konnte nicht geladen werden.`);
                ansicht.meldung(
                    `${programm} konnte nicht geladen werden: der Server oder das Netz gab die Datei nicht her. Neu laden versucht es noch einmal. (${grund})`,
                );
            }
            ansicht.geaendert();
        };
        // What the screen has shown, or had shown already, the program hears:
        // it waits for a screen that is far behind.
        const zeige = (n) => {
            if (laufendes !== dieses) return;
            sitzung.gezeigt += n;
            dieses.gezeigt(n);
        };
        const dieses = starteProgramm(programm, sitzung.worte, {
            geladen() {
                geladen = true;
                ansicht.laden(verborgen ? 'Die Partie wird nachgespielt …' : null);
            },
            ausgabe(bytes) {
                let neu = bytes;
                if (erwartet && empfangen < erwartet.length) {
                    const alt = bytes.subarray(0, erwartet.length - empfangen);
                    const vorher = erwartet.subarray(empfangen, empfangen + alt.length);
                    if (!alt.every((b, i) => b === vorher[i])) {
                        ansicht.meldung(
                            `Das Nachspielen ergab andere Bytes als die Partie (ab Byte ${empfangen}).`,
                        );
                    }
                    neu = bytes.subarray(alt.length);
                    zeige(alt.length);
                }
                empfangen += bytes.length;
                if (neu.length === 0) return;
                bewahre(neu);
                // Unseen, the bytes count as shown: they are, at the end, at once.
                if (verborgen) return zeige(neu.length);
                ansicht.schreibe(neu, zeige);
                ansicht.gezeigt?.(neu);
            },
            // The chunk that begins where this take begins was taken at this
            // point of the output. Chunks the channel joined to it lie inside
            // the take, and where the program came to them is not known.
            gelesen(bytes) {
                const bis = genommen + bytes;
                let erstes = true;
                while (naechstes < sitzung.eingabe.length) {
                    if (anfang >= bis && !(erstes && anfang === genommen)) break;
                    if (erstes) sitzung.stellen[naechstes] ??= empfangen;
                    erstes = false;
                    anfang += sitzung.eingabe[naechstes++].length;
                    if (anfang >= bis) break;
                }
                genommen = bis;
            },
            wartet() {
                if (naechstes !== sitzung.eingabe.length) return;
                sitzung.bereit = true;
                eingeholt();
                ansicht.geaendert();
            },
            ende(status) {
                if (typeof status !== 'number') return abgebrochen(status);
                sitzung.laeuft = false;
                sitzung.bereit = true;
                sitzung.status = status;
                eingeholt();
                ansicht.zustand(
                    status === 0
                        ? `${aufruf()}: zu Ende.`
                        : `${aufruf()}: mit einem Fehler beendet (Status ${status}).`,
                );
                ansicht.geaendert();
            },
            // What the program writes to standard error; before it runs, the
            // runtime's own words about a failed load, which abgebrochen says plainer.
            fehlerausgabe(text) {
                sitzung.fehlerausgabe += text;
                if (geladen)
                    ansicht.meldung(`Das Programm meldet: ${sitzung.fehlerausgabe.trim()}`);
            },
            fehler: abgebrochen,
        });
        laufendes = dieses;
        // Each chunk on its own, so that the program takes them one at a
        // time and the page learns where each line's echo stands.
        laufendes.gibGetrennt(spiel.eingaben);
        ansicht.geaendert();
    }

    return {
        sitzung,
        stand,

        gib(bytes) {
            if (!sitzung.laeuft) return;
            wiederholen = null;
            sitzung.eingabe.push(bytes);
            sitzung.bereit = false;
            laufendes.gib(bytes);
            ansicht.geaendert();
        },

        // A new game, or one opened from a file or a link: the game before
        // it can be taken back once.
        neu(spiel) {
            if (sitzung.programm) vorige = stand();
            wiederholen = null;
            starte(spiel);
        },

        // A game kept from before, replayed as it was (the reload).
        weiter(spiel) {
            starte(spiel);
        },

        kannZurueck: () => sitzung.bereit && (sitzung.eingabe.length > 0 || vorige !== null),
        kannVor: () =>
            sitzung.bereit &&
            wiederholen !== null &&
            sitzung.eingabe.length < wiederholen.partie.eingaben.length,

        // Takes back the last chunk of input, and with it all the program
        // wrote after it; at the start of a game, the game before it.
        zurueck() {
            if (!this.kannZurueck()) return;
            const n = sitzung.eingabe.length;
            if (n === 0) {
                const v = vorige;
                vorige = null;
                wiederholen = null;
                starte(v.partie, v);
                return;
            }
            wiederholen ??= stand();
            const kuerzer = gekuerzt(wiederholen, n - 1);
            starte(kuerzer.partie, { ...kuerzer, bereit: true });
        },

        vor() {
            if (!this.kannVor()) return;
            const n = sitzung.eingabe.length + 1;
            const laenger =
                n === wiederholen.partie.eingaben.length
                    ? wiederholen
                    : { ...gekuerzt(wiederholen, n), bereit: true };
            starte(laenger.partie, laenger);
        },
    };
}
