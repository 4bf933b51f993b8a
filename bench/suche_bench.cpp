// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Speed of the search and of the rules it spends its time in.
//
//   suche_bench_w --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "brett.h"
#include "pruefhilfen/schwer.h"
#include "pruefhilfen/stellungen.h"
#include "suche.h"
#include "zuege.h"

namespace {

using namespace wabe;

const pruef::Benchstellung& stellung(std::size_t i)
{
    static const std::vector<pruef::Benchstellung> alle = pruef::benchstellungen();
    return alle.at(i);
}

// One whole move of the computer from position `s` with `faeden` threads,
// again and again; the counter is the rate of positions valued (root included).
template <class Stellung>
void computerzuege(benchmark::State& state, const Stellung& s, int faeden = 1)
{
    const Brett brett = brettAus(s.figuren);
    state.SetLabel(std::string(s.name));
    KeineAusgabe still;
    Sucher sucher(still, faeden);
    for (auto _ : state) {
        Suchergebnis z = sucher.computerzug(brett, s.seite);
        benchmark::DoNotOptimize(z);
    }
    state.counters["positionen"] =
        benchmark::Counter(static_cast<double>(sucher.knoten()), benchmark::Counter::kIsRate);
}

void BM_computerzug(benchmark::State& state)
{
    computerzuege(state, stellung(static_cast<std::size_t>(state.range(0))), static_cast<int>(state.range(1)));
}
// 0: the normal initial position; 2 to 5: the middle games (1 is atest); the
// second number is the threads (wall-clock time): these searches are small,
// and helpers must not make them slower.
BENCHMARK(BM_computerzug)->ArgsProduct({{0, 2, 3, 4, 5}, {1, 2}})->UseRealTime()->Unit(benchmark::kMicrosecond);

// The worst-case set: crowded boards; the second number is the threads
// (wall-clock time).
void BM_schwer(benchmark::State& state)
{
    static const std::vector<pruef::Schwerstellung> alle = pruef::schwerstellungen();
    computerzuege(state, alle.at(static_cast<std::size_t>(state.range(0))), static_cast<int>(state.range(1)));
}
BENCHMARK(BM_schwer)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 5, 1), {1, 2}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The rules on the first middle game, where every kind of piece has moves.
const Brett& mittelspiel()
{
    static const Brett brett = brettAus(stellung(2).figuren);
    return brett;
}

void BM_erlaubterzug(benchmark::State& state)
{
    const pruef::Benchstellung& s = stellung(2);
    static Zugliste zuege;
    for (auto _ : state) {
        erlaubterzug(mittelspiel(), s.seite, zuege);
        benchmark::DoNotOptimize(zuege.anzahl);
    }
    state.counters["zuege"] = zuege.anzahl;
}
BENCHMARK(BM_erlaubterzug);

void BM_zaehlezuege(benchmark::State& state)
{
    const pruef::Benchstellung& s = stellung(2);
    for (auto _ : state) benchmark::DoNotOptimize(zaehlezuege(mittelspiel(), s.seite));
}
BENCHMARK(BM_zaehlezuege);

void BM_imschach(benchmark::State& state)
{
    const pruef::Benchstellung& s = stellung(2);
    for (auto _ : state) benchmark::DoNotOptimize(imschach(mittelspiel(), s.seite));
}
BENCHMARK(BM_imschach);

// Every legal move of the position made once, as the search makes them.
void BM_zug(benchmark::State& state)
{
    const pruef::Benchstellung& s = stellung(2);
    static Zugliste zuege;
    erlaubterzug(mittelspiel(), s.seite, zuege);
    for (auto _ : state) {
        for (const Zug& z : zuege) {
            auto e = zug(mittelspiel(), z.von, z.nach);
            benchmark::DoNotOptimize(e);
        }
    }
    state.SetItemsProcessed(state.iterations() * zuege.anzahl);
}
BENCHMARK(BM_zug);

}  // namespace

BENCHMARK_MAIN();
