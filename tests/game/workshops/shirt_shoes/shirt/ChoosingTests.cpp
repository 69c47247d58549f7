// The shirt's parts: each tap (the part's pixels under the probe) gives the part its next variant
// and stores it in the part's global, under the turned-about sleeve names; the next button waits
// for all three parts of this visit.
#include <gtest/gtest.h>

#include <string>

#include "ShirtTestSupport.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/ParticleSetup.h"
#include "workshops/shirt_shoes/Needle_Threading_Step.h"
#include "workshops/shirt_shoes/Phase05_ShirtView.h"
#include "workshops/shirt_shoes/ShirtState.h"

using engine::Vec2;

namespace shirttest {
namespace {

// Every test starts on a freshly opened parts step. Taps made with tapPart are far enough apart to
// be taken one after the other; tests that need a closer spacing or an exact point use tapAt and
// their own waits.
class Choosing : public ShirtTest {
protected:
    void SetUp() override {
        ShirtTest::SetUp();
        openStep("shirt");
    }
};

struct PartCase {
    int part;  // 0 body, 1 the sleeve on the left of the screen, 2 the one on the right
    const char* family;
    // The sleeves are crossed: part 1, on the left of the screen, writes Shirt_Right_Val, and part
    // 2 writes Shirt_Left_Val. Straightening the names here would break the cases.
    int* global;
    const char* globalName;
    Vec2 burst;
};
// GoogleTest finds this by argument lookup and prints the picture family in a failure instead of
// the struct's raw bytes.
void PrintTo(const PartCase& c, std::ostream* out) { *out << c.family; }

class EachPart : public Choosing, public ::testing::WithParamInterface<PartCase> {};

TEST_P(EachPart, TapsShowVariantsOneToFourAndRoundAgainUnderItsGlobal) {
    const PartCase& c = GetParam();
    EXPECT_EQ(Shirt_Middle_Val, 100);
    EXPECT_EQ(Shirt_Right_Val, 100);
    EXPECT_EQ(Shirt_Left_Val, 100);
    size_t tap = 0;
    for (int expected : {1, 2, 3, 4, 1}) {
        ++tap;
        tapPart(c.part);
        EXPECT_TRUE(shows(parts()->parts[size_t(c.part)], SceneKit::numbered(c.family, expected))) << expected;
        EXPECT_EQ(*c.global, expected);
        // The log is counted from the start, so the fifth tap, which comes round to variant 1,
        // finds the line of the first tap as well: 2 lines for that value, 1 for the others.
        EXPECT_EQ(game->logCount(std::string(c.globalName) + "===" + std::to_string(expected)), tap == 5 ? 2u : 1u);
    }
    for (int* other : {&Shirt_Middle_Val, &Shirt_Right_Val, &Shirt_Left_Val})
        if (other != c.global) {
            EXPECT_EQ(*other, 100) << "only the tapped part's global changes";
        }
    EXPECT_EQ(parts()->particles()->particlePoint(), c.burst);
    EXPECT_EQ(parts()->questionMarks[size_t(c.part)]->getZOrder(), -1) << "its mark went behind the table";
}

INSTANTIATE_TEST_SUITE_P(Parts, EachPart,
                         ::testing::Values(PartCase{0, "Shirt_Middel_%d.png", &Shirt_Middle_Val, "Shirt_Middle_Val", {527, 373}},
                                           PartCase{1, "Shirt_Left_hand_%d.png", &Shirt_Right_Val, "Shirt_Right_Val", {319, 393}},
                                           PartCase{2, "Shirt_Right_%d.png", &Shirt_Left_Val, "Shirt_Left_Val", {759, 398}}),
                         [](const auto& info) { return std::to_string(info.param.part); });

TEST_F(Choosing, ATapOnATransparentPixelOfAPartsBoxOrBesideEveryPartChangesNothing) {
    // Inside the left-of-screen sleeve's picture box, above the sleeve itself; and off the shirt.
    for (Vec2 p : {Vec2(250, 500), Vec2(640, 640), Vec2(900, 250)}) {
        tapAt(p);
        // Waits past the touch pause a change would cause, so that a point wrongly taken as a hit
        // cannot hide the next one.
        seconds(0.6);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(parts()->counters[size_t(i)], 0);
    EXPECT_EQ(plays("tap button.mp3"), 0u);
}

// The taps fall at 0, 0.4 and 0.55 s. The first gives variant 1 and turns touch off, the second is
// dropped, and the third comes after the pause and gives variant 2.
TEST_F(Choosing, TouchesInTheHalfSecondAfterAChangeAreIgnored) {
    tapAt({318, 382});
    seconds(0.4);
    tapAt({318, 382});
    EXPECT_EQ(Shirt_Right_Val, 1) << "touch is off for 0.5 s after the praise";
    seconds(0.15);
    tapAt({318, 382});
    EXPECT_EQ(Shirt_Right_Val, 2);
}

TEST_F(Choosing, EachChangePlaysOneClipOfTheLongPraiseListWithoutAGate) {
    const std::vector<std::string> praise = {"AMAZING .mp3",   "AWESOME .mp3",      "BEAUTIFUL.mp3",  "COOL .mp3",
                                             "FANTASTIC .mp3", "LOVLY .mp3",        "TERRIFIC .mp3",  "SO PREETY .mp3",
                                             "GREAT CHOICE .mp3", "MARVELOUS .mp3"};
    // Sums over the whole list because the test does not fix which clip a change picks. Four
    // changes must give four clips, unlike the mannequin, where a 3 s gate holds praise back.
    auto praised = [&] {
        size_t n = 0;
        for (const std::string& clip : praise) n += plays(clip);
        return n;
    };
    for (int i = 0; i < 4; ++i) tapPart(i % 3);
    EXPECT_EQ(praised(), 4u) << "a clip for each change, 0.6 s apart";
}

TEST_F(Choosing, TheNextButtonWaitsForEveryPartOfThisVisitWhateverTheGlobalsHold) {
    // Values that would pass for chosen parts. If the button went by the globals rather than by
    // the taps of this visit, it would show after two parts and the checks below would fail.
    Shirt_Middle_Val = Shirt_Right_Val = Shirt_Left_Val = 2;  // left by an earlier shirt
    engine::Sprite* next = parts()->nextButton;
    tapPart(1);
    tapPart(2);
    tapAt(next->getPosition());
    // Gives a wrongly started fade time to show, so an opacity of 0 means that none began.
    seconds(0.5);
    EXPECT_EQ(next->getOpacity(), 0);
    EXPECT_FALSE(parts()->threading->isThreading) << "a tap on the hidden button does nothing";
    tapPart(0);
    EXPECT_EQ(next->getOpacity(), 255) << "it fades in on the touch that chose the last part";
    tapAt(next->getPosition());
    EXPECT_TRUE(parts()->threading->isThreading);
    EXPECT_FALSE(parts()->isChoosing);
}

TEST_F(Choosing, AfterTheNextButtonThePartsTakeNoMoreTaps) {
    chooseAndGoOn();
    seconds(1.6);
    // Compares with whatever variant the helper left, so the test does not depend on how often
    // chooseAndGoOn taps each part.
    const int left = Shirt_Right_Val;
    tapAt({318, 382});
    seconds(0.6);
    EXPECT_EQ(Shirt_Right_Val, left);
    EXPECT_EQ(parts()->parts[1]->getOpacity(), 150) << "the parts faded as the hands came";
}

}  // namespace
}  // namespace shirttest
