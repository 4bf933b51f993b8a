// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The programs under the limits shared hosts and containers set: little
// address space, no second thread. The computer then searches with fewer
// helpers or none, and the game is the same to the last byte: same output,
// exit status 0, nothing on standard error.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "prozess.h"

namespace wabe::test {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool mitSanitizer = true;  // they reserve terabytes of address space, and start threads of their own
#else
constexpr bool mitSanitizer = false;
#endif

// A crowded board of queens set up in placement mode, white captures, the
// computer answers with the trace on: a big search whose root moves write
// more than a helper's recordings hold.
std::string gedraengt(char variante)
{
    std::string eingabe;
    const int bis = variante == 'w' ? 30 : 40;
    for (int n = 1; n <= bis; ++n) eingabe += "0 " + std::to_string(n) + (n % 2 ? "\nwD\n" : "\nsD\n");
    eingabe += variante == 'w' ? "1 2\n" : "1 24\n";
    return eingabe + "end\n";
}

const std::vector<std::string> worte = {"a0", "x", "noansi", "debug"};

Lauf unbegrenzt(char variante)
{
    Aufruf a;
    a.programm = programm(variante);
    a.worte = worte;
    a.eingabe = gedraengt(variante);
    return starte(a);
}

// The program started through prlimit (util-linux), which sets the limits
// on itself and then becomes the program.
Lauf begrenzt(char variante, std::vector<std::string> grenzen, std::vector<std::string> vorher = {})
{
    Aufruf a;
    a.programm = vorher.empty() ? "/usr/bin/prlimit" : vorher.front();
    a.eingabe = gedraengt(variante);
    if (!vorher.empty()) {
        a.worte.assign(vorher.begin() + 1, vorher.end());
        a.worte.push_back("/usr/bin/prlimit");
    }
    a.worte.insert(a.worte.end(), grenzen.begin(), grenzen.end());
    a.worte.push_back("--");
    a.worte.push_back(programm(variante));
    a.worte.insert(a.worte.end(), worte.begin(), worte.end());
    return starte(a);
}

void gleich(const Lauf& lauf, const Lauf& soll, const std::string& wo)
{
    EXPECT_EQ(lauf.status, 0) << wo;
    EXPECT_EQ(lauf.fehler, "") << wo;
    EXPECT_FALSE(lauf.zeitUeber) << wo;
    EXPECT_TRUE(lauf.ausgabe == soll.ausgabe)
        << wo << ": " << lauf.ausgabe.size() << " bytes instead of " << soll.ausgabe.size();
}

class Grenzen : public ::testing::TestWithParam<char> {};

// From too little room for a helper's recordings, through room for them but
// not for its thread's stack, to room for everything: the program needs
// about 7 MB alone and 8-9 MB with a helper.
TEST_P(Grenzen, WenigAdressraum)
{
    if (mitSanitizer) GTEST_SKIP() << "the sanitizers need far more address space than any limit here";
    const char variante = GetParam();
    const Lauf soll = unbegrenzt(variante);
    ASSERT_EQ(soll.status, 0);
    ASSERT_GT(soll.ausgabe.size(), 1000000U);
    for (long kb = 7168; kb <= 10240; kb += 384)
        gleich(begrenzt(variante, {"--as=" + std::to_string(kb * 1024)}), soll, std::to_string(kb) + " KB");
}

// RLIMIT_NPROC counts the threads of the user; root is never held to it,
// so as root the program runs as nobody.
TEST_P(Grenzen, KeinZweiterFaden)
{
    if (mitSanitizer) GTEST_SKIP() << "the leak checker needs a thread of its own";
    const char variante = GetParam();
    const Lauf soll = unbegrenzt(variante);
    std::vector<std::string> vorher;
    if (geteuid() == 0) vorher = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    const Lauf lauf = begrenzt(variante, {"--nproc=1"}, vorher);
    if (lauf.status == 126 || lauf.status == 127) GTEST_SKIP() << "nobody may not run " << programm(variante);
    gleich(lauf, soll, "one process");
}

// 2000 suggestions at the start, a search each too small for helpers,
// within the address space and data segment that were enough before the
// search had threads: the searcher holds only what one search needs.
TEST_P(Grenzen, VorschlaegeImKleinenSpeicher)
{
    if (mitSanitizer) GTEST_SKIP() << "the sanitizers need far more memory than any limit here";
    Aufruf a;
    a.programm = programm(GetParam());
    a.worte = {"noansi"};
    for (int i = 0; i < 2000; ++i) a.eingabe += "0 0\n";
    const Lauf soll = starte(a);
    ASSERT_EQ(soll.status, 0);
    for (const std::string grenze : {"--as=6553600", "--data=819200"}) {
        Aufruf b = a;
        b.programm = "/usr/bin/prlimit";
        b.worte = {grenze, "--", a.programm, "noansi"};
        gleich(starte(b), soll, grenze);
    }
}

INSTANTIATE_TEST_SUITE_P(Beide, Grenzen, ::testing::Values('w', 'f'),
                         [](const auto& p) { return std::string(1, p.param); });

}  // namespace
}  // namespace wabe::test
