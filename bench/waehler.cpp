// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Starts the tool built for the board named by the first word: `perft w ...`
// runs perft_w with the remaining words.
#include <cstdio>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    const std::string brett = argc > 1 ? argv[1] : "";
    if (brett != "w" && brett != "f") {
        std::fprintf(stderr, "usage: %s w|f ...\n", WERKZEUG);
        return 2;
    }
    std::string selbst = argv[0];
    const std::string ordner = selbst.find('/') == std::string::npos ? "" : selbst.substr(0, selbst.rfind('/') + 1);
    const std::string ziel = ordner + WERKZEUG + "_" + brett;
    argv[1] = const_cast<char*>(ziel.c_str());
    execv(ziel.c_str(), argv + 1);
    std::perror(ziel.c_str());
    return 2;
}
