// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The program at a real terminal: a person can only answer a prompt that is
// on the screen, so everything written before a read must be visible before
// the program waits. A pipe hides a missing flush; a pseudo-terminal does not
// hide it from the person, and this test plays that person. It also sees how
// the program leaves the terminal: in the default rendition, with the cursor
// at the start of a line, however the program ends.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "prozess.h"

namespace wabe::test {
namespace {

using Uhr = std::chrono::steady_clock;
constexpr auto wartezeit = std::chrono::seconds(10);

class Terminal {
public:
    // `ohneSigint`: the program starts with SIGINT ignored, as a shell leaves
    // it for a command run in the background.
    Terminal(const std::string& programmpfad, const std::vector<std::string>& worte, bool ohneSigint = false)
    {
        meister_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (meister_ < 0 || grantpt(meister_) != 0 || unlockpt(meister_) != 0) return;
        const char* name = ptsname(meister_);
        if (name == nullptr) return;
        const std::string geraet = name;

        std::vector<std::string> argvText{programmpfad};
        argvText.insert(argvText.end(), worte.begin(), worte.end());
        std::vector<char*> argv;
        for (std::string& s : argvText) argv.push_back(s.data());
        argv.push_back(nullptr);

        kind_ = fork();
        if (kind_ == 0) {
            // The terminal becomes the child's controlling terminal and all
            // three standard streams, as in a login shell.
            setsid();
            const int sklave = open(geraet.c_str(), O_RDWR);
            if (sklave < 0) _exit(127);
            dup2(sklave, 0);
            dup2(sklave, 1);
            dup2(sklave, 2);
            if (sklave > 2) close(sklave);
            close(meister_);
            if (ohneSigint) signal(SIGINT, SIG_IGN);
            // SIGQUIT ends it with a core dump, which nobody here reads.
            const rlimit keinKern{0, 0};
            setrlimit(RLIMIT_CORE, &keinKern);
            execv(argv[0], argv.data());
            _exit(127);
        }
    }

    ~Terminal()
    {
        if (kind_ > 0 && !beendet_) {
            kill(kind_, SIGKILL);
            waitpid(kind_, nullptr, 0);
        }
        if (meister_ >= 0) close(meister_);
    }

    bool laeuft() const { return meister_ >= 0 && kind_ > 0; }

    void tippe(std::string_view text)
    {
        ASSERT_EQ(write(meister_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    // Reads what the screen shows until `muster` appears after position `ab`
    // or the time is up; yields the position just after the pattern.
    std::optional<std::size_t> warteAuf(std::string_view muster, std::size_t ab)
    {
        const auto frist = Uhr::now() + wartezeit;
        for (;;) {
            const std::size_t stelle = bildschirm_.find(muster, ab);
            if (stelle != std::string::npos) return stelle + muster.size();
            const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(frist - Uhr::now()).count();
            if (rest <= 0) return std::nullopt;
            if (!lies(static_cast<int>(rest)) && !offen_) return std::nullopt;  // the other side is gone
        }
    }

    void sende(int signal) { kill(kind_, signal); }

    // Adds to the screen whatever comes in the next `dauer`.
    void sammle(std::chrono::milliseconds dauer)
    {
        const auto frist = Uhr::now() + dauer;
        while (Uhr::now() < frist) lies(10);
    }

    // The exit status, or nothing when the program has not ended in time or
    // was ended by a signal (see `endsignal`). Whatever it still wrote is
    // added to the screen.
    std::optional<int> endstatus()
    {
        const auto frist = Uhr::now() + wartezeit;
        while (!beendet_ && Uhr::now() < frist) {
            if (waitpid(kind_, &status_, WNOHANG) == kind_) beendet_ = true;
            // Keep the screen drained so the program never blocks on it.
            lies(10);
        }
        // After the end, the rest of the output; then the terminal reports
        // that its other side is gone.
        while (beendet_ && lies(100)) {
        }
        if (!beendet_ || !WIFEXITED(status_)) return std::nullopt;
        return WEXITSTATUS(status_);
    }

    // The signal that ended the program, or 0.
    int endsignal() const { return beendet_ && WIFSIGNALED(status_) ? WTERMSIG(status_) : 0; }

    const std::string& bildschirm() const { return bildschirm_; }

private:
    // Waits at most `ms` for output and adds it to the screen; false when
    // there was none.
    bool lies(int ms)
    {
        pollfd p{meister_, POLLIN, 0};
        if (!offen_ || poll(&p, 1, ms) <= 0) return false;
        char puffer[4096];
        const ssize_t n = read(meister_, puffer, sizeof puffer);
        if (n <= 0) {
            offen_ = false;
            return false;
        }
        bildschirm_.append(puffer, static_cast<std::size_t>(n));
        return true;
    }

    int meister_ = -1;
    pid_t kind_ = -1;
    bool beendet_ = false;
    bool offen_ = true;  // the program's side of the terminal is still open
    int status_ = 0;
    std::string bildschirm_;
};

TEST(Terminal, DerPromptStehtAufDemBildschirmBevorDasProgrammWartet)
{
    Terminal t(programm('w'), {"noansi"});
    ASSERT_TRUE(t.laeuft());

    const auto prompt = t.warteAuf("w>", 0);
    ASSERT_TRUE(prompt) << t.bildschirm();
    t.tippe("42 55\n");
    const auto echo = t.warteAuf("(42->55)", *prompt);
    ASSERT_TRUE(echo) << t.bildschirm();
    // The terminal turns each line end into CR LF; a line starts after the LF.
    const auto antwort = t.warteAuf("\ns 1.", *echo);
    ASSERT_TRUE(antwort) << t.bildschirm();
    const auto naechsterPrompt = t.warteAuf("w>", *antwort);
    ASSERT_TRUE(naechsterPrompt) << t.bildschirm();

    t.tippe("end\n");
    EXPECT_EQ(t.endstatus(), std::optional<int>(0)) << t.bildschirm();
}

// How each end of the program leaves the terminal, after the first prompt.
// `danach` is the screen after that prompt: the echo of what was typed (the
// terminal shows a line end as CR LF), and then what the program added.
struct Ende {
    const char* name;
    std::vector<std::string> worte;
    std::string tippen;  // typed at the prompt, after the signal if there is one; \x04 is the end-of-input key
    int signal;          // sent at the prompt, or 0
    bool ohneSigint;
    std::optional<int> status;
    int endsignal;
    std::optional<std::string> danach;  // nothing: the game's output goes on after `bis`, and is not compared
    // The output paused (Ctrl-S) before the signal: the program can write
    // nothing more, and a writing game is held in its write.
    bool angehalten = false;
    std::string bis = "w>";  // the screen so far, instead of the first prompt
    // The screen read late (a busy terminal emulator): nothing is read for a
    // while before the signal, so the terminal fills and a writing game is
    // held in its write, and reading goes on a moment after it. What the
    // signal writes must still reach the screen, after whatever it cut off.
    bool beschaeftigt = false;
    // Under Node.js, which sets every signal's action back to the default
    // before a script runs, a signal ignored by whoever started it is not.
    bool nurNativ = false;
};

const std::vector<Ende> enden = {
    // The echo of Enter already put the cursor at the start of a line.
    {"end", {}, "end\n", 0, false, 0, 0, "end\r\n\x1b[0m"},
    {"end_ohne_farben", {"noansi"}, "end\n", 0, false, 0, 0, "end\r\n"},
    // end, then the input ends on the same line: the cursor stands after end.
    {"end_dann_eingabeende", {}, "end\x04\x04", 0, false, 0, 0, "end\x1b[0m\r\n"},
    {"eingabeende", {}, "\x04", 0, false, 0, 0, "\x1b[0m\r\n"},
    {"eingabeende_ohne_farben", {"noansi"}, "\x04", 0, false, 0, 0, "\r\n"},
    {"sigint", {}, "", SIGINT, false, std::nullopt, SIGINT, "\x1b[0m\r\n"},
    {"sigint_ohne_farben", {"noansi"}, "", SIGINT, false, std::nullopt, SIGINT, "\r\n"},
    {"sigterm", {}, "", SIGTERM, false, std::nullopt, SIGTERM, "\x1b[0m\r\n"},
    {"sighup", {}, "", SIGHUP, false, std::nullopt, SIGHUP, "\x1b[0m\r\n"},
    {"sigquit", {}, "", SIGQUIT, false, std::nullopt, SIGQUIT, "\x1b[0m\r\n"},
    {"sigquit_ohne_farben", {"noansi"}, "", SIGQUIT, false, std::nullopt, SIGQUIT, "\r\n"},
    // Ignored by whoever started the program, SIGINT stays ignored: the game
    // goes on to the end typed afterwards.
    {"sigint_ignoriert", {}, "", SIGINT, true, 0, 0, "end\r\n\x1b[0m", false, "w>", false, true},
    // The other signals whose default ends a process, a CPU time limit's
    // among them.
    {"sigxcpu", {}, "", SIGXCPU, false, std::nullopt, SIGXCPU, "\x1b[0m\r\n"},
    {"sigusr1", {}, "", SIGUSR1, false, std::nullopt, SIGUSR1, "\x1b[0m\r\n"},
    {"sigusr2", {}, "", SIGUSR2, false, std::nullopt, SIGUSR2, "\x1b[0m\r\n"},
    {"sigalrm", {}, "", SIGALRM, false, std::nullopt, SIGALRM, "\x1b[0m\r\n"},
    {"sigvtalrm", {}, "", SIGVTALRM, false, std::nullopt, SIGVTALRM, "\x1b[0m\r\n"},
    {"sigprof", {}, "", SIGPROF, false, std::nullopt, SIGPROF, "\x1b[0m\r\n"},
    // A paused terminal takes nothing: the signal still ends the program at
    // once, waiting at the prompt or held in a write of the running game.
    {"sigterm_angehalten", {}, "", SIGTERM, false, std::nullopt, SIGTERM, "", true},
    // clang-format off
    {"sigterm_angehalten_beim_schreiben", {"cc"}, "", SIGTERM, false, std::nullopt, SIGTERM, std::nullopt, true, "Zugeingabe"},
    {"sigterm_beschaeftigt",              {"cc"}, "", SIGTERM, false, std::nullopt, SIGTERM, std::nullopt, false, "Zugeingabe", true},
    // clang-format on
    // Suspended, the game leaves the default rendition to the shell and
    // switches its colour on again when it continues. (The test's session
    // has no shell to stop for: the program goes straight on.)
    {"sigtstp", {}, "end\n", SIGTSTP, false, 0, 0, "\x1b[0m\x1b[1;37mend\r\n\x1b[0m"},
    {"sigttin", {}, "end\n", SIGTTIN, false, 0, 0, "\x1b[0m\x1b[1;37mend\r\n\x1b[0m"},
};

TEST(Terminal, JedesEndeHinterlaesstDasTerminalWieEsWar)
{
    for (char v : {'w', 'f'}) {
        for (const Ende& e : enden) {
            SCOPED_TRACE(std::string(1, v) + " " + e.name);
            if (e.nurNativ && !nativ(v)) continue;
            Terminal t(programm(v), e.worte, e.ohneSigint);
            ASSERT_TRUE(t.laeuft());
            const auto prompt = t.warteAuf(e.bis, 0);
            ASSERT_TRUE(prompt) << t.bildschirm();
            if (e.angehalten) {
                t.tippe("\x13");
                t.sammle(std::chrono::milliseconds(300));
            }
            if (e.beschaeftigt) std::this_thread::sleep_for(std::chrono::milliseconds(500));
            if (e.signal != 0) {
                t.sende(e.signal);
                if (e.beschaeftigt) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                // An ignored signal changes nothing: the prompt still waits.
                if (e.ohneSigint) t.tippe("end\n");
                // What the signal wrote comes before the echo of what is typed.
                if (!e.tippen.empty()) {
                    ASSERT_TRUE(t.warteAuf(e.danach->substr(0, e.danach->find(e.tippen[0])), *prompt))
                        << ::testing::PrintToString(t.bildschirm().substr(*prompt));
                }
            }
            t.tippe(e.tippen);
            EXPECT_EQ(t.endstatus(), e.status);
            EXPECT_EQ(t.endsignal(), e.endsignal);
            if (e.danach) {
                EXPECT_EQ(t.bildschirm().substr(*prompt), *e.danach);
            }
            if (e.beschaeftigt) {
                std::string_view b = t.bildschirm();
                if (b.ends_with("\r\n")) b.remove_suffix(2);
                EXPECT_TRUE(b.ends_with("\x1b[0m")) << ::testing::PrintToString(std::string(b.substr(b.size() - 80)));
            }
        }
    }
}

// Everything the program wrote ends at a line start and in the default
// rendition when it ends on its own without reading, as with help.
TEST(Terminal, HilfeEndetInDerGrundeinstellung)
{
    Terminal t(programm('w'), {"help"});
    ASSERT_TRUE(t.laeuft());
    EXPECT_EQ(t.endstatus(), std::optional<int>(0));
    const std::string& b = t.bildschirm();
    const std::string schluss = "help   = Ausgabe dieses Textes\r\n\x1b[0m";
    ASSERT_GE(b.size(), schluss.size()) << b;
    EXPECT_EQ(b.substr(b.size() - schluss.size()), schluss);
}

}  // namespace
}  // namespace wabe::test
