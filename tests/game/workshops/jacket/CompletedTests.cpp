// The buttons, the brooch and the photo on the mannequin.
#include <gtest/gtest.h>

#include "JacketTestSupport.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/Ph18_bookView.h"
#include "workshops/jacket/phase_2_jecket_complated.h"

using namespace engine;

namespace jackettest {
namespace {

class Completed : public JacketTest {
protected:
    void SetUp() override {
        JacketTest::SetUp();
        setOrder(1);
        book_char = 2;
        enter(&phase_2_jecket_complated::scene);
        scene = find<phase_2_jecket_complated>();
        ASSERT_NE(scene, nullptr);
        finger = std::make_unique<Hand>(*game, scene);
    }
    struct Hand : Finger {
        Hand(gametest::GameHarness& g, Node* l) : Finger(g), l_(l) {}
        Node* layer() const override { return l_; }
        Node* l_;
    };
    /// Picks tray button k and drags it so it hangs over ring j's spot.
    void sew(int k, int j, bool lift = true) {
        // a ring passed on the way may have taken an earlier button: then the first free one
        for (int r = 1; r <= 6 && scene->rings[j]->getPositionX() > 1024.f; ++r) j = r;
        finger->down(scene->trayButtons[k]->getPosition());
        const Vec2 spot = scene->rings[j]->getPosition();
        finger->slide(spot - Vec2(0.f, phase_2_jecket_complated::kHangAbove), 6.f);
        if (lift) finger->up(finger->at());
    }
    phase_2_jecket_complated* scene = nullptr;
    std::unique_ptr<Hand> finger;
};

TEST_F(Completed, ButtonsSnapToTheFirstRingTheyTouchAndGoHomeOtherwise) {
    EXPECT_EQ(which_level, 10302);
    EXPECT_TRUE(scene->isTouchEnabled());
    // a button that touches rings 1 and 2 at once (jacket 1: spots 42 units apart) goes to 1
    const Vec2 between = (scene->rings[1]->getPosition() + scene->rings[2]->getPosition()) * 0.5f;
    finger->down(scene->trayButtons[3]->getPosition());
    finger->slide(between - Vec2(0.f, 100.f) + Vec2(0.f, 60.f), 8.f);
    finger->slide(between - Vec2(0.f, 100.f), 1.f);
    finger->up(finger->at());
    EXPECT_TRUE(scene->sewnButtons[1]->isVisible());
    EXPECT_FALSE(scene->sewnButtons[2]->isVisible());
    EXPECT_EQ(scene->buttonUsed[3], 1);
    EXPECT_EQ(scene->draggedButton, 0);
    // a release away from every free ring: the button jumps back to its tray place
    const Vec2 home = scene->trayButtons[4]->getPosition();
    finger->down(home);
    finger->slide({700.f, 560.f}, 8.f);
    EXPECT_NE(scene->trayButtons[4]->getPosition(), home);
    finger->up(finger->at());
    EXPECT_EQ(scene->trayButtons[4]->getPosition(), home);
    EXPECT_EQ(scene->buttonUsed[4], 0);
}

TEST_F(Completed, TheSixthButtonBringsTheBroochStageNextTheBroochThenNextThePhoto) {
    const int rings[] = {0, 6, 5, 4, 3, 2, 1};
    for (int k = 1; k <= 5; ++k) sew(k, rings[k]);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(scene->buttonUsed[k], 1) << "button " << k;
    EXPECT_EQ(scene->stage, 1);
    // the sixth, one move at a time without a frame after the drop
    finger->down(scene->trayButtons[6]->getPosition());
    int free = 0;
    for (int j = 1; j <= 6 && !free; ++j)
        if (scene->rings[j]->getPositionX() < 1024.f) free = j;
    ASSERT_NE(free, 0);
    const Vec2 target = scene->rings[free]->getPosition() - Vec2(0.f, phase_2_jecket_complated::kHangAbove);
    const Vec2 start = finger->at();
    Vec2 at = start;
    for (int i = 1; i <= 100 && scene->buttonUsed[6] == 0; ++i) {
        at = start + (target - start) * (i / 100.f);
        const Vec2 screen = finger->screen(at);
        game->host().move(screen.x, screen.y);
        if (scene->buttonUsed[6] == 0) frames(1);
    }
    ASSERT_EQ(scene->buttonUsed[6], 1);
    EXPECT_EQ(scene->stage, 1);
    frames(1);
    EXPECT_EQ(scene->stage, 2);
    EXPECT_EQ(plays("SELECT A BEAUTIFUL BROUCH .mp3"), 1u);
    EXPECT_FALSE(scene->buttonTray->isVisible());
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(scene->broochFrames[i]->isVisible());
    finger->up(at);
    // before a brooch the next button's place does nothing
    finger->tap(scene->nextButton->getPosition());
    EXPECT_FALSE(scene->nextPressed);

    finger->tap(scene->broochFrames[2]->getPosition());
    EXPECT_EQ(scene->broochFrames[2]->getOpacity(), 254);
    EXPECT_TRUE(scene->nextButton->isVisible());
    EXPECT_EQ(plays("AHA THE JACKET IS READY .mp3"), 1u);
    finger->tap(scene->broochFrames[5]->getPosition());
    EXPECT_EQ(scene->broochFrames[2]->getOpacity(), 255);
    EXPECT_EQ(scene->broochFrames[5]->getOpacity(), 254);
    EXPECT_EQ(plays("AHA THE JACKET IS READY .mp3"), 1u);

    press(scene->nextButton);
    EXPECT_TRUE(scene->nextPressed);
    EXPECT_FALSE(scene->isTouchEnabled());
    seconds(1.95);
    EXPECT_FALSE(fileExists("Image_Save.png"));
    seconds(0.1);
    EXPECT_TRUE(fileExists("Image_Save.png"));
    ASSERT_NE(book2, nullptr);
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_TRUE(char2book);
    // the save-design button keeps the numbered copy and opens the share sheet
    // (the book's own coordinates are the scene's)
    finger->tap(book2->saveDesignButton->getPosition());
    EXPECT_TRUE(fileExists("Photo_click2_1.png"));
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 1u);
}

TEST_F(Completed, BackKeyFromOneAndAHalfSeconds) {
    seconds(1.4);
    game->back();
    frames(2);
    EXPECT_EQ(depth(), 2u);
    seconds(0.2);
    game->back();
    frames(3);
    EXPECT_EQ(depth(), 1u);
    EXPECT_EQ(check_main_level, 1);
}

}  // namespace
}  // namespace jackettest
