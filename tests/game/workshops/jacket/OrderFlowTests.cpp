// A jacket order played from the launch: the title's play, the shop's garment customer ordering
// a jacket, the order book, the garment chooser, the colours, the four pieces cut along their
// recorded paths, the guide, the six buttons and a brooch, the photo and the design book, whose
// OK leads back to the shop.
#include <gtest/gtest.h>

#include <functional>

#include "JacketTestSupport.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionScene.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "hub/LaunchTable.h"
#include "hub/levelscreen.h"
#include "shell/Globals.h"
#include "shell/Ph18_bookView.h"
#include "workshops/jacket/phase_2_jecket_complated.h"
#include "workshops/jacket/phse_2_jecket_selection.h"
#include "workshops/knitwear/PH12_CAPVIEW.h"

using namespace engine;

namespace jackettest {
namespace {

template <class T>
T* running(gametest::GameHarness& game) {
    if (dynamic_cast<TransitionScene*>(Director::getInstance()->getRunningScene())) return nullptr;
    return game.content<T>();
}

Vec2 middleOnScreen(const Node* node) {
    const Rect box = node->getBoundingBox();
    return node->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
}

struct LayerHand : Finger {
    LayerHand(gametest::GameHarness& g, Node* l) : Finger(g), l_(l) {}
    Node* layer() const override { return l_; }
    Node* l_;
};

class JacketOrder : public ::testing::Test {
protected:
    bool until(const std::function<bool()>& done, double limit) {
        for (int i = 0; i < int(limit * 60) && !done(); ++i) game->frames(1);
        return done();
    }
    std::unique_ptr<gametest::GameHarness> game;
};

// Seed 2's first day has a jacket among the garment orders.
TEST_F(JacketOrder, FromTheOrderBookThroughTheWorkshopToTheDesignBookAndBack) {
    gametest::GameOptions options;
    options.seed = 2;
    options.collector = false;
    game = std::make_unique<gametest::GameHarness>(options);
    game->boot();
    game->seconds(4.0);
    game->tap(Vec2(483, 185));  // the title's play
    levelscreen* shop = nullptr;
    ASSERT_TRUE(until([&] { return (shop = running<levelscreen>(*game)) != nullptr; }, 5.0));
    ASSERT_TRUE(until([&] { return shop->garmentBubbleUp && shop->garmentBubble->getScaleX() >= 0.4f; }, 45.0));
    game->seconds(0.5);
    ASSERT_TRUE(shop->ordered(LaunchTable::Item::Jacket)) << "seed 2 orders a jacket";
    const Vec2 b = shop->garmentBubble->getPosition();
    game->tap(Vec2(b.x + 256 * 0.4f / 2, b.y + 240 * 0.4f / 2));
    ASSERT_TRUE(shop->bookOpen());
    const int customer = book_char;
    game->tap(Vec2(512, 290));  // the order book's play

    PH12_CAPVIEW* chooser = nullptr;
    ASSERT_TRUE(until([&] { return (chooser = running<PH12_CAPVIEW>(*game)) && chooser->isTouchEnabled(); }, 6.0));
    EXPECT_TRUE(isjecket);
    game->tap(middleOnScreen(chooser->cards[3]));

    phse_2_jecket_selection* colours = nullptr;
    ASSERT_TRUE(until([&] { return (colours = running<phse_2_jecket_selection>(*game)) && colours->isTouchEnabled(); }, 6.0));
    EXPECT_EQ(check_jecket, 4);
    game->tap(middleOnScreen(colours->collarSwatch[1]));
    game->tap(middleOnScreen(colours->fabricSwatch[4]));
    game->frames(2);
    JacketTest::snapshotNow("jacket_colours.png");
    game->tap(middleOnScreen(colours->nextButton));

    phase_2_jecket_making* making = nullptr;
    ASSERT_TRUE(until([&] { return (making = running<phase_2_jecket_making>(*game)) != nullptr; }, 6.0));
    EXPECT_FLOAT_EQ(R, 180.f);
    EXPECT_FLOAT_EQ(p, 7.f);
    MakingFinger finger(*game);
    finger.cutSegment(1, false);
    JacketTest::snapshotNow("jacket_cutting.png");
    finger.up(finger.at());
    for (int k = 2; k <= 4; ++k) finger.cutSegment(k);
    game->seconds(3.5);
    for (int piece = 2; piece <= 4; ++piece) finger.cutPiece();
    game->seconds(1.0);
    JacketTest::snapshotNow("jacket_machine.png");
    ASSERT_EQ(making->machine_ready, 1);
    finger.sew();
    ASSERT_EQ(making->guide_step, 10);

    phase_2_jecket_complated* last = nullptr;
    ASSERT_TRUE(until([&] { return (last = running<phase_2_jecket_complated>(*game)) != nullptr; }, 6.0));
    EXPECT_EQ(last->jacketFabric->getColor(), Color3B(180, 115, 16));
    EXPECT_EQ(last->jacketCollar->getColor(), Color3B(7, 77, 15));
    LayerHand hand(*game, last);
    // each button to a ring still free (one it passes on the way may take it first)
    for (int k = 1; k <= 6; ++k) {
        int free = 0;
        for (int j = 1; j <= 6 && !free; ++j)
            if (last->rings[j]->getPositionX() < 1024.f) free = j;
        ASSERT_NE(free, 0);
        hand.down(last->trayButtons[k]->getPosition());
        hand.slide(last->rings[free]->getPosition() - Vec2(0.f, phase_2_jecket_complated::kHangAbove), 6.f);
        hand.up(hand.at());
        EXPECT_EQ(last->buttonUsed[k], 1) << "button " << k;
    }
    for (int j = 1; j <= 6; ++j) EXPECT_TRUE(last->sewnButtons[j]->isVisible()) << "spot " << j;
    game->frames(1);
    ASSERT_EQ(last->stage, 2);
    JacketTest::snapshotNow("jacket_buttons.png");
    hand.tap(last->broochFrames[4]->getPosition());
    JacketTest::snapshotNow("jacket_brooch.png");
    hand.tap(last->nextButton->getPosition());
    game->seconds(2.1);
    ASSERT_NE(book2, nullptr);
    EXPECT_TRUE(game->hasFile("Image_Save.png"));
    hand.tap(book2->saveDesignButton->getPosition());
    EXPECT_TRUE(game->hasFile("Photo_click2_1.png"));
    EXPECT_EQ(game->hostCalls("SaveImageAndroidJNI"), 1u);
    game->seconds(4.2);
    game->tap(middleOnScreen(book2->okButton()));
    ASSERT_TRUE(until([&] { return Director::getInstance()->getSceneCount() == 1 && running<levelscreen>(*game); }, 3.0));
    const bool done[] = {false, char1book, char2book, char3book, char4book};
    ASSERT_GE(customer, 1);
    EXPECT_TRUE(done[customer]);
}

}  // namespace
}  // namespace jackettest
