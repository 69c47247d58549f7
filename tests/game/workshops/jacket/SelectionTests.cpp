// The collar and fabric colours: swatches tint and store, the undos take back, the next button
// only while both are chosen, the praise gate, and the hand-over to the workshop.
#include <gtest/gtest.h>

#include "JacketTestSupport.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "workshops/jacket/phse_2_jecket_selection.h"

using namespace engine;

namespace jackettest {
namespace {

class Selection : public JacketTest {
protected:
    void SetUp() override {
        JacketTest::SetUp();
        setOrder(3);
        R = G = B = p = q = m = 7.f;
        enter(&phse_2_jecket_selection::scene);
        scene = find<phse_2_jecket_selection>();
        ASSERT_NE(scene, nullptr);
    }
    void awake() { seconds(2.05); }
    size_t praises() const {
        size_t n = 0;
        for (const char* clip : SceneKit::kShortPraise) n += plays(clip);
        return n;
    }
    phse_2_jecket_selection* scene = nullptr;
};

TEST_F(Selection, StartsWithTheChosenJacketAndNothingEnabled) {
    EXPECT_EQ(which_level, 10303);
    EXPECT_FALSE(scene->collarUndo->isEnabled());
    EXPECT_EQ(scene->collarUndo->getOpacity(), 200);
    EXPECT_FALSE(scene->nextButton->isVisible());
    EXPECT_FALSE(scene->isTouchEnabled());
    // a tap on a swatch during the first 2.0 s does nothing
    press(scene->collarSwatch[0]);
    EXPECT_FALSE(scene->iscollerselected);
    EXPECT_FLOAT_EQ(p, 7.f);
}

// Each swatch stores its own tint in the floats of its part and tints the preview.
TEST_F(Selection, SwatchesSetTheirPartsFloats) {
    awake();
    const Color3B tints[] = {{126, 10, 10}, {7, 77, 15}, {112, 4, 16}, {9, 90, 120}, {180, 115, 16}, {9, 27, 160}};
    for (int i = 0; i < 6; ++i) {
        press(scene->collarSwatch[i]);
        EXPECT_FLOAT_EQ(p, tints[i].r) << "collar " << i + 1;
        EXPECT_FLOAT_EQ(q, tints[i].g);
        EXPECT_FLOAT_EQ(m, tints[i].b);
        EXPECT_EQ(scene->collarPreview->getColor(), tints[i]);
        press(scene->fabricSwatch[i]);
        EXPECT_FLOAT_EQ(R, tints[i].r) << "fabric " << i + 1;
        EXPECT_FLOAT_EQ(G, tints[i].g);
        EXPECT_FLOAT_EQ(B, tints[i].b);
        EXPECT_EQ(scene->bodyPreview->getColor(), tints[i]);
    }
}

TEST_F(Selection, NextOnlyWhileBothAreChosenAndUndoGives254) {
    awake();
    press(scene->collarSwatch[2]);
    EXPECT_TRUE(scene->collarUndo->isEnabled());
    EXPECT_EQ(scene->collarUndo->getOpacity(), 255);
    frames(2);
    EXPECT_FALSE(scene->nextButton->isVisible());
    press(scene->fabricSwatch[4]);
    frames(1);
    EXPECT_TRUE(scene->nextButton->isVisible());
    EXPECT_TRUE(scene->nextButton->isEnabled());

    // the fabric undo: 254 in the floats and the preview, next gone at once and for good
    press(scene->fabricUndo);
    EXPECT_FLOAT_EQ(R, 254.f);
    EXPECT_FLOAT_EQ(G, 254.f);
    EXPECT_FLOAT_EQ(B, 254.f);
    EXPECT_EQ(scene->bodyPreview->getColor(), Color3B(254, 254, 254));
    EXPECT_FALSE(scene->nextButton->isVisible());
    EXPECT_FALSE(scene->fabricUndo->isEnabled());
    EXPECT_EQ(scene->fabricUndo->getOpacity(), 200);
    frames(3);
    EXPECT_FALSE(scene->nextButton->isVisible());
    // a tap where the hidden next button lies goes nowhere
    press(scene->nextButton);
    frames(3);
    EXPECT_EQ(depth(), 2u);
    EXPECT_FALSE(inTransition());

    // the collar undo leaves p, q, m as they were
    press(scene->fabricSwatch[0]);
    press(scene->collarUndo);
    EXPECT_FLOAT_EQ(p, 112.f);
    EXPECT_EQ(scene->collarPreview->getColor(), Color3B(254, 254, 254));
    EXPECT_FALSE(scene->nextButton->isVisible());
}

TEST_F(Selection, ASecondTapWithinThreeSecondsStopsThePraiseAndPlaysNone) {
    awake();
    press(scene->collarSwatch[0]);
    EXPECT_EQ(praises(), 1u);
    const unsigned first = scene->voiceEffectId;
    seconds(0.3);
    press(scene->fabricSwatch[0]);
    EXPECT_EQ(praises(), 1u);
    bool stopped = false;
    for (const char* clip : SceneKit::kShortPraise)
        for (const PlayInterval* i : game->audio().effectsOf(clip))
            if (i->id == first) stopped = i->stopped <= now() + 1e-9;
    EXPECT_TRUE(stopped);
    // the gate opens 3 s after the first praise
    seconds(2.8);
    press(scene->collarSwatch[1]);
    EXPECT_EQ(praises(), 2u);
}

TEST_F(Selection, NextHandsOverToTheWorkshopThroughTheIris) {
    awake();
    press(scene->collarSwatch[5]);
    press(scene->fabricSwatch[3]);
    frames(1);
    press(scene->nextButton);
    frames(2);
    EXPECT_TRUE(inTransition());
    seconds(1.6);
    EXPECT_NE(find<phase_2_jecket_making>(), nullptr);
    EXPECT_EQ(depth(), 2u);
}

TEST_F(Selection, BackKeyReturnsToTheShop) {
    seconds(1.6);
    game->back();
    frames(3);
    EXPECT_EQ(check_main_level, 1);
    EXPECT_EQ(depth(), 1u);
}

}  // namespace
}  // namespace jackettest
