// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The game on real pipes, for the pipe tests and the descriptor fuzzer.
#include "pruefhilfen/rohrspiel.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

#include "konsole.h"
#include "spiel.h"

namespace wabe::pruef {
namespace {

// Not one of the signals that libFuzzer, the sanitizers or the game use.
constexpr int weckersignal = SIGVTALRM;
std::atomic<long> geweckt{0};

void beimWecken(int) { geweckt.fetch_add(1, std::memory_order_relaxed); }

// Installed once and left: a signal still pending when its timer is gone
// must find the handler, not the default action that ends the process.
void richteWeckerEin()
{
    static const bool eingerichtet = [] {
        struct sigaction a = {};
        a.sa_handler = beimWecken;
        sigemptyset(&a.sa_mask);
        a.sa_flags = 0;  // no SA_RESTART: interrupted calls fail with EINTR
        sigaction(weckersignal, &a, nullptr);
        // Pipes whose other end has gone are noticed by the failed write.
        std::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)eingerichtet;
}

void nichtblockierend(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

void schreiber(int fd, std::string_view eingabe, const Rohre& r)
{
    while (!eingabe.empty()) {
        const std::size_t happen = r.schreibHappen > 0 ? std::min(r.schreibHappen, eingabe.size()) : eingabe.size();
        const ssize_t n = write(fd, eingabe.data(), happen);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the game has ended and closed its end
        eingabe.remove_prefix(static_cast<std::size_t>(n));
        if (r.schreibPause.count() > 0) std::this_thread::sleep_for(r.schreibPause);
    }
    close(fd);
}

void leser(int fd, std::string& ausgabe, const Rohre& r)
{
    std::vector<char> puffer(r.leseHappen > 0 ? r.leseHappen : 1 << 16);
    while (ausgabe.size() < r.lesenBis) {
        const std::size_t happen = std::min(puffer.size(), r.lesenBis - ausgabe.size());
        const ssize_t n = read(fd, puffer.data(), happen);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        ausgabe.append(puffer.data(), static_cast<std::size_t>(n));
        if (r.lesePause.count() > 0) std::this_thread::sleep_for(r.lesePause);
    }
    close(fd);
}

}  // namespace

Rohrlauf spieleAufRohren(std::string_view eingabe, const std::vector<std::string>& worte, const Rohre& r)
{
    richteWeckerEin();
    Rohrlauf lauf;
    int ein[2], aus[2];
    if (pipe2(ein, O_CLOEXEC) != 0) return lauf;
    if (pipe2(aus, O_CLOEXEC) != 0) {
        close(ein[0]);
        close(ein[1]);
        return lauf;
    }
    if (r.rohrgroesse > 0) fcntl(aus[0], F_SETPIPE_SZ, static_cast<int>(r.rohrgroesse));
    if (r.eingabeNichtblockierend) nichtblockierend(ein[0]);
    if (r.ausgabeNichtblockierend) nichtblockierend(aus[1]);

    std::thread schreibend(schreiber, ein[1], eingabe, std::cref(r));
    std::thread lesend(leser, aus[0], std::ref(lauf.ausgabe), std::cref(r));

    timer_t wecker{};
    bool weckt = false;
    const long vorher = geweckt.load();
    if (r.wecker.count() > 0) {
        sigevent ereignis{};
        ereignis.sigev_notify = SIGEV_THREAD_ID;
        ereignis.sigev_signo = weckersignal;
        ereignis._sigev_un._tid = gettid();
        if (timer_create(CLOCK_MONOTONIC, &ereignis, &wecker) == 0) {
            const auto ns = std::chrono::nanoseconds(r.wecker).count();
            itimerspec takt{};
            takt.it_interval.tv_sec = ns / 1000000000;
            takt.it_interval.tv_nsec = ns % 1000000000;
            takt.it_value = takt.it_interval;
            weckt = true;
            timer_settime(wecker, 0, &takt, nullptr);
        }
    }

    konsole::verbindeDeskriptoren(ein[0], aus[1]);
    spiel(worte);

    if (weckt) timer_delete(wecker);
    lauf.unterbrechungen = geweckt.load() - vorher;
    // The game's ends close: a writer still writing gets EPIPE, the reader
    // sees the end of the output.
    close(ein[0]);
    close(aus[1]);
    schreibend.join();
    lesend.join();
    // Nothing refers to the closed descriptors any more.
    konsole::verbindeSpeicher("");
    return lauf;
}

std::string spieleImSpeicher(std::string_view eingabe, const std::vector<std::string>& worte, std::size_t grenze)
{
    konsole::verbindeSpeicher(eingabe);
    konsole::begrenzeAusgabe(grenze);
    spiel(worte);
    std::string ausgabe = konsole::nimmAusgabe();
    konsole::verbindeSpeicher("");
    return ausgabe;
}

bool gleicheAusgabe(const std::string& aufRohren, const std::string& imSpeicher, std::size_t lesenBis)
{
    if (aufRohren.size() < lesenBis) return aufRohren == imSpeicher;
    return imSpeicher.size() >= lesenBis && imSpeicher.compare(0, lesenBis, aufRohren) == 0;
}

}  // namespace wabe::pruef
