// The kit's drop step: a probe lands only over a piece's opaque pixels, and a pattern laid on a
// piece is clipped to the piece's own shape, one pattern a piece (a new one replaces it).
#include <gtest/gtest.h>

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
        piece->setPosition(200.f, 200.f);
        layer->addChild(piece);
        probe = Sprite::createWithTexture(Texture2D::createWithARGB(std::vector<uint32_t>(16, 0xffffffffu).data(), 4, 4));
        layer->addChild(probe);
    }
    void TearDown() override { AutoreleasePool::instance().drain(); }

    RefPtr<Node> layer;
    Sprite* piece = nullptr;
    Sprite* probe = nullptr;
};

TEST_F(DropStepTest, AChipLandsOverOpaquePixelsAndMissesOverTransparentOnes) {
    probe->setPosition(190.f, 200.f);  // over the drawn half
    EXPECT_TRUE(DropStep::overOpaque(probe, piece));
    probe->setPosition(210.f, 200.f);  // inside the box, over the empty half
    EXPECT_FALSE(DropStep::overOpaque(probe, piece));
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
    drops.probeAt({100.f, 50.f});
    EXPECT_EQ(drops.probe()->getPosition(), Vec2(100.f, 150.f));
    drops.parkProbe();
    EXPECT_EQ(drops.probe()->getPosition(), def.probePark);
}

TEST_F(DropStepTest, APatternIsClippedToThePiecesShapeAndANewOneReplacesIt) {
    DropStepDef def = defaultDropStepDef();
    def.maskOffset = {0.f, 0.f};
    DropStep drops(layer.get(), def);
    Sprite* laid = drops.layPattern(piece, "no such pattern.png");
    ASSERT_NE(laid, nullptr);
    EXPECT_EQ(laid->getParent(), layer.get());
    EXPECT_EQ(laid->getPosition(), piece->getPosition());
    EXPECT_EQ(drops.patternOn(piece), laid);
    // Drawn alone, the laid pattern covers the piece's drawn half and nothing of its empty half.
    RefPtr<RenderTexture> target = RenderTexture::create(40, 40);
    laid->setPosition(20.f, 20.f);
    target->begin();
    laid->visit();
    target->end();
    Image* image = target->newImage();
    ASSERT_NE(image, nullptr);
    EXPECT_GT(image->pixelAt(5, 20) >> 24, 0u) << "inside the shape";
    EXPECT_EQ(image->pixelAt(35, 20) >> 24, 0u) << "outside the shape";
    image->release();
    Sprite* second = drops.layPattern(piece, "no such pattern.png");
    EXPECT_NE(second, laid);
    EXPECT_EQ(drops.patternOn(piece), second);
    EXPECT_EQ(laid->getParent(), nullptr) << "the earlier pattern is gone";
    drops.clearPattern(piece);
    EXPECT_EQ(drops.patternOn(piece), nullptr);
}

}  // namespace
