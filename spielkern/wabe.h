// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The value types of the game: sides, pieces, boards, moves, and the record
// that holds the constant data of one board variant.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace wabe {

// A field number as typed, drawn and stored. Which numbers are fields is the
// variant's field table (`feld`).
using Feld = int;

enum class Farbe : std::uint8_t { we, sw, ro };
enum class Figurtyp : std::uint8_t { b, s, l, t, d, k };

constexpr std::array<std::string_view, 3> farbwort = {"we", "sw", "ro"};
constexpr std::array<std::string_view, 6> typwort = {"b", "s", "l", "t", "d", "k"};

// One piece: the record f of colour, kind and field.
struct Figur {
    Farbe farbe;
    Figurtyp typ;
    Feld feld;
    friend bool operator==(const Figur&, const Figur&) = default;
};

// One move: the record z of kind, from-field and to-field. The kind is the
// piece's kind before the move; a promoting pawn is still `b` here.
struct Zug {
    Figurtyp typ = Figurtyp::b;
    std::uint8_t von = 0;
    std::uint8_t nach = 0;
    friend bool operator==(const Zug&, const Zug&) = default;
};

// What a move captured: nothing, or the kind of the captured piece.
using Geschlagen = std::optional<Figurtyp>;

// Sizes that hold for both boards, so one engine serves both programs.
constexpr int hoechstesFeld = 234;
constexpr int maxFiguren = 111;  // one piece per field at most

// The board: the ordered records plus, beside them, a table from field number
// to the piece standing there. Both always describe the same position; the
// order decides which of several equal moves the computer plays, the table
// answers "what stands on field n" in constant time.
struct Brett {
    // Occupant codes: 0 for an empty field, else kind + 1, plus 8 for black.
    using Code = std::uint8_t;
    std::array<std::uint8_t, maxFiguren> reihenfolge{};  // fields, front to back
    std::uint8_t anzahl = 0;
    std::array<Code, hoechstesFeld + 1> belegung{};
    int material = 0;  // the sum of the pieces' values, kept in step by every change
};

constexpr Brett::Code code(Farbe farbe, Figurtyp typ)
{
    return static_cast<Brett::Code>(static_cast<int>(typ) + 1 + (farbe == Farbe::sw ? 8 : 0));
}
constexpr Farbe farbeVon(Brett::Code c) { return (c & 8) ? Farbe::sw : Farbe::we; }
constexpr Figurtyp typVon(Brett::Code c) { return static_cast<Figurtyp>((c & 7) - 1); }

// ---- Constant data of a board variant -------------------------------------

// One drawn row of the board, top row first: its fields run from `erstes` to
// `letztes`, it is indented by `einrueckung` blanks and followed by
// `zeilenenden` line ends. `farbe` is the colour of all its fields where the
// variant colours by row.
struct Zeile {
    int nummer;
    Feld erstes;
    Feld letztes;
    int einrueckung;
    int zeilenenden;
    Farbe farbe = Farbe::we;
};

// How a variant colours its fields: all fields of a row alike, or by the
// remainder of the field number divided by three.
struct Feldfarben {
    bool jeZeile;
    std::array<Farbe, 3> nachRest;
};

struct Bauernschritte {
    std::span<const int> schritte;  // plain steps of a white pawn, in order
    std::span<const int> schlaege;  // captures of a white pawn, in order
};

struct Variante {
    char kennung;  // 'w' or 'f'
    std::span<const Zeile> zeilen;
    Feldfarben feldfarben;
    std::string_view zelleBesetzt;  // cell template of an occupied field
    std::string_view zelleLeer;     // cell template of an empty field
    std::array<int, 6> t1;          // edge steps
    std::array<int, 6> l1;          // diagonal steps
    std::array<int, 12> springer;   // knight jumps
    Bauernschritte bauer;           // black's are white's negated
    int umwandlungWeissUeber;       // a white pawn beyond this becomes a queen
    int umwandlungSchwarzUnter;     // a black pawn below this becomes a queen
    std::span<const Figur> anormal;
    std::span<const Figur> atest;
};

// The variant this program was built with: defined by exactly one of the
// variant libraries, never chosen at run time.
extern const Variante variante;

}  // namespace wabe
