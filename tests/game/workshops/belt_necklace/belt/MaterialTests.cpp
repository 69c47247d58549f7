// The machine panel's material step: the materials falling onto the shelf, a material dragged
// onto the roll (the strap takes its picture, the next button shows), a second drop sending the
// first back, a material let go elsewhere, the reminder, the overlay and the touch pause at a
// release, and a second finger on the next button while a material is held.
#include "BeltTestSupport.h"

#include "shell/kit/SettingPannel.h"

namespace belttest {
namespace {

using engine::Vec2;

constexpr const char* kReminder = "SELECT YOUR FAVORITE MATIRIAL .mp3";
constexpr const char* kPunchVoice = "TIME TO MAKE WHOLE IN THE BELT .mp3";

class MaterialStep : public BeltTest {
protected:
    void SetUp() override {
        BeltTest::SetUp();
        open();
    }
    size_t praises() const {
        size_t n = 0;
        for (const char* clip : SceneKit::kShortPraise) n += plays(clip);
        return n;
    }
};

TEST_F(MaterialStep, TheShelfFillsAndTouchComesAtThreeSeconds) {
    seconds(2.2);  // the slowest has fallen by 1.5 + 0.6 s
    EXPECT_EQ(plays("TIME TO MAKE A BELT.mp3"), 1u);
    for (int i = 0; i < Ph6_beltView::kMaterials; ++i)
        EXPECT_NEAR(belt()->materialButtons[size_t(i)]->getPositionY(), 664.f, 0.5f) << "material " << i;
    EXPECT_FLOAT_EQ(belt()->materialPanel->getPositionY(), 667.f);
    seconds(0.75);
    dropMaterial(0);  // at 2.95 s: touch is not on yet
    EXPECT_EQ(plays("tap button.mp3"), 0u);
    EXPECT_FLOAT_EQ(belt()->nextButton->getScaleX(), 0.f);
    EXPECT_TRUE(waitForTouch(0.2));
}

TEST_F(MaterialStep, ADropOnTheRollRunsTheMaterialThroughAndShowsTheNextButton) {
    seconds(3.1);
    tapNode(belt()->nextButton);  // not shown yet: nothing
    EXPECT_EQ(plays(kPunchVoice), 0u);
    dropMaterial(3);
    EXPECT_EQ(plays("belt buckle put.mp3"), 1u);
    EXPECT_EQ(praises(), 1u);
    EXPECT_TRUE(shows(belt()->beltStrip, "pnl1_belt_long_4.png"));
    EXPECT_GT(belt()->nextButton->getScaleX(), 0.7f);
    seconds(1.2);
    // The swatch went through the machine and out to the left; the strap lies across the canvas.
    EXPECT_LT(belt()->materialButtons[3]->getPositionX(), -200.f);
    EXPECT_FLOAT_EQ(belt()->beltStrip->getPositionX(), -230.f);
    EXPECT_EQ(plays(kReminder), 0u) << "a material was picked up before 3.5 s";
    tapNode(belt()->nextButton);
    EXPECT_EQ(plays(kPunchVoice), 1u);
    EXPECT_EQ(belt()->materialPanel, nullptr) << "the shelf is taken away";
}

TEST_F(MaterialStep, ASecondDropSendsTheFirstBackAndTheLastDropDecides) {
    seconds(3.1);
    const Vec2 home1 = belt()->materialButtons[1]->getPosition();
    dropMaterial(1);
    ASSERT_TRUE(waitForTouch());
    const Vec2 home4 = belt()->materialButtons[4]->getPosition();
    dropMaterial(4);
    EXPECT_EQ(belt()->materialButtons[1]->getPosition(), home1);
    EXPECT_FLOAT_EQ(belt()->materialButtons[1]->getScale(), 0.8f);
    EXPECT_TRUE(shows(belt()->beltStrip, "pnl1_belt_long_5.png"));
    EXPECT_EQ(praises(), 1u) << "a praise within 3 s of the previous one stays silent";
    ASSERT_TRUE(waitForTouch());
    seconds(1.5);
    // The last dropped has left to the left edge; the first is on the shelf again and can be
    // picked and dropped once more.
    EXPECT_NE(belt()->materialButtons[4]->getPosition(), home4);
    dropMaterial(1);
    EXPECT_TRUE(shows(belt()->beltStrip, "pnl1_belt_long_2.png"));
    EXPECT_EQ(belt()->materialButtons[4]->getPosition(), home4);
    EXPECT_EQ(praises(), 2u);
}

// With no touch the reminder plays once, at 3.5 s; a material picked up and let go away from the
// roll (it is back on the shelf at once) silences it, though nothing was dropped.
TEST_F(MaterialStep, WithNoTouchTheReminderPlaysOnceAtThreeAndAHalfSeconds) {
    seconds(3.45);
    EXPECT_EQ(plays(kReminder), 0u);
    seconds(0.1);
    EXPECT_EQ(plays(kReminder), 1u);
    seconds(20.0);
    EXPECT_EQ(plays(kReminder), 1u) << "never again";
}

TEST_F(MaterialStep, AMaterialLetGoAwayFromTheRollGoesHomeAndSilencesTheReminder) {
    seconds(3.05);
    const Vec2 home = belt()->materialButtons[2]->getPosition();
    drag(onScreen(home), {700.f, 500.f}, 0.3);
    EXPECT_EQ(belt()->materialButtons[2]->getPosition(), home);
    EXPECT_FLOAT_EQ(belt()->materialButtons[2]->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(belt()->nextButton->getScaleX(), 0.f) << "nothing was dropped";
    EXPECT_TRUE(belt()->isTouchEnabled()) << "no pause after a miss";
    seconds(20.0);
    EXPECT_EQ(plays(kReminder), 0u);
}

TEST_F(MaterialStep, ADragHidesTheOverlayItsReleaseShowsItAndADropPausesTouchForASecond) {
    seconds(3.1);
    SettingPannel* overlay = belt()->overlay();
    const Vec2 from = onScreen(belt()->materialButtons[0]->getPosition());
    game->host().down(from.x, from.y);
    game->host().move(from.x, from.y - 40.f);
    EXPECT_TRUE(overlay->isHidden());
    EXPECT_TRUE(belt()->dropHint->isVisible());
    game->host().move(512.f, 230.f);  // over the roll: dropped
    frames(6);
    game->host().up(512.f, 230.f);
    EXPECT_FALSE(overlay->isHidden());
    EXPECT_FALSE(belt()->dropHint->isVisible());
    EXPECT_FALSE(belt()->isTouchEnabled());
    seconds(0.95);
    EXPECT_FALSE(belt()->isTouchEnabled());
    seconds(0.1);
    EXPECT_TRUE(belt()->isTouchEnabled()) << "1.0 s after the release";
}

// The fault mended: a second finger on the next button while the first holds a material used to
// start the punching under the held material; the first finger's release then took the buckle
// branch with no buckle. The next button now waits until the piece is let go.
TEST_F(MaterialStep, ASecondFingerOnNextWhileAMaterialIsHeldIsRefused) {
    seconds(3.1);
    dropMaterial(0);
    ASSERT_TRUE(waitForTouch());
    const Vec2 from = onScreen(belt()->materialButtons[5]->getPosition());
    const Vec2 next = onScreen(belt()->nextButton->getPosition());
    auto& host = game->host();
    host.fingerDown(1, from.x, from.y);
    host.fingerMove(1, 700.f, 520.f);
    host.fingerDown(2, next.x, next.y);
    host.fingerUp(2, next.x, next.y);
    EXPECT_EQ(plays(kPunchVoice), 0u);
    ASSERT_NE(belt()->materialPanel, nullptr);
    host.fingerMove(1, 720.f, 520.f);
    host.fingerUp(1, 720.f, 520.f);
    EXPECT_EQ(belt()->materialButtons[5]->getPosition(), from) << "the held material went home";
    frames(1);
    tapNode(belt()->nextButton);
    EXPECT_EQ(plays(kPunchVoice), 1u);
    // The countdown, the press and the belt play on; no buckle panel comes from the release.
    seconds(6.0);
    press();
    seconds(3.0);
    EXPECT_EQ(greenLights(), 1);
    EXPECT_EQ(plays("SELECT YOUR FAVORITE BUCKLE .mp3"), 0u);
}

}  // namespace
}  // namespace belttest
