// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
// What a search would have written, kept to be written later or dropped: a
// thread that searches ahead writes here, and only what the game keeps is
// played back onto the real output, in the order the moves stand in.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "suchausgabe.h"

namespace wabe {

// The calls are kept packed in a fixed number of bytes that is never
// outgrown: a search that would write more than fits is told to stop (its
// flag is raised), and the recording says it is incomplete. It takes the
// trace when the output it is played back onto does.
class Aufzeichnung final : public Suchausgabe {
public:
    Aufzeichnung(std::size_t bytes, bool spur);

    void fortschritt(Seite seite, int tiefe) override;
    void dbgliste(Seite seite, std::span<const Zug> zuege, int tiefe) override;
    void dbgzug(Seite seite, Zug zug, int tiefe) override;
    void dbgwert(std::string_view marke, int wert, int tiefe) override;
    void dbgalphaschnitt(Zug zug, int wert, int alpha, int tiefe) override;
    void dbgbetaschnitt(Zug zug, int wert, int beta, int tiefe) override;
    void dbgbester(Seite seite, Zug zug, int wert, int tiefe) override;

    // Starts empty; when something does not fit, `ueberlauf` is raised.
    void beginne(std::atomic<bool>* ueberlauf);
    [[nodiscard]] bool uebergelaufen() const { return uebergelaufen_; }
    // Makes every call recorded since `beginne` on `ziel`, in order; only for
    // a recording that did not overflow.
    void abspielen(Suchausgabe& ziel) const;

private:
    enum class Art : std::uint8_t { fortschritt, liste, zug, wert, alphaschnitt, betaschnitt, bester };

    bool kopf(Art art, Seite seite, int tiefe, std::size_t nutzlast);
    void schreibe(const void* quelle, std::size_t n);

    std::unique_ptr<std::byte[]> speicher_;
    std::size_t groesse_;
    std::size_t belegt_ = 0;
    std::size_t letzterFortschritt_ = 0;  // where the last progress run starts, plus one; 0: none last
    bool uebergelaufen_ = false;
    std::atomic<bool>* ueberlauf_ = nullptr;
};

}  // namespace wabe
