// The shoe lacing: the four bow steps in their order and only after a lace colour, several due
// steps in one touch where the tap areas overlap, a colour picked mid-bow, the first colour on the
// pair's left shoe and the second on its right; then the pair and the photo, taken by itself
// 1.4 s after the last bow step, and the numbered copy.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "ShoesTestSupport.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/Ph18_bookView.h"
#include "shell/kit/PhotoCapture.h"
#include "shell/kit/SettingPannel.h"
#include "tests/support/Picture.h"
#include "workshops/shirt_shoes/Phase07_SprayView.h"
#include "workshops/shirt_shoes/ShoesState.h"

using namespace engine;

namespace shoestest {
namespace {

using gametest::nearPixel;
using gametest::pixelAt;

using Laces = Phase07_SprayView;

class Lacing : public ShoesTest {
protected:
    void SetUp() override {
        ShoesTest::SetUp();
        laces = openLaces(4, 7);
        ASSERT_NE(laces, nullptr);
        finger->wait(1.3);  // the colour column is in
    }
    void pick(int colour) { finger->tap(middleOnScreen(laces->colourIcons[size_t(colour - 1)])); }
    void area(int n) { finger->tap(middleOnScreen(laces->tapAreas[size_t(n - 1)])); }
    size_t threadSounds() const { return plays("thread move left.mp3") + plays("thread move right.mp3"); }
    int piecesShown() const {
        int n = 0;
        for (const Sprite* s : laces->lacePieces) n += s->isVisible() ? 1 : 0;
        return n;
    }
    Laces* laces = nullptr;
};

TEST_F(Lacing, BowStepsOutOfOrderOrBeforeAColourDoNothing) {
    area(1);
    EXPECT_EQ(threadSounds(), 0u) << "no colour yet";
    EXPECT_EQ(laces->bowStep, 0);
    pick(1);
    EXPECT_TRUE(laces->laceLeft->isVisible() && laces->laceRight->isVisible());
    for (int n : {3, 2, 4}) area(n);
    EXPECT_EQ(threadSounds(), 0u) << "area 1 is due";
    EXPECT_EQ(piecesShown(), 0);
    area(1);
    EXPECT_EQ(plays("thread move left.mp3"), 1u);
    EXPECT_EQ(laces->bowStep, 1);
    EXPECT_TRUE(laces->lacePieces[0]->isVisible() && laces->lacePieces[1]->isVisible());
    EXPECT_EQ(piecesShown(), 2);
    EXPECT_TRUE(laces->laceLeft->isVisible());
    EXPECT_FALSE(laces->laceRight->isVisible());
}

// The 60 x 60 areas overlap: one touch inside areas 2, 3 and 4 takes the three due steps in order
// and finishes the bow.
TEST_F(Lacing, OneTouchTakesEveryDueStepWhereTheAreasOverlap) {
    pick(2);
    area(1);
    const Vec2 overlap(518, 595);
    for (int n = 2; n <= 4; ++n) ASSERT_TRUE(laces->tapAreas[size_t(n - 1)]->getBoundingBox().containsPoint(overlap));
    ASSERT_FALSE(laces->tapAreas[0]->getBoundingBox().containsPoint(overlap));
    finger->tap(onScreen(laces, overlap));
    EXPECT_EQ(plays("thread move right.mp3"), 2u);
    EXPECT_EQ(plays("thread move left.mp3"), 2u);
    EXPECT_EQ(piecesShown(), Laces::kLacePieces);
    EXPECT_EQ(laces->laceStage, 2) << "the first bow is done by the same touch";
    EXPECT_EQ(laces->bowStep, 0);
}

// A colour picked while the column still leaves, halfway through a bow: the step stays, the new
// colour goes on the laces, and both loose ends show again.
TEST_F(Lacing, AColourPickedMidBowKeepsTheStep) {
    pick(1);
    area(1);
    ASSERT_EQ(laces->bowStep, 1);
    const Vec2 third = middleOnScreen(laces->colourIcons[2]);
    ASSERT_LT(third.x, 1024.f) << "the column is still in sight";
    finger->tap(third);
    EXPECT_EQ(laces->bowStep, 1);
    const Color3B tint = Laces::kLaceTints[2];
    for (const Sprite* s : {laces->laceLeft, laces->laceRight, laces->bowSprite, laces->lacePieces[0]})
        EXPECT_EQ(s->getColor(), tint);
    EXPECT_EQ(laces->pairL.laces[0]->getColor(), tint);
    EXPECT_TRUE(laces->laceLeft->isVisible() && laces->laceRight->isVisible());
}

TEST_F(Lacing, TheFirstColourGoesToTheLeftShoeTheSecondToTheRight) {
    ASSERT_TRUE(laceOne(*finger, *laces, 2));
    ASSERT_EQ(laces->laceStage, 2);
    ASSERT_TRUE(laceOne(*finger, *laces, 4));
    ASSERT_EQ(laces->laceStage, 0);
    for (const Sprite* s : laces->pairL.laces) EXPECT_EQ(s->getColor(), Laces::kLaceTints[1]);
    for (const Sprite* s : laces->pairR.laces) EXPECT_EQ(s->getColor(), Laces::kLaceTints[3]);
    EXPECT_EQ(laces->pairL.bow->getColor(), Laces::kLaceTints[1]);
    EXPECT_EQ(laces->pairR.bow->getColor(), Laces::kLaceTints[3]);
}

// --- the pair and the photo ------------------------------------------------------------------


// No touch after the last bow step: 1.4 s later the photo is taken. It shows the pair as the last
// frame before it does (the dimming still fading), with each shoe's own lace colour, and neither
// the settings overlay nor the particles.
TEST_F(Lacing, ThePhotoTakesItselfAndShowsThePair) {
    ASSERT_TRUE(laceOne(*finger, *laces, 1));
    ASSERT_TRUE(laceOne(*finger, *laces, 4));
    const uint64_t last = frame() - 1;  // the frame the last step's touch counts in
    RefPtr<Image> before;
    while (frame() < last + 83) frames(1);
    EXPECT_FALSE(fileExists("Image_Save.png"));
    before = PhotoCapture::take({game->host().runningScene()});
    ASSERT_TRUE(before);
    const uint8_t dim = laces->dimSprite->getOpacity();
    const Vec2 home = middleOnScreen(shoes_spary->homeButton());
    frames(1);
    ASSERT_TRUE(fileExists("Image_Save.png")) << "1.4 s after the last step";
    EXPECT_GT(dim, 0) << "the dimming still fades";
    RefPtr<Image> photo = Image::createWithFile(game->folder() + "Image_Save.png");
    ASSERT_TRUE(photo);

    const auto at = [&](Vec2 layerPoint) { return onScreen(laces, layerPoint); };
    const auto expectLace = [&](const Laces::PairShoe& pair, int colour) {
        const Color3B tint = Laces::kLaceTints[size_t(colour - 1)];
        const Vec2 p = at(pair.bow->getPosition());  // the bow's knot
        const float keep = float(255 - dim) / 255.f;
        const uint32_t want = 0xff000000u | uint32_t(tint.r * keep) << 16 | uint32_t(tint.g * keep) << 8 | uint32_t(tint.b * keep);
        EXPECT_TRUE(nearPixel(pixelAt(*photo, p), want, 14)) << std::hex << pixelAt(*photo, p) << " for " << want;
        EXPECT_TRUE(nearPixel(pixelAt(*photo, p), pixelAt(*before, p), 6));
    };
    expectLace(laces->pairL, 1);
    expectLace(laces->pairR, 4);
    for (const Laces::PairShoe* pair : {&laces->pairL, &laces->pairR}) {
        const Vec2 toe = at(pair->shoe->getPosition() - Vec2(0, 150));
        EXPECT_TRUE(nearPixel(pixelAt(*photo, toe), pixelAt(*before, toe), 6)) << "the upper as the frame before shows it";
    }
    EXPECT_FALSE(nearPixel(pixelAt(*photo, home), pixelAt(*before, home), 20)) << "the home control is left out";
    EXPECT_EQ(shoes_spary->getPositionY(), 10000.f);
}

// The save-design touch counts from the photo on (not before), once, and saves the numbered copy
// under the next free number: an earlier design is never overwritten.
TEST_F(Lacing, SavesOneNumberedCopyUnderTheNextFreeNumber) {
    {
        std::ofstream earlier(game->folder() + "Photo_click7_1.png", std::ios::binary);
        earlier << "an earlier design";
    }
    ASSERT_TRUE(laceOne(*finger, *laces, 3));
    ASSERT_TRUE(laceOne(*finger, *laces, 2));
    const Vec2 save = onScreen(laces, Vec2(724, 343));
    finger->wait(1.2);
    finger->tap(save);
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 0u) << "no photo yet";
    ASSERT_TRUE(finger->until([&] { return fileExists("Image_Save.png"); }, 0.5));
    finger->tap(save);
    EXPECT_TRUE(fileExists("Photo_click7_2.png"));
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 1u);
    finger->tap(save);
    EXPECT_FALSE(fileExists("Photo_click7_3.png"));
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 1u);
    std::ifstream kept(game->folder() + "Photo_click7_1.png");
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "an earlier design");
}

}  // namespace
}  // namespace shoestest
