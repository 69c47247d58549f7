// The cutting of the four jacket pieces on their recorded paths: the hint walk and its markers,
// the in-order matcher and the segment and piece completions, the lift, the two erasing covers,
// and the loader between pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "JacketTestSupport.h"
#include "engine/actions/PointArray.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "tests/support/Picture.h"
#include "workshops/jacket/JacketColours.h"
#include "workshops/jacket/paths/JacketCutPaths.h"

using namespace engine;

namespace jackettest {
namespace {
using gametest::showsPicture;

class Cutting : public JacketTest {
protected:
    void SetUp() override {
        JacketTest::SetUp();
        setOrder();
        enter(&phase_2_jecket_making::scene);
        scene = find<phase_2_jecket_making>();
        ASSERT_NE(scene, nullptr);
    }
    const CutPathKit::PathTable* piece(int n) const { return JacketCutPaths::piece(n); }
    phase_2_jecket_making* scene = nullptr;
};

TEST_F(Cutting, TheFirstPieceWaitsOnItsFirstMarker) {
    EXPECT_EQ(which_level, 10301);
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_EQ(scene->cutting->cut_active, 0);
    EXPECT_EQ(scene->cutting->mypointarray->count(), 301u);
    EXPECT_EQ(scene->cutting->count_point[1], 90);
    EXPECT_EQ(scene->cutting->count_point[5], 302);
    EXPECT_TRUE(scene->cutting->cut_markers[0]->isVisible());
    EXPECT_EQ(scene->cutting->cut_markers[0]->getPosition(), Vec2(731.52f, 642.43f));
    for (int k = 1; k < CuttingStep::kMarkers; ++k) EXPECT_FALSE(scene->cutting->cut_markers[k]->isVisible()) << k;
    EXPECT_EQ(scene->cutting->hint_brush->getPosition(), Vec2(731.52f, 642.43f));
}

// The hint walks one recorded point a frame while the finger stays down, reveals each checked
// marker as it passes, and stops within 10 units of the segment's last point.
TEST_F(Cutting, TheHintWalksOnePointAFrameAndStopsWithinTen) {
    MakingFinger finger(*game);
    finger.down(piece(1)->points[0]);
    EXPECT_EQ(scene->cutting->cut_active, 1);
    const int before = scene->cutting->myindex;
    frames(5);
    EXPECT_EQ(scene->cutting->myindex, before + 5);
    frames(200);
    // stopped a few points before the segment's last one, the index moved on by two
    const int stoppedAt = scene->cutting->myindex;
    EXPECT_GE(stoppedAt, 88);
    EXPECT_LE(stoppedAt, 93);
    frames(10);
    EXPECT_EQ(scene->cutting->myindex, stoppedAt);
    EXPECT_EQ(scene->cutting->hint_brush->getPosition(), CutPathKit::pointAt(scene->cutting->mypointarray, stoppedAt - 1));
    for (int k : {1, 2, 3, 4}) EXPECT_TRUE(scene->cutting->cut_markers[k]->isVisible()) << "marker " << k;
    finger.up(finger.at());
    EXPECT_EQ(scene->cutting->cut_active, 0);
    EXPECT_EQ(scene->cutting->myindex, 0);
    EXPECT_TRUE(scene->cutting->cut_markers[0]->isVisible());
    EXPECT_FALSE(scene->cutting->cut_markers[1]->isVisible());
}

TEST_F(Cutting, AForwardDragCompletesEachSegmentAtItsEnd) {
    MakingFinger finger(*game);
    finger.cutSegment(1, false);
    EXPECT_EQ(scene->cutting->segment_no, 2);
    EXPECT_EQ(scene->cutting->img_no, 2);
    EXPECT_EQ(scene->cutting->Start_Point_No, 91);
    EXPECT_TRUE(showsPicture(scene->cut_line, "phase_2_cut_white_cut_first_image_2.png"));
    // segment 2's first marker shows; the off-cut drops at +0.2 s, the next one is loaded at +1.0 s
    EXPECT_TRUE(scene->cutting->cut_markers[5]->isVisible());
    EXPECT_FALSE(scene->offcut->isVisible());
    seconds(0.2);
    EXPECT_TRUE(scene->offcut->isVisible());
    EXPECT_TRUE(showsPicture(scene->cloth, "phase_2_jecket_cut_first_main_2.png"));
    EXPECT_EQ(scene->cutting->cut_active, 0);
    seconds(0.8);
    EXPECT_FALSE(scene->offcut->isVisible());
    EXPECT_TRUE(showsPicture(scene->offcut, "phase_2_jecket_first_cut_2.png"));
    finger.up(finger.at());
    for (int k = 2; k <= 4; ++k) {
        finger.cutSegment(k);
        EXPECT_EQ(scene->cutting->segment_no, k == 4 ? 1 : k + 1) << "segment " << k;
    }
    EXPECT_EQ(scene->piece_no, 2);
}

// Backward moves stamp nothing and never lower the next point to reach; a lift throws the
// segment away.
TEST_F(Cutting, BackwardMovesStampNothingAndALiftResetsTheSegment) {
    MakingFinger finger(*game);
    const CutPathKit::PathTable* t = piece(1);
    finger.down(t->points[0]);
    seconds(2.0);   // the first piece's first hint stop wipes what was cut before it
    for (int i = 1; i <= 20; ++i) finger.slide(t->points[i]);
    const int reached = scene->cutting->check_point;
    EXPECT_GT(reached, 15);
    const Vec2 probe = t->points[10];
    EXPECT_EQ(coverPixels(scene->cutting->cut_texture, probe)[3], 0) << "the cut cleared the cover on the path";
    // back along the path, 40 units beside it (the brush still meets the points' boxes): the
    // finger moves away from the next point, so nothing is cut there and the index is kept
    const Vec2 aside{0.f, 40.f};
    finger.slide(t->points[20] + aside);
    const std::vector<uint8_t> before = coverPixels(scene->cutting->cut_texture, t->points[12] + aside);
    EXPECT_EQ(before[3], 255);
    for (int i = 19; i >= 5; --i) finger.slide(t->points[i] + aside);
    EXPECT_GE(scene->cutting->check_point, reached);
    EXPECT_EQ(coverPixels(scene->cutting->cut_texture, t->points[12] + aside), before);
    finger.up(finger.at());
    EXPECT_EQ(scene->cutting->cut_active, 0);
    EXPECT_EQ(coverPixels(scene->cutting->cut_texture, probe)[3], 255) << "the lift redraws the cover";
    EXPECT_EQ(scene->cutting->segment_no, 1);
}

// The cut brush clears the cover's alpha under its whole quad; the hint brush only where the
// dot is opaque; neither touches red, green or blue.
TEST_F(Cutting, StampsChangeOnlyTheCoversAlpha) {
    const Vec2 at{600.f, 500.f};
    const std::vector<uint8_t> before = coverPixels(scene->cutting->cut_texture, at);
    ASSERT_EQ(before[3], 255);
    scene->cutting->cut_brush->setPosition(at);
    scene->cutting->cut_brush->setRotation(0.f);
    CutPathKit::stampOnce(scene->cutting->cut_texture, scene->cutting->cut_brush);
    const std::vector<uint8_t> after = coverPixels(scene->cutting->cut_texture, at);
    EXPECT_EQ(after[3], 0);
    // the quad's corner too: the brush clears its whole box whatever the dot holds
    const Rect box = scene->cutting->cut_brush->getBoundingBox();
    EXPECT_EQ(coverPixels(scene->cutting->cut_texture, {box.getMinX() + 1.f, box.getMinY() + 1.f})[3], 0);

    const std::vector<uint8_t> hintBefore = coverPixels(scene->cutting->hint_texture, at);
    scene->cutting->hint_brush->setPosition(at);
    CutPathKit::stampOnce(scene->cutting->hint_texture, scene->cutting->hint_brush);
    const std::vector<uint8_t> hintAfter = coverPixels(scene->cutting->hint_texture, at);
    EXPECT_EQ(hintAfter[3], 0) << "the dot's opaque middle clears";
    const Rect hbox = scene->cutting->hint_brush->getBoundingBox();
    EXPECT_EQ(coverPixels(scene->cutting->hint_texture, {hbox.getMinX() + 0.5f, hbox.getMinY() + 0.5f})[3], 255)
        << "the dot's transparent corner keeps the cover";
    EXPECT_EQ(std::vector<uint8_t>(hintAfter.begin(), hintAfter.begin() + 3),
              std::vector<uint8_t>(hintBefore.begin(), hintBefore.begin() + 3));
}

// The move that ends a piece redraws the hint cover (its own begin and end) while the cut cover
// is begun for the stroke; the stamp made after that redraw still clears the cut cover, keeps
// its colour, and leaves the freshly drawn hint cover whole. The finger cuts the last segment
// until only its last point is unmet, steps round off the path to a spot past the end where the
// brush's box meets that point's box alone (so no earlier stamp reaches it), and moves back.
// (Piece 2, whose last cut ends along a straight shoulder longer than the brush reaches.)
TEST_F(Cutting, TheStampAfterAPiecesEndLandsInTheCutCover) {
    MakingFinger finger(*game);
    finger.cutPiece();
    const CutPathKit::PathTable* t = piece(2);
    for (int k = 1; k <= 3; ++k) finger.cutSegment(k);
    game->seconds(0.25);
    ASSERT_TRUE(scene->isTouchEnabled());
    const int first = t->countPoint[3], last = t->countPoint[4] - 1;   // 169 and 209
    finger.down(t->segments[3].markers[0].position);
    // along the recorded points two units a move, until the match is a few points short of the
    // end (the brush reaches the boxes of the points ahead of the finger), then from behind the
    // last points along the last step's line, a unit a move, until the match waits on the last
    // point but one
    const int waiting = last - 1;
    for (int i = first; i <= last && scene->cutting->check_point < waiting - 6; ++i) {
        for (const Vec2& p : gametest::stepsBetween(finger.at(), t->points[i], 2.f)) {
            if (scene->cutting->check_point >= waiting - 6) break;
            finger.move(p);
        }
    }
    const Vec2 lastStep = t->points[waiting] - t->points[waiting - 1];
    const Vec2 along = lastStep / std::hypot(lastStep.x, lastStep.y);
    const float reach = 20.f + scene->cutting->cut_brush->getBoundingBox().size.width / 2.f;
    for (const Vec2& p : gametest::stepsBetween(finger.at(), t->points[waiting - 1] - along * (reach + 8.f), 2.f)) finger.move(p);
    for (int n = 0; n < 40 && scene->cutting->check_point < waiting; ++n) finger.move(finger.at() + along);
    ASSERT_EQ(scene->cutting->check_point, waiting);
    ASSERT_EQ(scene->piece_no, 2);

    // the spot: the brush's box (its turn is kept while nothing is stamped) overlaps the end
    // point's 40-unit box by 2.5 units and misses the point before it (5 units back) by 2.5
    const Vec2 end = t->points[waiting];
    ASSERT_LT(t->points[waiting - 1].x, end.x - 4.f);
    const float half = scene->cutting->cut_brush->getBoundingBox().size.width / 2.f;
    const Vec2 spot{end.x + 20.f + half - 2.5f, end.y};
    const Vec2 above{0.f, 80.f};
    finger.move(finger.at() + above);   // away from the end: nothing is cut
    finger.move(spot + above);          // off the path: the brush meets no point
    finger.move(spot);
    ASSERT_EQ(scene->cutting->check_point, waiting);
    ASSERT_EQ(scene->piece_no, 2);
    const std::vector<uint8_t> before = coverPixels(scene->cutting->cut_texture, spot);
    ASSERT_EQ(before[3], 255) << "no earlier stamp reaches the spot";

    finger.move(spot - Vec2(6.f, 0.f));   // back towards the end point: the piece is cut
    EXPECT_EQ(scene->piece_no, 3);
    const std::vector<uint8_t> after = coverPixels(scene->cutting->cut_texture, spot);
    EXPECT_EQ(after[3], 0) << "the stamp after the hint cover's redraw cleared the cut cover";
    EXPECT_EQ(std::vector<uint8_t>(after.begin(), after.begin() + 3), std::vector<uint8_t>(before.begin(), before.begin() + 3));
    EXPECT_EQ(coverPixels(scene->cutting->hint_texture, spot)[3], 255) << "and nothing of it went into the hint cover";
    EXPECT_EQ(coverPixels(scene->cutting->cut_texture, t->points[last - 10])[3], 0) << "the stamps before it are kept";
    finger.up(finger.at());
}

// The hint of piece 1's second segment reveals the markers that stand at the points it checks
// (7 to 10), each where it stands on the canvas, and no parked one.
TEST_F(Cutting, TheHintRevealsTheMarkersStandingAtItsCheckedPoints) {
    MakingFinger finger(*game);
    finger.cutSegment(1);
    seconds(1.0);
    finger.down(piece(1)->segments[1].markers[0].position);
    frames(150);
    for (int k : {5, 7, 8, 9, 10}) {
        EXPECT_TRUE(scene->cutting->cut_markers[k]->isVisible()) << "marker " << k;
        EXPECT_LT(scene->cutting->cut_markers[k]->getPositionX(), 1024.f) << "marker " << k;
    }
    for (int k = 11; k < CuttingStep::kMarkers; ++k) EXPECT_FALSE(scene->cutting->cut_markers[k]->isVisible()) << k;
    finger.up(finger.at());
}

TEST_F(Cutting, APieceEndsWithTouchOffThreeSecondsAndTheNextPieceLaidOut) {
    MakingFinger finger(*game);
    for (int k = 1; k <= 3; ++k) finger.cutSegment(k);
    finger.cutSegment(4, false);
    EXPECT_EQ(scene->piece_no, 2);
    EXPECT_FALSE(scene->isTouchEnabled());
    for (Sprite* marker : scene->cutting->cut_markers) EXPECT_FALSE(marker->isVisible());
    EXPECT_TRUE(showsPicture(scene->cloth, "phase_2_jecket_cut_first_main_5.png"));
    finger.up(finger.at());
    seconds(2.95);
    EXPECT_EQ(scene->cutting->mypointarray->count(), 301u);
    seconds(0.1);
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_EQ(scene->cutting->mypointarray->count(), 210u);
    EXPECT_EQ(scene->cutting->mypointarray->getControlPointAtIndex(0), Vec2(736.55f, 667.4f));
    EXPECT_EQ(scene->cutting->mypointarray->getControlPointAtIndex(209), Vec2(607.82f, 616.49f));
    const int expected[] = {0, 74, 113, 169, 210, 211};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(scene->cutting->count_point[k], expected[k]);
    EXPECT_TRUE(showsPicture(scene->piece_overlay, "phase_2_jecket_cut_second_main_1.png"));
    EXPECT_TRUE(showsPicture(scene->cloth, "phase_2_panel_3_cloth.png"));
    EXPECT_EQ(scene->cutting->hint_brush->getPosition(), Vec2(736.55f, 667.4f));
    // piece 2's markers stand on its own path
    EXPECT_EQ(scene->cutting->cut_markers[4]->getPosition(), Vec2(749.68f, 290.05f));
}

// The cut guide's dashes run along the piece's outline only: once a piece is cut out and its
// last off-cut has fallen, wherever the guide shows (taking it away changes the screen) the
// piece's cloth lies within a few units (its sharp corners taken in), also while the piece
// slides away; no dash is left on the bare table.
TEST_F(Cutting, AFinishedPieceLeavesNoDashOfItsGuideOnTheBareTable) {
    MakingFinger finger(*game);
    for (int k = 1; k <= 4; ++k) finger.cutSegment(k);
    ASSERT_EQ(scene->piece_no, 2);
    const Color3B cloth = JacketColours::fabric();
    // half a second after the cut (the piece waits, the last off-cut falls), then as it slides
    for (double wait : {0.5, 1.1}) {
        seconds(wait);
        const gametest::Picture with = gametest::Picture::ofScreen();
        scene->piece_overlay->setVisible(false);
        const gametest::Picture without = gametest::Picture::ofScreen();
        scene->piece_overlay->setVisible(true);
        with.keep(wait < 1.0 ? "jacket_piece_cut.png" : "jacket_piece_sliding.png");
        auto clothNear = [&](Vec2 p) {
            for (float dy = -10; dy <= 10; dy += 1)
                for (float dx = -10; dx <= 10; dx += 1)
                    if (gametest::near(without.at(p + Vec2(dx, dy)), cloth, 10)) return true;
            return false;
        };
        int guide = 0, stray = 0;
        for (float y = 0; y < 768; y += 1)
            for (float x = 0; x < 1024; x += 1) {
                if (gametest::near(with.at({x, y}), without.at({x, y}), 3)) continue;
                ++guide;
                if (!clothNear({x, y})) ++stray;
            }
        ASSERT_GT(guide, 200) << "the guide shows";
        EXPECT_EQ(stray, 0) << "of " << guide << " points of the guide, " << wait << " s after the cut";
    }
}

TEST_F(Cutting, AllFourPiecesThenTheMachineWithTheSleeveVoiceBeforeTheThird) {
    MakingFinger finger(*game);
    finger.cutPiece();
    finger.cutPiece();
    EXPECT_EQ(scene->piece_no, 3);
    EXPECT_EQ(plays("CUT THE SLEEVE .mp3"), 1u);
    // piece 3 places four markers only
    EXPECT_EQ(scene->cutting->cut_markers[4]->getPosition(), Vec2(10000.f, 10000.f));
    finger.cutPiece();
    finger.cutPiece();
    EXPECT_EQ(scene->piece_no, 5);
    EXPECT_EQ(scene->machine_ready, 1);
    EXPECT_EQ(plays("CUT THE SLEEVE .mp3"), 1u);
    for (Sprite* marker : scene->cutting->cut_markers) EXPECT_FALSE(marker->isVisible());
    EXPECT_TRUE(scene->sewing->progress_bar->isVisible());
    EXPECT_EQ(plays("TIME TO STITCH THE JACKET .mp3"), 1u);
}

}  // namespace
}  // namespace jackettest
