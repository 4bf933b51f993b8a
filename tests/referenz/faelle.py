#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 the wabe3 authors
"""Writes the whole-program transcript cases of tests/transcripts/{w,f}/.

Every case is a command line, the bytes of standard input, and the expected
standard output, which is produced here by running wabe_referenz.py.

    python3 faelle.py            # (re)write all cases
    python3 faelle.py NAME...    # only the named cases
"""

import os
import subprocess
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
ZIEL = os.path.join(os.path.dirname(HIER), 'transcripts')
REF = os.path.join(HIER, 'wabe_referenz.py')

FAELLE = []  # (variant, name, args, input bytes)
GESCHRIEBEN = False  # main() has run: a case defined after it would never be written


def fall(variante, name, args, eingabe=b''):
    if GESCHRIEBEN:
        raise SystemExit('faelle.py: case %s/%s is defined after main() has run, so it would never '
                         'be written: move it above main()' % (variante, name))
    if any(v == variante and n == name for v, n, _, _ in FAELLE):
        raise SystemExit('faelle.py: case %s/%s is defined twice' % (variante, name))
    if isinstance(eingabe, str):
        eingabe = eingabe.encode('latin-1')
    FAELLE.append((variante, name, list(args), eingabe))


def setzen(stuecke):
    """Placement requests: [('wK', 3), ...] -> '0 3\\nwK\\n...'."""
    return ''.join('0 %d\n%s\n' % (f, w) for w, f in stuecke)


# --- command-line options (same in both variants) -------------------------
for v in 'wf':
    fall(v, 'help_alone', ['help'])
    fall(v, 'help_noansi_first', ['noansi', 'help'])
    fall(v, 'help_then_noansi', ['help', 'noansi'])
    fall(v, 'unknown_option_upper_MM', ['MM'])
    fall(v, 'unknown_option_empty_word', [''])
    fall(v, 'unknown_option_ansi', ['noansi', 'ansi'])
    fall(v, 'unknown_option_Help', ['Help'])
    fall(v, 'unknown_option_a1_after_valid_words', ['noansi', 'atest', 'a1'])
    fall(v, 'unknown_option_digit', ['5'])
    fall(v, 'unknown_option_stops_at_foo', ['x', 'debug', 'foo', 'mm'])

# --- start-up drawings, input ends at once ---------------------------------
for v in 'wf':
    fall(v, 'startup_anormal_colour', [])
    fall(v, 'startup_anormal_noansi', ['noansi'])
    fall(v, 'startup_atest_colour', ['atest'])
    fall(v, 'startup_atest_noansi', ['atest', 'noansi'])
    fall(v, 'startup_a0_colour', ['a0'])
    fall(v, 'startup_a0_noansi', ['noansi', 'a0'])
    fall(v, 'startup_last_position_word_wins', ['noansi', 'a0', 'atest'])

# --- move entry ---------------------------------------------------------------
# w: every zuglegal message, then a legal pawn move that the computer answers
fall('w', 'person_illegal_moves', ['noansi'],
     '0 7\n5 40\n40 500\n40 42\n150 137\n42 42\n1 2\n1 40\n'
     '14 30\n43 55\n42 68\n42 55\n')
fall('f', 'person_illegal_moves', ['noansi'],
     '0 7\n5 36\n36 240\n50 60\n208 185\n36 36\n1 13\n1 59\n'
     '13 36\n36 82\n36 59\n')
for v in 'wf':
    fall(v, 'person_suggestion_0_0_colour', [], '0 0\n')
    fall(v, 'person_suggestion_0_0_noansi_then_end', ['noansi'], '0 0\nend\n')
    fall(v, 'person_end', ['noansi'], 'end\n')
    fall(v, 'person_end_quoted', ['noansi'], "'end'\n42 55\n")
    fall(v, 'person_number_then_end', ['noansi'], '12 end\n')
    fall(v, 'person_two_words', ['noansi'], 'abc def\n')
    fall(v, 'person_End_upper_is_garbage', ['noansi'], 'End\nend\n')
fall('w', 'person_tokens_split_and_several_per_line', ['noansi', 'mm'],
     '42\n\n   55\n135 122 43\n56   139 126 12abc\n40 41\n')
fall('f', 'person_tokens_split_and_several_per_line', ['noansi', 'mm'],
     '37\n\n   60\n198 175 36\n59   197 174 12abc\n36 37\n')
fall('w', 'person_garbage_at_move_prompt', ['noansi', 'mm'],
     'Xy 42 55\n[12 13]\n\xe4\xf6 42 55\n_a\n"x" 1\n|\n%\n'
     "'unclosed 42 55\n12 X 42 55\n42 55\n'open at end")
fall('f', 'person_garbage_at_move_prompt', ['noansi', 'mm'],
     'Xy 37 60\n[12 13]\n\xe4\xf6 37 60\n_a\n"x" 1\n|\n%\n'
     "`unclosed 37 60\n12 X 37 60\n37 60\n`open at end")
fall('w', 'person_huge_and_negative_numbers', ['noansi', 'mm'],
     '99999999999 5\n-99999999999 1\n42 2147483648\n-5 40\n42-3\n-0 00\n'
     '42 - 3\nend\n')
fall('f', 'person_huge_and_negative_numbers', ['noansi', 'mm'],
     '99999999999 5\n-99999999999 1\n36 2147483648\n-5 36\n36-3\n-0 00\n'
     '36 - 3\nend\n')
# the second number missing at the end of input ends the program
for v in 'wf':
    fall(v, 'person_second_number_missing_at_end', ['noansi'], '42 ')
# a quote left open by the end of input is unreadable input like any other:
# the retry message and a new prompt, at which the end of input ends the game
for v in 'wf':
    fall(v, 'person_quote_open_at_end', ['noansi'], "'end")
    fall(v, 'person_backquote_open_at_end', ['noansi'], '`end')
    fall(v, 'person_number_then_quote_open_at_end', ['noansi'], "14 'x")
    fall(v, 'person_number_then_backquote_open_at_end', ['noansi'], '14 `x')

# --- who plays, who begins -------------------------------------------------------
fall('w', 'black_begins_numbering', ['noansi', 's'], '43 56\n')
fall('f', 'black_begins_numbering', ['noansi', 's'], '37 60\n')
fall('w', 'black_begins_two_persons', ['s', 'noansi', 'mm'],
     '136 122\n43 56\n122 109\n44 57\n')
fall('f', 'black_begins_two_persons', ['s', 'noansi', 'mm'],
     '198 175\n37 60\n175 152\n38 61\n')
fall('w', 'computer_white_cm', ['cm', 'noansi'], '136 122\n')
fall('f', 'computer_white_cm', ['cm', 'noansi'], '209 186\n')
fall('w', 'computer_white_cm_colour', ['cm'], '136 122\n')
fall('f', 'computer_white_cm_colour', ['cm'], '209 186\n')
fall('w', 'two_persons_capture', ['mm', 'noansi'],
     '42 55\n134 121\n15 123\n150 123\n')
fall('f', 'two_persons_capture', ['mm', 'noansi'],
     '24 47\n208 185\n15 185\n231 185\n')
for v in 'wf':
    fall(v, 'computer_both_sides_cc_atest', ['cc', 'atest', 'noansi'])
# black (person) plays the moves that the computer chose for it in the cc
# game; white mates, and black's 0 0 then ends the game at the root
fall('w', 'person_mated_asks_suggestion', ['cm', 'atest', 'noansi'],
     '164 152 152 151 136 123 123 110 138 125 125 111 151 138 138 126\n'
     '126 114 114 100\n0 0\n')
fall('f', 'person_mated_asks_suggestion', ['cm', 'atest', 'noansi'],
     '233 221 198 175 221 198 198 164 164 130\n0 0\n')
fall('w', 'mm_then_mc_last_wins', ['noansi', 'mm', 'mc'], '42 55\n')
fall('f', 'mm_then_mc_last_wins', ['noansi', 'mm', 'mc'], '37 60\n')

# --- placement mode ----------------------------------------------------------------
fall('w', 'placement_messages', ['a0', 'x', 'noansi'],
     '0 0\nwK\n0 5\nwK\n0 40\nWK\nwx end wk\n0 40\nsK\n41 0\n5 0\n0 0 9\n'
     '\xe4 sK\n\'sK\nsk\n40 0\n0 40')
fall('f', 'placement_messages', ['a0', 'x', 'noansi'],
     '0 0\nwK\n0 5\nwK\n0 36\nWK\nwx end wk\n0 36\nsK\n37 0\n5 0\n0 0 9\n'
     '\xe4 sK\n\'sK\nsk\n36 0\n0 36')
for v in 'wf':
    fall(v, 'placement_piece_prompt_quote_open_at_end', ['a0', 'x', 'noansi'],
         "0 40\n'wK")
    fall(v, 'placement_piece_prompt_backquote_open_at_end', ['a0', 'x', 'noansi'],
         '0 40\n`wK')
fall('w', 'placement_on_normal_board_then_move', ['x', 'noansi'],
     '163 0\n0 163 wB\n0 0\n[\nsb\n65536 65536\n29 30\n42 55\n')
fall('f', 'placement_on_normal_board_then_move', ['x', 'noansi'],
     '231 0\n0 231 wB\n0 0\n[\nsb\n65536 65536\n36 37\n36 59\n')
# person mates the computer
fall('w', 'placement_mate_by_person', ['a0', 'x'],
     setzen([('sK', 4), ('wK', 95), ('wD', 165), ('wT', 79)]) + '165 30\n')
fall('f', 'placement_mate_by_person_noansi', ['a0', 'x', 'noansi'],
     setzen([('sK', 234), ('wK', 188), ('wD', 85), ('wT', 38)]) + '85 200\n')
# the computer (black) mates: value -30000
fall('w', 'placement_computer_black_mates', ['a0', 'x', 'noansi'],
     setzen([('wK', 120), ('sK', 40), ('wB', 53), ('sD', 99), ('sT', 79)])
     + '120 119\n')
fall('f', 'placement_computer_black_mates', ['a0', 'x', 'noansi'],
     setzen([('wK', 82), ('sK', 127), ('wB', 154), ('sD', 188), ('sT', 107)])
     + '82 81\n')
# the computer (white) mates: value 30000; black places and begins
fall('w', 'placement_computer_white_mates', ['a0', 'x', 'cm', 's', 'noansi'],
     setzen([('wK', 15), ('sK', 75), ('wD', 134), ('wT', 111), ('sB', 69)])
     + '75 48\n')
fall('f', 'placement_computer_white_mates', ['a0', 'x', 'cm', 's', 'noansi'],
     setzen([('wK', 233), ('sK', 86), ('wD', 116), ('wT', 131), ('sB', 223)])
     + '86 51\n')
# the person stalemates the computer
fall('w', 'placement_stalemate', ['a0', 'x', 'noansi'],
     setzen([('wK', 152), ('sK', 163), ('wD', 56)]) + '152 137\n')
fall('f', 'placement_stalemate_colour', ['a0', 'x'],
     setzen([('wK', 188), ('sK', 234), ('wD', 85)]) + '85 187\n')
# a pawn promotes by a capture; the computer replies
fall('w', 'placement_promotion_with_capture', ['a0', 'x', 'noansi'],
     setzen([('wK', 3), ('sK', 120), ('sT', 163), ('wB', 137), ('sB', 18)])
     + '137 163\n')
fall('f', 'placement_promotion_with_capture', ['a0', 'x', 'noansi'],
     setzen([('wK', 3), ('sK', 126), ('sT', 220), ('wB', 186), ('sB', 39)])
     + '186 220\n')
# the person's move leaves the own king attacked
fall('w', 'placement_own_king_left_in_check', ['a0', 'x', 'noansi'],
     setzen([('wK', 44), ('sK', 80), ('wT', 18), ('wB', 29), ('sL', 14)])
     + '29 42\n')
fall('f', 'placement_own_king_left_in_check', ['a0', 'x', 'noansi'],
     setzen([('wK', 176), ('sK', 138), ('wT', 142), ('wB', 85), ('sL', 74)])
     + '142 153\n')
fall('w', 'placement_own_king_left_mated', ['a0', 'x', 'noansi'],
     setzen([('wK', 2), ('wB', 15), ('sT', 28), ('sK', 27), ('sD', 31)])
     + '15 29\n')
fall('f', 'placement_own_king_left_mated_colour', ['a0', 'x'],
     setzen([('wK', 1), ('wB', 24), ('sT', 70), ('sL', 58), ('sK', 25), ('sD', 155)])
     + '24 58\n')
# the search trace on a small position
fall('w', 'debug_small_position', ['a0', 'x', 'debug', 'noansi'],
     setzen([('sK', 166), ('wK', 1), ('sB', 150), ('wB', 124), ('wS', 99)]) + '1 2\n')
fall('f', 'debug_small_position_colour', ['a0', 'x', 'debug'],
     setzen([('sK', 234), ('wK', 1), ('sB', 198), ('wB', 163), ('wS', 118)]) + '1 2\n')


def schreibe(variante, name, args, eingabe):
    d = os.path.join(ZIEL, variante)
    os.makedirs(d, exist_ok=True)
    erg = subprocess.run([sys.executable, REF, variante] + args, input=eingabe,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if erg.returncode != 0 or erg.stderr:
        raise SystemExit('%s/%s: exit %d %r' % (variante, name, erg.returncode, erg.stderr))
    with open(os.path.join(d, name + '.args'), 'wb') as f:
        f.write(b''.join(a.encode('latin-1') + b'\n' for a in args))
    with open(os.path.join(d, name + '.in'), 'wb') as f:
        f.write(eingabe)
    with open(os.path.join(d, name + '.out'), 'wb') as f:
        f.write(erg.stdout)


def main():
    global GESCHRIEBEN
    GESCHRIEBEN = True
    nur = set(sys.argv[1:])
    unbekannt = sorted(nur - {name for _, name, _, _ in FAELLE})
    if unbekannt:
        raise SystemExit('faelle.py: no case named %s (nothing written)' % ', '.join(unbekannt))
    for variante, name, args, eingabe in FAELLE:
        if nur and name not in nur:
            continue
        schreibe(variante, name, args, eingabe)


if __name__ == '__main__':
    main()
