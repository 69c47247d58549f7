// The hub's tests run the real game booted headless straight into a fresh shop (the title is the
// shell's business), seeded, without an analytics collector unless a test asks for one.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "hub/LaunchTable.h"
#include "hub/levelscreen.h"
#include "tests/support/GameTest.h"

namespace hubtest {

class HubFixture : public gametest::GameTest {
protected:
    gametest::GameOptions options() const override;
    void SetUp() override;
    virtual uint64_t seed() const { return 1; }

    levelscreen* hub() const { return content<levelscreen>(); }
    /// Whether the shop is the only scene and on screen.
    bool onHub() const;
    /// Whether an item's first scene has been pushed over the shop and is on screen, its iris done.
    bool workshopOnTop() const;
    /// The middle of a bubble grown to its full size.
    static engine::Vec2 bubbleMiddle(const engine::Node* bubble);
    /// Runs frames until the predicate holds or `limit` seconds passed; true when it held.
    template <class F>
    bool runUntil(F&& done, double limit) {
        for (int i = 0; i < int(limit * 60) && !done(); ++i) frames(1);
        return done();
    }
    /// The customer (1 to 4) who ordered kind k (1 garment, 2 outfit, 3 accessory), or 0.
    int customerOf(int kind) const;
    /// Reseeds the game's random source so that its next `count` draws of arc4random satisfy the
    /// predicate (searching seeds from `from`); false when no seed of the first million does.
    static bool primeDraws(int count, const std::function<bool(const std::vector<uint32_t>&)>& wanted,
                           uint64_t from = 1);
    /// The next two draws both give `r` modulo 10 (a draw of the served-order poll; a second one in
    /// case an expression of the counter girl draws first in that frame).
    static bool primeServedDraw(bool gift);
    /// The launch-table row of the workshop scene on screen (the first scene of the item's
    /// workshop), or null while none is.
    const LaunchTable::Row* pushedWorkshop() const;
    /// With the order book open on the order the example script `script` makes: the book's play
    /// and the workshop as the script plays them (from its play tap on), up to the frame of its
    /// design book's OK, the book open and taking touches then; false (the test fails) when the
    /// script has no such taps.
    bool makeOrderAsScriptDoes(const std::string& script);
    /// How many log lines contain `fragment`.
    size_t logContaining(const std::string& fragment) const;

    static constexpr engine::Vec2 kPlay{512, 290};
    static constexpr engine::Vec2 kClose{710, 534};
    static constexpr engine::Vec2 kSendAway{710, 228};
    static constexpr engine::Vec2 kBookOk{352, 186};
    /// All three customers of a day stand and their bubbles have grown by then (hub time).
    static constexpr double kAllStanding = 29.5;
    /// A day whose outfit order is the dress, for the tests that finish an order through its
    /// workshop and the design book: the dress's example script makes it in some 15 s. The
    /// order's item is drawn at random, so the seed is picked by what its draws give: the muffler
    /// (the garment chooser), the shoes and the dress.
    static constexpr uint64_t kDressOutfitSeed = 7;
    static constexpr const char* kDressScript = "dress_order_colours.txt";
};

}  // namespace hubtest
