// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "terminal.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <initializer_list>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "bildschirm.h"

namespace wabe::terminal {
namespace {

// The terminal's device, to be opened afresh by a signal handler (set before
// the handlers are).
char terminalPfad[256] = "";

int terminalFd() { return bildschirm::terminalFd; }

// Async-signal-safe: write and poll only, and it never waits long, since the
// program that calls it is ending.
bool schreibeKurz(int fd, const char* text, std::size_t laenge)
{
    for (int versuche = 0; laenge > 0 && versuche < 50; ++versuche) {
        const ssize_t n = ::write(fd, text, laenge);
        if (n > 0) {
            text += n;
            laenge -= static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd, POLLOUT, 0};
            (void)::poll(&p, 1, 100);
        } else if (!(n < 0 && errno == EINTR)) {
            return false;
        }
    }
    return laenge == 0;
}

// How long a signal handler waits for the terminal to take bytes. A
// terminal whose reader is merely behind (a busy terminal emulator) makes
// room again within moments, and the reset must reach it; a paused one
// (Ctrl-S) takes nothing, and the program must still end at once.
constexpr int bisRaumMs = 100;
constexpr int hoechstensWarten = 10;

// For a signal handler: writes what the terminal takes, waiting for room
// while it keeps making some, and never while it is paused. A paused
// terminal would hold a write on the game's own descriptor for as long as
// it is paused, and so would the write lock of a thread blocked there. That
// descriptor shares its blocking mode with the shell, so it stays blocking:
// the bytes go through a fresh open of the same terminal, a description of
// our own in non-blocking mode, which the kernel never lets wait, not even
// for another writer's lock. Where the device may not be opened (a game run
// as another user), the game's descriptor takes them only while it reports
// room; a pause that starts in the moment between is the one wait left.
// Whether the terminal takes bytes now (as schreibeSofort would write them).
bool nimmtJetzt()
{
    const int eigenes = ::open(terminalPfad, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    pollfd p{eigenes >= 0 ? eigenes : terminalFd(), POLLOUT, 0};
    const bool ja = p.fd >= 0 && ::poll(&p, 1, 0) == 1 && (p.revents & POLLOUT) != 0;
    if (eigenes >= 0) (void)::close(eigenes);
    return ja;
}

bool schreibeSofort(const char* text, std::size_t laenge)
{
    int fd = ::open(terminalPfad, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    const bool eigenes = fd >= 0;
    if (!eigenes) fd = terminalFd();
    for (int gewartet = 0; fd >= 0 && laenge > 0;) {
        if (!eigenes || gewartet > 0) {
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, bisRaumMs) != 1 || (p.revents & POLLOUT) == 0) break;
        }
        const ssize_t n = ::write(fd, text, laenge);
        if (n > 0) {
            text += n;
            laenge -= static_cast<std::size_t>(n);
        } else if (!(n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) ||
                   ++gewartet > hoechstensWarten) {
            break;
        }
    }
    if (eigenes) (void)::close(fd);
    return laenge == 0;
}

// The signals that end the program, and those that stop it.
// clang-format off
constexpr int endsignale[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXCPU,
                              SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF};
constexpr int haltesignale[] = {SIGTSTP, SIGTTIN};
// clang-format on

void beimAbbruch(int signal)
{
    const int gemerkt = errno;
    char text[bildschirm::abschlussLaenge];
    const std::size_t laenge = bildschirm::abschluss(text, !nimmtJetzt());
    if (laenge > 0) (void)schreibeSofort(text, laenge);
    errno = gemerkt;
    // The handler ran once and the default action is back: raised again, the
    // signal ends the program as it would have without the handler, and the
    // shell sees that it did. A thread blocked in a write does not hold the
    // process: the default action ends all of them.
    std::raise(signal);
}

// The screen gets the default rendition while the game is stopped, so the
// shell's lines are not drawn in the game's colour, and its colour again
// when it continues. The game stops as the default action would stop it:
// with the default action back and the signal raised and let through, it
// stops here, and continues here on SIGCONT; a read or write it interrupted
// goes on (SA_RESTART). SIGTTOU, the stop of a background game's write, is
// left to its default: the handler's reset would be just such a write.
void beimAnhalten(int signal)
{
    const int gemerkt = errno;
    char text[bildschirm::farbeLaenge];
    std::size_t laenge = bildschirm::vorDemAnhalten(text);
    if (laenge > 0) (void)schreibeSofort(text, laenge);

    struct sigaction standard = {}, eigene = {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    (void)::sigaction(signal, &standard, &eigene);
    sigset_t nurDieses, bisher;
    sigemptyset(&nurDieses);
    sigaddset(&nurDieses, signal);
    (void)std::raise(signal);
    (void)::pthread_sigmask(SIG_UNBLOCK, &nurDieses, &bisher);
    // Stopped until SIGCONT.
    (void)::pthread_sigmask(SIG_SETMASK, &bisher, nullptr);
    (void)::sigaction(signal, &eigene, nullptr);

    laenge = bildschirm::nachDemAnhalten(text);
    if (laenge > 0) (void)schreibeSofort(text, laenge);
    errno = gemerkt;
}

// `dazu` is blocked while the handler runs.
void fange(int signal, void (*handler)(int), int flags, int dazu)
{
    struct sigaction bisher = {};
    if (::sigaction(signal, nullptr, &bisher) != 0 || bisher.sa_handler == SIG_IGN) return;
    struct sigaction neu = {};
    neu.sa_handler = handler;
    sigemptyset(&neu.sa_mask);
    if (dazu != 0) sigaddset(&neu.sa_mask, dazu);
    neu.sa_flags = flags;
    (void)::sigaction(signal, &neu, nullptr);
}

bool gleichesTerminal(int a, int b)
{
    struct stat sa = {}, sb = {};
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && S_ISCHR(sa.st_mode) && S_ISCHR(sb.st_mode) &&
           sa.st_rdev == sb.st_rdev;
}

bool echotEingabe(int fd)
{
    termios t{};
    if (::tcgetattr(fd, &t) != 0) return false;
    return (t.c_lflag & ECHO) != 0 || ((t.c_lflag & ICANON) != 0 && (t.c_lflag & ECHONL) != 0);
}

}  // namespace

void verbinde(int eingabe, int ausgabe)
{
    const int fd = ::isatty(ausgabe) ? ausgabe : -1;
    bildschirm::neu(fd, fd >= 0 && gleichesTerminal(eingabe, ausgabe) && echotEingabe(eingabe));
    terminalPfad[0] = '\0';
    if (fd >= 0 && ::ttyname_r(ausgabe, terminalPfad, sizeof terminalPfad) != 0)
        (void)std::snprintf(terminalPfad, sizeof terminalPfad, "/proc/self/fd/%d", ausgabe);
}

void trenne() { bildschirm::neu(-1, false); }

bool verbunden() { return terminalFd() >= 0; }

void schuetzeVorSignalen()
{
    // Raised again from the handler, a second signal of the same kind must
    // find the default action, hence SA_RESETHAND and SA_NODEFER. With
    // SIGTTOU held back, the handlers' writes are never stopped, not even in
    // the background on a terminal set to stop background output.
    for (int signal : endsignale) fange(signal, beimAbbruch, static_cast<int>(SA_RESETHAND | SA_NODEFER), SIGTTOU);
    for (int signal : haltesignale) fange(signal, beimAnhalten, SA_RESTART, SIGTTOU);
}

void vorDemSchreiben(int fd, const char* daten, std::size_t laenge) { bildschirm::vorDemSchreiben(fd, daten, laenge); }

void nachDemSchreiben(int fd, const char* daten, std::size_t laenge)
{
    bildschirm::nachDemSchreiben(fd, daten, laenge);
}

void eingabeGelesen(const char* daten, std::size_t laenge) { bildschirm::eingabeGelesen(daten, laenge); }

void herrichten() { bildschirm::herrichten(schreibeKurz); }

}  // namespace wabe::terminal
