// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// fremdlauf: the transcript table against programs built for another
// machine, run here under an emulator.
//
//   fremdlauf [zugleich=N] [sekunden=S] WABE3W WABE3F FOLDER... [-- LAUNCHER...]
//
// Every case of each FOLDER (in the layout of tests/transcripts: `w/` and
// `f/`, each case `NAME.args`, `NAME.in`, `NAME.out`) is run with the program
// of its board, started through the LAUNCHER words when there are any (its
// first word an absolute path, e.g. `/usr/bin/qemu-s390x -L
// /usr/s390x-linux-gnu`), N cases at a time (default 1), each within S
// seconds (default 120). A case passes when the program writes exactly the
// `.out` bytes, nothing on standard error, and exits with 0. Prints each
// failure with its first difference, then "N passed, N failed"; exits with 1
// when a case failed, with 2 on a wrong command line.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "prozess.h"
#include "pruefhilfen/transkripte.h"

namespace {

namespace fs = std::filesystem;
using wabe::pruef::Transkriptdatei;

struct Fall {
    std::string programm;
    Transkriptdatei datei;
    std::string name;    // folder, board and case
    std::string fehler;  // empty when it passed
    double sekunden = 0;
};

void laufe(Fall& fall, const std::vector<std::string>& vorsatz, double frist)
{
    wabe::test::Aufruf aufruf;
    aufruf.worte = fall.datei.worte();
    if (vorsatz.empty()) {
        aufruf.programm = fall.programm;
    } else {
        aufruf.programm = vorsatz.front();
        std::vector<std::string> worte(vorsatz.begin() + 1, vorsatz.end());
        worte.push_back(fall.programm);
        worte.insert(worte.end(), aufruf.worte.begin(), aufruf.worte.end());
        aufruf.worte = std::move(worte);
    }
    aufruf.eingabe = fall.datei.eingabe();
    aufruf.sekunden = frist;
    const auto start = std::chrono::steady_clock::now();
    const wabe::test::Lauf lauf = wabe::test::starte(aufruf);
    fall.sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string erwartet = fall.datei.ausgabe();
    if (lauf.zeitUeber) fall.fehler = "not done after " + std::to_string(frist) + " s";
    else if (lauf.status != 0)
        fall.fehler = "exit status " + std::to_string(lauf.status) + ", signal " + std::to_string(lauf.endsignal);
    else if (!lauf.fehler.empty()) fall.fehler = "standard error: " + lauf.fehler.substr(0, 400);
    else if (lauf.ausgabe != erwartet) fall.fehler = wabe::pruef::ersterUnterschied(lauf.ausgabe, erwartet);
}

std::optional<double> zahlNach(std::string_view wort, std::string_view vorsatz)
{
    if (!wort.starts_with(vorsatz)) return std::nullopt;
    try {
        std::size_t ende = 0;
        const std::string zahl(wort.substr(vorsatz.size()));
        const double wert = std::stod(zahl, &ende);
        if (ende == zahl.size() && wert >= 1) return wert;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> worte(argv + 1, argv + argc);
    std::vector<std::string> vorsatz;
    for (std::size_t i = 0; i < worte.size(); ++i)
        if (worte[i] == "--") {
            vorsatz.assign(worte.begin() + static_cast<std::ptrdiff_t>(i) + 1, worte.end());
            worte.resize(i);
            break;
        }
    std::size_t zugleich = 1;
    double frist = 120;
    while (!worte.empty()) {
        if (const std::optional<double> n = zahlNach(worte.front(), "zugleich="))
            zugleich = static_cast<std::size_t>(*n);
        else if (const std::optional<double> s = zahlNach(worte.front(), "sekunden=")) frist = *s;
        else break;
        worte.erase(worte.begin());
    }
    if (worte.size() < 3 || (!vorsatz.empty() && !fs::path(vorsatz.front()).is_absolute())) {
        std::fprintf(stderr, "usage: %s [zugleich=N] [sekunden=S] WABE3W WABE3F FOLDER... [-- /LAUNCHER WORDS...]\n",
                     argv[0]);
        return 2;
    }

    std::vector<Fall> faelle;
    for (std::size_t o = 2; o < worte.size(); ++o)
        for (const char v : {'w', 'f'})
            for (const Transkriptdatei& t : wabe::pruef::transkripte(fs::path(worte[o]) / std::string(1, v)))
                faelle.push_back({worte[v == 'w' ? 0 : 1], t,
                                  (fs::path(worte[o]).filename() / std::string(1, v) / t.basis.filename()).string(), "",
                                  0});
    if (faelle.empty()) {
        std::fprintf(stderr, "%s: no cases in the folders given\n", argv[0]);
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    std::atomic<std::size_t> naechster{0};
    std::vector<std::thread> laeufer;
    for (std::size_t j = 0; j < std::max<std::size_t>(zugleich, 1); ++j)
        laeufer.emplace_back([&] {
            for (std::size_t i; (i = naechster++) < faelle.size();) laufe(faelle[i], vorsatz, frist);
        });
    for (std::thread& t : laeufer) t.join();

    std::size_t bestanden = 0;
    const Fall* langsamster = &faelle.front();
    for (const Fall& fall : faelle) {
        if (fall.fehler.empty()) ++bestanden;
        else std::printf("FAILED %s (%.1f s): %s\n", fall.name.c_str(), fall.sekunden, fall.fehler.c_str());
        if (fall.sekunden > langsamster->sekunden) langsamster = &fall;
    }
    std::printf("%zu passed, %zu failed in %.1f s (slowest: %s, %.1f s)\n", bestanden, faelle.size() - bestanden,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                langsamster->name.c_str(), langsamster->sekunden);
    return bestanden == faelle.size() ? 0 : 1;
}
