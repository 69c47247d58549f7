// The sewing-machine guide after the fourth piece: ten steps of drags and turns of the cloth
// layer, the stitch marks under the needle and the bar, the release, and the hand-over.
#include <gtest/gtest.h>

#include <cmath>

#include "JacketTestSupport.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "workshops/jacket/phase_2_jecket_complated.h"

using namespace engine;

namespace jackettest {
namespace {

class Guide : public JacketTest {
protected:
    void SetUp() override {
        JacketTest::SetUp();
        setOrder();
        enter(&phase_2_jecket_making::scene);
        scene = find<phase_2_jecket_making>();
        ASSERT_NE(scene, nullptr);
        finger = std::make_unique<MakingFinger>(*game);
        for (int piece = 1; piece <= 4; ++piece) finger->cutPiece();
        ASSERT_EQ(scene->machine_ready, 1);
        seconds(1.1);
        ASSERT_TRUE(scene->isTouchEnabled());
    }
    Vec2 layerAt() const { return scene->sewing->layer_machine->getPosition(); }
    /// One drag of the cloth whose target D runs from where the cloth stands to `to`.
    void drag(Vec2 to, float step = 2.f, bool lift = true) {
        finger->steer(kGrab, gametest::stepsBetween(layerAt(), to, step), lift);
    }
    int stitched() const {
        int n = 0;
        for (int k = 1; k <= phase_2_jecket_making::kStitchMarks; ++k) n += scene->sewing->stitch_marks[k]->getOpacity() == 254;
        return n;
    }
    static constexpr Vec2 kGrab{512.f, 300.f};
    phase_2_jecket_making* scene = nullptr;
    std::unique_ptr<MakingFinger> finger;
};

// The guide's steps, one drag each, with what each leaves: the step it reaches, the layer's
// rotation, its position (NaN: not checked) and its pivot.
struct StepRow {
    const char* what;
    Vec2 to;          // where the drag takes D (from the cloth's position)
    int stepAfter;
    float rotation;
    float x, y;
};

TEST_F(Guide, TheTenStepsMoveTurnAndPlaceTheCloth) {
    EXPECT_EQ(scene->sewing->layer_machine->getPosition(), Vec2(0.f, -670.f));
    EXPECT_EQ(scene->hint_index, 0);
    // a tap starts the machine and its looping sound; the release stops both, no step changes
    finger->tap(kGrab);
    EXPECT_EQ(scene->machine_drag, 0);
    EXPECT_EQ(scene->guide_step, 0);
    EXPECT_EQ(plays("sewing machine.mp3"), 1u);
    EXPECT_FALSE(sounding("sewing machine.mp3"));

    const float nan = std::nanf("");
    const StepRow rows[] = {
        {"0 then 1: up past -533, turn right past 40", {0.f, -520.f}, 1, 0.f, 0.f, -520.f},
        {"1: the turn ends at exactly 40", {400.f, 0.f}, 2, 40.f, nan, nan},
        {"2: up past -419, then placed", {0.f, -400.f}, 3, 0.f, -80.f, -470.f},
        {"3: up past -360", {-80.f, -350.f}, 4, 0.f, -80.f, nan},
        {"4: right into 80 to 85, snapped to 83", {83.f, nan}, 5, 0.f, 83.f, nan},
        {"5: up past -190", {83.f, -180.f}, 6, 0.f, 83.f, nan},
        {"6: left to -65", {-70.f, nan}, 7, 0.f, nan, nan},
        {"7: turn left past -23, left at -35 and x -58", {-400.f, 400.f}, 8, -35.f, -58.f, nan},
        {"8: up past -45", {-58.f, -40.f}, 9, -35.f, -58.f, nan},
        {"9: up past 60: done", {15.f, 61.f}, 10, 0.f, 15.f, nan},
    };
    for (const StepRow& row : rows) {
        SCOPED_TRACE(row.what);
        const Vec2 to{std::isnan(row.to.x) ? layerAt().x : row.to.x, std::isnan(row.to.y) ? layerAt().y : row.to.y};
        if (row.stepAfter == 2) {
            // the first turn follows the finger's angle only while it points right and moves up
            std::vector<Vec2> targets;
            for (int i = 1; i <= 120; ++i) targets.push_back(layerAt() + Vec2(4.f * i, 3.f * i));
            finger->steer(kGrab, targets);
        } else if (row.stepAfter == 8) {
            std::vector<Vec2> targets;
            for (int i = 1; i <= 150; ++i) targets.push_back(layerAt() + Vec2(-4.f * i, 2.f * i));
            finger->steer(kGrab, targets);
        } else if (row.stepAfter == 1) {
            drag(to, 3.f, false);
            // the same drag goes on into the turn
            EXPECT_EQ(scene->guide_step, 1);
            EXPECT_EQ(scene->sewing->layer_machine->getAnchorPoint(), Vec2(0.48f, 0.735f));
            EXPECT_EQ(scene->hint_index, -1);
            finger->up(finger->at());
            continue;
        } else {
            drag(to, row.stepAfter == 5 ? 1.f : 3.f);
        }
        EXPECT_EQ(scene->guide_step, row.stepAfter);
        EXPECT_FLOAT_EQ(scene->sewing->layer_machine->getRotation(), row.rotation);
        if (!std::isnan(row.x)) {
            EXPECT_FLOAT_EQ(layerAt().x, row.x);
        }
        if (!std::isnan(row.y)) {
            EXPECT_NEAR(layerAt().y, row.y, 3.f);
        }
        if (row.stepAfter == 3) {
            EXPECT_EQ(scene->sewing->layer_machine->getAnchorPoint(), Vec2(0.6f, 0.65f));
        }
        if (row.stepAfter == 8) {
            EXPECT_EQ(scene->sewing->layer_machine->getAnchorPoint(), Vec2(0.57f, 0.5f));
        }
    }
    // the bar at 100 %, the machine rises, the cloth shrinks, touch off; 1.5 s later the buttons
    EXPECT_FLOAT_EQ(scene->sewing->progress_bar->getPercentage(), 100.f);
    EXPECT_FALSE(scene->isTouchEnabled());
    seconds(1.45);
    EXPECT_FALSE(inTransition());
    seconds(0.1);
    EXPECT_TRUE(inTransition());
    seconds(1.6);
    EXPECT_NE(find<phase_2_jecket_complated>(), nullptr);
}

// Upward steps ignore downward moves; a step's end ignores the rest of its drag, even the
// stitches; the release after a step's end stops the machine and brings the next hint.
TEST_F(Guide, DownMovesAndMovesAfterAStepsEndChangeNothing) {
    drag({0.f, -520.f}, 3.f);
    std::vector<Vec2> turn;
    for (int i = 1; i <= 120; ++i) turn.push_back(layerAt() + Vec2(4.f * i, 3.f * i));
    finger->steer(kGrab, turn);
    ASSERT_EQ(scene->guide_step, 2);
    // step 2 is upward: a downward drag leaves the cloth where it is
    const Vec2 at = layerAt();
    drag(at + Vec2(0.f, -40.f), 3.f);
    EXPECT_EQ(layerAt(), at);
    EXPECT_EQ(scene->guide_step, 2);
    drag({layerAt().x, -400.f}, 3.f, false);
    ASSERT_EQ(scene->guide_step, 3);
    EXPECT_EQ(scene->machine_drag, 2);
    const Vec2 kept = layerAt();
    const int marks = stitched();
    finger->slide(finger->at() + Vec2(0.f, 60.f));
    EXPECT_EQ(layerAt(), kept);
    EXPECT_EQ(stitched(), marks);
    EXPECT_EQ(scene->guide_step, 3);
    finger->up(finger->at());
    // the release with machine_drag at 2 is a release: machine still, the step's hint in 0.7 s
    EXPECT_EQ(scene->machine_drag, 0);
    EXPECT_EQ(scene->sewing->machine_frame->numberOfRunningActions(), 0u);
    seconds(0.65);
    EXPECT_FALSE(scene->hand_hint->isVisible());
    seconds(0.1);
    EXPECT_TRUE(scene->hand_hint->isVisible());
    EXPECT_NEAR(scene->hand_hint->getPositionY(), 533.f, 61.f);
    EXPECT_FLOAT_EQ(scene->hand_hint->getPositionX(), 550.f);
}

// Each stitch mark goes from 255 to 254 once and fills the bar to 3.3 + 1.1 (n - 1) %.
TEST_F(Guide, StitchesFillTheBarOnce) {
    drag({0.f, -560.f}, 3.f);
    const int n = stitched();
    ASSERT_GT(n, 2);
    frames(1);
    EXPECT_NEAR(scene->sewing->progress_bar->getPercentage(), 3.3f + 1.1f * (n - 1), 0.01f);
    EXPECT_NEAR(scene->stitch_progress, 3.3f + 1.1f * n, 0.01f);
    for (int k = 1; k <= n; ++k) EXPECT_EQ(scene->sewing->stitch_marks[k]->getOpacity(), 254) << "mark " << k;
    EXPECT_TRUE(scene->sewing->stitch_marks[1]->isVisible());
    // a drag that brings no new mark under the needle adds nothing
    const float percent = scene->sewing->progress_bar->getPercentage();
    drag(layerAt() + Vec2(0.f, -30.f), 3.f);
    frames(1);
    EXPECT_EQ(stitched(), n);
    EXPECT_FLOAT_EQ(scene->sewing->progress_bar->getPercentage(), percent);
}

}  // namespace
}  // namespace jackettest
