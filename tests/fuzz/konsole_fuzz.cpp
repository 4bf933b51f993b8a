// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// The console layer on hostile bytes: the token reader in an order chosen by
// the input, and output templates chosen by the input. It must neither crash
// nor hang; what it writes is dropped.
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "konsole.h"

namespace {

using namespace wabe;

Vorlagenwert argument(FuzzedDataProvider& daten, std::vector<std::string>& worte)
{
    switch (daten.ConsumeIntegralInRange(0, 3)) {
    case 0: return Vorlagenwert(daten.ConsumeIntegral<int>());
    case 1: return Vorlagenwert(daten.ConsumeIntegral<long long>());
    case 2: return Vorlagenwert(daten.PickValueInArray({LLONG_MIN, LLONG_MAX, 0LL, -1LL}));
    default:
        // The word must outlive the call; the vector is reserved, so no
        // earlier word moves.
        worte.push_back(daten.ConsumeRandomLengthString(80));
        return Vorlagenwert(std::string_view(worte.back()));
    }
}

void vorlagen(FuzzedDataProvider& daten)
{
    const int anzahl = daten.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < anzahl; ++i) {
        const std::string vorlage = daten.ConsumeRandomLengthString(200);
        std::vector<std::string> worte;
        worte.reserve(4);
        switch (daten.ConsumeIntegralInRange(0, 4)) {
        case 0: wvorlage(vorlage); break;
        case 1: wvorlage(vorlage, {argument(daten, worte)}); break;
        case 2: wvorlage(vorlage, {argument(daten, worte), argument(daten, worte)}); break;
        case 3: wvorlage(vorlage, {argument(daten, worte), argument(daten, worte), argument(daten, worte)}); break;
        default:
            wvorlage(vorlage,
                     {argument(daten, worte), argument(daten, worte), argument(daten, worte), argument(daten, worte)});
            break;
        }
    }
    wtext(daten.ConsumeIntegral<long long>());
    wzeichen(daten.ConsumeIntegral<int>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t laenge)
{
    FuzzedDataProvider daten(bytes, laenge);
    const std::vector<std::uint8_t> schritte =
        daten.ConsumeBytes<std::uint8_t>(daten.ConsumeIntegralInRange<std::size_t>(1, 24));
    const bool mitVorlagen = daten.ConsumeBool();

    // The templates come first and from the front of the data, so that the
    // rest, all of it, is the input the reader sees.
    konsole::verbindeSpeicher({});
    konsole::verwirfAusgabe(true);
    if (mitVorlagen) vorlagen(daten);

    const std::string eingabe = daten.ConsumeRemainingBytesAsString();
    konsole::verbindeSpeicher(eingabe);
    konsole::verwirfAusgabe(true);

    // Every round of steps ends by dropping a line, so each round consumes at
    // least one character or meets the end: the loop ends after at most one
    // round per input byte. A round that needs more than that is the finding.
    std::size_t runden = 0;
    while (!eingabeende()) {
        if (++runden > eingabe.size() + 1) __builtin_trap();
        for (std::uint8_t schritt : schritte) {
            switch (schritt % 4) {
            case 0: (void)zahleingabe(); break;
            case 1: (void)worteingabe(); break;
            case 2: (void)eingabeende(); break;
            default: zeileverwerfen(); break;
            }
        }
        zeileverwerfen();
    }
    (void)konsole::nimmAusgabe();
    return 0;
}
