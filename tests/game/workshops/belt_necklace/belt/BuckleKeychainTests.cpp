// The buckle panel and the keychain panel, each started as the scene directory starts it: a buckle
// dragged onto the strap's end, a second one sending the first back, the next button; the
// keychain list, one pick per release, a press under the next button that picks nothing, the
// photo with its design book and one numbered copy.
#include "BeltTestSupport.h"
#include "tests/support/ExampleScripts.h"

#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ScrollView.h"
#include "shell/kit/Ph18_bookView.h"
#include "shell/kit/SettingPannel.h"
#include "shell/platform/Globals.h"

namespace belttest {
namespace {

using engine::Vec2;

class BucklePanel : public BeltTest {
protected:
    void SetUp() override {
        BeltTest::SetUp();
        open(Panel::Buckle, 2);
        ASSERT_TRUE(waitForTouch(1.1));
    }
};

TEST_F(BucklePanel, TheBenchShowsTheStrapInItsMaterialAndTheBuckles) {
    EXPECT_EQ(plays("SELECT YOUR FAVORITE BUCKLE .mp3"), 1u);
    EXPECT_TRUE(shows(belt()->background, "pnl2_bg_iped.png"));
    EXPECT_TRUE(shows(belt()->buckleBelt, "pnl2_belt_3.png"));
    EXPECT_FLOAT_EQ(belt()->buckleBelt->getScale(), 1.f);
    for (int i = 0; i < Ph6_beltView::kBuckles; ++i) EXPECT_FLOAT_EQ(belt()->buckles[size_t(i)]->getScale(), 0.65f);
    EXPECT_EQ(belt()->beltStrip, nullptr) << "the machine is gone";
}

TEST_F(BucklePanel, ABuckleOnTheStrapShowsNextASecondSendsTheFirstBackAndTouchStaysOn) {
    tapNode(belt()->nextButton);  // not shown before a drop: nothing
    EXPECT_EQ(plays("tap button.mp3"), 0u);
    const Vec2 home3 = belt()->buckles[3]->getPosition();
    const Vec2 from = onScreen(home3);
    game->host().down(from.x, from.y);
    game->host().move(from.x, from.y - 10.f);
    EXPECT_TRUE(belt()->dropHint->isVisible());
    EXPECT_EQ(belt()->dropHint->getPosition(), Vec2(512.f, 320.f)) << "the hint marks the strap's end";
    game->host().move(520.f, 250.f);
    game->host().up(520.f, 250.f);
    EXPECT_EQ(plays("belt buckle put.mp3"), 1u);
    EXPECT_GT(belt()->nextButton->getScaleX(), 0.7f);
    EXPECT_FLOAT_EQ(belt()->dropHint->getScale(), 0.f) << "the hint is done with";
    EXPECT_TRUE(belt()->isTouchEnabled()) << "no pause after a buckle drop";
    seconds(0.3);
    EXPECT_EQ(belt()->buckles[3]->getPosition(), Vec2(523.f, 337.f));
    // A tap on the placed buckle picks nothing up.
    tapNode(belt()->buckles[3]);
    EXPECT_EQ(plays("tap button.mp3"), 1u);
    dropBuckle(0);
    EXPECT_EQ(belt()->buckles[3]->getPosition(), home3);
    EXPECT_FLOAT_EQ(belt()->buckles[3]->getScale(), 0.65f);
    EXPECT_FALSE(belt()->dropHint->isVisible() && belt()->dropHint->getScale() > 0.f);
    // A buckle let go away from the strap goes back at once.
    const Vec2 home5 = belt()->buckles[5]->getPosition();
    drag(onScreen(home5), {820.f, 640.f}, 0.3);
    EXPECT_EQ(belt()->buckles[5]->getPosition(), home5);
    EXPECT_FLOAT_EQ(belt()->buckles[5]->getScale(), 0.65f);
    tapNode(belt()->nextButton);
    EXPECT_EQ(plays("tap button.mp3"), 4u);
    seconds(1.05);
    EXPECT_EQ(plays("LET'S DECORATE THE BELT.mp3"), 1u);
    EXPECT_TRUE(shows(belt()->finalBelt, "pnl3_belt_3.png"));
    EXPECT_TRUE(shows(belt()->finalBuckle, "pnl2_belt_large_lock1.png")) << "the last dropped decides";
    EXPECT_FLOAT_EQ(belt()->finalBuckle->getScale(), 0.7f);
    EXPECT_FLOAT_EQ(belt()->finalBuckle->getRotation(), 90.f);
}

class KeychainPanel : public BeltTest {
protected:
    void SetUp() override {
        BeltTest::SetUp();
        open(Panel::Keychain, 0, 0);
    }
    size_t praises() const {
        size_t n = 0;
        for (const char* clip : SceneKit::kShortPraise) n += plays(clip);
        return n;
    }
    size_t picks(int tag) const { return game->logCount("gettag==" + std::to_string(tag)); }
};

TEST_F(KeychainPanel, TheListComesInAndAPressOutOfItsWindowPicksNothing) {
    seconds(0.5);
    // Before the list is in, its buttons wait 1300 units below and right of the canvas.
    tap({930.f, 200.f});
    EXPECT_EQ(belt()->keychain->getOpacity(), 0);
    seconds(2.2);
    EXPECT_FLOAT_EQ(belt()->keychainList.bar->getPositionX(), 861.f);
    EXPECT_FLOAT_EQ(belt()->keychainList.button[1]->getPositionY(), 0.f);
    ASSERT_TRUE(belt()->isTouchEnabled());
    // Button 6 lies above the list's window, under the next button's place: a press there is
    // not the strip's.
    const Vec2 hidden = keychainButton(6);
    ASSERT_GT(hidden.y, 595.f);
    tap(hidden);
    EXPECT_EQ(picks(6), 0u);
    EXPECT_EQ(belt()->keychain->getOpacity(), 0);
}

// The strip menu fires once a release, however many of its release tests hold: a release in the
// middle band of the window after a move down that ends within 5 units below the press passes
// two of them. (The first pick is one pick: it shows the keychain and holds praise back.)
TEST_F(KeychainPanel, OneReleaseIsOnePick) {
    seconds(2.7);
    const Vec2 p = keychainButton(1);
    auto& host = game->host();
    host.down(p.x, p.y);
    host.move(p.x, p.y - 3.f);
    host.up(p.x, p.y - 3.f);
    EXPECT_EQ(picks(1), 1u);
    EXPECT_EQ(belt()->keychain->getOpacity(), 255);
    EXPECT_TRUE(shows(belt()->keychain, "pnl3_kichan_move1.png"));
    EXPECT_EQ(plays("HEHE THE BELT IS READY .mp3"), 1u);
    EXPECT_EQ(praises(), 0u);
    EXPECT_GT(belt()->nextButton->getScaleX(), 0.7f);
    // Within 3 s of the first pick: the picture swaps, silently; later ones praise.
    seconds(1.0);
    tap(keychainButton(3));
    EXPECT_TRUE(shows(belt()->keychain, "pnl3_kichan_move3.png"));
    EXPECT_EQ(praises(), 0u);
    seconds(2.2);
    tap(keychainButton(2));
    EXPECT_TRUE(shows(belt()->keychain, "pnl3_kichan_move2.png"));
    EXPECT_EQ(praises(), 1u);
    EXPECT_EQ(plays("HEHE THE BELT IS READY .mp3"), 1u);
}

TEST_F(KeychainPanel, ThePhotoShowsTheKeychainAndTheBookSavesOneNumberedCopy) {
    seconds(2.7);
    tap(keychainButton(4));
    seconds(0.5);
    tapNode(belt()->nextButton);
    EXPECT_EQ(picks(6) + picks(5), 0u) << "the next button's press picks no keychain under it";
    EXPECT_FALSE(belt()->keychainList.bar->isVisible());
    EXPECT_FALSE(belt()->isTouchEnabled());
    seconds(1.9);
    EXPECT_FALSE(fileExists("Image_Save.png"));
    seconds(0.15);
    ASSERT_TRUE(fileExists("Image_Save.png"));
    EXPECT_TRUE(belt()->isTouchEnabled()) << "the book's save design is watched";
    EXPECT_FLOAT_EQ(belt()->overlay()->getPositionY(), 10000.f);
    // The charm in the photo: the flower's yellow heart, where the keychain hangs.
    engine::Image photo;
    ASSERT_TRUE(photo.initWithImageFile(game->folder() + "Image_Save.png"));
    const float h = belt()->keychain->getContentSize().height;
    const Vec2 charm = belt()->keychain->convertToWorldSpace({55.f, h - 140.f});
    const uint32_t p = photo.pixelAt(int(charm.x), 767 - int(charm.y));
    EXPECT_NEAR(int((p >> 16) & 255), 0xff, 16);
    EXPECT_NEAR(int((p >> 8) & 255), 0xd9, 16);
    EXPECT_NEAR(int(p & 255), 0x3b, 24);
    // A release no longer shows the overlay's controls.
    tap({300.f, 600.f});
    EXPECT_TRUE(belt()->overlay()->isHidden());
    // Save design while the book is still grey: one numbered copy and the share sheet, once.
    ASSERT_NE(book6, nullptr);
    seconds(1.1);
    gametest::expectOneCopyForTwoSaves(*game, book6->saveDesignButton, "Photo_click6_1.png", "Photo_click6_2.png");
    seconds(4.0);
    tapNode(book6->okButton());
    seconds(1.0);
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u) << "the book's OK pops to the shop";
}

TEST_F(KeychainPanel, TheBackKeyLeavesForTheShop) {
    seconds(1.6);
    game->back();
    EXPECT_EQ(check_main_level, 1);
    frames(2);
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
}

}  // namespace
}  // namespace belttest
