// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The programs under the limits shared hosts and containers set: little
// address space, no second thread, a small stack, an output file that may
// not grow. The computer then searches with fewer helpers or none, and the
// game is the same to the last byte: same output, exit status 0, nothing on
// standard error. A limit that leaves no room to play ends the program
// cleanly, never with a signal or a core.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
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

// The program started through other programs, each of which sets something
// up and then becomes the next; `vorsatz` is their words, in order.
Lauf starteUeber(char variante, std::vector<std::string> vorsatz, const std::string& ausgabeDatei = "")
{
    Aufruf a;
    a.programm = vorsatz.front();
    a.eingabe = gedraengt(variante);
    a.ausgabeDatei = ausgabeDatei;
    a.worte.assign(vorsatz.begin() + 1, vorsatz.end());
    a.worte.push_back(programm(variante));
    a.worte.insert(a.worte.end(), worte.begin(), worte.end());
    return starte(a);
}

// The program started through prlimit (util-linux), which sets the limits
// on itself and then becomes the program.
Lauf begrenzt(char variante, std::vector<std::string> grenzen, std::vector<std::string> vorher = {},
              const std::string& ausgabeDatei = "")
{
    vorher.push_back("/usr/bin/prlimit");
    vorher.insert(vorher.end(), grenzen.begin(), grenzen.end());
    vorher.push_back("--");
    return starteUeber(variante, vorher, ausgabeDatei);
}

void gleich(const Lauf& lauf, const Lauf& soll, const std::string& wo)
{
    EXPECT_EQ(lauf.status, 0) << wo;
    EXPECT_EQ(lauf.fehler, "") << wo;
    EXPECT_FALSE(lauf.zeitUeber) << wo;
    EXPECT_TRUE(lauf.ausgabe == soll.ausgabe)
        << wo << ": " << lauf.ausgabe.size() << " bytes instead of " << soll.ausgabe.size();
}

bool istAnfang(const std::string& teil, const std::string& ganz)
{
    return teil.size() <= ganz.size() && ganz.compare(0, teil.size(), teil) == 0;
}

// A clean end where the program cannot play on: what it wrote is a beginning
// of the game, one line on standard error says why, the status is not 0, and
// no signal ended it.
void sauberBeendet(const Lauf& lauf, const Lauf& soll, const std::string& wo)
{
    EXPECT_FALSE(lauf.zeitUeber) << wo;
    EXPECT_EQ(lauf.endsignal, 0) << wo;
    EXPECT_GT(lauf.status, 0) << wo;
    EXPECT_EQ(std::count(lauf.fehler.begin(), lauf.fehler.end(), '\n'), 1) << wo << ": " << lauf.fehler;
    EXPECT_TRUE(!lauf.fehler.empty() && lauf.fehler.back() == '\n') << wo << ": " << lauf.fehler;
    EXPECT_TRUE(istAnfang(lauf.ausgabe, soll.ausgabe)) << wo << ": " << lauf.ausgabe.size() << " bytes";
}

class Grenzen : public ::testing::TestWithParam<char> {};

constexpr std::size_t dateigrenze = 100000;

// What a run under a limit must show.
enum class Soll {
    gleich,         // the same game
    dateiVoll,      // the output file as full as the limit lets it be, with a beginning of the game, and a quiet end
    gleichOderEnde  // the same game, or a clean end
};

struct Grenzfall {
    const char* name;
    std::vector<std::string> grenzen;  // prlimit's words
    Soll soll;
    std::vector<std::string> vorher = {};  // what starts prlimit
};

// The floors the manual names, measured on the release build in hundreds of
// runs of games, traces and crowded boards: the least stack and data
// segment that play every game. The stack also holds the environment and the
// system's random offset of up to 8 KB, so its floor is tried with an empty
// environment. Without optimisation the program's data need a page more.
constexpr long stapelboden = 20 * 1024;
#ifdef NDEBUG
constexpr long datenboden = 177 * 4096;
#else
constexpr long datenboden = 178 * 4096;
#endif

const std::vector<Grenzfall> grenzfaelle = {
    // Nothing large lives on the stack, and the search is shallow.
    {"stapel_64k", {"--stack=65536"}, Soll::gleich},
    // The write that would pass the limit fails (SIGXFSZ is ignored), and
    // the game ends as it does when its reader goes away.
    {"datei", {"--fsize=" + std::to_string(dateigrenze)}, Soll::dateiVoll},
    // Too little to map the libraries; too little for the game's first
    // allocations, by address space and by data segment.
    {"adressraum_2mb", {"--as=2097152"}, Soll::gleichOderEnde},
    {"adressraum_6mb", {"--as=6291456"}, Soll::gleichOderEnde},
    {"daten_512k", {"--data=524288"}, Soll::gleichOderEnde},
    {"stapel_boden", {"--stack=" + std::to_string(stapelboden)}, Soll::gleich, {"/usr/bin/env", "-i"}},
    {"daten_boden", {"--data=" + std::to_string(datenboden)}, Soll::gleich},
};

TEST_P(Grenzen, JedeGrenzeEndetSauber)
{
    if (mitSanitizer) GTEST_SKIP() << "the sanitizers need far more room than any limit here";
    const char variante = GetParam();
    const Lauf soll = unbegrenzt(variante);
    ASSERT_EQ(soll.status, 0);
    ASSERT_GT(soll.ausgabe.size(), 2 * dateigrenze);
    const std::string datei = ::testing::TempDir() + "grenzen_" + std::to_string(getpid()) + "_" + variante;
    for (const Grenzfall& f : grenzfaelle) {
        const std::string wo = f.name;
        const Lauf lauf = begrenzt(variante, f.grenzen, f.vorher, f.soll == Soll::dateiVoll ? datei : "");
        switch (f.soll) {
        case Soll::gleich: gleich(lauf, soll, wo); break;
        case Soll::dateiVoll:
            EXPECT_EQ(lauf.status, 0) << wo;
            EXPECT_EQ(lauf.fehler, "") << wo;
            EXPECT_EQ(lauf.ausgabe.size(), dateigrenze) << wo;
            EXPECT_TRUE(istAnfang(lauf.ausgabe, soll.ausgabe)) << wo;
            break;
        case Soll::gleichOderEnde:
            if (lauf.status == 0) gleich(lauf, soll, wo);
            else sauberBeendet(lauf, soll, wo);
            break;
        }
    }
    std::remove(datei.c_str());
}

// Memory that runs out at any moment, as malloc sees it: from its n-th call
// on, every call fails. The game is played to its end, or it ends cleanly
// with the program's own line. The steps grow by half; once a game is played
// to its end, there is nothing left to fail.
TEST_P(Grenzen, SpeicherGehtAus)
{
    if (mitSanitizer) GTEST_SKIP() << "the sanitizers bring a malloc of their own";
    const char variante = GetParam();
    const Lauf soll = unbegrenzt(variante);
    const std::string meldung = std::string("wabe3") + variante + ": nicht genug Speicher\n";
    int beendet = 0;
    for (long n = 1; n < 1000000; n += (n + 1) / 2) {
        const std::string wo = "from malloc call " + std::to_string(n);
        const Lauf lauf = starteUeber(
            variante, {"/usr/bin/env", "LD_PRELOAD=" WABE_SPEICHERENDE, "WABE_MALLOC_AB=" + std::to_string(n)});
        if (lauf.status == 0) {
            gleich(lauf, soll, wo);
            break;
        }
        sauberBeendet(lauf, soll, wo);
        EXPECT_EQ(lauf.fehler, meldung) << wo;
        ++beendet;
    }
    EXPECT_GT(beendet, 0) << "malloc never failed: the library was not loaded";
}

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
// search had threads: the searcher holds only what one search needs. The
// address space counts the program's own code as well, which a debug build
// has more of: 7 MiB leaves it room and still none for a helper's stack.
TEST_P(Grenzen, VorschlaegeImKleinenSpeicher)
{
    if (mitSanitizer) GTEST_SKIP() << "the sanitizers need far more memory than any limit here";
    Aufruf a;
    a.programm = programm(GetParam());
    a.worte = {"noansi"};
    for (int i = 0; i < 2000; ++i) a.eingabe += "0 0\n";
    const Lauf soll = starte(a);
    ASSERT_EQ(soll.status, 0);
    for (const std::string grenze : {"--as=7340032", "--data=819200"}) {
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
