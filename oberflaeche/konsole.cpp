// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include "konsole.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace wabe {
namespace {

constexpr int dateiende = -1;
constexpr std::size_t ausgabegrenze = 1 << 16;
// Words longer than any word the game knows are kept only this far; the rest
// is read and dropped, so a hostile line cannot grow memory without bound.
constexpr std::size_t wortgrenze = 64;

struct Zustand {
    // Input: from a file descriptor, or from memory.
    int eingabeFd = -1;
    std::string_view speicher;
    std::array<char, 1 << 16> puffer{};
    std::size_t anfang = 0;  // first unread character in `puffer`
    std::size_t ende = 0;
    bool eingabeZuEnde = false;

    // Output: to a file descriptor, collected in memory, or dropped.
    int ausgabeFd = -1;
    bool verwerfen = false;
    bool ausgabeKaputt = false;
    std::string ausgabe;
    std::string gesammelt;
    std::size_t leerenAb = ausgabegrenze;   // the buffer is handed on at this size
    std::size_t speichergrenze = SIZE_MAX;  // memory output takes this many bytes, then acts closed
    std::size_t gezaehlt = 0;               // bytes handed to memory output so far

    // Input typed at the terminal that shows the output is echoed there: a
    // line ended with Enter leaves the cursor at the start of a line.
    bool eingabeEcho = false;
};

Zustand& z()
{
    static Zustand zustand;
    return zustand;
}

// ---- the terminal ------------------------------------------------------------
// When the output is a terminal, the program leaves it as it found it: in the
// default rendition and with the cursor at the start of a line, also when a
// signal ends it. What the screen shows is noted here as bytes reach it, in a
// form that a signal handler may read.

volatile std::sig_atomic_t terminalFd = -1;       // the output descriptor when it is a terminal
volatile std::sig_atomic_t farbeGeschrieben = 0;  // an escape sequence may have reached it
volatile std::sig_atomic_t amZeilenanfang = 1;    // the cursor stands at the start of a line

// Before a write, what may reach the screen is noted on the safe side: a
// signal that comes while the bytes are on their way then resets a colour
// that is not there yet, or ends a line that is still empty, rather than
// leave a colour on or the shell's prompt behind the program's.
void notiereVorher(int fd, const char* daten, std::size_t laenge)
{
    if (fd != terminalFd || laenge == 0) return;
    if (std::memchr(daten, '\x1b', laenge) != nullptr) farbeGeschrieben = 1;
    if (daten[laenge - 1] != '\n') amZeilenanfang = 0;
}

// After a write of `laenge` bytes: where the cursor stands now.
void notiereGezeigt(int fd, const char* daten, std::size_t laenge)
{
    if (fd == terminalFd && laenge > 0) amZeilenanfang = daten[laenge - 1] == '\n';
}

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

void terminalHerrichten()
{
    const int fd = terminalFd;
    if (fd < 0) return;
    if (farbeGeschrieben && schreibeKurz(fd, "\x1b[0m", 4)) farbeGeschrieben = 0;
    if (!amZeilenanfang && schreibeKurz(fd, "\n", 1)) amZeilenanfang = 1;
}

void beimAbbruch(int signal)
{
    const int gemerkt = errno;
    terminalHerrichten();
    errno = gemerkt;
    // The handler ran once and the default action is back: raised again, the
    // signal ends the program as it would have without the handler, and the
    // shell sees that it did.
    std::raise(signal);
}

void schuetzeTerminal()
{
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction bisher = {};
        // A signal ignored by whoever started the program stays ignored.
        if (::sigaction(signal, nullptr, &bisher) != 0 || bisher.sa_handler == SIG_IGN) continue;
        struct sigaction neu = {};
        neu.sa_handler = beimAbbruch;
        sigemptyset(&neu.sa_mask);
        neu.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
        (void)::sigaction(signal, &neu, nullptr);
    }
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

// A descriptor in non-blocking mode says "not now" instead of waiting; the
// console then waits for it here. An interrupted wait just returns, and the
// caller tries again.
void warteAuf(int fd, short ereignis)
{
    pollfd p{fd, ereignis, 0};
    (void)::poll(&p, 1, -1);
}

// ---- output ----------------------------------------------------------------

// A partial write goes on where it stopped; a full pipe or terminal is waited
// for. Only a real error (EPIPE, EBADF, EIO ...) gives up.
bool schreibeAlles(int fd, const char* daten, std::size_t laenge)
{
    while (laenge > 0) {
        notiereVorher(fd, daten, laenge);
        ssize_t n = ::write(fd, daten, laenge);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            warteAuf(fd, POLLOUT);
            continue;
        }
        if (n <= 0) return false;
        notiereGezeigt(fd, daten, static_cast<std::size_t>(n));
        daten += n;
        laenge -= static_cast<std::size_t>(n);
    }
    return true;
}

// Hands the buffer to its destination. A reader that went away (a closed pipe,
// a closed descriptor) ends the program quietly instead of leaving it to spin
// on writes that fail; so does memory output past its limit.
void leereAusgabe(bool ausProgrammende)
{
    Zustand& s = z();
    if (s.ausgabe.empty()) return;
    if (s.ausgabeFd >= 0) {
        if (!s.ausgabeKaputt && !schreibeAlles(s.ausgabeFd, s.ausgabe.data(), s.ausgabe.size())) s.ausgabeKaputt = true;
    } else {
        if (!s.verwerfen) s.gesammelt += s.ausgabe;
        s.gezaehlt += s.ausgabe.size();
        if (s.gezaehlt >= s.speichergrenze) s.ausgabeKaputt = true;
    }
    s.ausgabe.clear();
    if (s.ausgabeKaputt && !ausProgrammende) throw Programmende{};
}

void schreibe(std::string_view text)
{
    Zustand& s = z();
    s.ausgabe += text;
    if (s.ausgabe.size() >= s.leerenAb) leereAusgabe(false);
}

void schreibe(char c)
{
    Zustand& s = z();
    s.ausgabe += c;
    if (s.ausgabe.size() >= s.leerenAb) leereAusgabe(false);
}

void schreibeAusgerichtet(std::string_view text, std::size_t breite)
{
    for (std::size_t i = text.size(); i < breite; ++i) schreibe(' ');
    schreibe(text);
}

std::string_view alsText(long long zahl, std::array<char, 24>& platz)
{
    auto [ende, fehler] = std::to_chars(platz.data(), platz.data() + platz.size(), zahl);
    (void)fehler;
    return {platz.data(), static_cast<std::size_t>(ende - platz.data())};
}

// ---- input -----------------------------------------------------------------

// Makes at least `n` unread characters available, unless the input ends first.
// Before the program waits for input, everything written so far is shown.
void fuelle(std::size_t n)
{
    Zustand& s = z();
    while (s.ende - s.anfang < n && !s.eingabeZuEnde) {
        if (s.anfang > 0) {
            std::memmove(s.puffer.data(), s.puffer.data() + s.anfang, s.ende - s.anfang);
            s.ende -= s.anfang;
            s.anfang = 0;
        }
        std::size_t frei = s.puffer.size() - s.ende;
        if (s.eingabeFd < 0) {
            std::size_t k = std::min(frei, s.speicher.size());
            std::memcpy(s.puffer.data() + s.ende, s.speicher.data(), k);
            s.speicher.remove_prefix(k);
            s.ende += k;
            if (k == 0) s.eingabeZuEnde = true;
            continue;
        }
        leereAusgabe(false);
        ssize_t k = ::read(s.eingabeFd, s.puffer.data() + s.ende, frei);
        if (k < 0 && errno == EINTR) continue;
        // Nothing typed yet is not the end of input: only a read of nothing is.
        if (k < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            warteAuf(s.eingabeFd, POLLIN);
            continue;
        }
        if (k <= 0) {
            s.eingabeZuEnde = true;
        } else {
            s.ende += static_cast<std::size_t>(k);
            if (s.eingabeEcho) amZeilenanfang = s.puffer[s.ende - 1] == '\n';
        }
    }
}

int schaue(std::size_t abstand = 0)
{
    fuelle(abstand + 1);
    Zustand& s = z();
    if (s.ende - s.anfang <= abstand) return dateiende;
    return static_cast<unsigned char>(s.puffer[s.anfang + abstand]);
}

void verbrauche() { ++z().anfang; }

enum class Klasse { leer, ziffer, klein, gross, unterstrich, symbol, einzeln, quote, sonst, ende };

Klasse klasse(int c)
{
    if (c == dateiende) return Klasse::ende;
    if (c <= 32 || c == 127) return Klasse::leer;
    if (c >= '0' && c <= '9') return Klasse::ziffer;
    if (c >= 'a' && c <= 'z') return Klasse::klein;
    if (c >= 'A' && c <= 'Z') return Klasse::gross;
    if (c == '_') return Klasse::unterstrich;
    if (c == '!' || c == ',' || c == ';') return Klasse::einzeln;
    if (c == '\'' || c == '`') return Klasse::quote;
    if (c < 128 && std::strchr("#$&*+-./:<=>?@^~\\", c) != nullptr) return Klasse::symbol;
    return Klasse::sonst;
}

void ueberspringeLeer()
{
    while (klasse(schaue()) == Klasse::leer) verbrauche();
}

void merke(std::string& wort, int c)
{
    if (wort.size() < wortgrenze) wort += static_cast<char>(c);
}

}  // namespace

// ---- the layer's operations ---------------------------------------------------

void wtext(std::string_view wort) { schreibe(wort); }

void wtext(long long zahl)
{
    std::array<char, 24> platz;
    schreibe(alsText(zahl, platz));
}

void wzeilenende() { schreibe('\n'); }

void wzeichen(int zeichencode) { schreibe(static_cast<char>(zeichencode)); }

void wvorlage(std::string_view vorlage, std::initializer_list<Vorlagenwert> werte)
{
    const Vorlagenwert* naechster = werte.begin();
    std::size_t i = 0;
    auto zahlLesen = [&] {
        std::size_t n = 0;
        while (i < vorlage.size() && vorlage[i] >= '0' && vorlage[i] <= '9') {
            n = std::min<std::size_t>(n * 10 + static_cast<std::size_t>(vorlage[i] - '0'), 1000);
            ++i;
        }
        return n;
    };
    while (i < vorlage.size()) {
        char c = vorlage[i];
        if (c == '%' && i + 1 < vorlage.size() && vorlage[i + 1] == '%') {
            schreibe('%');
            i += 2;
        } else if (c == '%') {
            std::size_t start = i++;
            std::size_t breite = zahlLesen();
            char art = i < vorlage.size() ? vorlage[i] : '\0';
            if ((art != 'd' && art != 's') || naechster == werte.end()) {
                schreibe(vorlage.substr(start, i - start));  // not a conversion: as it stands
                continue;
            }
            ++i;
            std::array<char, 24> platz;
            const Vorlagenwert& w = *naechster++;
            if (w.istWort) schreibeAusgerichtet(w.wort, breite);
            else schreibeAusgerichtet(alsText(w.zahl, platz), breite);
        } else if (c == '~') {
            std::size_t start = i++;
            bool mitZahl = i < vorlage.size() && vorlage[i] >= '0' && vorlage[i] <= '9';
            std::size_t anzahl = zahlLesen();
            if (i >= vorlage.size() || vorlage[i] != 'n') {
                schreibe(vorlage.substr(start, i - start));
                continue;
            }
            ++i;
            for (std::size_t k = 0; k < (mitZahl ? anzahl : 1); ++k) schreibe('\n');
        } else {
            schreibe(c);
            ++i;
        }
    }
}

std::optional<int> zahleingabe()
{
    ueberspringeLeer();
    bool negativ = false;
    if (schaue() == '-' && klasse(schaue(1)) == Klasse::ziffer) {
        verbrauche();
        negativ = true;
    }
    if (klasse(schaue()) != Klasse::ziffer) return std::nullopt;
    // Saturates just beyond the int range; the sign then decides the end.
    constexpr long long grenze = static_cast<long long>(INT_MAX) + 1;
    long long wert = 0;
    for (int c = schaue(); klasse(c) == Klasse::ziffer; c = schaue()) {
        wert = std::min(wert * 10 + (c - '0'), grenze);
        verbrauche();
    }
    if (negativ) return static_cast<int>(-wert);
    return static_cast<int>(std::min<long long>(wert, INT_MAX));
}

std::optional<std::string> worteingabe()
{
    ueberspringeLeer();
    int c = schaue();
    std::string wort;
    switch (klasse(c)) {
    case Klasse::klein:
        for (; klasse(c) == Klasse::klein || klasse(c) == Klasse::gross || klasse(c) == Klasse::ziffer ||
               klasse(c) == Klasse::unterstrich;
             c = schaue()) {
            merke(wort, c);
            verbrauche();
        }
        return wort;
    case Klasse::symbol:
        for (; klasse(c) == Klasse::symbol; c = schaue()) {
            merke(wort, c);
            verbrauche();
        }
        return wort;
    case Klasse::einzeln: verbrauche(); return std::string(1, static_cast<char>(c));
    case Klasse::quote: {
        const int quote = c;
        verbrauche();
        for (c = schaue(); c != quote; c = schaue()) {
            if (c == dateiende || c == '\n') return std::nullopt;
            merke(wort, c);
            verbrauche();
        }
        verbrauche();
        return wort;
    }
    default: return std::nullopt;
    }
}

bool eingabeende()
{
    ueberspringeLeer();
    return schaue() == dateiende;
}

bool zeileverwerfen()
{
    if (schaue() == dateiende) return false;
    for (int c = schaue(); c != dateiende; c = schaue()) {
        verbrauche();
        if (c == '\n') break;
    }
    return true;
}

void programmende()
{
    leereAusgabe(true);
    if (!z().ausgabeKaputt) terminalHerrichten();
    throw Programmende{};
}

std::vector<std::string> aufrufworte(int argc, const char* const* argv)
{
    std::vector<std::string> worte;
    for (int i = 1; i < argc; ++i) worte.emplace_back(argv[i]);
    return worte;
}

std::string anfangsbuchstabe(std::string_view wort) { return std::string(wort.substr(0, 1)); }

std::string grossform(std::string_view wort)
{
    std::string gross(wort);
    for (char& c : gross)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return gross;
}

namespace konsole {

void verbindeStandard()
{
    verbindeDeskriptoren(0, 1);
    if (terminalFd >= 0) schuetzeTerminal();
}

void verbindeDeskriptoren(int eingabe, int ausgabe)
{
    Zustand& s = z();
    s = Zustand{};
    s.eingabeFd = eingabe;
    s.ausgabeFd = ausgabe;
    s.ausgabe.reserve(ausgabegrenze + 256);
    farbeGeschrieben = 0;
    amZeilenanfang = 1;
    terminalFd = ::isatty(ausgabe) ? ausgabe : -1;
    s.eingabeEcho = terminalFd >= 0 && gleichesTerminal(eingabe, ausgabe) && echotEingabe(eingabe);
}

void verbindeSpeicher(std::string_view eingabe)
{
    Zustand& s = z();
    s = Zustand{};
    terminalFd = -1;
    s.speicher = eingabe;
    s.ausgabe.reserve(ausgabegrenze + 256);
}

void verwirfAusgabe(bool verwerfen) { z().verwerfen = verwerfen; }

void begrenzeAusgabe(std::size_t bytes)
{
    Zustand& s = z();
    s.speichergrenze = std::max<std::size_t>(bytes, 1);
    s.leerenAb = std::min(ausgabegrenze, s.speichergrenze);
}

std::string nimmAusgabe()
{
    leereAusgabe(true);
    std::string ergebnis;
    ergebnis.swap(z().gesammelt);
    return ergebnis;
}

void leere() { leereAusgabe(false); }

}  // namespace konsole

}  // namespace wabe
