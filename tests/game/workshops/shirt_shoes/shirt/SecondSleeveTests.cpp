// The second sleeve: where its threading, sleeve choice and board differ from the first sleeve's,
// one test for each difference, most of them played on both boards side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ShirtTestSupport.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/SettingPannel.h"
#include "shell/platform/Globals.h"
#include "workshops/shirt_shoes/Needle_Threading_Step.h"
#include "workshops/shirt_shoes/Phase05_ShirtView.h"
#include "workshops/shirt_shoes/Phase05_ShirtView_DrawPattern.h"
#include "workshops/shirt_shoes/Phase05_ShirtView_DrawPattern_Right.h"
#include "workshops/shirt_shoes/Phase05_StitchBoard.h"
#include "workshops/shirt_shoes/ShirtChain.h"
#include "workshops/shirt_shoes/ShirtSleeveStitching.h"
#include "workshops/shirt_shoes/ShirtState.h"

using engine::Vec2;

namespace shirttest {
namespace {

// --- the threading starts with the scene -------------------------------------------------------

class SecondThreading : public ShirtTest {
protected:
    // Each test of this fixture starts with the second sleeve's scene freshly pushed and its
    // preset run, so the waits in the tests count from the scene's opening.
    void SetUp() override {
        ShirtTest::SetUp();
        openStep("shirt-sleeve-2");
    }
    Phase05_ShirtView_DrawPattern_Right* scene() const { return secondSleeve(); }
};

// The hands' places are read at 0.75 s, before touch is on, and the two taps fall on the dark side
// of the 1.0 s mark. The last wait of 2.0 s gives a late miss sound time to play, so a count of
// zero really means that neither tap was taken.
TEST_F(SecondThreading, TheHandsRiseAtOnceAndTouchComesAtOneSecond) {
    EXPECT_TRUE(scene()->threading->isThreading);
    seconds(0.75);
    EXPECT_EQ(scene()->threading->leftHandBack->getPosition(), Vec2(161, 79));
    EXPECT_EQ(scene()->threading->leftHandBack->getZOrder(), 1) << "the back layer under the table things";
    EXPECT_EQ(scene()->dimmer->getOpacity(), 255) << "the table is dark from the start";
    tapAt({512, 384});  // 0.75 s
    seconds(0.2);
    tapAt({512, 384});  // 0.95 s
    seconds(2.0);
    EXPECT_EQ(plays("thread not inside .mp3"), 0u) << "no tap before 1.0 s";
}

// 1.05 s lies just past the moment touch comes on. The assertion on threadInEye is a precondition:
// with the thread already in the eye the same tap would be a hit, and the count of one would prove
// nothing.
TEST_F(SecondThreading, ATapBeforeTheThreadFirstReachesTheEyeIsAMiss) {
    seconds(1.05);
    ASSERT_FALSE(scene()->threading->threadInEye);
    tapAt({512, 384});
    seconds(1.6);
    EXPECT_EQ(plays("thread not inside .mp3"), 1u);
}

// Times here count from the hit, not from the scene's opening, because threadTheNeedle waits an
// unknown number of frames for the thread. Each limit is bracketed: 2.65 s and 2.75 s around the
// dish's arrival at 2.7, then 3.45 s and 3.65 s around the touch's return at 3.6.
TEST_F(SecondThreading, AfterAHitTheDishIsInPlaceAtTwoSevenAndTouchBackAtThreeSix) {
    seconds(1.0);
    threadTheNeedle();
    ShirtSleeveChoice& choice = scene()->stitching->choice();
    seconds(2.65);
    EXPECT_NE(choice.needleDish->getPosition(), ShirtSleeveChoice::kDishPlace);
    seconds(0.1);  // 2.75 s
    EXPECT_EQ(choice.needleDish->getPosition(), ShirtSleeveChoice::kDishPlace);
    EXPECT_EQ(scene()->dimmer->getOpacity(), 0) << "the dimmer went with the hands";
    EXPECT_FALSE(scene()->threading->isThreading);
    EXPECT_EQ(which_level, 2002) << "no scene change: the sleeve choice follows on this scene";
    seconds(0.7);  // 3.45 s
    tapAt(ShirtSleeveChoice::kDishPlace);
    EXPECT_EQ(choice.needleInHand, 0) << "touch still off";
    game->host().up(onScreen(ShirtSleeveChoice::kDishPlace).x, onScreen(ShirtSleeveChoice::kDishPlace).y);
    seconds(0.2);  // 3.65 s
    down(ShirtSleeveChoice::kDishPlace);
    EXPECT_EQ(choice.needleInHand, 1) << "touch back at 3.6 s";
    up(ShirtSleeveChoice::kDishPlace);
}

TEST_F(SecondThreading, TheEyeTestStopsOnceTheThreadIsAccepted) {
    seconds(1.0);
    threadTheNeedle();
    seconds(1.0);  // the hand far from the eye by now
    EXPECT_TRUE(scene()->threading->threadInEye) << "it stays in";
}

// The second check falls about 3.48 s after the tap (5 frames at 60 a second, then 3.4 s) and the
// third about 3.78 s, so together they enclose the 3.6 s lock.
TEST_F(SecondThreading, AThreadingTapHidesTheOverlaysControlsUntilTouchIsBack) {
    seconds(1.05);
    SettingPannel* overlay = scene()->overlay();
    down({512, 384});  // a miss: touch off for 3.6 s, so the release does not reach the scene
    EXPECT_FALSE(overlay->homeButton()->isVisible());
    frames(5);
    up({512, 384});
    seconds(3.4);
    EXPECT_FALSE(overlay->homeButton()->isVisible());
    seconds(0.3);
    EXPECT_TRUE(overlay->homeButton()->isVisible()) << "back with the touch, 3.6 s after the tap";
}

class FirstThreadingOverlay : public ShirtTest {};

// The counterpart of the test above, on the first scene. Down and up are sent apart so that the
// button is looked at while the finger still rests on the screen.
TEST_F(FirstThreadingOverlay, TheFirstScenesThreadingTapLeavesTheOverlayAlone) {
    openStep("shirt");
    chooseAndGoOn();
    seconds(1.6);
    down({512, 384});
    EXPECT_TRUE(parts()->overlay()->homeButton()->isVisible());
    up({512, 384});
}

// --- the joined sleeve and the one hint ------------------------------------------------------------

struct JoinCase {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores
    // and must differ from row to row.
    const char* name;
    // Written to Is_Sleev_L and Is_Sleev_R before the scene opens.
    bool sleevL, sleevR;
    int joined;  // the part sitting on the body
    Vec2 joinedAt;
    bool offeredOnTheRight;  // the hint offered: (675, 501) or (400, 501)
};
// GoogleTest finds this by the argument's type and prints the case's name in a failure instead of
// the struct's raw bytes.
void PrintTo(const JoinCase& c, std::ostream* out) { *out << c.name; }

class Joined : public ShirtTest, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(Joined, TheStitchedSleeveSitsOnTheBodyAndOnlyTheOtherIsOffered) {
    const JoinCase& c = GetParam();
    presetShirtVariants();
    Is_Sleev_L = c.sleevL;
    Is_Sleev_R = c.sleevR;
    // The step's own preset is skipped, since it would run after the flags were set and could
    // replace the case's values.
    openStep("shirt-sleeve-2", false);
    auto* s = secondSleeve();
    EXPECT_EQ(s->parts[size_t(c.joined)]->getPosition(), c.joinedAt);
    // The sleeves are parts 1 and 2, so 3 minus the joined one is the other: 3 - 1 = 2 waits at
    // (586, 398), 3 - 2 = 1 at (489, 397).
    EXPECT_EQ(s->parts[size_t(3 - c.joined)]->getPosition(), c.joined == 1 ? Vec2(586, 398) : Vec2(489, 397));
    // This matters for the row that starts with both flags set; the other two rows satisfy it from
    // the beginning.
    EXPECT_EQ(Is_Sleev_L && Is_Sleev_R, false) << "one flag is cleared";
    seconds(1.0);
    threadTheNeedle();
    seconds(3.7);
    ShirtSleeveChoice& choice = s->stitching->choice();
    down(ShirtSleeveChoice::kDishPlace);
    frames(1);
    EXPECT_EQ(choice.sleeveHintL->isVisible(), c.offeredOnTheRight);
    EXPECT_EQ(choice.sleeveHintR->isVisible(), !c.offeredOnTheRight);
    move({300, 300});
    up({300, 300});  // let go on nothing: the needle goes back on the dish
    EXPECT_FALSE(choice.sleeveHintL->isVisible());
    EXPECT_FALSE(choice.sleeveHintR->isVisible());
    EXPECT_TRUE(choice.needleDish->isVisible());
    down(ShirtSleeveChoice::kDishPlace);  // a second dish tap offers the same hint
    frames(1);
    EXPECT_EQ(choice.sleeveHintL->isVisible(), c.offeredOnTheRight);
    up(ShirtSleeveChoice::kDishPlace);
    // Copied after the scene has settled the flags and just before the drop, so the comparison
    // below sees only what the drop itself does.
    const bool l = Is_Sleev_L, r = Is_Sleev_R;
    dropNeedleOn(c.offeredOnTheRight);
    seconds(0.8);
    EXPECT_TRUE(s->board()->stitchingOn());
    EXPECT_EQ(Is_Sleev_L, l) << "the second drop writes no global";
    EXPECT_EQ(Is_Sleev_R, r);
}

// The third row expects exactly what the second does: part 1 joined at (535, 400) and the hint on
// the right.
INSTANTIATE_TEST_SUITE_P(Flags, Joined,
                         ::testing::Values(JoinCase{"right_of_screen_stitched", true, false, 2, {537, 402}, false},
                                           JoinCase{"left_of_screen_stitched", false, true, 1, {535, 400}, true},
                                           JoinCase{"both_set_the_first_rule_wins", true, true, 1, {535, 400}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the boards side by side -------------------------------------------------------------------------

class BothBoards : public ShirtTest, public ::testing::WithParamInterface<int> {
protected:
    // 1 for the first sleeve, 2 for the second; openBoard takes the same numbers.
    int sleeve() const { return GetParam(); }
    bool second() const { return GetParam() == 2; }
};

// The two sleeve globals get opposite kinds of colour, so a board that read the other sleeve's
// global would show the other file. The body strip is the control: body 1 gives the same picture
// on either board.
TEST_P(BothBoards, TheSleevesClothStripFollowsItsOwnGlobal) {
    presetShirtVariants();  // body 1 (cool); Shirt_Right_Val 2 (warm); Shirt_Left_Val 3 (warm)
    Shirt_Left_Val = 4;     // cool: the first board's sleeve strip
    Shirt_Right_Val = 2;    // warm: the second board's
    Is_Sleev_L = true, Is_Sleev_R = false;
    openStep(second() ? "shirt-sleeve-2" : "shirt-sleeve-1", false);
    EXPECT_TRUE(shows(board()->clothPieceSleeve, second() ? "Phase05_Img_cloth_R.png" : "Phase05_Img_cloth_L.png"));
    EXPECT_TRUE(shows(board()->clothPieceBody, "Phase05_Img_cloth_L.png"));
}

// One line is drawn and undone, which greys the button. The sounds are counted only after that, so
// the difference comes from the second tap alone.
TEST_P(BothBoards, UndoWithNothingLeftOnlyTapsOnTheSecondBoard) {
    openBoard(sleeve(), 1);
    strokeTo(6);
    tapUndo();
    ASSERT_EQ(board()->undoButton->getOpacity(), Phase05_StitchBoard::kGreyed);
    const size_t taps = plays("tap button.mp3");
    tapUndo();
    EXPECT_EQ(plays("tap button.mp3"), taps + (second() ? 1u : 0u)) << "the second board's undo acts at any opacity";
}

TEST_P(BothBoards, ResetActsOnAGreyedButtonOnlyOnTheSecondBoard) {
    openBoard(sleeve(), 1);
    strokeTo(6);
    tapReset();
    ASSERT_EQ(board()->resetButton->getOpacity(), Phase05_StitchBoard::kGreyed);
    strokeTo(2);  // 6 to 2 is lost: the needle went home; from hole 0 a stroke to 2 draws nothing
    strokeTo(6);
    ASSERT_EQ(board()->resetButton->getOpacity(), Phase05_StitchBoard::kLit);
    tapReset();
    const size_t taps = plays("tap button.mp3");
    board()->lineDrawn = true;
    strokeTo(6);  // lights the buttons again
    // Greyed by hand while a line is still on the board. The line count then tells whether the
    // reset acted: 1 line stays on the first board, 0 are left on the second.
    board()->resetButton->setOpacity(Phase05_StitchBoard::kGreyed);
    tapReset();
    EXPECT_EQ(plays("tap button.mp3"), taps + (second() ? 1u : 0u));
    EXPECT_EQ(board()->lines().lineCount(), second() ? 0 : 1);
}

// The first board ignores the release and its parts stay at opacity 0. On the second the reset
// runs and sets its usual opacities, which brings the two buttons and the holes into view early.
TEST_P(BothBoards, AReleaseOverResetBeforeTheBoardShowsResetsOnlyOnTheSecondBoard) {
    openStep(second() ? "shirt-sleeve-2" : "shirt-sleeve-1");
    seconds(1.1);
    // Touch returns 3.6 s after the hit, so without this wait the second board would ignore the
    // release as well, and for another reason.
    if (second()) {
        threadTheNeedle();
        seconds(3.7);  // the sleeve choice, touch back
    }
    tapReset();  // its place, while it is still at opacity 0
    EXPECT_EQ(board()->resetButton->getOpacity(), second() ? Phase05_StitchBoard::kGreyed : 0);
    EXPECT_EQ(board()->undoButton->getOpacity(), second() ? Phase05_StitchBoard::kGreyed : 0);
    EXPECT_EQ(board()->holeButtons[3]->getOpacity(), second() ? Phase05_StitchBoard::kLit : 0);
}

// The mark is followed through three states: finger down on the hole, a stroke let go on no hole,
// which takes the mark off again, and a stroke that draws a line.
TEST_P(BothBoards, OnlyTheFirstBoardMarksAStrokesBeginHole) {
    openBoard(sleeve(), 1);
    down(holeAt(0));
    frames(1);
    EXPECT_EQ(board()->holeButtons[0]->getOpacity(), second() ? 255 : Phase05_StitchBoard::kMarked);
    move(holeAt(0) + Vec2(30, 0));
    frames(1);
    up(holeAt(0) + Vec2(30, 0));  // on no hole: nothing drawn
    EXPECT_EQ(board()->holeButtons[0]->getOpacity(), 255);
    strokeTo(6);
    EXPECT_EQ(board()->holeButtons[0]->getOpacity(), second() ? 255 : Phase05_StitchBoard::kMarked)
        << "a stroke that drew a line keeps its mark";
}

// The count is taken after openBoard, so a sound made while the board was being opened is left
// out.
TEST_P(BothBoards, ReturnsToHoleZeroPlayEveryTimeOnlyOnTheSecondBoard) {
    openBoard(sleeve(), 1);
    const size_t before = plays("thread move left.mp3");
    for (int i = 0; i < 3; ++i) strokeToPoint(holeAt(0) + Vec2(18, 4));  // over hole 0 alone
    EXPECT_EQ(plays("thread move left.mp3"), before + (second() ? 3u : 1u));
}

// Touch stays on after the second board's last line, so there the refusal of strokes, undo and
// reset must come from the board's finished state and not from the touch switch. The 9 lines are
// the 9 holes of the chain, one line each.
TEST_P(BothBoards, AtCompletionOnlyTheFirstBoardTurnsTouchOff) {
    openBoard(sleeve(), 1);
    GameScreen* s = screen();
    stitch(chainOf(1));
    seconds(0.25);
    ASSERT_TRUE(board()->boardDone());
    EXPECT_EQ(s->isTouchEnabled(), second());
    const size_t taps = plays("tap button.mp3");
    strokeToPoint(holeAt(1));
    tapUndo();
    tapReset();
    EXPECT_EQ(board()->lines().lineCount(), 9) << "either way the board takes no more input";
    EXPECT_EQ(plays("tap button.mp3"), taps);
}

// A wrong line makes the buttons pulse. The largest scale over 60 frames, one second, is kept
// because the peak may fall on any frame, and the tolerance of 0.02 allows for a peak between two
// frames.
TEST_P(BothBoards, UndoAndResetTakeTheBoardsOwnScaleAndPulseToIt) {
    openBoard(sleeve(), 1);
    EXPECT_EQ(board()->undoButton->getZOrder(), second() ? 0 : 50);
    strokeTo(1);  // wrong for pattern 1
    float widest = 0.f, tallest = 0.f;
    for (int f = 0; f < 60; ++f) {
        frames(1);
        widest = std::max(widest, board()->resetButton->getScaleX());
        tallest = std::max(tallest, board()->resetButton->getScaleY());
    }
    EXPECT_NEAR(widest, second() ? 0.9f : 1.0f, 0.02f) << "the second board's buttons are 0.8 wide";
    EXPECT_NEAR(tallest, 1.0f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Sleeves, BothBoards, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "first" : "second"; });

}  // namespace
}  // namespace shirttest
