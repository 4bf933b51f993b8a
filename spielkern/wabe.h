// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The value types of the game: sides, pieces, boards, moves, and the record
// that holds the constant data of one board variant.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace wabe {

// A table indexed by what the game counts in: a field number, a place in a
// list, a step (an `int` or a byte), or by a side or kind. The index is made
// a `std::size_t` here, once, and not at every look-up.
template <class T, std::size_t N>
struct Tafel : std::array<T, N> {
    template <std::integral I>
    constexpr T& operator[](I i)
    {
        return std::array<T, N>::operator[](static_cast<std::size_t>(i));
    }
    template <std::integral I>
    constexpr const T& operator[](I i) const
    {
        return std::array<T, N>::operator[](static_cast<std::size_t>(i));
    }
    template <class E>
    requires std::is_enum_v<E>
    constexpr T& operator[](E e) { return std::array<T, N>::operator[](static_cast<std::size_t>(e)); }
    template <class E>
    requires std::is_enum_v<E>
    constexpr const T& operator[](E e) const { return std::array<T, N>::operator[](static_cast<std::size_t>(e)); }
};

// A field number as typed, drawn and stored. Which numbers are fields is the
// variant's field table (`feld`).
using Feld = int;

// The two sides of the game. White maximises, black minimises.
enum class Seite : std::uint8_t { we, sw };
// The colours of fields and of the colour switch: a side's two, and red.
enum class Farbe : std::uint8_t { we, sw, ro };
enum class Figurtyp : std::uint8_t { b, s, l, t, d, k };

constexpr std::array<std::string_view, 3> farbwort = {"we", "sw", "ro"};
constexpr std::array<std::string_view, 6> typwort = {"b", "s", "l", "t", "d", "k"};

// A side is drawn in the colour of the same name.
constexpr Farbe farbeVon(Seite seite) { return seite == Seite::we ? Farbe::we : Farbe::sw; }
constexpr Seite gegner(Seite seite) { return seite == Seite::we ? Seite::sw : Seite::we; }

// How a game ends when the side to move has no legal move: its king is
// attacked (mate) or not (stalemate).
enum class Ende : std::uint8_t { matt, patt };

// The initial positions that can be named on the command line.
enum class Anfang : std::uint8_t { anormal, a0, atest };

// One piece: the record f of side, kind and field.
struct Figur {
    Seite seite;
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
    // Four bytes, not three: a move is loaded, stored and passed in one go,
    // which the search does for every move it generates.
    std::uint8_t fuellung = 0;
    friend bool operator==(const Zug&, const Zug&) = default;
};

// What a move captured: nothing, or the kind of the captured piece.
using Geschlagen = std::optional<Figurtyp>;

// Sizes that hold for both boards, so one engine serves both programs.
constexpr int hoechstesFeld = 234;
constexpr int maxFiguren = 111;       // one piece per field at most
constexpr int groessterSchritt = 64;  // no step of the move rules is longer

// The board: the ordered records plus, beside them, a table from field number
// to the piece standing there. Both always describe the same position; the
// order decides which of several equal moves the computer plays, the table
// answers "what stands on field n" in constant time.
struct Brett {
    // Occupant codes: 0 for an empty field, else kind + 1, plus `schwarzBit`
    // for black.
    using Code = std::uint8_t;
    Tafel<std::uint8_t, maxFiguren> reihenfolge{};  // fields, front to back
    std::uint8_t anzahl = 0;
    Tafel<Code, hoechstesFeld + 1> belegung{};
    int material = 0;  // the sum of the pieces' values, kept in step by every change
    // The number of kings of each side (white, black), kept in step as well:
    // the search looks for the kings in every position it expands, and on a
    // board without any it need not look.
    Tafel<std::uint8_t, 2> koenige{};
};

constexpr Brett::Code leeresFeld = 0;
constexpr Brett::Code schwarzBit = 8;  // set in the codes of black's pieces
constexpr Brett::Code typMaske = 7;    // the kind + 1 of an occupant code
constexpr int codeAnzahl = 16;         // every code fits below this

// The side bit of an occupant code for the pieces of `seite`.
constexpr Brett::Code seitenbit(Seite seite) { return seite == Seite::sw ? schwarzBit : 0; }
constexpr Brett::Code code(Seite seite, Figurtyp typ)
{
    return static_cast<Brett::Code>(static_cast<int>(typ) + 1 + seitenbit(seite));
}
// Only for the code of a piece, not of an empty field.
constexpr Seite seiteVon(Brett::Code c) { return (c & schwarzBit) ? Seite::sw : Seite::we; }
constexpr Figurtyp typVon(Brett::Code c) { return static_cast<Figurtyp>((c & typMaske) - 1); }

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
    Tafel<Farbe, 3> nachRest;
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
