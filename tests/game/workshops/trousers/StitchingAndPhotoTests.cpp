// The sewing machine (progress, tilt, the finish, its sound) and the photo finale with design
// book 1.
#include "TrousersTestSupport.h"
#include "tests/support/ExampleScripts.h"

#include <cmath>

#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "hub/levelscreen.h"
#include "shell/platform/Globals.h"
#include "shell/kit/Ph18_bookView.h"
#include "shell/kit/SettingPannel.h"
#include "tests/support/Picture.h"
#include "workshops/trousers/paths/TrousersCutPaths.h"

namespace trouserstest {
namespace {

using engine::Vec2;

class Stitching : public TrousersTest {
protected:
    void SetUp() override {
        TrousersTest::SetUp();
        openMaking(3, 3);
        finger = std::make_unique<TrousersFinger>(*game);
        finger->iron();
        finger->cutAll();
    }
    int stitched() const {
        int n = 0;
        for (int i = 1; i <= phase_1_paint_making::kStitchDots; ++i) n += making()->sewing->stitch_marks[i]->getOpacity() == 254;
        return n;
    }
    std::unique_ptr<TrousersFinger> finger;
};

TEST_F(Stitching, TheBarGrowsByOnePointTwoAStitchFromThreePointThree) {
    phase_1_paint_making* s = making();
    EXPECT_FLOAT_EQ(s->stitch_progress, 3.3f);
    finger->down({512, 300});
    EXPECT_EQ(s->machine_running, 1);
    game->seconds(1.05);   // five ticks, all with dot 1 or the next ones under the needle
    const int m = stitched();
    ASSERT_GT(m, 0);
    EXPECT_NEAR(s->stitch_progress, 3.3f + 1.2f * m, 1e-3);
    EXPECT_NEAR(s->sewing->progress_bar->getPercentage(), 3.3f + 1.2f * (m - 1), 1e-3);
    EXPECT_GT(s->cloth_advance, 0.f);
    EXPECT_LT(s->layer_anchor_y, 0.75f);
}

TEST_F(Stitching, TheTiltStaysWithinNinePointTwoDegrees) {
    phase_1_paint_making* s = making();
    finger->down({512, 300});
    // the first move compares with x 0: it tilts to the right
    finger->move({300, 300});
    EXPECT_NEAR(s->sewing->layer_machine->getRotation(), 0.2f, 1e-4);
    float x = 300;
    for (int i = 0; i < 80; ++i) finger->move({x += 2, 300});
    EXPECT_GT(s->sewing->layer_machine->getRotation(), 9.f);
    EXPECT_LE(s->sewing->layer_machine->getRotation(), 9.2f + 1e-3);
    for (int i = 0; i < 150; ++i) finger->move({x -= 2, 300});
    EXPECT_LT(s->sewing->layer_machine->getRotation(), -9.f);
    EXPECT_GE(s->sewing->layer_machine->getRotation(), -9.2f - 1e-3);
    // a move with no change of x tilts to the left like a move to the left
    finger->up({x, 300});
}

TEST_F(Stitching, TheStitchingEndsAtDotEightyThreeOrLater) {
    phase_1_paint_making* s = making();
    ASSERT_TRUE(finger->stitch());
    bool late = false;
    for (int i = 83; i <= phase_1_paint_making::kStitchDots; ++i) late |= s->sewing->stitch_marks[i]->getOpacity() == 254;
    EXPECT_TRUE(late);
    EXPECT_FALSE(s->isScheduled(schedule_selector(phase_1_paint_making::continue_move_layer)));
    EXPECT_FLOAT_EQ(s->sewing->progress_bar->getPercentage(), 100.f);
    EXPECT_FALSE(s->sewing->progress_bar->isVisible());
    EXPECT_EQ(s->machine_running, 0);
    EXPECT_TRUE(s->next_button->isVisible());
    EXPECT_EQ(s->next_button->getOpacity(), 254);
    EXPECT_EQ(s->cloth->getZOrder(), 20);
    EXPECT_TRUE(s->cloth->isVisible());
    game->seconds(0.3);
    EXPECT_FLOAT_EQ(s->sewing->layer_machine->getScaleX(), 0.f);
    game->seconds(1.0);
    EXPECT_EQ(plays("WOW THE BOTTOMS ARE READY .mp3"), 1u);
}

// The cloth layer, a clear colour layer, vanishes at the finish without ever showing its black:
// in each frame of its fade and after it, the table beside the machine shows as it does once
// the machine has gone.
TEST_F(Stitching, TheFinishShowsNoFlashOfTheClothLayer) {
    ASSERT_TRUE(finger->stitch());
    const Vec2 table[] = {{250, 150}, {800, 150}, {150, 600}};
    std::vector<std::vector<engine::Color3B>> frames;
    for (int f = 0; f < 14; ++f) {
        const gametest::Picture shot = gametest::Picture::ofScreen();
        if (f == 3) shot.keep("trousers_finish_fade.png");
        frames.emplace_back();
        for (const Vec2& p : table) frames.back().push_back(shot.at(p));
        game->frames(1);
    }
    game->seconds(0.5);
    const gametest::Picture after = gametest::Picture::ofScreen();
    for (size_t f = 0; f < frames.size(); ++f)
        for (size_t i = 0; i < std::size(table); ++i)
            EXPECT_PRED3(gametest::near, frames[f][i], after.at(table[i]), 2)
                << "frame " << f << " after the finish, at " << table[i].x << ", " << table[i].y;
}

// Every start of the machine's clip stops the one before, so they never pile up.
TEST_F(Stitching, TheMachinesClipsNeverOverlap) {
    ASSERT_TRUE(finger->stitch());
    const auto clips = game->audio().effectsOf("sewing machine.mp3");
    ASSERT_GT(clips.size(), 10u);
    for (size_t i = 1; i < clips.size(); ++i)
        EXPECT_LE(clips[i - 1]->end(), clips[i]->start + 1e-9) << "clip " << i;
}

TEST_F(Stitching, ThePhotoShowsTheTrousersAndNoOverlayAndTheBookSavesACopy) {
    phase_1_paint_making* s = making();
    ASSERT_TRUE(finger->stitch());
    // the next button ignores taps before it is pressable again: it is now
    game->seconds(1.1);
    tapNode(s->next_button);
    EXPECT_EQ(s->next_button->getOpacity(), 0);
    EXPECT_FALSE(fileExists("Image_Save.png"));
    game->seconds(2.0);
    ASSERT_TRUE(fileExists("Image_Save.png"));
    EXPECT_EQ(setting_pant_make->getPositionY(), 10000.f);
    engine::Image photo;
    ASSERT_TRUE(photo.initWithImageFile(game->folder() + "Image_Save.png"));
    ASSERT_EQ(photo.getWidth(), 1024);
    // inside the trousers (below the waist's middle): the fabric's red
    const auto& t = *TrousersCutPaths::style(3);
    const Vec2 waist = (t.points[t.countPoint[3]] + t.points[t.count - 1]) / 2.f;
    const Vec2 inside = s->convertToWorldSpace(waist - Vec2(0.f, 60.f));
    const uint32_t p = photo.pixelAt(static_cast<int>(inside.x), 768 - static_cast<int>(inside.y));
    const int r = (p >> 16) & 255, g = (p >> 8) & 255;
    EXPECT_GT(r, g + 30) << "fabric 3 is a dark red";
    EXPECT_LT(r, 140);
    // nothing of the play's overlays in the picture
    EXPECT_FALSE(s->hand_hint->isVisible());
    EXPECT_FALSE(s->sewing->progress_bar->isVisible());
    EXPECT_FALSE(s->next_button->isVisible());
    // the book, its save-design touch: one numbered copy and the share sheet
    game->seconds(1.2);
    ASSERT_NE(book1, nullptr);
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 0u);
    gametest::expectOneCopyForTwoSaves(*game, book1->saveDesignButton, "Photo_click1_1.png", "Photo_click1_2.png");
    // OK, after the book's 4 s, pops back to the shop
    game->seconds(4.0);
    tapNode(book1->okButton());
    game->seconds(2.0);
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
    EXPECT_NE(content<levelscreen>(), nullptr);
}

TEST_F(Stitching, TheBackKeyPopsToTheShopInTheMiddleOfTheStage) {
    finger->down({512, 300});
    game->seconds(0.5);
    game->back();
    EXPECT_EQ(check_main_level, 1);
    game->seconds(0.1);
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
}

}  // namespace
}  // namespace trouserstest
