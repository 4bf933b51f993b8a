// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// What the screen of the terminal that shows the output holds, noted as the
// bytes reach it: whether a colour may be on, whether a line is begun,
// whether an escape sequence may be cut off in the middle, and the last
// colour switch. Both backends keep these notes for terminal.h; a signal
// handler (under Node.js, the thread that hears the signals) reads them
// with the functions marked async-signal-safe.
#pragma once

#include <csignal>
#include <cstddef>

namespace wabe::terminal::bildschirm {

// The output descriptor when it is a terminal, else -1.
extern volatile std::sig_atomic_t terminalFd;

// Forgets what an earlier terminal showed; `echo`: input read from the
// program's input is echoed on this one.
void neu(int fd, bool echo);

void vorDemSchreiben(int fd, const char* daten, std::size_t laenge);
void nachDemSchreiben(int fd, const char* daten, std::size_t laenge);
void eingabeGelesen(const char* daten, std::size_t laenge);

// Resets the rendition and ends the line when the screen needs it, with
// `schreibe`, which tells whether all of the bytes went out.
void herrichten(bool (*schreibe)(int fd, const char* text, std::size_t laenge));

// The bytes that leave the screen to the shell when a signal ends the
// program: an escape sequence that may be cut off cancelled, the default
// rendition, a line end. `vollGewesen`: the terminal took nothing when the
// signal came, so a write may have stopped in the middle of a sequence;
// else a write under way went out whole. At most `abschlussLaenge` bytes;
// async-signal-safe.
constexpr std::size_t abschlussLaenge = 6;
std::size_t abschluss(char* text, bool vollGewesen);

// Before a stop: the default rendition, if a colour may be on.
// Async-signal-safe.
constexpr std::size_t anhaltenLaenge = 4;
std::size_t vorDemAnhalten(char* text);

// After a stop: the colour that was on, switched on again. At most
// `farbeLaenge` bytes; async-signal-safe.
constexpr std::size_t farbeLaenge = 24;
std::size_t nachDemAnhalten(char* text);

}  // namespace wabe::terminal::bildschirm
