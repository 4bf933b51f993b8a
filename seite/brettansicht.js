// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The board view: the program's last drawing as hexagons (SVG), each in the
// tone of the colour switch the program wrote for it, the pieces as chess
// figures. A tap (mouse, touch or pen alike) or Enter on a hexagon chooses a
// piece of the side to move and shows where the game lets it go; a second
// tap on one of those fields types the move. It draws only what it is given
// (brettlesen.js) and types only what a person would type.

const SVG = 'http://www.w3.org/2000/svg';

// The tones of the program's colour switches (bold white, white, bold red),
// and one for a drawing without colours.
const TOENE = { '1;37': '#e9e4d6', '0;37': '#8d939c', '1;31': '#c8605a' };
const NEUTRAL = '#c9c2b0';

// Outlined figures for white, solid ones for black: told apart by shape.
const WEISS = { K: '\u2654', D: '\u2655', T: '\u2656', L: '\u2657', S: '\u2658', B: '\u2659' };
const SCHWARZ = { K: '\u265a', D: '\u265b', T: '\u265c', L: '\u265d', S: '\u265e', B: '\u265f' };
const TEXTFORM = '\ufe0e';
const NAMEN = { K: 'König', D: 'Dame', T: 'Turm', L: 'Läufer', S: 'Springer', B: 'Bauer' };

export function figurname(figur) {
    if (!figur) return 'leer';
    const weiblich = figur[1] === 'D';
    const farbe = figur[0] === 'w' ? 'weiß' : 'schwarz';
    return `${farbe}${weiblich ? 'e' : 'er'} ${NAMEN[figur[1]]}`;
}

function element(name, eigenschaften = {}, eltern = null) {
    const e = document.createElementNS(SVG, name);
    for (const [k, v] of Object.entries(eigenschaften)) e.setAttribute(k, v);
    if (eltern) eltern.append(e);
    return e;
}

// `tippe(zeile)` types one line and Enter (a placement: two lines);
// `frageZiele(von)` answers the fields the game accepts a move to.
export function brettansicht(svg, { tippe, frageZiele }) {
    let lage = null;
    let gruppen = new Map(); // field number -> its <g>
    let schluessel = '';
    let gedreht = false;
    let gewaehlt = null;
    let ziele = new Set(); // where the chosen piece may go
    let beantwortet = false; // whether the game has said so yet
    let setzwort = null; // placement mode: the piece word chosen, or '' to remove
    let fokus = null;
    const pfeil = element('line', { class: 'vorschlag', 'marker-end': 'url(#spitze)' });

    function mitte(f) {
        const m = lage.lage.mitte(f);
        return gedreht ? { x: rahmen.x1 + rahmen.x0 - m.x, y: rahmen.y1 + rahmen.y0 - m.y } : m;
    }
    let rahmen = { x0: 0, y0: 0, x1: 0, y1: 0 };

    function ecken(m, r) {
        const punkte = [];
        for (let i = 0; i < 6; ++i) {
            const w = (Math.PI / 3) * i + (lage.lage.spitzeOben ? Math.PI / 6 : 0);
            punkte.push(
                `${(m.x + r * Math.cos(w)).toFixed(2)},${(m.y + r * Math.sin(w)).toFixed(2)}`,
            );
        }
        return punkte.join(' ');
    }

    // A new set of fields (another board, a new program): the hexagons anew.
    function baue() {
        svg.replaceChildren();
        const defs = element('defs', {}, svg);
        const spitze = element(
            'marker',
            {
                id: 'spitze',
                viewBox: '0 0 10 10',
                refX: 7,
                refY: 5,
                markerWidth: 4,
                markerHeight: 4,
                orient: 'auto',
            },
            defs,
        );
        element('path', { d: 'M0,0 L10,5 L0,10 z' }, spitze);
        const ms = lage.felder.map((f) => lage.lage.mitte(f));
        const r = lage.lage.radius;
        rahmen = {
            x0: Math.min(...ms.map((m) => m.x)),
            x1: Math.max(...ms.map((m) => m.x)),
            y0: Math.min(...ms.map((m) => m.y)),
            y1: Math.max(...ms.map((m) => m.y)),
        };
        svg.setAttribute(
            'viewBox',
            `${rahmen.x0 - r - 0.5} ${rahmen.y0 - r - 0.5} ${rahmen.x1 - rahmen.x0 + 2 * r + 1} ${rahmen.y1 - rahmen.y0 + 2 * r + 1}`,
        );
        gruppen = new Map();
        for (const f of lage.felder) {
            const g = element(
                'g',
                { class: 'feld', role: 'button', tabindex: '-1', 'data-feld': f.nummer },
                svg,
            );
            element('polygon', {}, g);
            element('text', { class: 'nummer' }, g).textContent = f.nummer;
            element('text', { class: 'grund' }, g);
            element('text', { class: 'figur' }, g);
            element('circle', { class: 'punkt' }, g);
            gruppen.set(f.nummer, g);
        }
        svg.append(pfeil);
        fokus = lage.felder[0].nummer;
    }

    function zeichne() {
        if (!lage) return;
        const r = lage.lage.radius;
        const letzte = lage.letzterZug ? [lage.letzterZug.von, lage.letzterZug.nach] : [];
        for (const f of lage.felder) {
            const g = gruppen.get(f.nummer);
            const m = mitte(f);
            const [polygon, nummer, grund, figur, punkt] = g.children;
            polygon.setAttribute('points', ecken(m, r * 0.97));
            polygon.setAttribute('fill', f.farbe === null ? NEUTRAL : (TOENE[f.farbe] ?? NEUTRAL));
            nummer.setAttribute('x', m.x - r * 0.5);
            nummer.setAttribute('y', m.y - r * 0.38);
            nummer.setAttribute('font-size', r * 0.36);
            for (const t of [grund, figur]) {
                t.setAttribute('x', m.x);
                t.setAttribute('y', m.y + r * 0.46);
                t.setAttribute('font-size', r * 1.3);
            }
            punkt.setAttribute('cx', m.x);
            punkt.setAttribute('cy', m.y);
            punkt.setAttribute('r', r * (f.figur ? 0.9 : 0.28));
            if (f.figur) punkt.setAttribute('fill-opacity', 0.35);
            else punkt.removeAttribute('fill-opacity');
            const zeichen = f.figur ? (f.figur[0] === 'w' ? WEISS : SCHWARZ)[f.figur[1]] : '';
            // A white figure is its outline over a white solid one.
            grund.textContent = f.figur?.[0] === 'w' ? SCHWARZ[f.figur[1]] + TEXTFORM : '';
            figur.textContent = zeichen ? zeichen + TEXTFORM : '';
            g.dataset.figur = f.figur ?? '';
            g.dataset.farbe = f.farbe ?? '';
            g.classList.toggle('weiss', f.figur?.[0] === 'w');
            g.classList.toggle('schwarz', f.figur?.[0] === 's');
            g.classList.toggle('gewaehlt', f.nummer === gewaehlt);
            g.classList.toggle('ziel', ziele.has(f.nummer));
            g.classList.toggle('letzter', letzte.includes(f.nummer));
            g.classList.toggle('schach', lage.schach !== null && f.figur === `${lage.schach}K`);
            const zusatz = [
                f.nummer === gewaehlt ? 'gewählt' : '',
                ziele.has(f.nummer) ? 'Ziel' : '',
                letzte.includes(f.nummer) ? 'letzter Zug' : '',
                g.classList.contains('schach') ? 'im Schach' : '',
            ].filter(Boolean);
            g.setAttribute(
                'aria-label',
                [`Feld ${f.nummer}`, figurname(f.figur), ...zusatz].join(', '),
            );
            g.setAttribute('tabindex', f.nummer === fokus ? '0' : '-1');
        }
        const v = lage.vorschlag && lage.felder.find((f) => f.nummer === lage.vorschlag.von);
        const n = lage.vorschlag && lage.felder.find((f) => f.nummer === lage.vorschlag.nach);
        pfeil.style.display = v && n ? '' : 'none';
        if (v && n) {
            const a = mitte(v);
            const b = mitte(n);
            for (const [k, w] of Object.entries({ x1: a.x, y1: a.y, x2: b.x, y2: b.y }))
                pfeil.setAttribute(k, w);
            pfeil.setAttribute('stroke-width', r * 0.2);
            svg.dataset.vorschlag = `${lage.vorschlag.von} ${lage.vorschlag.nach}`;
        } else {
            delete svg.dataset.vorschlag;
        }
        if (gewaehlt !== null && beantwortet) svg.dataset.ziele = [...ziele].join(' ');
        else delete svg.dataset.ziele;
        svg.dataset.gedreht = gedreht;
        svg.dataset.letzterZug = letzte.join(' ');
    }

    function waehleAb() {
        gewaehlt = null;
        ziele = new Set();
        beantwortet = false;
    }

    async function tippeFeld(nummer) {
        const f = lage?.felder.find((x) => x.nummer === nummer);
        if (!f || !lage.amZug) {
            waehleAb();
            return zeichne();
        }
        fokus = nummer;
        if (setzwort !== null) {
            if (f.figur) tippe(`${nummer} 0`);
            else if (setzwort) tippe(`0 ${nummer}\r${setzwort}`);
            return;
        }
        if (gewaehlt !== null && ziele.has(nummer)) {
            const von = gewaehlt;
            waehleAb();
            zeichne();
            tippe(`${von} ${nummer}`);
            return;
        }
        if (f.figur?.[0] !== lage.amZug || nummer === gewaehlt) {
            waehleAb();
            return zeichne();
        }
        waehleAb();
        gewaehlt = nummer;
        zeichne();
        const gefragt = lage;
        const antwort = await frageZiele(nummer);
        if (gefragt !== lage || gewaehlt !== nummer) return;
        ziele = new Set(antwort ?? []);
        beantwortet = true;
        zeichne();
    }

    // Pointer events serve mouse, touch and pen; the tap counts where it ends.
    svg.addEventListener('pointerup', (e) => {
        const g = e.target.closest?.('g.feld');
        if (g && e.isPrimary) tippeFeld(Number(g.dataset.feld));
    });

    // The keyboard: the arrows move between hexagons, Enter and Space tap.
    svg.addEventListener('keydown', (e) => {
        const g = e.target.closest?.('g.feld');
        if (!g || !lage) return;
        const richtung = {
            ArrowLeft: [-1, 0],
            ArrowRight: [1, 0],
            ArrowUp: [0, -1],
            ArrowDown: [0, 1],
        }[e.key];
        if (e.key === 'Enter' || e.key === ' ') {
            e.preventDefault();
            tippeFeld(Number(g.dataset.feld));
        } else if (e.key === 'Escape') {
            waehleAb();
            zeichne();
        } else if (richtung) {
            e.preventDefault();
            const hier = mitte(lage.felder.find((f) => f.nummer === Number(g.dataset.feld)));
            let bestes = null;
            for (const f of lage.felder) {
                const m = mitte(f);
                const vor = (m.x - hier.x) * richtung[0] + (m.y - hier.y) * richtung[1];
                const quer = Math.abs((m.x - hier.x) * richtung[1] - (m.y - hier.y) * richtung[0]);
                // The nearest hexagon within 60 degrees of the arrow's way:
                // up from a row of touching cells is one of the two above.
                if (vor <= 0.1 || quer > Math.sqrt(3) * vor) continue;
                const kosten = Math.hypot(vor, quer);
                if (!bestes || kosten < bestes.kosten) bestes = { kosten, nummer: f.nummer };
            }
            if (bestes) {
                fokus = bestes.nummer;
                zeichne();
                gruppen.get(fokus).focus();
            }
        }
    });

    return {
        // A new reading of the program's output.
        zeige(neu) {
            if (!neu) return;
            const neuerSchluessel = neu.felder.map((f) => f.nummer).join(' ');
            const brettNeu = !lage || neu.felder.some((f, i) => f.figur !== lage.felder[i]?.figur);
            lage = neu;
            if (neuerSchluessel !== schluessel) {
                schluessel = neuerSchluessel;
                baue();
            }
            if (brettNeu || !lage.amZug) waehleAb();
            zeichne();
        },
        drehe(wert = !gedreht) {
            gedreht = wert;
            zeichne();
        },
        get gedreht() {
            return gedreht;
        },
        setze(wort) {
            setzwort = wort;
            waehleAb();
            zeichne();
        },
        vergiss() {
            lage = null;
            schluessel = '';
            waehleAb();
            svg.replaceChildren();
        },
    };
}
