// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// What the in-process tests of the game share: every test starts from the
// settings of a plain game with its output collected in memory; and the
// colour sequences the game writes.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "einstellungen.h"
#include "konsole.h"
#include "wabe.h"

namespace wabe::test {

inline const std::string weissfarbe = "\x1b[1;37m";
inline const std::string schwarzfarbe = "\x1b[0;37m";
inline const std::string rotfarbe = "\x1b[1;31m";

inline bool aufW() { return variante.kennung == 'w'; }

class Spieltest : public ::testing::Test {
protected:
    void SetUp() override { konsole::verbindeSpeicher(""); }

    Einstellungen e;  // a plain game's, for each test to change
};

}  // namespace wabe::test
