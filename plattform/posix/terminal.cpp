// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "terminal.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <initializer_list>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace wabe::terminal {
namespace {

volatile std::sig_atomic_t terminalFd = -1;       // the output descriptor when it is a terminal
volatile std::sig_atomic_t farbeGeschrieben = 0;  // an escape sequence may have reached it
volatile std::sig_atomic_t amZeilenanfang = 1;    // the cursor stands at the start of a line
bool eingabeEcho = false;                         // input is echoed on it

// Async-signal-safe: write and poll only, and it never waits long, since the
// handler that calls it must end the program.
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

void beimAbbruch(int signal)
{
    const int gemerkt = errno;
    herrichten();
    errno = gemerkt;
    // The handler ran once and the default action is back: raised again, the
    // signal ends the program as it would have without the handler, and the
    // shell sees that it did.
    std::raise(signal);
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
    farbeGeschrieben = 0;
    amZeilenanfang = 1;
    terminalFd = ::isatty(ausgabe) ? ausgabe : -1;
    eingabeEcho = terminalFd >= 0 && gleichesTerminal(eingabe, ausgabe) && echotEingabe(eingabe);
}

void trenne()
{
    terminalFd = -1;
    eingabeEcho = false;
}

bool verbunden() { return terminalFd >= 0; }

void schuetzeVorSignalen()
{
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        struct sigaction bisher = {};
        if (::sigaction(signal, nullptr, &bisher) != 0 || bisher.sa_handler == SIG_IGN) continue;
        struct sigaction neu = {};
        neu.sa_handler = beimAbbruch;
        sigemptyset(&neu.sa_mask);
        neu.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
        (void)::sigaction(signal, &neu, nullptr);
    }
}

// A signal that comes while the bytes are on their way then resets a colour
// that is not there yet, or ends a line that is still empty, rather than
// leave a colour on or the shell's prompt behind the program's.
void vorDemSchreiben(int fd, const char* daten, std::size_t laenge)
{
    if (fd != terminalFd || laenge == 0) return;
    if (std::memchr(daten, '\x1b', laenge) != nullptr) farbeGeschrieben = 1;
    if (daten[laenge - 1] != '\n') amZeilenanfang = 0;
}

void nachDemSchreiben(int fd, const char* daten, std::size_t laenge)
{
    if (fd == terminalFd && laenge > 0) amZeilenanfang = daten[laenge - 1] == '\n';
}

void eingabeGelesen(const char* daten, std::size_t laenge)
{
    if (eingabeEcho && laenge > 0) amZeilenanfang = daten[laenge - 1] == '\n';
}

void herrichten()
{
    const int fd = terminalFd;
    if (fd < 0) return;
    if (farbeGeschrieben && schreibeKurz(fd, "\x1b[0m", 4)) farbeGeschrieben = 0;
    if (!amZeilenanfang && schreibeKurz(fd, "\n", 1)) amZeilenanfang = 1;
}

}  // namespace wabe::terminal
