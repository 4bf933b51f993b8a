// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "dialog.h"

#include "anzeige.h"
#include "brett.h"
#include "konsole.h"
#include "zuege.h"

namespace wabe {
namespace {

// At a prompt, input that is neither number nor word (an upper-case letter, a
// bracket, a byte above 127 ...) would stay unread for ever: the rest of its
// line goes, and the prompt comes again. An unclosed quote drops its line like
// any unreadable input, also when the end of input cuts it off; only a prompt
// that meets the end of input with nothing typed ends the game as `end` does.
void ueberUnlesbaresHinweg() { zeileverwerfen(); }

std::optional<Figurwahl> einsetzfrage(int von)
{
    if (von != 0) return std::nullopt;
    return figureingabe();
}

void einsetzanzeige(const Einstellungen& e, int von, const std::optional<Figurwahl>& figur)
{
    if (von != 0 || !figur) return;
    wtext(" ");
    wspieler(e, figur->seite);
    wfigur(figur->typ);
}

void meldungMitSeite(const Einstellungen& e, std::string_view vorlage, int n, Seite seite)
{
    wvorlage(vorlage, {n});
    wspieler(e, seite);
    wzeilenende();
}

}  // namespace

std::optional<Eingabe> zugeingabe(const Einstellungen& einstellungen, Seite seite)
{
    for (;;) {
        wspieler(einstellungen, seite);
        wtext(">");
        const std::optional<int> von = zahleingabe();
        if (!von) {
            if (eingabeende()) programmende();
            const std::optional<std::string> wort = worteingabe();
            if (wort == "end") programmende();
            if (!wort) ueberUnlesbaresHinweg();
            wtext("bitte den Zug als 2 Zahlen eingeben: VON NACH");
            wzeilenende();
            continue;
        }
        const std::optional<int> nach = zahleingabe();
        if (!nach) {
            if (eingabeende()) programmende();
            return std::nullopt;
        }
        Eingabe e{*von, *nach, std::nullopt};
        if (einstellungen.set) e.figur = einsetzfrage(e.von);
        wvorlage("(%d->%d", {e.von, e.nach});
        einsetzanzeige(einstellungen, e.von, e.figur);
        wtext(")");
        wzeilenende();
        return e;
    }
}

bool zuglegal(const Einstellungen& e, const Brett& brett, Seite seite, int von, int nach)
{
    const std::optional<Zugfehler> fehler = zugfehler(brett, seite, von, nach);
    if (!fehler) return true;
    switch (*fehler) {
    case Zugfehler::keinVonfeld: wvorlage("! Das Feld %d gibt es nicht~n", {von}); break;
    case Zugfehler::keinNachfeld: wvorlage("! Das Feld %d gibt es nicht~n", {nach}); break;
    case Zugfehler::keineFigur: meldungMitSeite(e, "! Auf dem Feld %d steht keine Figur von ", von, seite); break;
    case Zugfehler::keinZug:
        wtext("! Das ist doch kein Zug");
        wzeilenende();
        break;
    case Zugfehler::eigeneFigur:
        meldungMitSeite(e, "! Auf dem Feld %d steht schon eine Figur von ", nach, seite);
        break;
    case Zugfehler::nichtErlaubt:
        wtext("! Das ist kein erlaubter Zug fuer ");
        wfigur(figur(brett, von)->typ);
        wtext(" von ");
        wspieler(e, seite);
        wzeilenende();
        break;
    }
    return false;
}

// ---- placement mode ------------------------------------------------------------

std::optional<Figurwahl> kurzlang(std::string_view wort)
{
    if (wort.size() != 2) return std::nullopt;
    Figurwahl f{};
    switch (wort[0]) {
    case 'w': f.seite = Seite::we; break;
    case 's': f.seite = Seite::sw; break;
    default: return std::nullopt;
    }
    // One line a piece letter, with both its cases.
    // clang-format off
    switch (wort[1]) {
    case 'K': case 'k': f.typ = Figurtyp::k; break;
    case 'D': case 'd': f.typ = Figurtyp::d; break;
    case 'T': case 't': f.typ = Figurtyp::t; break;
    case 'L': case 'l': f.typ = Figurtyp::l; break;
    case 'S': case 's': f.typ = Figurtyp::s; break;
    case 'B': case 'b': f.typ = Figurtyp::b; break;
    default: return std::nullopt;
    }
    // clang-format on
    return f;
}

Figurwahl figureingabe()
{
    for (;;) {
        wtext(" figur(z.B.'wK')>");
        if (eingabeende()) programmende();
        const std::optional<std::string> wort = worteingabe();
        if (!wort) {
            ueberUnlesbaresHinweg();
            continue;
        }
        if (std::optional<Figurwahl> f = kurzlang(*wort)) return *f;
    }
}

std::optional<Brett> setze(const Brett& brett, int von, int nach, std::optional<Figurwahl> neu)
{
    if (nach == 0) {
        if (!aufDemBrett(von)) {
            wvorlage("! Das Feld %d gibt es nicht~n", {von});
            return std::nullopt;
        }
        if (leer(brett, von)) {
            wvorlage("! Auf dem Feld %d steht keine Figur~n", {von});
            return std::nullopt;
        }
        std::vector<Figur> rest = figuren(brett);
        std::erase_if(rest, [&](const Figur& f) { return f.feld == von; });
        return brettAus(rest);
    }
    if (!aufDemBrett(nach)) {
        wvorlage("! Das Feld %d gibt es nicht~n", {nach});
        return std::nullopt;
    }
    if (!leer(brett, nach)) {
        wvorlage("! Auf dem Feld %d steht schon eine Figur~n", {nach});
        return std::nullopt;
    }
    if (!neu) return std::nullopt;  // a placement always comes with its piece
    std::vector<Figur> records = figuren(brett);
    records.insert(records.begin(), Figur{neu->seite, neu->typ, nach});
    return brettAus(records);
}

std::optional<Brett> setzefigur(const Einstellungen& e, const Brett& brett, int von, int nach,
                                std::optional<Figurwahl> figur)
{
    std::optional<Brett> neu = setze(brett, von, nach, figur);
    if (neu) ausgabe(e, *neu);
    return neu;
}

}  // namespace wabe
