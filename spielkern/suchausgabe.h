// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// Where the search reports what it does: a progress mark for every expanded
// position and, when the destination asks for it, the trace. The search
// itself writes nothing; the game hands it the console, a helper thread a
// recording, tests a recorder.
#pragma once

#include <span>
#include <string_view>

#include "wabe.h"

namespace wabe {

class Suchausgabe {
public:
    // Whether the search writes its trace here besides the progress marks.
    // It is the destination's alone: there is no other way to switch the
    // trace on or off.
    [[nodiscard]] bool spur() const { return spur_; }

    virtual void fortschritt(Seite seite, int tiefe) = 0;
    virtual void dbgliste(Seite seite, std::span<const Zug> zuege, int tiefe) = 0;
    virtual void dbgzug(Seite seite, Zug zug, int tiefe) = 0;
    virtual void dbgwert(std::string_view marke, int wert, int tiefe) = 0;
    virtual void dbgalphaschnitt(Zug zug, int wert, int alpha, int tiefe) = 0;
    virtual void dbgbetaschnitt(Zug zug, int wert, int beta, int tiefe) = 0;
    virtual void dbgbester(Seite seite, Zug zug, int wert, int tiefe) = 0;

protected:
    explicit Suchausgabe(bool spur) : spur_(spur) {}
    ~Suchausgabe() = default;

private:
    bool spur_;
};

// Output that goes nowhere, without the trace: for measuring the search and
// for tools. An output that listens to a few calls only derives from it,
// and says whether it wants the trace.
class KeineAusgabe : public Suchausgabe {
public:
    KeineAusgabe() : Suchausgabe(false) {}
    void fortschritt(Seite, int) override {}
    void dbgliste(Seite, std::span<const Zug>, int) override {}
    void dbgzug(Seite, Zug, int) override {}
    void dbgwert(std::string_view, int, int) override {}
    void dbgalphaschnitt(Zug, int, int, int) override {}
    void dbgbetaschnitt(Zug, int, int, int) override {}
    void dbgbester(Seite, Zug, int, int) override {}

protected:
    explicit KeineAusgabe(bool spur) : Suchausgabe(spur) {}
};

}  // namespace wabe
