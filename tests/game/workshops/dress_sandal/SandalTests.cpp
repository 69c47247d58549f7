// The sandals played by taps and drags: the choice of sole and strap, the colour step's drops and
// its next button, the patterns made at the start and switched on by a drop (the pattern a drop
// lays is the one dropped, however quickly the next swatch is picked), the brooches, the last
// tap's pair view and the banner fitting.
#include <gtest/gtest.h>

#include <string>

#include "SandalPlay.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/DropStep.h"
#include "shell/kit/SceneKit.h"
#include "shell/platform/Globals.h"

using namespace engine;

namespace dresstest {
namespace {

/// Whether the next button can be seen (shown and opaque).
bool nextShows(const Phase11_SandleView* s) { return s->nextButton->isVisible() && s->nextButton->getOpacity() == 255; }

TEST_F(SandalTest, TheLastPickOfAColumnStandsOnTheBenchAndTheNextButtonFadesInOnceBothArePicked) {
    EXPECT_FALSE(sandal()->bigSole->isVisible());
    EXPECT_FALSE(sandal()->bigStrap->isVisible());
    EXPECT_EQ(sandal()->nextButton->getOpacity(), 0);
    tapAt(Phase11_SandleView::leftSlots[2]);
    tapAt(Phase11_SandleView::leftSlots[0]);
    seconds(1.0);
    EXPECT_TRUE(shows(sandal()->bigSole, "Img_Big_Down_Sandle_1.png"));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(shows(sandal()->leftButtons[size_t(i)], i == 0 ? "Phase11_Btn_Gray.png" : "Phase07_button.png")) << i;
    EXPECT_EQ(sandal()->nextButton->getOpacity(), 0) << "no strap yet";
    tapAt(Phase11_SandleView::rightSlots[3]);
    EXPECT_TRUE(shows(sandal()->bigStrap, "Img_Big_Up_Sandle_4.png"));
    seconds(0.75);
    EXPECT_EQ(sandal()->nextButton->getOpacity(), 255);
    tapAt(kNext);
    seconds(0.5);
    EXPECT_TRUE(shows(sandal()->leftItems[0], "Img_Color_1.png")) << "the colour step's swatches";
    EXPECT_TRUE(shows(sandal()->rightItems[3], "Img_Shape_4.png"));
    for (Sprite* plate : sandal()->leftButtons) EXPECT_TRUE(shows(plate, "Phase07_button.png"));
    tapAt(Phase11_SandleView::leftSlots[1]);  // a colour button now: the sole stays
    EXPECT_TRUE(shows(sandal()->bigSole, "Img_Big_Down_Sandle_1.png"));
}

// Which drops offer the colour step's next button, and when: a colour and a pattern are needed;
// a pattern that lands on the sole counts only from the next touch-down on.
struct OfferCase {
    const char* what;
    bool colourFirst;     // the colour drop comes before the pattern drop
    bool patternOnSole;   // else on the strap
    bool withPattern, withColour;
    bool shownAfterDrops;        // 0.8 s after the last drop
    bool shownAfterATouchDown;   // after a further touch-down anywhere
};
void PrintTo(const OfferCase& c, std::ostream* out) { *out << c.what; }

class SandalOffer : public SandalTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(SandalOffer, TheColourStepsNextButtonWantsAColourAndAPattern) {
    const OfferCase& c = GetParam();
    toColourStep();
    const auto colour = [this] { dropColour(2, kOnStrap); };
    const auto pattern = [this, &c] { dropPattern(1, c.patternOnSole ? kSwatchOnSole : kSwatchOnStrap); };
    if (c.colourFirst) {
        if (c.withColour) colour();
        if (c.withPattern) pattern();
    } else {
        if (c.withPattern) pattern();
        if (c.withColour) colour();
    }
    seconds(0.8);
    EXPECT_EQ(nextShows(sandal()), c.shownAfterDrops);
    tapAt(kNowhere);
    seconds(0.8);
    EXPECT_EQ(nextShows(sandal()), c.shownAfterATouchDown);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, SandalOffer,
    ::testing::Values(OfferCase{"a colour alone", true, false, false, true, false, false},
                      OfferCase{"a pattern alone", true, false, true, false, false, false},
                      OfferCase{"a colour, then a pattern on the strap", true, false, true, true, true, true},
                      OfferCase{"a colour, then a pattern on the sole", true, true, true, true, false, true},
                      OfferCase{"a pattern on the sole, then a colour", false, true, true, true, true, true}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(SandalTest, AColourOverWhereSoleAndStrapMeetTintsTheSoleAndThePairsSolesOnly) {
    toColourStep();
    Sprite* probe = sandal()->probeSprite();
    probe->setPosition(kOnBoth);
    ASSERT_TRUE(DropStep::overOpaque(probe, sandal()->bigSole));
    ASSERT_TRUE(DropStep::overOpaque(probe, sandal()->bigStrap));
    dropColour(4, kOnBoth);
    const Color3B blue{9, 74, 152};
    EXPECT_EQ(sandal()->bigSole->getColor(), blue);
    EXPECT_EQ(sandal()->pairLeftSole->getColor(), blue);
    EXPECT_EQ(sandal()->pairRightSole->getColor(), blue);
    EXPECT_EQ(sandal()->bigStrap->getColor(), Color3B(255, 255, 255));
    EXPECT_EQ(probe->getPosition(), Vec2(100000, 100000)) << "the probe is parked after a drop";
    EXPECT_EQ(sandal()->leftItems[3]->getPosition(), Phase11_SandleView::leftSlots[3]) << "the swatch back at once";

    dropColour(3, kOnStrap);  // the strap, the body and the pair's straps
    const Color3B ochre{189, 145, 11};
    for (Sprite* s : {sandal()->bigStrap, sandal()->sandalBody, sandal()->pairLeftStrap, sandal()->pairRightStrap})
        EXPECT_EQ(s->getColor(), ochre);
    dropColour(1, kOnStrap);
    EXPECT_EQ(sandal()->bigStrap->getColor(), Color3B(1, 180, 1)) << "a later tint replaces the earlier";

    // A tap on a colour button without a drag changes nothing.
    tapAt(Phase11_SandleView::leftSlots[1]);
    EXPECT_EQ(sandal()->bigStrap->getColor(), Color3B(1, 180, 1));
    EXPECT_EQ(sandal()->leftItems[1]->getPosition(), Phase11_SandleView::leftSlots[1]);
}

// The bench keeps every pattern sprite ready, but only a shown one holds its picture (52 clipped
// pictures held from the start took some 30 MB for the whole visit).
TEST_F(SandalTest, EveryPatternSpriteIsMadeAtTheStartAndADropOnlyShowsOne) {
    const auto count = [this](auto&& counts) {
        int n = 0;
        for (const auto& style : sandal()->strapPatterns)
            for (Sprite* s : style) n += counts(s);
        for (const auto& style : sandal()->solePatterns)
            for (Sprite* s : style) n += counts(s);
        for (const auto* set : {&sandal()->bodyPatterns, &sandal()->pairLeftStrapPatterns, &sandal()->pairRightStrapPatterns,
                                &sandal()->pairLeftSolePatterns, &sandal()->pairRightSolePatterns})
            for (Sprite* s : *set) n += counts(s);
        return n;
    };
    const auto hiddenPatterns = [&] { return count([](Sprite* s) { return !s->isVisible(); }); };
    const auto picturesHeld = [&] { return count([](Sprite* s) { return s->getTexture() != nullptr; }); };
    EXPECT_EQ(hiddenPatterns(), 52);
    EXPECT_EQ(picturesHeld(), 0);
    toColourStep();
    const size_t children = sandal()->getChildrenCount();
    dropPattern(2, kSwatchOnStrap);
    seconds(0.3);
    EXPECT_TRUE(sandal()->strapPatterns[0][2]->isVisible());
    EXPECT_TRUE(sandal()->bodyPatterns[2]->isVisible()) << "a strap's pattern patterns the body too";
    dropPattern(1, kSwatchOnStrap);
    seconds(0.3);
    EXPECT_FALSE(sandal()->strapPatterns[0][2]->isVisible()) << "the earlier pattern goes";
    EXPECT_FALSE(sandal()->bodyPatterns[2]->isVisible());
    EXPECT_TRUE(sandal()->strapPatterns[0][1]->isVisible());
    dropPattern(3, kSwatchOnSole);
    seconds(0.3);
    EXPECT_TRUE(sandal()->solePatterns[0][3]->isVisible());
    EXPECT_EQ(hiddenPatterns(), 52 - 3);
    EXPECT_EQ(picturesHeld(), 3) << "the hidden let their pictures go";
    EXPECT_EQ(sandal()->getChildrenCount(), children) << "no sprite made or dropped during play";
}

// A drop's pattern shows 0.2 s after it. Picking the next swatch in that time (its touch-down)
// used to show that swatch's pattern, one never dropped; two drops in that time show the later.
TEST_F(SandalTest, ThePatternShownIsTheOneDroppedEvenWhenTheNextSwatchIsPickedAtOnce) {
    toColourStep();
    for (const bool sole : {false, true}) {
        SCOPED_TRACE(sole ? "the sole" : "the strap");
        auto& set = sole ? sandal()->solePatterns[0] : sandal()->strapPatterns[0];
        dropPattern(0, sole ? kSwatchOnSole : kSwatchOnStrap);
        down(screen(Phase11_SandleView::rightSlots[2]));  // the next swatch, at once
        frames(1);
        up(screen(Phase11_SandleView::rightSlots[2]));
        seconds(0.3);
        EXPECT_TRUE(set[0]->isVisible()) << "the dropped pattern";
        EXPECT_FALSE(set[2]->isVisible()) << "not the one only picked";
        if (!sole) {
            EXPECT_TRUE(sandal()->bodyPatterns[0]->isVisible());
        }

        // Two drops inside 0.2 s: the later one shows, when the first one's time comes.
        dropPattern(1, sole ? kSwatchOnSole : kSwatchOnStrap, 2);
        dropPattern(3, sole ? kSwatchOnSole : kSwatchOnStrap, 2);
        EXPECT_TRUE(set[0]->isVisible()) << "nothing shown yet";
        seconds(0.15);
        EXPECT_TRUE(set[3]->isVisible());
        EXPECT_FALSE(set[1]->isVisible());
        EXPECT_FALSE(set[0]->isVisible());
    }
}

TEST_F(SandalTest, OneBroochSitsOnTheSandalAndTheLastTapShowsThePairAndThenThePhoto) {
    toBroochStep();
    EXPECT_EQ(sandal()->broochButtonsLeft[0]->getPosition(), Phase11_SandleView::broochSlotsLeft[0]);
    EXPECT_FALSE(sandal()->leftItems[0]->isVisible() && sandal()->leftItems[0]->getScale() > 0.f) << "the columns are gone";
    tapAt(Phase11_SandleView::broochSlotsLeft[1]);
    tapAt(Phase11_SandleView::broochSlotsRight[2]);
    EXPECT_TRUE(sandal()->sandalBrooch->isVisible());
    EXPECT_TRUE(shows(sandal()->sandalBrooch, "Img_broch_R_3.png"));
    EXPECT_TRUE(shows(sandal()->pairLeftBrooch, "Img_broch_R_3.png"));
    for (int b = 0; b < 3; ++b) {
        EXPECT_TRUE(shows(sandal()->broochButtonsLeft[size_t(b)], "Phase07_button.png"));
        EXPECT_TRUE(shows(sandal()->broochButtonsRight[size_t(b)], b == 2 ? "Phase11_Btn_Gray.png" : "Phase07_button.png"));
    }
    seconds(0.8);
    ASSERT_TRUE(nextShows(sandal()));

    tapAt(kNext);
    seconds(1.45);
    EXPECT_FALSE(sandal()->pairBackdrop->isVisible());
    seconds(0.1);  // 1.55 s
    EXPECT_TRUE(sandal()->pairBackdrop->isVisible());
    EXPECT_TRUE(sandal()->pairLeftStrap->isVisible());
    EXPECT_FALSE(sandal()->pairLeftStrapPatterns[0]->isVisible());
    seconds(0.3);  // 1.85 s
    EXPECT_TRUE(sandal()->pairLeftStrapPatterns[0]->isVisible());
    EXPECT_TRUE(sandal()->pairRightStrapPatterns[0]->isVisible());
    EXPECT_FALSE(sandal()->pairLeftSolePatterns[0]->isVisible()) << "the sole got no pattern";
    EXPECT_FALSE(fileExists("Image_Save.png"));
    seconds(0.2);  // 2.05 s
    EXPECT_TRUE(fileExists("Image_Save.png"));
    ASSERT_NE(book11, nullptr);
    tapAt(Phase11_SandleView::broochSlotsRight[0]);  // after the last tap nothing changes
    EXPECT_TRUE(shows(sandal()->sandalBrooch, "Img_broch_R_3.png"));
}

TEST_F(SandalTest, TheBannerFittingAnchorsANegativeSqueezeAtTheBottomEdgeAndKeepsTheNarrowing) {
    game->squeeze("-81");
    frames(40);
    EXPECT_EQ(sandal()->getAnchorPoint(), Vec2(0.5f, 0.f));
    EXPECT_FLOAT_EQ(sandal()->getScaleY(), 0.8f);
    EXPECT_FLOAT_EQ(sandal()->getScaleX(), 0.85f);
    EXPECT_EQ(game->logCount("My Scaleing Done 0.800000"), 1u);
}

}  // namespace
}  // namespace dresstest
