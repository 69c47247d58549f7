// The dress played by taps and drags: the pieces' styles, the chip slots' slide-in, the
// touch-downs that do not exclude each other, the chips' pixel-exact drops and their patterns,
// the symbols, the next button's markers and the banner fitting.
#include <gtest/gtest.h>

#include <string>

#include "DressPlay.h"
#include "engine/director/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/DropStep.h"
#include "shell/kit/SceneKit.h"
#include "shell/platform/Globals.h"

using namespace engine;

namespace dresstest {
namespace {

std::string numbered(const char* pattern, int n) { return SceneKit::numbered(pattern, n); }

/// A tool-done burst is over by then.
constexpr double kBurstSeconds = 1.6;
/// Points of the skirt and the top clear of the trim and the marks.
constexpr Vec2 kSkirtPoint{440, 330}, kTopPoint{480, 500};

TEST_F(DressTest, EachTapShowsThePiecesNextStyleTopAndSkirtRoundAgainASleeveHidesAfterSix) {
    for (int style = 1; style <= 7; ++style) {
        tap(kTop);
        const int shown = (style - 1) % 6 + 1;
        EXPECT_TRUE(shows(dress()->topPiece, numbered("PH9_TOP_%d.png", shown))) << "tap " << style;
        EXPECT_EQ(dress()->topStyle, shown % 6) << "style 6 stays on screen while the counter reads 0";
    }
    tap(kBottom);
    EXPECT_TRUE(shows(dress()->bottomPiece, "PH9_Bottam_1.png"));
    EXPECT_TRUE(shows(dress()->cuttingBg, "PH9_Cutting_Bg1.png")) << "the trim follows the skirt";

    for (int style = 1; style <= 6; ++style) {
        tap(kLeftMark);
        EXPECT_TRUE(dress()->leftSleeve->isVisible());
        EXPECT_TRUE(shows(dress()->leftSleeve, numbered("PH9_DRESS_Sleev_%d (1).png", style)));
    }
    EXPECT_LT(dress()->leftSleeveMark->getZOrder(), dress()->background->getZOrder()) << "the mark behind the backdrop";
    tap(kLeftMark);
    EXPECT_FALSE(dress()->leftSleeve->isVisible()) << "the seventh tap hides the sleeve";
    tap(kLeftMark);  // its mark's box still answers
    EXPECT_TRUE(dress()->leftSleeve->isVisible());
    EXPECT_TRUE(shows(dress()->leftSleeve, "PH9_DRESS_Sleev_1 (1).png"));
    EXPECT_TRUE(shows(dress()->rightSleeve, "PH9_DRESS_START_3.png")) << "the other sleeve is untouched";
}

TEST_F(DressTest, TheChipSlotsSlideInOnceEveryPieceIsTappedAndTheTopOrASleeveStandsAboveStyleZero) {
    const auto slotsIn = [this] { return dress()->chipSlots[1]->getPositionX() > 0.f; };
    for (int i = 0; i < 6; ++i) tap(kTop);  // style 6 on screen, the counter back at 0
    for (int i = 0; i < 7; ++i) tap(kLeftMark);
    for (int i = 0; i < 7; ++i) tap(kRightMark);
    tap(kBottom);  // the fourth piece: the skirt's style does not count
    seconds(0.6);
    EXPECT_FALSE(slotsIn()) << "all four tapped, but the top and both sleeves read 0";
    const size_t praised = plays("AMAZING .mp3") + plays("AWESOME .mp3") + plays("FANTASTIC .mp3") + plays("LOVLY .mp3") +
                           plays("TERRIFIC .mp3");
    tap(kRightMark);  // inside the voice gate of the tap before: no praise, the slots all the same
    seconds(0.6);
    EXPECT_TRUE(slotsIn());
    EXPECT_EQ(plays("AMAZING .mp3") + plays("AWESOME .mp3") + plays("FANTASTIC .mp3") + plays("LOVLY .mp3") + plays("TERRIFIC .mp3"),
              praised);
    for (int i = 1; i <= PH9_DressUpVIEW::kChips; ++i) EXPECT_EQ(dress()->chipSlots[i]->getPosition(), chipSlot(i)) << i;
}

// Where the left sleeve overlaps the top, a tap is the sleeve's and ends the release: the top keeps
// its style. With the sleeve hidden, the same point is the top's.
TEST_F(DressTest, ATapWhereTheSleeveOverlapsTheTopIsTheSleevesAlone) {
    constexpr Vec2 kShoulder{450, 600};
    tap(kLeftMark);  // the sleeve shows, style 1
    seconds(kBurstSeconds);
    const int top = dress()->topStyle;
    tap(kShoulder);
    seconds(kBurstSeconds);
    EXPECT_EQ(dress()->leftSleeveStyle, 2);
    EXPECT_EQ(dress()->topStyle, top) << "the sleeve's tap ended the release";
    while (dress()->leftSleeve->isVisible()) {
        tap(kLeftMark);
        seconds(0.4);
    }
    tap(kShoulder);
    seconds(kBurstSeconds);
    EXPECT_EQ(dress()->topStyle, top + 1) << "with the sleeve hidden the point is the top's";
}

// The touch-down runs every test that holds: over the skirt inside the trim's area a touch that
// does not move is a skirt tap, one that moves drags the trim (up and down only, within its band),
// and one that lands on a placed symbol carries the symbol, not the trim.
struct TouchCase {
    const char* what;
    Vec2 from, to;
    bool symbolPlaced;
    int bottomStyle;    // after the release
    float trimY;        // the trim's y after the release
    bool symbolMoved;
};
void PrintTo(const TouchCase& c, std::ostream* out) { *out << c.what; }

class DressTouchDown : public DressTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(DressTouchDown, OverlappingTargetsAnswerTogetherUnlessOneTakesTheTouch) {
    const TouchCase& c = GetParam();
    if (c.symbolPlaced) {
        enterSymbolStep();
        dropSymbol(1, {520, 300});  // the heart on the skirt, at (520, 380)
        ASSERT_TRUE(dress()->symbolOnDress[1]);
    }
    const int styleBefore = dress()->bottomStyle;
    const Vec2 heart = dress()->dressSymbols[1]->getPosition();
    if (c.from == c.to) tap(c.from);
    else drag(c.from, c.to);
    seconds(0.3);
    EXPECT_EQ(dress()->bottomStyle, c.symbolPlaced ? styleBefore : c.bottomStyle);
    EXPECT_FLOAT_EQ(dress()->cuttingBg->getPositionY(), c.trimY);
    EXPECT_FLOAT_EQ(dress()->cuttingBg->getPositionX(), 512.f) << "the trim never moves sideways";
    if (c.symbolPlaced) {
        EXPECT_EQ(dress()->dressSymbols[1]->getPosition() != heart, c.symbolMoved);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Touches, DressTouchDown,
    ::testing::Values(TouchCase{"a tap on the skirt", {511, 337}, {511, 337}, false, 1, 265.f, false},
                      TouchCase{"a drag up over the skirt", {511, 280}, {530, 320}, false, 0, 305.f, false},
                      TouchCase{"a drag past the top of the band", {511, 280}, {511, 400}, false, 0, 335.f, false},
                      TouchCase{"a drag below the band", {511, 280}, {511, 150}, false, 0, 265.f, false},
                      TouchCase{"a drag that starts on a placed symbol", {520, 380}, {540, 330}, true, 0, 265.f, true}),
    [](const ::testing::TestParamInfo<TouchCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(DressTest, AChipLandsOverOpaquePixelsAndGoesBackToItsSlotOverTransparentOnes) {
    tapEveryPiece();
    // Inside the top's and the skirt's boxes, below the hem: over no piece's pixels.
    const Vec2 empty{440, 150};
    ASSERT_TRUE(SceneKit::inBox(dress()->topPiece, empty));
    ASSERT_TRUE(SceneKit::inBox(dress()->bottomPiece, empty));
    dropChip(4, empty);
    EXPECT_EQ(dress()->topPiece->getColor(), Color3B(255, 255, 255));
    EXPECT_FALSE(dress()->bodyDecorated);
    EXPECT_EQ(dress()->chips[4]->isVisible(), true) << "back in its slot";
    EXPECT_EQ(dress()->dragChips[4]->getPosition(), PH9_DressUpVIEW::kParked);
    EXPECT_TRUE(shows(dress()->chipSlots[4], "PH9_PNL_BACK_1.png"));

    // A chip let go without the finger having moved is a miss too.
    down(chipSlot(4));
    frames(1);
    EXPECT_TRUE(shows(dress()->chipSlots[4], "PH9_PNL_BACK_2.png")) << "the slot while its chip is in the hand";
    up(chipSlot(4));
    frames(1);
    EXPECT_FALSE(dress()->bodyDecorated);

    dropChip(4, kOnBottom);  // blue on the skirt tints the top too
    seconds(kBurstSeconds);
    const gametest::Picture shot = gametest::Picture::ofScreen();
    EXPECT_PRED3(gametest::near, shot.at(kSkirtPoint), Color3B(17, 32, 143), 6) << "the skirt";
    EXPECT_PRED3(gametest::near, shot.at(kTopPoint), Color3B(17, 32, 143), 6) << "the top";
    EXPECT_TRUE(dress()->bodyDecorated);
    EXPECT_FALSE(dress()->leftSleeveDecorated);
}

TEST_F(DressTest, APatternCoversTheBodyAColourAfterItTakesItAwayAndASleeveKeepsItsOwn) {
    tapEveryPiece();
    dropChip(1, kOnTop);  // red
    dropChip(6, kOnTop);  // pattern 5 over both body pieces, the red kept under it
    ASSERT_NE(dress()->overlayOf(dress()->topPiece), nullptr);
    ASSERT_NE(dress()->overlayOf(dress()->bottomPiece), nullptr);
    EXPECT_EQ(dress()->bodyPattern, 5);
    EXPECT_EQ(dress()->topPiece->getColor(), Color3B(182, 20, 20));
    seconds(kBurstSeconds);
    EXPECT_FALSE(gametest::near(gametest::Picture::ofScreen().at(kSkirtPoint), Color3B(182, 20, 20), 30))
        << "the pattern covers the red skirt";

    dropChip(9, kOnLeftSleeve);  // pattern 3 on the left sleeve alone
    ASSERT_NE(dress()->overlayOf(dress()->leftSleeve), nullptr);
    EXPECT_EQ(dress()->overlayOf(dress()->rightSleeve), nullptr);

    dropChip(2, kOnBottom);  // green on the body: both body patterns go
    EXPECT_EQ(dress()->overlayOf(dress()->topPiece), nullptr);
    EXPECT_EQ(dress()->overlayOf(dress()->bottomPiece), nullptr);
    EXPECT_EQ(dress()->bodyPattern, 0);
    seconds(kBurstSeconds);
    EXPECT_PRED3(gametest::near, gametest::Picture::ofScreen().at(kSkirtPoint), Color3B(23, 126, 36), 6);
    EXPECT_NE(dress()->overlayOf(dress()->leftSleeve), nullptr) << "a sleeve keeps its own pattern";
    dropChip(3, kOnLeftSleeve);
    EXPECT_EQ(dress()->overlayOf(dress()->leftSleeve), nullptr) << "a colour on the sleeve takes its pattern away";
    EXPECT_EQ(dress()->leftSleevePattern, 0);
}

// The overlay drawn alone, as a picture of the piece's frame.
RefPtr<Image> drawnAlone(Sprite* sprite) {
    const Size size = sprite->getContentSize();
    RefPtr<RenderTexture> target = RenderTexture::create(int(size.width), int(size.height));
    const Vec2 place = sprite->getPosition();
    sprite->setPosition(size.width / 2, size.height / 2);
    target->begin();
    sprite->visit();
    target->end();
    sprite->setPosition(place);
    return RefPtr<Image>(target->getImage());
}

TEST_F(DressTest, APatternDroppedWhileTheTopsCounterReadsZeroTakesTheShapeOfStyleSix) {
    for (int i = 0; i < 6; ++i) tap(kTop);
    ASSERT_EQ(dress()->topStyle, 0);
    tap(kBottom);
    tap(kLeftMark);
    tap(kRightMark);
    seconds(0.6);
    dropChip(8, kOnTop);  // pattern 2
    Sprite* overlay = dress()->overlayOf(dress()->topPiece);
    ASSERT_NE(overlay, nullptr);
    DropStep clipper(nullptr, dress()->chipDrops()->def());
    RefPtr<Sprite> expected = clipper.clip("ph9_patt_2.png", "PH9_TOP_6.png", PH9_DressUpVIEW::kPieceAt);
    ASSERT_TRUE(expected);
    RefPtr<Image> got = drawnAlone(overlay), want = drawnAlone(expected.get());
    ASSERT_EQ(got->getWidth(), want->getWidth());
    size_t differing = 0;
    for (int y = 0; y < got->getHeight(); y += 2)
        for (int x = 0; x < got->getWidth(); x += 2) differing += got->pixelAt(x, y) != want->pixelAt(x, y);
    EXPECT_EQ(differing, 0u) << "the overlay is pattern 2 cut by style 6's shape";
}

TEST_F(DressTest, TheNextButtonsOpacityMarksTheSteps) {
    EXPECT_EQ(dress()->nextButton->getOpacity(), PH9_DressUpVIEW::kNextNotOffered);
    EXPECT_GT(dress()->nextButton->getPositionX(), 1024.f) << "off the canvas";
    tapEveryPiece();
    dropChip(1, kOnTop);
    dropChip(2, kOnLeftSleeve);
    EXPECT_EQ(dress()->nextButton->getOpacity(), 255) << "the right sleeve is not decorated yet";
    dropChip(7, kOnRightSleeve);
    EXPECT_EQ(dress()->nextButton->getOpacity(), PH9_DressUpVIEW::kNextOpensSymbols);
    EXPECT_EQ(dress()->nextButton->getPosition(), Vec2(950, 725));

    tap(kNext);
    EXPECT_EQ(dress()->nextButton->getOpacity(), PH9_DressUpVIEW::kNextWaits);
    seconds(0.6);
    EXPECT_EQ(dress()->nextButton->getPosition(), Vec2(1250, 725));
    for (int i = 1; i <= PH9_DressUpVIEW::kChips; ++i) {
        const float x = dress()->chipSlots[i]->getPositionX();
        EXPECT_TRUE(x < 0.f || x > 1024.f) << "chip slot " << i << " left the canvas";
    }
    tap(kNext);  // at 253 the button does nothing
    EXPECT_FALSE(dress()->designDone);

    dropSymbol(3, {520, 450});  // the star on the top
    EXPECT_TRUE(dress()->symbolOnDress[3]);
    EXPECT_EQ(dress()->nextButton->getOpacity(), PH9_DressUpVIEW::kNextFinishes);
    EXPECT_EQ(dress()->nextButton->getPosition(), Vec2(950, 725));

    // Taken off the dress and let go over nothing: home, the refusal, the button away again.
    drag(dress()->dressSymbols[3]->getPosition(), {300, 700});
    seconds(2.0);  // the refusal's touch lock is over
    EXPECT_FALSE(dress()->symbolOnDress[3]);
    EXPECT_EQ(dress()->nextButton->getOpacity(), PH9_DressUpVIEW::kNextWaits);
    EXPECT_EQ(dress()->nextButton->getPosition(), Vec2(1250, 725));
    EXPECT_EQ(dress()->dressSymbols[3]->getPosition(), Vec2(80, 176)) << "at its home point";
}

TEST_F(DressTest, OneSymbolSitsOnTheDressAtATimeAndItsSlotIgnoresTouchesMeanwhile) {
    enterSymbolStep();
    dropSymbol(1, {520, 450});
    EXPECT_EQ(dress()->dressSymbols[1]->getPosition(), Vec2(520, 530)) << "80 units above the finger";
    dropSymbol(5, {500, 300});  // the butterfly on the skirt sends the heart home
    EXPECT_TRUE(dress()->symbolOnDress[5]);
    EXPECT_FALSE(dress()->symbolOnDress[1]);
    EXPECT_EQ(dress()->dressSymbols[1]->getPosition(), Vec2(80, 505));
    EXPECT_TRUE(shows(dress()->symbolSlots[1], "PH9_PNL_BACK_1.png"));
    EXPECT_TRUE(shows(dress()->symbolSlots[5], "PH9_PNL_BACK_2.png")) << "its slot stays empty";

    const Vec2 butterfly = dress()->dressSymbols[5]->getPosition();
    drag(symbolSlot(5), {500, 450});  // its slot, while it sits on the dress
    EXPECT_EQ(dress()->dressSymbols[5]->getPosition(), butterfly);
    EXPECT_EQ(dress()->draggedSymbol, 0);

    // A missed drop of another symbol leaves the placed one and the finish button.
    drag(symbolSlot(2), {300, 700});
    seconds(2.0);
    EXPECT_TRUE(dress()->symbolOnDress[5]);
    EXPECT_EQ(dress()->nextButton->getOpacity(), PH9_DressUpVIEW::kNextFinishes);
    EXPECT_EQ(dress()->nextButton->getPosition(), Vec2(950, 725));
}

TEST_F(DressTest, AMissedSymbolRefusesAndLocksTouchForTheDrawsTime) {
    enterSymbolStep();
    const size_t noBefore = plays("NO.mp3") + plays("A AA.mp3") + plays("NOT THAT 1.mp3") + plays("THAT'S WRONG .mp3") +
                            plays("TRY AGAIN .mp3");
    drag(symbolSlot(4), {300, 700});
    EXPECT_FALSE(dress()->isTouchEnabled()) << "touch off while the refusal plays";
    seconds(1.5);
    EXPECT_TRUE(dress()->isTouchEnabled()) << "every draw gives touch back within 1.38 s";
    EXPECT_LE(plays("NO.mp3") + plays("A AA.mp3") + plays("NOT THAT 1.mp3") + plays("THAT'S WRONG .mp3") + plays("TRY AGAIN .mp3"),
              noBefore + 1);
}

// The symbol-step tap takes the tap probe off the pieces for good: a sleeve tapped just before
// keeps its style however the symbol step is played.
TEST_F(DressTest, ASleeveTappedJustBeforeTheSymbolStepKeepsItsStyleThroughIt) {
    decorate();
    const Vec2 onSleeve{440, 620};  // on the sleeve's pictures of style 1 and 2
    tap(onSleeve);
    ASSERT_EQ(dress()->leftSleeveStyle, 2);
    tap(kNext);
    seconds(0.6);
    for (int i = 0; i < 3; ++i) tap({700, 650});
    EXPECT_EQ(dress()->leftSleeveStyle, 2) << "after the symbol-step tap no piece tap changes a style";
    dropSymbol(2, {520, 450});
    EXPECT_TRUE(dress()->symbolOnDress[2]) << "the symbol's drop is handled";
    tap(kLeftMark);
    EXPECT_EQ(dress()->leftSleeveStyle, 2) << "the marks are closed in the symbol step";
}

TEST_F(DressTest, TheRoundsSymbolsProbeStopsFollowingAtTheTopOfTheDress) {
    enterSymbolStep();
    // Carried from its slot over the top at y >= 521: its probe stays below, where the finger
    // last was under 521, and the drop lands on the skirt there.
    down(symbolSlot(6));
    frames(1);
    move({560, 300});
    frames(1);
    const Vec2 probeLow = dress()->symbolProbe->getPosition();
    EXPECT_EQ(probeLow, Vec2(570, 360)) << "10 units right of the finger on the right half";
    move({560, 560});
    frames(1);
    EXPECT_EQ(dress()->symbolProbe->getPosition(), probeLow);
    EXPECT_EQ(dress()->dressSymbols[6]->getPosition(), Vec2(560, 620)) << "the symbol itself follows";
    up({560, 560});
    frames(1);
    EXPECT_TRUE(dress()->symbolOnDress[6]);
}

TEST_F(DressTest, TheBannerFittingScalesFromTheTopEdgeWhateverTheSignByTheWholeNumber) {
    game->squeeze("-80.7");  // stored plus one: -79.7
    frames(40);
    EXPECT_EQ(dress()->getAnchorPoint(), Vec2(0.5f, 1.f));
    EXPECT_FLOAT_EQ(dress()->getScaleY(), 0.79f);
    EXPECT_FLOAT_EQ(dress()->getScaleX(), 1.f);
}

TEST_F(DressTest, TheBackKeyWorksFromOneAndAHalfSecondsAndPopsToTheShop) {
    // Built at 0 s; this test starts at 1.05 s.
    game->back();
    frames(2);
    EXPECT_NE(content<PH9_DressUpVIEW>(), nullptr) << "before 1.5 s the back key does nothing";
    seconds(0.5);
    game->back();
    frames(2);
    EXPECT_TRUE(onShop());
    EXPECT_EQ(check_main_level, 2) << "the back key's 1, answered by the shop";
}

}  // namespace
}  // namespace dresstest
