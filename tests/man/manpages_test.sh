#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 the wabe3 authors
# Checks the manual pages of wabe3w and wabe3f, the English ones and the
# German ones, against each other and against what the programs print.
#
# Usage: manpages_test.sh [MANDIR [PROGRAMDIR]]
#   MANDIR      directory holding the English wabe3w.6 and wabe3f.6, and the
#               German ones in its subdirectory de/ (default: man/ of the
#               source tree, found relative to this script)
#   PROGRAMDIR  directory holding the programs wabe3w and wabe3f (default:
#               build/release of the source tree)
#
# For each page:
#   1. man-db renders it (man --warnings -l) with exit status 0, some text
#      and nothing at all on standard error;
#   2. groff with all warnings enabled (-ww) prints nothing on standard error;
#   3. the NAME section is readable by lexgrog and names the page's program;
#   4. every option word of the usage text appears in the rendered page as a
#      word, in the SYNOPSIS section, and as the tag of an entry of its own
#      in the options section (OPTIONS, OPTIONEN), starting at the section's
#      indentation;
#   5. every line the program prints for `noansi help` (greeting and usage
#      text) appears in the rendered page as printed, and so does the message
#      about an unknown option, up to the unknown word.
# For each program, its English and its German page have the same number of
# sections, subsections and example blocks, and the same example commands.
# Exit status 0 when every check passes, 1 otherwise (every failure is
# listed on standard error), 2 when the tools, pages or programs cannot be
# found.
# Needs bash, man-db (man, lexgrog) and groff-base (groff).

set -u

skriptdir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
mandir=${1:-$skriptdir/../../man}
programmdir=${2:-$skriptdir/../../build/release}

optionen=(noansi s x a0 anormal atest mm mc cm cc debug help)
programme=(wabe3w wabe3f)
# Language, directory below MANDIR, name of the options and the examples
# sections.
sprachen=(en de)
declare -A unterverzeichnis=([en]="" [de]=de/)
declare -A optionsabschnitt=([en]=OPTIONS [de]=OPTIONEN)
declare -A beispielabschnitt=([en]=EXAMPLES [de]=BEISPIELE)
unbekannt=keine-option

for werkzeug in man groff lexgrog; do
    if ! command -v "$werkzeug" >/dev/null 2>&1; then
        echo "manpages_test: '$werkzeug' not found (needs man-db and groff-base)" >&2
        exit 2
    fi
done
if [[ ! -d $mandir ]]; then
    echo "manpages_test: no such directory: $mandir" >&2
    exit 2
fi
for programm in "${programme[@]}"; do
    if [[ ! -x $programmdir/$programm ]]; then
        echo "manpages_test: no program $programmdir/$programm (build it first)" >&2
        exit 2
    fi
done

tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT

fehler=0
melde() {
    echo "FAIL: $*" >&2
    fehler=$((fehler + 1))
}

# Prints the body of one section of a rendered page: the lines after the
# heading line that is exactly NAME, up to the next heading (a line that
# does not begin with a blank).
abschnitt() {
    awk -v name="$2" '/^[^[:space:]]/ { drin = ($0 == name); next } drin' "$1"
}

# Prints how a page source is built: one line per section (SH), subsection
# (SS) and example block (EX), the example commands of the section named
# $2 (the lines of its example blocks that start with the program's name
# or a shell prompt) in full.
gliederung() {
    awk -v beispiele="$2" '
        /^\.SH / { print "SH"; drin = ($2 == beispiele); next }
        /^\.SS / { print "SS"; next }
        /^\.EX/ { print "EX"; ex = 1; next }
        /^\.EE/ { ex = 0; next }
        ex && drin && /^(\$ )?wabe3/ { print }' "$1"
}

for programm in "${programme[@]}"; do
    # What the program prints: greeting and usage text, and the message
    # about an unknown word up to that word.
    "$programmdir/$programm" noansi help >"$tmp/hilfe" 2>&1
    meldung=$("$programmdir/$programm" noansi "$unbekannt" 2>&1 | grep -F -- "$unbekannt")
    meldung=${meldung%%"$unbekannt"*}
    if [[ ! -s $tmp/hilfe || -z $meldung ]]; then
        melde "$programm: printed no usage text or no message about '$unbekannt'"
    fi

    for sprache in "${sprachen[@]}"; do
        seite=$mandir/${unterverzeichnis[$sprache]}$programm.6
        if [[ ! -r $seite ]]; then
            melde "$seite: page missing or unreadable"
            continue
        fi

        # 1. man-db renders the page without a word on standard error.
        roh=$tmp/$programm.$sprache.roh
        text=$tmp/$programm.$sprache.txt
        LC_ALL=C.UTF-8 MANWIDTH=80 MANROFFSEQ='' \
            man --warnings -E UTF-8 -l "$seite" >"$roh" 2>"$tmp/man.err"
        status=$?
        if [[ $status -ne 0 ]]; then
            melde "$seite: man exited with status $status"
        fi
        if [[ -s $tmp/man.err ]]; then
            melde "$seite: man wrote to standard error:"
            sed 's/^/    /' "$tmp/man.err" >&2
        fi
        # Drop overstrike and SGR formatting, should the renderer keep any.
        sed -e 's/.\x08//g' -e 's/\x1b\[[0-9;]*m//g' "$roh" >"$text"
        if [[ ! -s $text ]]; then
            melde "$seite: man rendered no text"
            continue
        fi

        # 2. groff with every warning category enabled stays silent.
        LC_ALL=C.UTF-8 groff -man -ww -z "$seite" 2>"$tmp/groff.err"
        if [[ -s $tmp/groff.err ]]; then
            melde "$seite: groff -man -ww reported:"
            sed 's/^/    /' "$tmp/groff.err" >&2
        fi

        # 3. The NAME line is in whatis form and names this program.
        if ! lexgrog "$seite" 2>/dev/null | grep -q "\"$programm - ."; then
            melde "$seite: NAME section is not '$programm \\- description' (lexgrog: $(lexgrog "$seite" 2>&1))"
        fi

        # 4. Every option word: in the page, in SYNOPSIS, and as a tag of
        # the options section.
        name=${optionsabschnitt[$sprache]}
        abschnitt "$text" SYNOPSIS >"$tmp/synopsis"
        abschnitt "$text" "$name" >"$tmp/optionen"
        [[ -s $tmp/synopsis ]] || melde "$seite: no SYNOPSIS section"
        [[ -s $tmp/optionen ]] || melde "$seite: no $name section"
        # An entry's tag starts at the section's own indentation, the
        # smallest indentation of its lines; the usage text quoted there is
        # indented more.
        einzug=$(awk 'NF { match($0, /^ */); if (min == "" || RLENGTH < min) min = RLENGTH }
                      END { print (min == "" ? 0 : min) }' "$tmp/optionen")
        for wort in "${optionen[@]}"; do
            if ! grep -qw -- "$wort" "$text"; then
                melde "$seite: option word '$wort' does not appear in the page"
                continue
            fi
            if ! grep -qw -- "$wort" "$tmp/synopsis"; then
                melde "$seite: option word '$wort' missing from SYNOPSIS"
            fi
            if ! grep -Eq -- "^ {$einzug}$wort( |\$)" "$tmp/optionen"; then
                melde "$seite: option word '$wort' has no entry of its own in $name"
            fi
        done

        # 5. The program's own words, as it prints them. Filled text may
        # widen the blanks of the message, so those are compared squeezed.
        while IFS= read -r zeile; do
            zeile=${zeile#"${zeile%%[! ]*}"}
            [[ -z $zeile ]] && continue
            grep -qF -- "$zeile" "$text" ||
                melde "$seite: the line '$zeile' that $programm prints for help is not in the page"
        done <"$tmp/hilfe"
        if [[ -n $meldung ]] && ! tr -s ' ' <"$text" | grep -qF -- "$(tr -s ' ' <<<"$meldung")"; then
            melde "$seite: the message '$meldung' about an unknown option is not in the page"
        fi
    done

    # Both languages in step.
    en=$mandir/${unterverzeichnis[en]}$programm.6
    de=$mandir/${unterverzeichnis[de]}$programm.6
    if [[ -r $en && -r $de ]] &&
        ! diff <(gliederung "$en" "${beispielabschnitt[en]}") \
            <(gliederung "$de" "${beispielabschnitt[de]}") >"$tmp/gliederung.diff"; then
        melde "$programm: the English and the German page differ in their sections, example blocks or example commands (< English, > German):"
        sed 's/^/    /' "$tmp/gliederung.diff" >&2
    fi
done

if [[ $fehler -ne 0 ]]; then
    echo "manpages_test: $fehler check(s) failed" >&2
    exit 1
fi
echo "manpages_test: ${programme[*]}, English and German: all checks passed"
exit 0
