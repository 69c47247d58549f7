// The kit's drop step: a probe lands only over a piece's opaque pixels, and a pattern laid on a
// piece is clipped to the piece's own shape, one pattern a piece (a new one replaces it).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/DropStep.h"

using namespace engine;

namespace {

// A 40 x 40 piece drawn only in its left half (x < 20).
Texture2D* halfPiece() {
    // Zero is fully transparent in ARGB, so whatever the loop leaves untouched stays empty.
    std::vector<uint32_t> px(40 * 40, 0u);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 20; ++x) px[size_t(y * 40 + x)] = 0xff208040u;
    return Texture2D::createWithARGB(px.data(), 40, 40);
}

class DropStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        layer = Node::create();
        piece = Sprite::createWithTexture(halfPiece());
        // The 40-wide piece covers x from 180 to 220, and its drawn half ends at x = 200.
        piece->setPosition(200.f, 200.f);
        layer->addChild(piece);
        probe = Sprite::createWithTexture(Texture2D::createWithARGB(std::vector<uint32_t>(16, 0xffffffffu).data(), 4, 4));
        layer->addChild(probe);
    }
    // No frame loop runs here, so the pool is emptied by hand. This happens before the fixture's
    // members go, while the layer still holds its children.
    void TearDown() override { AutoreleasePool::instance().drain(); }

    RefPtr<Node> layer;
    // Bare pointers: the layer owns both sprites as their parent, so they are valid as long as it
    // keeps them.
    Sprite* piece = nullptr;
    Sprite* probe = nullptr;
};

TEST_F(DropStepTest, AChipLandsOverOpaquePixelsAndMissesOverTransparentOnes) {
    // The 4 x 4 probe covers x from 188 to 192, wholly inside the drawn half; at 210 it covers 208
    // to 212, wholly outside it.
    probe->setPosition(190.f, 200.f);  // over the drawn half
    EXPECT_TRUE(DropStep::overOpaque(probe, piece));
    probe->setPosition(210.f, 200.f);  // inside the box, over the empty half
    EXPECT_FALSE(DropStep::overOpaque(probe, piece));
    // Back over opaque pixels, so that being hidden is the one reason left for a miss.
    probe->setPosition(190.f, 200.f);
    piece->setVisible(false);
    EXPECT_FALSE(DropStep::overOpaque(probe, piece)) << "a hidden piece takes nothing";
    EXPECT_FALSE(DropStep::overOpaque(nullptr, piece));
}

TEST_F(DropStepTest, TheProbeStandsAboveTheFingerAndParksOutOfTheCanvas) {
    DropStepDef def = defaultDropStepDef();
    def.probeFile = "no such probe.png";  // a placeholder picture: the probe still stands
    def.probeOffset = {0.f, 100.f};
    DropStep drops(layer.get(), def);
    ASSERT_NE(drops.probe(), nullptr);
    // The probe stands at the finger plus probeOffset: (100, 50) + (0, 100) = (100, 150).
    drops.probeAt({100.f, 50.f});
    EXPECT_EQ(drops.probe()->getPosition(), Vec2(100.f, 150.f));
    drops.parkProbe();
    EXPECT_EQ(drops.probe()->getPosition(), def.probePark);
}

TEST_F(DropStepTest, APatternIsClippedToThePiecesShapeAndANewOneReplacesIt) {
    DropStepDef def = defaultDropStepDef();
    // With no offset the shape lies exactly over the piece, so the pixel checks below can use the
    // piece's own coordinates.
    def.maskOffset = {0.f, 0.f};
    DropStep drops(layer.get(), def);
    Sprite* laid = drops.layPattern(piece, "no such pattern.png");
    ASSERT_NE(laid, nullptr);
    EXPECT_EQ(laid->getParent(), layer.get());
    EXPECT_EQ(laid->getPosition(), piece->getPosition());
    EXPECT_EQ(drops.patternOn(piece), laid);
    // Drawn alone, the laid pattern covers the piece's drawn half and nothing of its empty half.
    RefPtr<RenderTexture> target = RenderTexture::create(40, 40);
    // Moved to the middle of the 40 x 40 target, the pattern's pixels match the piece's: x = 5 is
    // in the drawn half and x = 35 in the empty one. The position check has to come before this
    // move.
    laid->setPosition(20.f, 20.f);
    target->begin();
    laid->visit();
    target->end();
    Image* image = target->newImage();
    ASSERT_NE(image, nullptr);
    // The shift leaves the alpha byte alone, so the check does not depend on the colour of the
    // placeholder picture.
    EXPECT_GT(image->pixelAt(5, 20) >> 24, 0u) << "inside the shape";
    EXPECT_EQ(image->pixelAt(35, 20) >> 24, 0u) << "outside the shape";
    // newImage() hands over a reference that the caller must give back.
    image->release();
    Sprite* second = drops.layPattern(piece, "no such pattern.png");
    EXPECT_NE(second, laid);
    EXPECT_EQ(drops.patternOn(piece), second);
    EXPECT_EQ(laid->getParent(), nullptr) << "the earlier pattern is gone";
    drops.clearPattern(piece);
    EXPECT_EQ(drops.patternOn(piece), nullptr);
    EXPECT_EQ(drops.layPattern(piece, "no such pattern.png", {}, 7)->getZOrder(), 7) << "a z of the scene's choosing";
}

TEST_F(DropStepTest, TheProbeTakesItsScaleAndZAndPatternsCanBeMadeAheadOfPlay) {
    DropStepDef def = defaultDropStepDef();
    def.probeFile = "no such probe.png";
    def.probeScale = 0.05f;
    def.probeZ = -5;
    DropStep drops(layer.get(), def);
    EXPECT_FLOAT_EQ(drops.probe()->getScale(), 0.05f);
    EXPECT_EQ(drops.probe()->getZOrder(), -5);
    // The sprite has no parent to keep it alive, so the test holds it in a RefPtr.
    RefPtr<Sprite> made = drops.clip("no such pattern.png", "no such shape.png", {300.f, 250.f});
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getParent(), nullptr) << "attached to nothing: the step places and shows it";
    EXPECT_EQ(made->getPosition(), Vec2(300.f, 250.f));
    EXPECT_EQ(drops.patternOn(piece), nullptr) << "not laid on any piece";
}

TEST_F(DropStepTest, APatternMadeWhenShownHoldsItsPictureOnlyWhileShown) {
    DropStepDef def = defaultDropStepDef();
    def.maskOffset = {0.f, 0.f};
    // Declared outside the block so that it outlives the step that made it; showing it later must
    // not need that step.
    RefPtr<Sprite> shown;
    {
        DropStep drops(layer.get(), def);
        shown = drops.clipWhenShown("no such pattern.png", "no such shape.png", {300.f, 250.f});
    }  // the step may go before its patterns are shown
    // An ordinary clip of the same files and place serves as the reference for the picture, size
    // and flip.
    RefPtr<Sprite> made = DropStep(layer.get(), def).clip("no such pattern.png", "no such shape.png", {300.f, 250.f});
    ASSERT_TRUE(shown && made);
    EXPECT_EQ(shown->getParent(), nullptr);
    EXPECT_EQ(shown->getPosition(), Vec2(300.f, 250.f));
    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(shown->getTexture(), nullptr) << "hidden, it holds no picture";
    const Texture2D* want = made->getTexture();
    // The second round shows that the picture comes back after being dropped, not just on the
    // first showing.
    for (int round = 0; round < 2; ++round) {
        shown->setVisible(true);
        const Texture2D* got = shown->getTexture();
        ASSERT_NE(got, nullptr) << round;
        // Both sizes must match before the pixels are compared: std::equal takes its count from
        // the first picture and would read past the end of a smaller second one.
        ASSERT_EQ(got->getPixelsWide(), want->getPixelsWide());
        ASSERT_EQ(got->getPixelsHigh(), want->getPixelsHigh());
        EXPECT_TRUE(std::equal(got->pixels(), got->pixels() + size_t(got->getPixelsWide()) * got->getPixelsHigh(), want->pixels()))
            << "the clip's own picture";
        EXPECT_EQ(shown->getContentSize(), made->getContentSize());
        // A picture with the right pixels would still be drawn upside down if the flip were not
        // set along with it.
        EXPECT_EQ(shown->isFlipY(), made->isFlipY());
        shown->setVisible(false);
        EXPECT_EQ(shown->getTexture(), nullptr) << "hidden again, the picture goes";
    }
}

}  // namespace
