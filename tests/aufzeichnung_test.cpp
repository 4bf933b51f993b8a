// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 the wabe3 authors
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "aufzeichnung.h"

namespace wabe {
namespace {

// Every call as one line, so that a recording played back and the same calls
// made directly can be compared.
class Protokoll final : public Suchausgabe {
public:
    Protokoll() : Suchausgabe(true) {}
    // One entry per call in order of arrival, so comparing two of these lists checks number, order
    // and arguments at once.
    std::vector<std::string> zeilen;

    // Every mark gets a line of its own; a run stored as a count of 255 thus has to come back as
    // 255 separate calls.
    void fortschritt(Seite seite, int tiefe) override { zeile("fortschritt " + text(seite), tiefe); }
    void dbgliste(Seite seite, std::span<const Zug> zuege, int tiefe) override
    {
        std::string z = "liste " + text(seite);
        for (const Zug& m : zuege) z += " " + text(m);
        zeile(z, tiefe);
    }
    void dbgzug(Seite seite, Zug zug, int tiefe) override { zeile("zug " + text(seite) + " " + text(zug), tiefe); }
    void dbgwert(std::string_view marke, int wert, int tiefe) override
    {
        zeile("wert " + std::string(marke) + " " + std::to_string(wert), tiefe);
    }
    void dbgalphaschnitt(Zug zug, int wert, int alpha, int tiefe) override
    {
        zeile("alphaschnitt " + text(zug) + " " + std::to_string(wert) + " " + std::to_string(alpha), tiefe);
    }
    void dbgbetaschnitt(Zug zug, int wert, int beta, int tiefe) override
    {
        zeile("betaschnitt " + text(zug) + " " + std::to_string(wert) + " " + std::to_string(beta), tiefe);
    }
    void dbgbester(Seite seite, Zug zug, int wert, int tiefe) override
    {
        zeile("bester " + text(seite) + " " + text(zug) + " " + std::to_string(wert), tiefe);
    }

private:
    static std::string text(Seite seite) { return seite == Seite::we ? "we" : "sw"; }
    static std::string text(Zug z)
    {
        return std::to_string(static_cast<int>(z.typ)) + ":" + std::to_string(z.von) + "->" + std::to_string(z.nach);
    }
    // Appends the depth to each line, as in "wert alpha -20000 @0", so a depth lost in the head
    // byte would be noticed.
    void zeile(const std::string& z, int tiefe) { zeilen.push_back(z + " @" + std::to_string(tiefe)); }
};

using Aufruf = std::function<void(Suchausgabe&)>;
using Aufrufe = std::vector<Aufruf>;

// The largest depth the head byte holds, and what each call takes: a head
// byte and its payload (a progress run: the head and a count).
constexpr int tiefsteTiefe = 15;
// The cost of a whole run of up to 255 marks, not of a single mark.
constexpr std::size_t lauf = 2;
constexpr std::size_t zug = 1 + sizeof(Zug);
// Alpha and beta cuts cost the same: a move and two numbers.
constexpr std::size_t schnitt = 1 + sizeof(Zug) + 2 * sizeof(int);
constexpr std::size_t bester = 1 + sizeof(Zug) + sizeof(int);
// Counts a pointer and a length for the label, not its characters, so a longer label would cost no
// more.
constexpr std::size_t wert = 1 + sizeof(const char*) + sizeof(std::size_t) + sizeof(int);
// The count is stored even for an empty list, which therefore takes three bytes.
constexpr std::size_t liste(std::size_t n) { return 1 + sizeof(std::uint16_t) + n * sizeof(Zug); }

const Zug z1{Figurtyp::s, 14, 54, 0};
const Zug z2{Figurtyp::d, 234, 1, 0};
const std::vector<Zug> dreiZuege = {z1, z2, Zug{Figurtyp::k, 100, 112, 0}};

// Gives n copies of the same call. Side and depth are captured by value because the calls run long
// after this function has returned.
Aufrufe marken(Seite seite, int tiefe, int n)
{
    return Aufrufe(static_cast<std::size_t>(n), [=](Suchausgabe& a) { a.fortschritt(seite, tiefe); });
}

// Takes the left list by value and appends to that copy, so shared lists such as jedeArt stay
// unchanged and a case can be written as a sum in the order of its calls.
Aufrufe operator+(Aufrufe a, const Aufrufe& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One of each call but the progress marks.
const Aufrufe jedeArt = {
    [](Suchausgabe& a) { a.dbgliste(Seite::sw, dreiZuege, 1); }, [](Suchausgabe& a) { a.dbgliste(Seite::we, {}, 2); },
    [](Suchausgabe& a) { a.dbgzug(Seite::we, z1, 3); },          [](Suchausgabe& a) { a.dbgwert("alpha", -20000, 0); },
    [](Suchausgabe& a) { a.dbgalphaschnitt(z2, -5, 7, 2); },     [](Suchausgabe& a) { a.dbgbetaschnitt(z1, 9, 3, 1); },
    [](Suchausgabe& a) { a.dbgbester(Seite::sw, z2, 1683, 0); },
};
// One term for each entry of jedeArt. A call added there needs its size added here, or the cases
// that rely on an exact fit break.
const std::size_t jedeArtBytes = liste(3) + liste(0) + zug + wert + schnitt + schnitt + bester;

Aufrufe zuege(int n)
{
    return Aufrufe(static_cast<std::size_t>(n), [](Suchausgabe& a) { a.dbgzug(Seite::sw, z2, 2); });
}

struct Fall {
    const char* name;
    // Size of the buffer given to the recording. Cases without overflow state exactly what their
    // calls need, so a recording that used one byte more would fail them.
    std::size_t bytes;
    Aufrufe aufrufe;
    // Expected both from uebergelaufen() and in the flag handed to beginne.
    bool ueberlauf;
};

// Has to stay below the lists and sizes it copies, since these constants are set up from top to
// bottom. The run counts follow from the limit of 255: marks of 255, 256 and 1 at one side and
// depth add up to 512, which is 255 + 255 + 2 and so three runs. In the last case the first call
// needs more than a move and one byte, while the second would fit; the overflow must remain
// reported all the same.
const std::vector<Fall> faelle = {
    {"nothing", 0, {}, false},
    {"every kind of call", jedeArtBytes, jedeArt, false},
    {"every kind of call, one byte short", jedeArtBytes - 1, jedeArt, true},
    {"a mark at either side and depth", 4 * lauf,
     marken(Seite::we, 0, 1) + marken(Seite::sw, 0, 1) + marken(Seite::sw, 1, 1) + marken(Seite::we, 1, 1), false},
    {"the deepest depth the head holds, both sides", 4 * lauf + 2 * zug,
     marken(Seite::we, tiefsteTiefe, 3) + marken(Seite::sw, tiefsteTiefe, 2) +
         Aufrufe{[](Suchausgabe& a) { a.dbgzug(Seite::sw, z1, tiefsteTiefe); },
                 [](Suchausgabe& a) { a.dbgzug(Seite::we, z2, tiefsteTiefe - 1); }} +
         marken(Seite::sw, tiefsteTiefe, 1) + marken(Seite::we, tiefsteTiefe - 1, 1),
     false},
    {"254 marks are one run", lauf, marken(Seite::sw, 3, 254), false},
    {"255 marks are one run", lauf, marken(Seite::sw, 3, 255), false},
    {"256 marks are two runs", 2 * lauf, marken(Seite::sw, 3, 256), false},
    {"256 marks do not fit one run", 2 * lauf - 1, marken(Seite::sw, 3, 256), true},
    {"a run goes on after 255 at the same side and depth", 3 * lauf,
     marken(Seite::we, 2, 255) + marken(Seite::we, 2, 256) + marken(Seite::we, 2, 1), false},
    {"another depth starts a new run", 3 * lauf,
     marken(Seite::we, 2, 254) + marken(Seite::we, 3, 2) + marken(Seite::we, 2, 255), false},
    {"another side starts a new run", 2 * lauf, marken(Seite::we, 2, 200) + marken(Seite::sw, 2, 100), false},
    {"a call between marks starts a new run", 2 * lauf + zug,
     marken(Seite::sw, 1, 100) + zuege(1) + marken(Seite::sw, 1, 100), false},
    {"a payload that fills the buffer exactly", 3 * zug, zuege(3), false},
    {"a payload one byte beyond the buffer", 3 * zug - 1, zuege(3), true},
    {"a list that fills the buffer exactly",
     liste(3),
     {[](Suchausgabe& a) { a.dbgliste(Seite::we, dreiZuege, 0); }},
     false},
    {"a list one byte beyond the buffer",
     liste(3) - 1,
     {[](Suchausgabe& a) { a.dbgliste(Seite::we, dreiZuege, 0); }},
     true},
    {"a mark one byte beyond a full buffer", 3 * zug, zuege(3) + marken(Seite::we, 0, 1), true},
    {"a call that would fit after one that did not", zug + 1,
     Aufrufe{[](Suchausgabe& a) { a.dbgbester(Seite::we, z1, 0, 1); }} + zuege(1), true},
};

// Supplies the expected lines by making the calls on a protocol without a recording in between.
std::vector<std::string> direkt(const Aufrufe& aufrufe)
{
    Protokoll p;
    for (const Aufruf& a : aufrufe) a(p);
    return p.zeilen;
}

TEST(Aufzeichnung, SpieltAbWasAufgezeichnetIstOderMeldetDenUeberlauf)
{
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufzeichnung aufzeichnung(f.bytes, true);
        // The recording is given this flag's address, so the flag has to live until the last call
        // of the case has been made.
        std::atomic<bool> ueberlauf = false;
        aufzeichnung.beginne(&ueberlauf);
        for (const Aufruf& a : f.aufrufe) a(aufzeichnung);
        EXPECT_EQ(aufzeichnung.uebergelaufen(), f.ueberlauf);
        EXPECT_EQ(ueberlauf.load(), f.ueberlauf) << "the search is told to stop exactly when something is lost";
        // After an overflow at least one call is missing, so there is no complete sequence to
        // compare.
        if (f.ueberlauf) continue;
        Protokoll gespielt;
        aufzeichnung.abspielen(gespielt);
        EXPECT_EQ(gespielt.zeilen, direkt(f.aufrufe));
    }
}

// One recording after another: each starts empty, after an overflow too, and
// a progress run open at the end of one does not go on into the next.
TEST(Aufzeichnung, JedeAufzeichnungBeginntLeer)
{
    // Sized so that the first sequence overflows, as a move takes more than the two bytes of a
    // run; the second fills the buffer to the last byte, and the third needs just one run.
    Aufzeichnung aufzeichnung(jedeArtBytes + lauf, false);
    // The second sequence ends and the third begins with a mark of the same side and depth. If the
    // run were carried over, the third playback would not be exactly one mark.
    const std::vector<Aufrufe> folgen = {zuege(1) + jedeArt, jedeArt + marken(Seite::we, 1, 2),
                                         marken(Seite::we, 1, 1)};
    for (std::size_t i = 0; i < folgen.size(); ++i) {
        SCOPED_TRACE(i);
        // A new flag for each pass, as the previous one is gone by then; beginne has to be called
        // with the new address before anything is recorded.
        std::atomic<bool> ueberlauf = false;
        aufzeichnung.beginne(&ueberlauf);
        for (const Aufruf& a : folgen[i]) a(aufzeichnung);
        // Only the first sequence may report an overflow, so beginne has to clear that state as
        // well as the contents.
        EXPECT_EQ(aufzeichnung.uebergelaufen(), i == 0);
        EXPECT_EQ(ueberlauf.load(), i == 0);
        if (i == 0) continue;
        Protokoll gespielt;
        aufzeichnung.abspielen(gespielt);
        EXPECT_EQ(gespielt.zeilen, direkt(folgen[i]));
    }
}

}  // namespace
}  // namespace wabe
