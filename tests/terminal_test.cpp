// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The program at a real terminal: a person can only answer a prompt that is
// on the screen, so everything written before a read must be visible before
// the program waits. A pipe hides a missing flush; a pseudo-terminal does not
// hide it from the person, and this test plays that person.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <vector>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "prozess.h"

namespace wabe::test {
namespace {

using Uhr = std::chrono::steady_clock;
constexpr auto wartezeit = std::chrono::seconds(10);

class Terminal {
public:
    Terminal(const std::string& programmpfad, const std::vector<std::string>& worte)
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

    void tippe(std::string_view text) { ASSERT_EQ(write(meister_, text.data(), text.size()), static_cast<ssize_t>(text.size())); }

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
            pollfd p{meister_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(rest)) <= 0) continue;
            char puffer[4096];
            const ssize_t n = read(meister_, puffer, sizeof puffer);
            if (n <= 0) return std::nullopt;  // the other side is gone
            bildschirm_.append(puffer, static_cast<std::size_t>(n));
        }
    }

    // The exit status, or nothing when the program has not ended in time.
    std::optional<int> endstatus()
    {
        const auto frist = Uhr::now() + wartezeit;
        char puffer[4096];
        while (Uhr::now() < frist) {
            int status = 0;
            if (waitpid(kind_, &status, WNOHANG) == kind_) {
                beendet_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            // Keep the screen drained so the program never blocks on it.
            pollfd p{meister_, POLLIN, 0};
            if (poll(&p, 1, 10) > 0 && read(meister_, puffer, sizeof puffer) > 0) continue;
        }
        return std::nullopt;
    }

    const std::string& bildschirm() const { return bildschirm_; }

private:
    int meister_ = -1;
    pid_t kind_ = -1;
    bool beendet_ = false;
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

}  // namespace
}  // namespace wabe::test
