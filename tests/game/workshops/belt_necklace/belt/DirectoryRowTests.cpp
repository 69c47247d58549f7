// The scene directory's belt rows: each starts the one belt scene over the shop, on its own panel,
// with what the panels before it chose (the rows' presets), as seamlark-headless --scene does.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "SceneDirectory.h"
#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/support/GameHarness.h"
#include "workshops/belt_necklace/Ph6_beltView.h"

namespace belttest {
namespace {

// The same texture comparison as the fixture's, repeated because this test runs on a bare harness;
// a null sprite gives false.
bool shows(const engine::Sprite* sprite, const char* file) {
    return sprite && sprite->getTexture() == engine::TextureCache::getInstance()->addImage(file);
}

TEST(BeltRows, EachRowStartsTheBeltOnItsPanel) {
    struct Row {
        const char* name;
        double after;
        std::function<bool(const Ph6_beltView&)> onPanel;
    };
    // Panels are told apart by what is gone: no materialPanel means the material step is over, no
    // switchButton the machine, no buckleBelt the buckle panel. In belt-punch, flgfinlblt >= 0
    // also shows that a material counts as chosen. Each wait is long enough for touch to be on.
    const Row rows[] = {
        {"belt", 3.1, [](const Ph6_beltView& b) { return b.materialPanel && b.isTouchEnabled(); }},
        {"belt-punch", 5.6,
         [](const Ph6_beltView& b) { return !b.materialPanel && b.switchButton && b.flgfinlblt >= 0 && b.isTouchEnabled(); }},
        {"belt-buckle", 1.1,
         [](const Ph6_beltView& b) { return !b.switchButton && shows(b.background, "pnl2_bg_iped.png") && b.isTouchEnabled(); }},
        {"belt-keychain", 1.6,
         [](const Ph6_beltView& b) { return !b.buckleBelt && b.finalBelt->getScale() == 1.f && b.isTouchEnabled(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SceneEntry* entry = SceneDirectory::find(row.name);
        // An ASSERT leaves the whole test, so the rows after a failing one are not tried; an
        // EXPECT lets them run.
        ASSERT_NE(entry, nullptr);
        gametest::GameOptions o;
        o.collector = false;
        o.firstScene = entry->first;
        // Made inside the loop, so each row boots its own game and the previous one is destroyed
        // first.
        gametest::GameHarness game(o);
        game.boot();
        game.frames(1);
        ASSERT_TRUE(SceneDirectory::pushOver(*entry));
        game.frames(1);
        // The start panel is a global that outlives a row's game, so a value left here could reach
        // the next scene made.
        EXPECT_EQ(belt_start_panel, 0) << "the scene took its start and cleared it";
        game.seconds(row.after);
        const Ph6_beltView* belt = game.content<Ph6_beltView>();
        ASSERT_NE(belt, nullptr);
        EXPECT_TRUE(row.onPanel(*belt));
        // Two scenes are the row's first scene and the belt pushed on it.
        EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 2u) << "over the shop";
    }
}

}  // namespace
}  // namespace belttest
