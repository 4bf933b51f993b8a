// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "terminal.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace wabe::terminal {
namespace {

volatile std::sig_atomic_t terminalFd = -1;       // the output descriptor when it is a terminal
volatile std::sig_atomic_t farbeGeschrieben = 0;  // an escape sequence may have reached it
volatile std::sig_atomic_t amZeilenanfang = 1;    // the cursor stands at the start of a line
bool eingabeEcho = false;                         // input is echoed on it

// The terminal's device, to be opened afresh by a signal handler (set before
// the handlers are).
char terminalPfad[256] = "";

// The last colour switch that reached the screen, for a suspended game to
// switch on again when it continues. The game's thread writes one slot while
// a handler, on any thread, may read the other; an empty switch is the
// default rendition.
constexpr std::size_t farbeLaenge = 24;
struct Farbe {
    std::atomic<unsigned char> laenge{0};
    std::atomic<char> zeichen[farbeLaenge];
};
Farbe farben[2];
std::atomic<int> aktuelleFarbe{0};

void merkeFarbe(const char* sequenz, std::size_t laenge)
{
    const int frei = 1 - aktuelleFarbe.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < laenge; ++i) farben[frei].zeichen[i].store(sequenz[i], std::memory_order_relaxed);
    farben[frei].laenge.store(static_cast<unsigned char>(laenge), std::memory_order_relaxed);
    aktuelleFarbe.store(frei, std::memory_order_release);
}

// Records the last complete colour switch (ESC [ ... m) among the bytes;
// false when they hold none.
bool sucheFarbe(const char* daten, std::size_t laenge)
{
    const char* ende = daten + laenge;
    for (const char* p = ende; p != daten; --p) {
        if (p[-1] != '\x1b') continue;
        const char* q = p;
        if (q == ende || *q++ != '[') return false;
        while (q != ende && ((*q >= '0' && *q <= '9') || *q == ';')) ++q;
        if (q == ende || *q != 'm') return false;
        const auto n = static_cast<std::size_t>(q + 1 - (p - 1));
        if (n > farbeLaenge) return false;
        const bool grundeinstellung = n == 3 || (n == 4 && p[1] == '0');
        merkeFarbe(p - 1, grundeinstellung ? 0 : n);
        return true;
    }
    return false;
}

// The bytes on their way, on the game's thread: their end, and whether a
// colour switch among them is noted already.
const char* unterwegsBis = nullptr;
bool farbeVorgemerkt = false;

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

// For a signal handler: writes as much as the terminal takes now, and never
// waits for it. A paused terminal (Ctrl-S, or one that stops reading) would
// hold a write on the game's own descriptor for as long as it is paused, and
// so would the write lock of a thread blocked there. That descriptor shares
// its blocking mode with the shell, so it stays blocking: the bytes go
// through a fresh open of the same terminal, a description of our own in
// non-blocking mode, which the kernel never lets wait, not even for another
// writer's lock. Where the device may not be opened (a game run as another
// user), the game's descriptor takes them only while it reports room; a
// pause that starts in the moment between is the one wait left.
bool schreibeSofort(const char* text, std::size_t laenge)
{
    int fd = ::open(terminalPfad, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    const bool eigenes = fd >= 0;
    if (!eigenes) {
        fd = terminalFd;
        pollfd p{fd, POLLOUT, 0};
        if (fd < 0 || ::poll(&p, 1, 0) != 1 || (p.revents & POLLOUT) == 0) return false;
    }
    while (laenge > 0) {
        const ssize_t n = ::write(fd, text, laenge);
        if (n <= 0) break;
        text += n;
        laenge -= static_cast<std::size_t>(n);
    }
    if (eigenes) (void)::close(fd);
    return laenge == 0;
}

// What herrichten writes, in one write: the program ends right after it.
void richteSofortHer()
{
    if (terminalFd < 0) return;
    constexpr char text[] = "\x1b[0m\n";
    const std::size_t anfang = farbeGeschrieben ? 0 : 4;
    const std::size_t ende = amZeilenanfang ? 4 : 5;
    if (anfang < ende) (void)schreibeSofort(text + anfang, ende - anfang);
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
    richteSofortHer();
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
    if (farbeGeschrieben) (void)schreibeSofort("\x1b[0m", 4);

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

    const Farbe& f = farben[aktuelleFarbe.load(std::memory_order_acquire)];
    char sequenz[farbeLaenge];
    const std::size_t laenge = f.laenge.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < laenge; ++i) sequenz[i] = f.zeichen[i].load(std::memory_order_relaxed);
    if (farbeGeschrieben && laenge > 0) (void)schreibeSofort(sequenz, laenge);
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
    farbeGeschrieben = 0;
    amZeilenanfang = 1;
    merkeFarbe("", 0);
    unterwegsBis = nullptr;
    terminalFd = ::isatty(ausgabe) ? ausgabe : -1;
    eingabeEcho = terminalFd >= 0 && gleichesTerminal(eingabe, ausgabe) && echotEingabe(eingabe);
    terminalPfad[0] = '\0';
    if (terminalFd >= 0 && ::ttyname_r(ausgabe, terminalPfad, sizeof terminalPfad) != 0)
        (void)std::snprintf(terminalPfad, sizeof terminalPfad, "/proc/self/fd/%d", ausgabe);
}

void trenne()
{
    terminalFd = -1;
    eingabeEcho = false;
}

bool verbunden() { return terminalFd >= 0; }

void schuetzeVorSignalen()
{
    // Raised again from the handler, a second signal of the same kind must
    // find the default action, hence SA_RESETHAND and SA_NODEFER. With
    // SIGTTOU held back, the handlers' writes are never stopped, not even in
    // the background on a terminal set to stop background output.
    for (int signal : endsignale) fange(signal, beimAbbruch, static_cast<int>(SA_RESETHAND | SA_NODEFER), SIGTTOU);
    for (int signal : haltesignale) fange(signal, beimAnhalten, SA_RESTART, SIGTTOU);
}

// A signal that comes while the bytes are on their way then resets a colour
// that is not there yet, ends a line that is still empty, or switches on
// after a suspension the colour the bytes end with, rather than leave a
// colour on, the shell's prompt behind the program's, or the screen in an
// older colour. A write tried again after EINTR or EAGAIN notes nothing new.
void vorDemSchreiben(int fd, const char* daten, std::size_t laenge)
{
    if (fd != terminalFd || laenge == 0) return;
    if (std::memchr(daten, '\x1b', laenge) != nullptr) farbeGeschrieben = 1;
    if (daten[laenge - 1] != '\n') amZeilenanfang = 0;
    if (unterwegsBis != daten + laenge) farbeVorgemerkt = sucheFarbe(daten, laenge);
    unterwegsBis = daten + laenge;
}

// When only part of the bytes reached the screen, its colour is the last one
// among that part, or else the one from before them (the other slot).
void nachDemSchreiben(int fd, const char* daten, std::size_t laenge)
{
    if (fd != terminalFd || laenge == 0) return;
    amZeilenanfang = daten[laenge - 1] == '\n';
    if (daten + laenge != unterwegsBis && !sucheFarbe(daten, laenge) && farbeVorgemerkt)
        aktuelleFarbe.store(1 - aktuelleFarbe.load(std::memory_order_relaxed), std::memory_order_release);
    unterwegsBis = nullptr;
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
