// The skirt's rules, played through the real scene: its opening timeline, the waist circle and
// its cut texture, the straight cuts, the scale and the cutter, the laces and the photo.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "SkirtPlay.h"
#include "engine/director/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/Ph18_bookView.h"
#include "workshops/skirt_top/SkirtCutGeometry.h"

using engine::Vec2;

namespace skirttop {
namespace {

constexpr const char* kReminder = "SELECT A BEAUTIFUL FABRIC .mp3";

struct Pixel {
    uint8_t r, g, b, a;
};

Pixel texel(engine::RenderTexture* rt, const Vec2& p) {
    const std::vector<uint8_t> px = rt->readPixels(static_cast<int>(p.x), static_cast<int>(p.y), 1, 1);
    return {px[0], px[1], px[2], px[3]};
}

Vec2 onCircle(float radius, float degrees) {
    const float a = degrees * 3.14159265f / 180.f;
    return {SkirtCutGeometry::kPin.x + radius * std::sin(a), SkirtCutGeometry::kPin.y + radius * std::cos(a)};
}

// --- the opening ---------------------------------------------------------------------------

TEST_F(SkirtTest, TouchesBeforeOneSecondAndTheBackKeyBeforeOneAndAHalfAreIgnored) {
    seconds(0.8);
    tapNode(skirt()->fabricCard[2]);
    EXPECT_EQ(skirt()->fabricIndex, -1);
    seconds(0.5);
    game->back();
    frames(2);
    ASSERT_NE(skirt(), nullptr) << "the back key is still off at 1.35 s";
    seconds(0.3);
    game->back();
    frames(2);
    EXPECT_TRUE(onShop());
    EXPECT_GE(check_main_level, 1) << "the back key told the shop (which answers 2)";
}

TEST_F(SkirtTest, WithNoTapTheFabricReminderPlaysOnceAtThreeSeconds) {
    seconds(2.9);
    EXPECT_EQ(plays(kReminder), 0u);
    seconds(0.2);
    EXPECT_EQ(plays(kReminder), 1u);
    seconds(10.0);
    EXPECT_EQ(plays(kReminder), 1u);
}

TEST_F(SkirtTest, AFabricTappedAtTwoSecondsGetsNoReminderAndOpensTheTable) {
    seconds(2.0);
    tapNode(skirt()->fabricCard[4]);
    EXPECT_EQ(skirt()->fabricIndex, 3);
    const size_t praise = game->audio().effects().size();
    seconds(5.0);
    EXPECT_EQ(plays(kReminder), 0u);
    EXPECT_EQ(plays("LET'S CUT THE FABRIC .mp3"), 1u);
    EXPECT_GT(game->audio().effects().size(), praise);
    tapNode(skirt()->fabricCard[1]);
    EXPECT_EQ(skirt()->fabricIndex, 3) << "a second card changes nothing";
}

// --- the waist circle and its cut texture --------------------------------------------------

TEST_F(SkirtTest, APartialTurnKeepsItsCheckpointsAndASecondTurnCompletesTheCircle) {
    chooseFabric();
    std::vector<Vec2> half{{530.f, 450.f}};
    for (const Vec2& p : arc(SkirtCutGeometry::kPin, 120.f, 90.f, 170.f, 90)) half.push_back(p);
    stroke(half);
    look("skirt_half_circle");
    EXPECT_EQ(skirt()->circleState, 0);
    int passed = 0;
    for (int k = 0; k < 10; ++k) passed += skirt()->cutMarkState[k];
    EXPECT_GT(passed, 2);
    EXPECT_LT(passed, 10);

    // The arm keeps its angle: the next drag starts on it where it points now.
    const Vec2 onArm = skirt()->convertToWorldSpace(
        skirt()->rulerArm[1]->convertToWorldSpace({30.f, 15.f}));
    std::vector<Vec2> rest{onArm};
    for (const Vec2& p : arc(SkirtCutGeometry::kPin, 120.f, 250.f, 230.f, 120)) rest.push_back(p);
    stroke(rest);
    EXPECT_EQ(skirt()->circleState, 2);
    EXPECT_EQ(plays("REPEAT THE PROCESS .mp3"), 1u);
}

TEST_F(SkirtTest, TheCutClearsAlphaAlongTheTipsPathAndKeepsTheColours) {
    chooseFabric();
    engine::RenderTexture* texture = skirt()->cut_texture;
    // Before: the opaque copy of the table.
    const Vec2 onPath = onCircle(59.6f, 200.f), away = onCircle(120.f, 200.f);
    const Pixel before = texel(texture, onPath);
    EXPECT_EQ(before.a, 255);
    std::vector<Vec2> part{{530.f, 450.f}};
    for (const Vec2& p : arc(SkirtCutGeometry::kPin, 120.f, 90.f, 250.f, 130)) part.push_back(p);
    stroke(part);
    ASSERT_EQ(skirt()->circleState, 0);
    // The tip trails the finger by a fixed angle; sample the band it swept.
    for (float deg = 120.f; deg <= 300.f; deg += 15.f) {
        const Pixel cut = texel(texture, onCircle(59.6f, deg));
        EXPECT_EQ(cut.a, 0) << deg;
    }
    const Pixel after = texel(texture, onPath);
    EXPECT_EQ(after.r, before.r);
    EXPECT_EQ(after.g, before.g);
    EXPECT_EQ(after.b, before.b);
    for (float deg = 0.f; deg < 360.f; deg += 30.f) EXPECT_EQ(texel(texture, onCircle(120.f, deg)).a, 255) << deg;
    EXPECT_EQ(texel(texture, away).a, 255);
}

TEST_F(SkirtTest, ADragOfOneUnitStepsErasesNothingButPassesEveryCheckpoint) {
    chooseFabric();
    Ph3_frockView* s = skirt();
    // Down on the tip itself, the finger first straight along the arm, then a turn in steps of
    // 0.9 degrees: the tip never moves more than one unit between two events.
    const Vec2 tip = s->convertToWorldSpace(s->rulerArm[1]->convertToWorldSpace(s->armTip[1]->getPosition()));
    down(tip);
    frames(1);
    for (int i = 0; i <= 420; ++i) {
        move(s->convertToWorldSpace(onCircle(120.f, 90.f + 0.9f * static_cast<float>(i))));
        frames(1);
    }
    const std::vector<uint8_t> px = s->cut_texture->readPixels(300, 220, 430, 420);
    size_t cleared = 0;
    for (size_t i = 3; i < px.size(); i += 4) cleared += px[i] != 255;
    EXPECT_EQ(cleared, 0u);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(s->cutMarkState[k], 1) << k + 1;
    up(onCircle(120.f, 90.f + 0.9f * 420.f));
    frames(1);
    EXPECT_EQ(s->circleState, 2);
}

TEST_F(SkirtTest, TheCircleSoundStartsAtMostEveryFifthOfASecondAndTheReleaseStopsIt) {
    chooseFabric();
    cutWaist();
    const auto clips = game->audio().effectsOf("small round cut.mp3");
    ASSERT_GT(clips.size(), 5u);
    for (size_t i = 1; i < clips.size(); ++i) EXPECT_GE(clips[i]->start - clips[i - 1]->start, 0.19);
    EXPECT_LE(clips.back()->end(), game->gameTime());
}

// --- the straight cuts ---------------------------------------------------------------------

struct CutCase {
    int n;
};

class StraightCut : public SkirtTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(StraightCut, APickLocksTheOthersRedrawsOnceAndACompleteTurnFinishesIt) {
    const int n = GetParam().n;
    chooseFabric(2);
    cutWaist();
    seconds(1.6);
    Ph3_frockView* s = skirt();
    const float hem[] = {162.f, 178.f, 195.f};
    const Vec2 hint{512.f, 430.f + hem[n - 1] + 2.f};
    // A first, short drag: picked, the others locked out, the redraw armed once.
    std::vector<Vec2> partStroke{hint};
    for (const Vec2& p : arc(SkirtCutGeometry::kPin, 260.f, 0.f, 60.f, 30)) partStroke.push_back(p);
    stroke(partStroke);
    for (int m = 1; m <= 3; ++m) EXPECT_EQ(s->straightCutState[m - 1], m == n ? 0 : -100) << m;
    seconds(1.1);
    EXPECT_EQ(texel(s->cut_texture, {512.f, 300.f}).a, 255) << "the redraw laid the copy";
    // A second pick of the same cut runs no new redraw: a band cut now stays cut.
    cutStraight(n);
    EXPECT_EQ(s->straightCutNo, n);
    EXPECT_EQ(s->straightCutState[n - 1], 2);
    EXPECT_FALSE(s->isScheduled(schedule_selector(Ph3_frockView::reset1)));
    EXPECT_FALSE(s->isScheduled(schedule_selector(Ph3_frockView::reset2)));
    EXPECT_FALSE(s->isScheduled(schedule_selector(Ph3_frockView::reset3)));
    EXPECT_EQ(plays("TAKE THE MEASURE MENT TILL THE BUTTON GOES GREEN.mp3"), 1u);
}

INSTANTIATE_TEST_SUITE_P(EachCut, StraightCut, ::testing::Values(CutCase{1}, CutCase{2}, CutCase{3}));

TEST_F(SkirtTest, ACutDoneWithinASecondOfItsPickIsNotCoveredByTheLateRedraw) {
    chooseFabric();
    cutWaist();
    seconds(1.6);
    std::vector<Vec2> fast{{512.f, 430.f + 164.f}};
    for (const Vec2& p : arc(SkirtCutGeometry::kPin, 260.f, 0.f, 370.f, 40)) fast.push_back(p);
    stroke(fast);
    ASSERT_EQ(skirt()->straightCutNo, 1);
    look("skirt_ring_cut");
    seconds(1.5);
    // The copy stays clear over the skirt's ring.
    for (float deg = 0.f; deg < 360.f; deg += 45.f)
        EXPECT_EQ(texel(skirt()->cut_texture, onCircle(110.f, deg)).a, 0) << deg;
}

// --- the scale and the cutter --------------------------------------------------------------

TEST_F(SkirtTest, ManyReleasesWithTheScaleAlignedLeaveOnePulseOnTheCutter) {
    chooseFabric();
    cutWaist();
    seconds(1.6);
    cutStraight(1);
    seconds(1.2);
    ASSERT_TRUE(alignScale());
    seconds(0.5);
    const size_t once = skirt()->cutterSprite->numberOfRunningActions();
    for (int i = 0; i < 6; ++i) {
        game->tap(150.f, 150.f);
        frames(3);
    }
    seconds(0.5);
    EXPECT_EQ(skirt()->cutterSprite->numberOfRunningActions(), once);
    EXPECT_NE(skirt()->cutterSprite->getActionByTag(Ph3_frockView::kCutterPulseTag), nullptr);
}

TEST_F(SkirtTest, TheScaleSoundIsGatedLikeTheCuttingSound) {
    chooseFabric();
    cutWaist();
    seconds(1.6);
    cutStraight(1);
    seconds(1.2);
    const double start = game->gameTime();
    alignScale(false);
    const auto clips = game->audio().effectsOf("scale move.mp3");
    ASSERT_GE(clips.size(), 1u);
    const double span = game->gameTime() - start;
    EXPECT_LE(clips.size(), static_cast<size_t>(span / 0.2) + 1);
}

TEST_F(SkirtTest, TheCutterFinishesItsRunAndItsLoopingSoundStopsAtTwoPointTwoSeconds) {
    chooseFabric();
    ASSERT_TRUE(cutOut(3));
    ASSERT_EQ(skirt()->cutterState, 2);
    EXPECT_EQ(plays("CUT THE FABRIC .mp3"), 1u);
    const auto loops = game->audio().effectsOf("cutter.mp3");
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_TRUE(loops[0]->loop);
    const double finish = loops[0]->start;
    seconds(3.0);
    EXPECT_NEAR(loops[0]->end() - finish, 2.2, 1.0 / 60.0 + 1e-6);
    EXPECT_EQ(skirt()->rulerAligned, 5);
}

// --- the laces and the photo ---------------------------------------------------------------

TEST_F(SkirtTest, TheReadyVoiceComesOnceWhenBothLacesAreOn) {
    chooseFabric();
    cutWaist();
    seconds(1.6);
    cutStraight(1);
    seconds(1.2);
    alignScale();
    runCutter();
    seconds(3.5 + 2.6);
    pressBarButton(skirt()->leftBar, 2);
    pressBarButton(skirt()->leftBar, 4);
    EXPECT_EQ(skirt()->nextButton->getScaleX(), 0.f) << "two waist laces are not both kinds";
    EXPECT_EQ(plays("WOW THE SKIRT IS READY .mp3"), 0u);
    pressBarButton(skirt()->rightBar, 7);
    EXPECT_EQ(plays("WOW THE SKIRT IS READY .mp3"), 1u);
    EXPECT_GT(skirt()->nextButton->getScaleX(), 0.7f);
    pressBarButton(skirt()->rightBar, 1);
    pressBarButton(skirt()->leftBar, 9);
    EXPECT_EQ(plays("WOW THE SKIRT IS READY .mp3"), 1u);
}

// Taps where no bar button shows change no lace: above each bar's window (where its buttons 5
// and up wait out of sight) and on the next button (over the hem bar's hidden button 6). The
// screen, and then the photo, show the laces chosen before them.
TEST_F(SkirtTest, TapsWhereNoBarButtonShowsChangeNoLace) {
    playToReady();
    pressBarButton(skirt()->leftBar, 3);
    pressBarButton(skirt()->rightBar, 2);
    seconds(2.5);  // the sparkles are gone
    // above the bars' windows, beside the home control
    expectTapsLeaveTheItemThenThePhotoShowsIt({{100, 620}, {100, 660}, {931, 620}, {931, 660}},
                                              onScreenBox({skirt()->frockSprite, skirt()->waistLace, skirt()->hemLace}),
                                              skirt()->nextButton, 4.1, "skirt_laces");
}

TEST_F(SkirtTest, TheBookShowsTheNewPhotoOverAStaleOne) {
    {
        std::ofstream stale(game->folder() + "Image_Save.png", std::ios::binary);
        stale << "not a picture";
    }
    playToReady();
    tapButton(skirt()->nextButton);
    seconds(4.1);
    ASSERT_NE(book3, nullptr);
    std::ifstream saved(game->folder() + "Image_Save.png", std::ios::binary);
    std::string head(8, '\0');
    saved.read(head.data(), 8);
    EXPECT_EQ(head.substr(1, 3), "PNG");
    ASSERT_NE(book3->photoSprite(), nullptr);
    ASSERT_NE(book3->photoSprite()->getTexture(), nullptr);
    EXPECT_EQ(book3->photoSprite()->getTexture()->getPixelsWide(), 1024) << "the photo just taken, not the stale file";
    // The button's place, while the book is still popping up (scale 0), already saves.
    game->tap(724.f, 343.f);
    frames(2);
    game->tap(724.f, 343.f);
    frames(2);
    EXPECT_TRUE(fileExists("Photo_click3_1.png"));
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 1u);
    EXPECT_FALSE(fileExists("Photo_click3_2.png")) << "one numbered copy a visit";
}

TEST_F(SkirtTest, TheBackKeyBeforeThePhotoWritesNoFileAndMarksNothingDone) {
    book_char = 2;
    playToReady();
    tapButton(skirt()->nextButton);
    seconds(2.0);
    game->back();
    frames(2);
    EXPECT_TRUE(onShop());
    seconds(4.0);
    EXPECT_FALSE(fileExists("Image_Save.png"));
    EXPECT_FALSE(char2book);
}

TEST_F(SkirtTest, TheViewSqueezeLeavesTheSkirtAlone) {
    seconds(1.2);
    game->squeeze("-80");
    seconds(1.0);
    EXPECT_EQ(skirt()->getScaleY(), 1.f);
    EXPECT_EQ(skirt()->getScaleX(), 1.f);
}

}  // namespace
}  // namespace skirttop
