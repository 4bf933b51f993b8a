// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "prozess.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a program as a child process with its standard streams redirected, plays the writer of its
// input and the reader of its outputs from one poll loop, and reports what came out and how it
// ended. The child's pipe ends are closed on this side after the spawn, so end of file on both
// outputs ends the loop; then the child is reaped. One deadline covers both phases, and a child
// that outlasts it is killed.
extern char** environ;

namespace wabe::test {

namespace {

const char* anderesProgramm(char variante)
{
    // An empty value counts as unset, and a letter other than 'w' selects WABE3F.
    const char* anderes = std::getenv(variante == 'w' ? "WABE3W" : "WABE3F");
    return anderes != nullptr && *anderes != 0 ? anderes : nullptr;
}

}  // namespace

std::string programm(char variante)
{
    if (const char* anderes = anderesProgramm(variante)) return anderes;
    return variante == 'w' ? WABE3W_PFAD : WABE3F_PFAD;
}

bool nativ(char variante) { return anderesProgramm(variante) == nullptr; }

// If the pipes or the spawn fail, the result is a Lauf with its defaults: status -1, no signal, no
// output.
Lauf starte(const Aufruf& aufruf)
{
    using Uhr = std::chrono::steady_clock;
    auto dauer = [](double sekunden) {
        return std::chrono::duration_cast<Uhr::duration>(std::chrono::duration<double>(sekunden));
    };
    // Writing to a program that has stopped reading must return EPIPE instead of ending this
    // process. An ignored signal stays ignored across exec, so the program starts with it ignored
    // too.
    std::signal(SIGPIPE, SIG_IGN);
    int ein[2], aus[2], err[2];
    // Close-on-exec keeps the original ends out of the program; only the duplicates made below
    // survive. Otherwise it would hold the writing end of its own input and never see end of file.
    if (pipe2(ein, O_CLOEXEC) != 0 || pipe2(aus, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return {};
    if (aufruf.rohrgroesse > 0) fcntl(aus[0], F_SETPIPE_SZ, static_cast<int>(aufruf.rohrgroesse));
    // The flag belongs to the open pipe end, so the program's descriptor,
    // a duplicate of it, is non-blocking too.
    if (aufruf.eingabeNichtblockierend) fcntl(ein[0], F_SETFL, fcntl(ein[0], F_GETFL) | O_NONBLOCK);
    if (aufruf.ausgabeNichtblockierend) fcntl(aus[1], F_SETFL, fcntl(aus[1], F_GETFL) | O_NONBLOCK);

    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    if (aufruf.eingabeZu) posix_spawn_file_actions_addclose(&aktionen, 0);
    else posix_spawn_file_actions_adddup2(&aktionen, ein[0], 0);
    if (aufruf.ausgabeZu) posix_spawn_file_actions_addclose(&aktionen, 1);
    else if (!aufruf.ausgabeDatei.empty())
        posix_spawn_file_actions_addopen(&aktionen, 1, aufruf.ausgabeDatei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    else posix_spawn_file_actions_adddup2(&aktionen, aus[1], 1);
    posix_spawn_file_actions_adddup2(&aktionen, err[1], 2);

    std::vector<std::string> argv_text{aufruf.programm};
    argv_text.insert(argv_text.end(), aufruf.worte.begin(), aufruf.worte.end());
    std::vector<char*> argv;
    // The pointers are taken only once argv_text is complete, as growing it could move the
    // strings.
    for (std::string& s : argv_text) argv.push_back(s.data());
    argv.push_back(nullptr);

    pid_t pid;
    Lauf lauf;
    if (posix_spawn(&pid, aufruf.programm.c_str(), &aktionen, nullptr, argv.data(), environ) != 0) return lauf;
    posix_spawn_file_actions_destroy(&aktionen);
    // With aus[1] or err[1] still open here, the reads below would never reach end of file and
    // each run would last until its deadline.
    close(ein[0]);
    close(aus[1]);
    close(err[1]);

    int schreib = ein[1];
    int lies = aus[0];
    int liesFehler = err[0];
    // A blocking write of more than the pipe holds could wait on a program that itself waits for
    // its output to be read.
    fcntl(schreib, F_SETFL, O_NONBLOCK);
    std::size_t geschrieben = 0;
    if ((aufruf.eingabe.empty() && aufruf.eingabeSchliessen) || aufruf.eingabeZu) {
        close(schreib);
        schreib = -1;
    }
    const auto anfang = Uhr::now();
    const auto frist = anfang + dauer(aufruf.sekunden);
    auto schreibenAb = anfang + dauer(aufruf.eingabeAbSekunden);  // the writer's next turn
    auto lesenAb = anfang;                                        // the reader's next turn
    std::vector<char> puffer(65536);
    while (lies >= 0 || liesFehler >= 0) {
        const auto jetzt = Uhr::now();
        if (jetzt >= frist) {
            lauf.zeitUeber = true;
            kill(pid, SIGKILL);
            break;
        }
        auto wecken = frist;  // a paused writer or reader is woken by the poll's time limit
        std::vector<pollfd> fds;
        if (lies >= 0) {
            // A pausing reader is left out of the poll, since waiting data would make it return at
            // once.
            if (jetzt >= lesenAb) fds.push_back({lies, POLLIN, 0});
            else wecken = std::min(wecken, lesenAb);
        }
        if (liesFehler >= 0) fds.push_back({liesFehler, POLLIN, 0});
        if (schreib >= 0) {
            if (jetzt >= schreibenAb) fds.push_back({schreib, POLLOUT, 0});
            else wecken = std::min(wecken, schreibenAb);
        }
        // The cast drops fractions, so one is added: 2.7 ms left gives 3, and 0.4 ms gives 1
        // rather than a zero wait that would spin.
        const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(wecken - jetzt).count() + 1;
        if (poll(fds.data(), fds.size(), static_cast<int>(rest)) < 0 && errno != EINTR) break;
        for (const pollfd& p : fds) {
            if (p.revents == 0) continue;
            if (p.fd == schreib) {
                std::size_t happen = aufruf.eingabe.size() - geschrieben;
                // With pieces of 3, an input of 8 bytes goes out as 3, 3 and 2 if the pipe takes
                // them whole.
                if (aufruf.eingabeHappen > 0) happen = std::min(happen, aufruf.eingabeHappen);
                ssize_t n = write(schreib, aufruf.eingabe.data() + geschrieben, happen);
                if (n > 0) {
                    geschrieben += static_cast<std::size_t>(n);
                    schreibenAb = Uhr::now() + dauer(aufruf.eingabePause);
                }
                // After an error such as EPIPE the rest of the input is given up by counting it as
                // written; EAGAIN just leaves it for a later turn.
                if (n < 0 && errno != EAGAIN) geschrieben = aufruf.eingabe.size();
                if (geschrieben == aufruf.eingabe.size() && aufruf.eingabeSchliessen) {
                    close(schreib);
                    schreib = -1;
                }
            } else {
                std::size_t happen = puffer.size();
                if (p.fd == lies && aufruf.leseHappen > 0) happen = std::min(happen, aufruf.leseHappen);
                ssize_t n = read(p.fd, puffer.data(), happen);
                std::string& ziel = p.fd == lies ? lauf.ausgabe : lauf.fehler;
                if (n > 0) ziel.append(puffer.data(), static_cast<std::size_t>(n));
                if (n <= 0) {
                    close(p.fd);
                    (p.fd == lies ? lies : liesFehler) = -1;
                } else if (p.fd == lies) {
                    lesenAb = Uhr::now() + dauer(aufruf.lesePause);
                }
                if (p.fd == lies && lies >= 0 && aufruf.ausgabeBis && lauf.ausgabe.size() >= *aufruf.ausgabeBis) {
                    // One read may overshoot: with a limit of 50000, a first read of 65536 bytes
                    // is cut back to 50000.
                    lauf.ausgabe.resize(*aufruf.ausgabeBis);
                    close(lies);
                    lies = -1;
                }
            }
        }
    }
    if (schreib >= 0) close(schreib);
    if (lies >= 0) close(lies);
    if (liesFehler >= 0) close(liesFehler);
    int status = 0;
    if (lauf.zeitUeber) {
        waitpid(pid, &status, 0);
        return lauf;
    }
    // The program may still be running after closing its output; give it the
    // rest of the time to notice and end.
    for (;;) {
        // WNOHANG returns 0 while the program runs, so the deadline can be checked between the
        // short sleeps.
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) break;
        if (Uhr::now() > frist) {
            lauf.zeitUeber = true;
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return lauf;
        }
        usleep(1000);
    }
    // Exit code 3 gives status 3 and signal 0; death by SIGKILL gives -1 and 9.
    lauf.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    lauf.endsignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    // Output sent to a file bypasses the pipe, so it is collected only now that the program has
    // ended; a run over its time has returned before this.
    if (!aufruf.ausgabeDatei.empty()) {
        const int datei = open(aufruf.ausgabeDatei.c_str(), O_RDONLY | O_CLOEXEC);
        for (ssize_t n; datei >= 0 && (n = read(datei, puffer.data(), puffer.size())) > 0;)
            lauf.ausgabe.append(puffer.data(), static_cast<std::size_t>(n));
        if (datei >= 0) close(datei);
    }
    return lauf;
}

}  // namespace wabe::test
