// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The console's input: a buffer filled from a file descriptor or from memory,
// and the token reader on it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wabe {

// Token reading. A read that finds no token of its kind yields nothing and
// leaves the character that stopped it unread. Numbers are decimal; one too
// large for an int saturates. A quoted word must close on its own line: when
// a line end or the end of input comes first, the read yields nothing, and a
// line end stays unread.
[[nodiscard]] std::optional<int> zahleingabe();
[[nodiscard]] std::optional<std::string> worteingabe();
// True when nothing but blanks is left of the input.
bool eingabeende();
// Discards the unread rest of the current line, its line end included; false
// when there was nothing left to discard because the input has ended.
bool zeileverwerfen();

// For the console's other parts: where the input comes from. What is unread
// of an earlier input is dropped.
namespace leser {
void verbindeDeskriptor(int fd);
void verbindeSpeicher(std::string_view eingabe);
}  // namespace leser

}  // namespace wabe
