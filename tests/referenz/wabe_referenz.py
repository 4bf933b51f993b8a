#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 the wabe3 authors
"""Independent reference implementation of the hexagonal chess programs
wabe3w and wabe3f, written straight from the game's rules.

Usage:  python3 wabe_referenz.py w|f [option words...]

Reads standard input and writes exactly the bytes that the real program
would write with the same option words.  Standard library only.

The rules are followed literally: boards are ordered records walked front
to back, sliding pieces yield targets in two passes, legal moves are the
pseudo-legal moves after which the own king is not attacked (found by
generating the opponent's moves), and the alpha-beta search follows the
minimax / minimaxliste / besterzug / bessererzug / neuegrenzen / minormax
rules step by step.  The only liberty taken is a field -> piece index per
board, which gives the same answer as the front-to-back walk because a
valid board never holds two records on one field.
"""

import os
import sys

WE, SW, RO = 'we', 'sw', 'ro'
INT_MIN, INT_MAX = -2147483648, 2147483647


class ProgrammEnde(Exception):
    pass


# ---------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------

OUT = bytearray()


def wtext(s):
    if isinstance(s, int):
        s = str(s)
    if isinstance(s, str):
        s = s.encode('latin-1')
    OUT.extend(s)


def wzeilenende():
    OUT.extend(b'\n')


def wzeichen(code):
    OUT.append(code)


def programmende():
    raise ProgrammEnde()


# ---------------------------------------------------------------------------
# Settings
# ---------------------------------------------------------------------------

class Einstellungen:
    ansi = 'yes'
    set = 'no'
    beginner = WE
    mensch = {WE}
    dbg = 'no'
    anf = 'anormal'


E = Einstellungen


# ---------------------------------------------------------------------------
# Variant data
# ---------------------------------------------------------------------------

class Variante:
    pass


def _mache_w():
    v = Variante()
    v.name = 'w'
    # (first, last, offset) from the bottom row upwards
    v.zeilen = [(1, 4, 7), (14, 18, 6), (26, 33, 3), (38, 48, 0), (52, 61, 1),
                (65, 75, 0), (79, 88, 1), (92, 102, 0), (106, 115, 1),
                (119, 129, 0), (134, 141, 3), (149, 153, 6), (163, 166, 7)]
    v.felder = {}
    for a, b, _ in v.zeilen:
        for n in range(a, b + 1):
            r = n % 3
            v.felder[n] = WE if r == 0 else (RO if r == 1 else SW)
    v.t1 = [1, -1, 13, -13, 14, -14]
    v.l1 = [12, -12, 15, -15, 27, -27]
    v.springer = [11, -11, 16, -16, 25, -25, 29, -29, 40, -40, 41, -41]
    v.bauer = {WE: ([13, 14], [26, 27, 28]), SW: ([-13, -14], [-26, -27, -28])}
    v.umwandlung_we = 162
    v.umwandlung_sw = 5
    v.einrueck = 3
    v.zeilenenden = 2
    v.zeilenenden_letzte = 3
    v.belegt = ' %3d'
    v.leerzelle = ' %3d  '
    norm = [(WE, 't', 1), (WE, 'd', 2), (WE, 'k', 3), (WE, 't', 4), (WE, 's', 14)]
    norm += [(WE, 'l', f) for f in (15, 16, 17)]
    norm += [(WE, 's', 18)]
    norm += [(WE, 'b', f) for f in (26, 27, 28, 29, 30, 31, 32, 33)]
    norm += [(WE, 'b', f) for f in (42, 43, 44)]
    norm += [(SW, 't', 163), (SW, 'k', 164), (SW, 'd', 165), (SW, 't', 166), (SW, 's', 149)]
    norm += [(SW, 'l', f) for f in (150, 151, 152)]
    norm += [(SW, 's', 153)]
    norm += [(SW, 'b', f) for f in (134, 135, 136, 137, 138, 139, 140, 141)]
    norm += [(SW, 'b', f) for f in (123, 124, 125)]
    test = [(WE, 'k', 3), (WE, 't', 1), (WE, 'd', 2), (WE, 't', 4),
            (SW, 'k', 164), (SW, 'b', 136), (SW, 'b', 137), (SW, 'b', 138)]
    v.anfaenge = {'anormal': norm, 'atest': test, 'a0': []}
    return v


def _mache_f():
    v = Variante()
    v.name = 'f'
    v.zeilen = [(1, 4, 3), (13, 16, 4), (24, 27, 3), (35, 39, 2), (47, 51, 3),
                (58, 62, 2), (69, 74, 1), (81, 86, 2), (92, 97, 1), (103, 109, 0),
                (115, 121, 1), (126, 132, 0), (138, 143, 1), (150, 155, 2),
                (161, 166, 1), (173, 177, 2), (185, 189, 3), (196, 200, 2),
                (208, 211, 3), (220, 223, 4), (231, 234, 3)]
    v.felder = {}
    farben = [WE, RO, SW]
    for i, (a, b, _) in enumerate(v.zeilen):
        for n in range(a, b + 1):
            v.felder[n] = farben[i % 3]
    v.t1 = [11, -11, 12, -12, 23, -23]
    v.l1 = [1, -1, 34, -34, 35, -35]
    v.springer = [10, -10, 13, -13, 45, -45, 47, -47, 57, -57, 58, -58]
    v.bauer = {WE: ([23], [34, 35]), SW: ([-23], [-34, -35])}
    v.umwandlung_we = 219
    v.umwandlung_sw = 17
    v.einrueck = 4
    v.zeilenenden = 1
    v.zeilenenden_letzte = 2
    v.belegt = '  %3d:'
    v.leerzelle = '  %3d   '
    norm = [(WE, 't', 1), (WE, 's', 13), (WE, 'l', 2), (WE, 'd', 14), (WE, 'k', 3),
            (WE, 'l', 15), (WE, 's', 4), (WE, 't', 16)]
    norm += [(WE, 'b', f) for f in (24, 36, 25, 37, 26, 38, 27, 39)]
    norm += [(SW, 't', 231), (SW, 's', 220), (SW, 'l', 232), (SW, 'd', 221), (SW, 'k', 233),
             (SW, 'l', 222), (SW, 's', 234), (SW, 't', 223)]
    norm += [(SW, 'b', f) for f in (208, 197, 209, 198, 210, 199, 211, 200)]
    test = [(WE, 'k', 3), (WE, 't', 1), (WE, 'd', 15), (WE, 't', 26),
            (SW, 'k', 233), (SW, 'b', 198), (SW, 'b', 210), (SW, 'b', 199)]
    v.anfaenge = {'anormal': norm, 'atest': test, 'a0': []}
    return v


V = None  # the variant of this run


def feld(n):
    """Colour of field n, or None when n is not a field."""
    return V.felder.get(n)


# ---------------------------------------------------------------------------
# Boards
# ---------------------------------------------------------------------------

class Brett:
    """Ordered sequence of records (colour, kind, field)."""
    __slots__ = ('fig', '_idx')

    def __init__(self, fig):
        self.fig = tuple(fig)
        self._idx = None

    def idx(self):
        # field -> (colour, kind) of the FIRST record on that field
        if self._idx is None:
            d = {}
            for c, t, f in reversed(self.fig):
                d[f] = (c, t)
            self._idx = d
        return self._idx


def figur_auf(brett, n):
    """First record on field n as (colour, kind), or None."""
    return brett.idx().get(n)


def leer(brett, n):
    return n not in brett.idx()


def gegner(side):
    return SW if side == WE else WE


# ---------------------------------------------------------------------------
# Piece movement
# ---------------------------------------------------------------------------

def gleiten(brett, F, tabelle):
    felder = V.felder
    occ = brett.idx()
    out = []
    for s in tabelle:
        if F + s in felder:
            out.append(F + s)
    for s in tabelle:
        n = F + s
        if n in felder and n not in occ:
            k = 2
            while True:
                m = F + k * s
                if m not in felder:
                    break
                out.append(m)
                if m in occ:
                    break
                k += 1
    return out


def koenig(F):
    felder = V.felder
    out = [F + s for s in V.l1 if F + s in felder]
    out += [F + s for s in V.t1 if F + s in felder]
    return out


def springer(F):
    felder = V.felder
    return [F + s for s in V.springer if F + s in felder]


def bauer(brett, F):
    felder = V.felder
    occ = brett.idx()
    out = []
    # records (we, b, F) and (sw, b, F): on a valid board at most one exists
    for seite in (WE, SW):
        if any(c == seite and t == 'b' and f == F for c, t, f in brett.fig):
            schritte, schlaege = V.bauer[seite]
            opp = gegner(seite)
            for s in schritte:
                n = F + s
                if n in felder and n not in occ:
                    out.append(n)
            for s in schlaege:
                n = F + s
                if n in felder:
                    p = occ.get(n)
                    if p is not None and p[0] == opp:
                        out.append(n)
    return out


def kannziehen(brett, typ, F):
    if typ == 'b':
        return bauer(brett, F)
    if typ == 't':
        return gleiten(brett, F, V.t1)
    if typ == 'l':
        return gleiten(brett, F, V.l1)
    if typ == 'd':
        return gleiten(brett, F, V.l1) + gleiten(brett, F, V.t1)
    if typ == 's':
        return springer(F)
    if typ == 'k':
        return koenig(F)
    return []


def bauernumwandlung(c, t, n):
    if c == WE and t == 'b' and n > V.umwandlung_we:
        return 'd'
    if c == SW and t == 'b' and n < V.umwandlung_sw:
        return 'd'
    return t


# ---------------------------------------------------------------------------
# Moves and legality
# ---------------------------------------------------------------------------

def zug(brett, von, nach):
    """Returns (new board, captured kind or None), or None if von is empty."""
    p = figur_auf(brett, von)
    if p is None:
        return None
    F, T = p
    G = gegner(F)
    T3 = None
    for c, t, f in brett.fig:
        if c == G and f == nach:
            T3 = t
            break
    wer = (F, T, von)
    if T3 is not None:
        opfer = (G, T3, nach)
        rest = [r for r in brett.fig if r != wer]
        rest = [r for r in rest if r != opfer]
    else:
        rest = [r for r in brett.fig if r != wer]
    T2 = bauernumwandlung(F, T, nach)
    return Brett([(F, T2, nach)] + rest), T3


def potentiellerzug(brett, side):
    occ = brett.idx()
    out = []
    for c, t, v in brett.fig:
        if c != side:
            continue
        for n in kannziehen(brett, t, v):
            p = occ.get(n)
            if p is not None and p[0] == side:
                continue
            out.append((t, v, n))
    return out


def imschach(brett, side):
    koenige = set(f for c, t, f in brett.fig if c == side and t == 'k')
    if not koenige:
        return False
    G = gegner(side)
    occ = brett.idx()
    # walk the opponent's pseudo-legal moves in order, stop at the first attack
    for c, t, v in brett.fig:
        if c != G:
            continue
        for n in kannziehen(brett, t, v):
            p = occ.get(n)
            if p is not None and p[0] == G:
                continue
            if n in koenige:
                return True
    return False


def erlaubterzug(brett, side):
    out = []
    for m in potentiellerzug(brett, side):
        neu, _ = zug(brett, m[1], m[2])
        if not imschach(neu, side):
            out.append(m)
    return out


def matt(brett, side):
    return not erlaubterzug(brett, side) and imschach(brett, side)


# ---------------------------------------------------------------------------
# Evaluation
# ---------------------------------------------------------------------------

WERTE = {'b': 100, 's': 325, 'l': 325, 't': 500, 'd': 900, 'k': 20000}


def wertfigur(c, t):
    return WERTE[t] if c == WE else -WERTE[t]


def wert(brett):
    return sum(wertfigur(c, t) for c, t, f in brett.fig)


def zuglistenwert(brett, side):
    n = len(potentiellerzug(brett, side))
    return n if side == WE else -n


def mattwert(side):
    return -30000 if side == WE else 30000


# ---------------------------------------------------------------------------
# Colour switches, letters, templates
# ---------------------------------------------------------------------------

SEQ = {WE: b'\x1b[1;37m', SW: b'\x1b[0;37m', RO: b'\x1b[1;31m'}


def ansifarbe(c):
    wzeichen(27)
    wtext(SEQ[c][1:])


def farbe(c):
    if E.ansi == 'yes':
        ansifarbe(c)


def feldfarbe(n):
    if E.ansi == 'yes':
        ansifarbe(feld(n))


def wspieler(side):
    farbe(side)
    wtext(side[0])


def wfigur(t):
    wtext(t.upper())


def spielername(side):
    return 'Weiss' if side == WE else 'Schwarz'


def wvorlage(vorlage, *args):
    """Templates: %d %3d %4d %5s %% ~n ~2n."""
    i = 0
    a = 0
    res = []
    while i < len(vorlage):
        ch = vorlage[i]
        if ch == '%':
            if vorlage[i + 1] == '%':
                res.append('%')
                i += 2
                continue
            j = i + 1
            while vorlage[j] not in 'ds':
                j += 1
            konv = vorlage[i:j + 1]
            arg = args[a]
            a += 1
            if isinstance(arg, bytes):
                arg = arg.decode('latin-1')
            res.append(konv % arg)
            i = j + 1
        elif ch == '~':
            j = i + 1
            while vorlage[j] != 'n':
                j += 1
            cnt = int(vorlage[i + 1:j]) if j > i + 1 else 1
            res.append('\n' * cnt)
            i = j + 1
        else:
            res.append(ch)
            i += 1
    wtext(''.join(res))


# ---------------------------------------------------------------------------
# Board display
# ---------------------------------------------------------------------------

def aus(brett, n):
    p = figur_auf(brett, n)
    if p is not None:
        c, t = p
        feldfarbe(n)
        wvorlage(V.belegt, n)
        farbe(c)
        wspieler(c)
        wfigur(t)
    else:
        feldfarbe(n)
        wvorlage(V.leerzelle, n)


def ausgabe(brett):
    zeilen = list(reversed(V.zeilen))
    for i, (a, b, off) in enumerate(zeilen):
        wtext(' ' * (off * V.einrueck))
        for n in range(a, b + 1):
            aus(brett, n)
        enden = V.zeilenenden_letzte if i == len(zeilen) - 1 else V.zeilenenden
        for _ in range(enden):
            wzeilenende()


# ---------------------------------------------------------------------------
# Search trace
# ---------------------------------------------------------------------------

def zugtext(m):
    return 'z(%s,%d,%d)' % m


def dbgliste(side, liste, depth):
    if E.dbg != 'yes':
        return
    wspieler(side)
    wvorlage(' (%d) :: ', depth)
    wtext('[' + ','.join(zugtext(m) for m in liste) + ']')
    wzeilenende()


def dbgzug(side, typ, von, nach, depth):
    if E.dbg != 'yes':
        return
    wspieler(side)
    wfigur(typ)
    wvorlage(' %3d->%3d (%d)~n', von, nach, depth)


def dbgbester(side, m, wert_, depth):
    if E.dbg != 'yes':
        return
    wspieler(side)
    wvorlage(' best=%4d ', wert_)
    wfigur(m[0])
    wvorlage(' %3d->%3d (%d)~n', m[1], m[2], depth)


def dbgwert(label, wert_, depth):
    if E.dbg != 'yes':
        return
    wvorlage(' %5s=%4d (%d)~n', label, wert_, depth)


def dbgalphaschnitt(m, wert_, alpha, depth):
    if E.dbg != 'yes':
        return
    wvorlage(' alpha schnitt : wert=%d < alpha=%d ', wert_, alpha)
    dbgzug(SW, m[0], m[1], m[2], depth)


def dbgbetaschnitt(m, wert_, beta, depth):
    if E.dbg != 'yes':
        return
    wvorlage(' beta  schnitt : wert=%d > beta =%d ', wert_, beta)
    dbgzug(WE, m[0], m[1], m[2], depth)


# ---------------------------------------------------------------------------
# End of game
# ---------------------------------------------------------------------------

def spielende(depth, side, wort):
    if depth != 0:
        return
    if wort == 'Patt':
        wzeilenende()
        farbe(RO)
        wtext('Patt')
        farbe(WE)
        wzeilenende()
        programmende()
    wzeilenende()
    farbe(RO)
    wtext(spielername(side))
    wtext(' ist ')
    wtext(wort)
    farbe(WE)
    wzeilenende()
    programmende()


# ---------------------------------------------------------------------------
# Alpha-beta search
# ---------------------------------------------------------------------------

def computerzug(brett, side):
    m, w = minimax(brett, side, -20000, 20000, 0, None)
    return m[1], m[2], w


def minimax(brett, side, alpha, beta, depth, geschlagen):
    if depth > 1 and geschlagen is None:
        w = wert(brett) + zuglistenwert(brett, side)
        dbgwert('wert', w, depth)
        return None, w
    if depth > 3:
        w = wert(brett) + zuglistenwert(brett, side)
        dbgwert('wert', w, depth)
        return None, w
    liste = erlaubterzug(brett, side)
    return minimaxliste(brett, side, liste, alpha, beta, depth)


def minimaxliste(brett, side, liste, alpha, beta, depth):
    if not liste:
        if imschach(brett, side):
            w = mattwert(side)
            dbgwert('w matt  wert', w, depth)
            spielende(depth, side, 'Matt')
            return None, w
        dbgwert('patt  wert', 0, depth)
        spielende(depth, side, 'Patt')
        return None, 0
    farbe(side)
    wzeichen(32 + depth)
    dbgliste(side, liste, depth)
    m, w = besterzug(brett, side, liste, alpha, beta, depth)
    dbgbester(side, m, w, depth)
    return m, w


def besterzug(brett, side, liste, alpha, beta, depth):
    # besterzug/bessererzug unrolled into a loop; the pairs examined are
    # folded with minormax from the back, exactly as the recursion does.
    gesehen = []
    i = 0
    while True:
        M = liste[i]
        kind, geschlagen = zug(brett, M[1], M[2])
        dbgzug(side, M[0], M[1], M[2], depth)
        _, W1 = minimax(kind, gegner(side), alpha, beta, depth + 1, geschlagen)
        rest = i + 1 < len(liste)
        if not rest:
            gesehen.append((M, W1))
            break
        if side == SW and W1 < alpha:
            dbgalphaschnitt(M, W1, alpha, depth)
            gesehen.append((M, W1))
            break
        if side == WE and W1 > beta:
            dbgbetaschnitt(M, W1, beta, depth)
            gesehen.append((M, W1))
            break
        alpha, beta = neuegrenzen(side, W1, alpha, beta, depth)
        gesehen.append((M, W1))
        i += 1
    M2, W2 = gesehen[-1]
    for M1, W1 in reversed(gesehen[:-1]):
        M2, W2 = minormax(side, W1, M1, W2, M2)
    return M2, W2


def neuegrenzen(side, W1, alpha, beta, depth):
    if side == WE and W1 > alpha:
        dbgwert('alpha', W1, depth)
        return W1, beta
    if side == SW and W1 < beta:
        dbgwert('beta', W1, depth)
        return alpha, W1
    return alpha, beta


def minormax(side, W1, M1, W2, M2):
    if side == WE and W1 >= W2:
        return M1, W1
    if side == SW and W1 <= W2:
        return M1, W1
    return M2, W2


# ---------------------------------------------------------------------------
# Token input
# ---------------------------------------------------------------------------

IN = b''
POS = 0

SYMBOL = set(b'#$&*+-./:<=>?@^~\\')
EINZEL = set(b'!,;')
QUOTE = set(b"'`")


def _ist_blank(c):
    return c <= 32 or c == 127


def _blanks():
    global POS
    while POS < len(IN) and _ist_blank(IN[POS]):
        POS += 1


def am_ende():
    return POS >= len(IN)


def zahleingabe():
    """Next number token (clamped to 32 bits), or None."""
    global POS
    _blanks()
    if POS >= len(IN):
        return None
    neg = False
    p = POS
    if IN[p] == ord('-') and p + 1 < len(IN) and 48 <= IN[p + 1] <= 57:
        neg = True
        p += 1
    if not (48 <= IN[p] <= 57):
        return None
    q = p
    while q < len(IN) and 48 <= IN[q] <= 57:
        q += 1
    val = int(IN[p:q])
    if neg:
        val = -val
    POS = q
    return max(INT_MIN, min(INT_MAX, val))


def worteingabe():
    """Returns ('word', bytes), ('eof', None) or ('none', None)."""
    global POS
    _blanks()
    if POS >= len(IN):
        return 'eof', None
    c = IN[POS]
    if 97 <= c <= 122:
        q = POS + 1
        while q < len(IN):
            d = IN[q]
            if 97 <= d <= 122 or 65 <= d <= 90 or 48 <= d <= 57 or d == 95:
                q += 1
            else:
                break
        w = IN[POS:q]
        POS = q
        return 'word', w
    if c in SYMBOL:
        q = POS + 1
        while q < len(IN) and IN[q] in SYMBOL:
            q += 1
        w = IN[POS:q]
        POS = q
        return 'word', w
    if c in EINZEL:
        POS += 1
        return 'word', bytes([c])
    if c in QUOTE:
        q = POS + 1
        while q < len(IN):
            d = IN[q]
            if d == c:
                w = IN[POS + 1:q]
                POS = q + 1
                return 'word', w
            if d == 10:
                return 'none', None
            q += 1
        # cut off by the end of input: unreadable like any unclosed quote
        return 'none', None
    return 'none', None


def zeile_verwerfen():
    global POS
    i = IN.find(b'\n', POS)
    POS = len(IN) if i < 0 else i + 1


# ---------------------------------------------------------------------------
# Move entry, placement
# ---------------------------------------------------------------------------

KURZLANG = {}
for _w, _c in (('w', WE), ('s', SW)):
    for _k in 'kdtlsb':
        KURZLANG[(_w + _k.upper()).encode()] = (_c, _k)
        KURZLANG[(_w + _k).encode()] = (_c, _k)


def figureingabe():
    while True:
        wtext(" figur(z.B.'wK')>")
        st, w = worteingabe()
        if st == 'eof':
            programmende()
        if st == 'none':
            zeile_verwerfen()
            continue
        if w in KURZLANG:
            return KURZLANG[w]


def zugeingabe(side):
    """Returns (von, nach, colour, kind) or None."""
    while True:
        wspieler(side)
        wtext('>')
        von = zahleingabe()
        if von is None:
            st, w = worteingabe()
            if st == 'word' and w == b'end':
                programmende()
            if st == 'eof':
                programmende()
            if st == 'none':
                zeile_verwerfen()
            wtext('bitte den Zug als 2 Zahlen eingeben: VON NACH')
            wzeilenende()
            continue
        nach = zahleingabe()
        if nach is None:
            if am_ende():
                programmende()
            return None
        c = t = None
        if E.set == 'yes':
            if von == 0:
                c, t = figureingabe()
            wtext('(')
            wtext(von)
            wtext('->')
            wtext(nach)
            if von == 0:
                wtext(' ')
                wspieler(c)
                wfigur(t)
            wtext(')')
            wzeilenende()
        else:
            wtext('(')
            wtext(von)
            wtext('->')
            wtext(nach)
            wtext(')')
            wzeilenende()
        return von, nach, c, t


def zuglegal(brett, side, von, nach):
    if von == 0 and nach == 0:
        v, n, w = computerzug(brett, side)
        wvorlage('~nVorschlag des Computers: %d->%d (wert=%d)~n', v, n, w)
        return False
    if feld(von) is None:
        wvorlage('! Das Feld %d gibt es nicht~n', von)
        return False
    if feld(nach) is None:
        wvorlage('! Das Feld %d gibt es nicht~n', nach)
        return False
    p = figur_auf(brett, von)
    if p is None or p[0] != side:
        wvorlage('! Auf dem Feld %d steht keine Figur von ', von)
        wspieler(side)
        wzeilenende()
        return False
    if nach == von:
        wtext('! Das ist doch kein Zug')
        wzeilenende()
        return False
    q = figur_auf(brett, nach)
    if q is not None and q[0] == side:
        wvorlage('! Auf dem Feld %d steht schon eine Figur von ', nach)
        wspieler(side)
        wzeilenende()
        return False
    K = p[1]
    if nach not in kannziehen(brett, K, von):
        wtext('! Das ist kein erlaubter Zug fuer ')
        wfigur(K)
        wtext(' von ')
        wspieler(side)
        wzeilenende()
        return False
    return True


def setze(brett, von, nach, c, t):
    if nach == 0:
        if feld(von) is None:
            wvorlage('! Das Feld %d gibt es nicht~n', von)
            return None
        if leer(brett, von):
            wvorlage('! Auf dem Feld %d steht keine Figur~n', von)
            return None
        # remove the record standing on von (the first one in board order)
        fig = list(brett.fig)
        for i, r in enumerate(fig):
            if r[2] == von:
                del fig[i]
                break
        return Brett(fig)
    if feld(nach) is None:
        wvorlage('! Das Feld %d gibt es nicht~n', nach)
        return None
    if not leer(brett, nach):
        wvorlage('! Auf dem Feld %d steht schon eine Figur~n', nach)
        return None
    return Brett([(c, t, nach)] + list(brett.fig))


def setzefigur(nummer, side, brett, von, nach, c, t):
    neu = setze(brett, von, nach, c, t)
    if neu is None:
        return None
    ausgabe(neu)
    return neu


# ---------------------------------------------------------------------------
# Messages about moves
# ---------------------------------------------------------------------------

def wertausgabe(side, w):
    if side in E.mensch:
        wzeilenende()
        wzeilenende()
    else:
        wvorlage('  wert=%d~n~n', w)


def zugausgabe(nummer, side, brett, von, nach, w):
    t = None
    for c, k, f in brett.fig:
        if c == side and f == von:
            t = k
            break
    wzeilenende()
    wzeilenende()
    wspieler(side)
    wvorlage(' %d. ', nummer)
    wfigur(t)
    wvorlage(' %d->%d', von, nach)
    wertausgabe(side, w)


def schlagausgabe(geschlagen, opp, nach):
    if geschlagen is None:
        return
    wspieler(opp)
    wfigur(geschlagen)
    wvorlage(' auf %d geschlagen ~2n', nach)


# ---------------------------------------------------------------------------
# Game loop
# ---------------------------------------------------------------------------

def nummerinc(side, n):
    return n + 1 if side == WE else n


def imschachhinweis(brett, side):
    if imschach(brett, side):
        if matt(brett, side):
            spielende(0, side, 'Matt')
        wtext(spielername(side))
        wtext(' steht im Schach !')
        wzeilenende()


def schach(nummer, side, brett):
    while True:
        if side in E.mensch:
            r = zugeingabe(side)
            if r is None:
                continue
            von, nach, c, t = r
            if E.set == 'yes' and von * nach == 0:
                neu = setzefigur(nummer, side, brett, von, nach, c, t)
                if neu is not None:
                    brett = neu
                continue
            if not zuglegal(brett, side, von, nach):
                continue
            w = None
        else:
            von, nach, w = computerzug(brett, side)
        # machezug
        nummer = nummerinc(side, nummer)
        zugausgabe(nummer, side, brett, von, nach, w)
        brett, geschlagen = zug(brett, von, nach)
        opp = gegner(side)
        schlagausgabe(geschlagen, opp, nach)
        ausgabe(brett)
        imschachhinweis(brett, side)
        side = opp


# ---------------------------------------------------------------------------
# Start-up and options
# ---------------------------------------------------------------------------

USAGE = [
    "AUFRUF: wabe3{f|w} [Optionen]",
    " Optionen:  noansi = keine Farben",
    "            s      = Schwarz beginnt",
    "            x      = Ein- und Aussetzen von Figuren erlaubt",
    "            a...   = Anfangsstellung (anormal, a0, atest)",
    "            mm     = Mensch   Weiss + Mensch   Schwarz",
    "            mc     = Mensch   Weiss + Computer Schwarz (default)",
    "            cm     = Computer Weiss + Mensch   Schwarz",
    "            cc     = Computer Weiss + Computer Schwarz",
    "            debug  = Ausgabe interner Informationen",
    "            help   = Ausgabe dieses Textes",
]


def usage():
    for z in USAGE:
        wtext(z)
        wzeilenende()
    programmende()


def info():
    farbe(WE)
    wtext(' Zugeingabe numerisch : VON NACH')
    wzeilenende()
    wtext(" Beenden mit 'end'")
    wzeilenende()
    wzeilenende()


def optionen(worte):
    for w in worte:
        if w == b'noansi':
            E.ansi = 'no'
        elif w == b's':
            E.beginner = SW
        elif w == b'x':
            E.set = 'yes'
        elif w in (b'a0', b'anormal', b'atest'):
            E.anf = w.decode()
        elif w == b'mm':
            E.mensch = {WE, SW}
        elif w == b'mc':
            E.mensch = {WE}
        elif w == b'cm':
            E.mensch = {SW}
        elif w == b'cc':
            E.mensch = set()
        elif w == b'debug':
            E.dbg = 'yes'
        elif w == b'help':
            info()
            usage()
        else:
            wtext('unbekannte Option: ')
            wtext(w)
            wzeilenende()
            usage()


def spiel(worte):
    optionen(worte)
    brett = Brett(V.anfaenge[E.anf])
    side = E.beginner
    info()
    ausgabe(brett)
    schach(0, side, brett)


def main():
    global V, IN
    if len(sys.argv) < 2 or sys.argv[1] not in ('w', 'f'):
        sys.stderr.write('usage: wabe_referenz.py w|f [option words...]\n')
        sys.exit(2)
    V = _mache_w() if sys.argv[1] == 'w' else _mache_f()
    worte = [os.fsencode(a) for a in sys.argv[2:]]
    IN = sys.stdin.buffer.read()
    try:
        spiel(worte)
    except ProgrammEnde:
        pass
    sys.stdout.buffer.write(bytes(OUT))
    sys.stdout.buffer.flush()
    sys.exit(0)


if __name__ == '__main__':
    main()
