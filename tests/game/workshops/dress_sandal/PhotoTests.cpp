// The dress's and the sandals' photo finales through the kit's finale: the photo shows the design
// as the last frame before it (without the particles, which the photo leaves out) and replaces a
// stale "Image_Save.png"; the book's Save Design writes the numbered copy under the next free
// number, once; the back key before the photo writes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "DressPlay.h"
#include "SandalPlay.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/Ph18_bookView.h"
#include "shell/kit/PhotoFinale.h"
#include "shell/platform/Globals.h"

using namespace engine;

namespace dresstest {
namespace {

/// A point of the design and the colour the choices made give it there (none: only the same as
/// the last frame).
struct KeyPixel {
    Vec2 layerPoint;
    bool checkColour;
    Color3B colour;
    const char* what;
};

class DressFinale : public DressTest {
protected:
    static constexpr double kCaptureAfter = 2.5;
    static constexpr const char* kCopy = "Photo_click9_%d.png";
    GameScreen* layer() const { return dress(); }
    Ph18_bookView* book() const { return book9; }
    /// Red body, green left sleeve, pattern 1 on the right sleeve, the mouse on the top; the
    /// finish tap.
    void playToFinish() {
        enterSymbolStep();
        dropSymbol(2, {520, 450});
        seconds(1.6);
        tap(kNext);
    }
    std::vector<KeyPixel> keyPixels() const {
        return {{{440, 330}, true, {182, 20, 20}, "the red skirt"},
                {{480, 500}, true, {182, 20, 20}, "the red top"},
                {{420, 594}, true, {23, 126, 36}, "the green left sleeve"},
                {{604, 594}, false, {}, "the patterned right sleeve"},
                {{520, 530}, false, {}, "the mouse on the top"}};
    }
};

class SandalFinale : public SandalTest {
protected:
    static constexpr double kCaptureAfter = 2.0;
    static constexpr const char* kCopy = "Photo_click11_%d.png";
    GameScreen* layer() const { return sandal(); }
    Ph18_bookView* book() const { return book11; }
    /// A green strap and a patterned sole, a brooch; the last tap.
    void playToFinish() { playToTheLastTap(1, kOnStrap, 1); }
    std::vector<KeyPixel> keyPixels() const {
        return {{{425, 312}, true, {1, 180, 1}, "the pair's left toe strap, green"},
                {{557, 312}, true, {1, 180, 1}, "the pair's right toe strap, green"},
                {{465, 500}, false, {}, "the pair's left sole, patterned"},
                {{465, 300}, false, {}, "the brooch"}};
    }
};

template <class Workshop>
class PhotoFinaleTest : public Workshop {
protected:
    void plant(const std::string& name, const std::string& bytes) {
        std::ofstream(this->game->folder() + name, std::ios::binary) << bytes;
    }
    std::string contents(const std::string& name) {
        std::ifstream in(this->game->folder() + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    /// The save-design box, in the layer's space as the scene tests it, on the screen.
    Vec2 saveDesign() const { return WorkshopTest::onScreen(this->layer(), {724, 343}); }
};

using Workshops = ::testing::Types<DressFinale, SandalFinale>;
TYPED_TEST_SUITE(PhotoFinaleTest, Workshops);

TYPED_TEST(PhotoFinaleTest, ThePhotoShowsTheDesignOfTheLastFrameAndReplacesAStaleOne) {
    this->plant("Image_Save.png", "stale");
    this->playToFinish();
    this->seconds(TypeParam::kCaptureAfter - 0.05);
    ASSERT_EQ(this->contents("Image_Save.png"), "stale") << "no photo before its time";
    ParticleSetup* particles = this->layer()->particles();
    ASSERT_NE(particles, nullptr);
    particles->setVisible(false);  // the photo leaves the particles out
    const gametest::Picture last = gametest::Picture::ofScreen();
    particles->setVisible(true);
    this->seconds(0.1);
    const gametest::Picture photo = gametest::Picture::fromFile(this->game->folder() + "Image_Save.png");
    ASSERT_TRUE(photo.valid()) << "the stale file is replaced by a picture";
    ASSERT_EQ(photo.width(), 1024);
    ASSERT_EQ(photo.height(), 768);
    for (const KeyPixel& key : this->keyPixels()) {
        const Vec2 p = WorkshopTest::onScreen(this->layer(), key.layerPoint);
        EXPECT_PRED3(gametest::near, photo.at(p), last.at(p), 3) << key.what;
        if (key.checkColour) {
            EXPECT_PRED3(gametest::near, photo.at(p), key.colour, 6) << key.what;
        }
    }
    ASSERT_NE(this->book(), nullptr);
    EXPECT_EQ(this->book()->getParent(), this->layer());
    EXPECT_EQ(this->book()->getScale(), 0.f);
    this->seconds(1.05);
    EXPECT_EQ(this->book()->getScale(), 1.f) << "the book shows a second after the photo";
}

TYPED_TEST(PhotoFinaleTest, SaveDesignWritesTheCopyUnderTheNextFreeNumberOnceFromThePhotoOn) {
    const std::string first = SceneKit::numbered(TypeParam::kCopy, 1), second = SceneKit::numbered(TypeParam::kCopy, 2);
    this->plant(first, "an earlier design");
    this->playToFinish();
    this->tap(this->saveDesign());  // before the photo: nothing
    EXPECT_FALSE(this->fileExists(second));
    this->seconds(TypeParam::kCaptureAfter + 0.05);
    ASSERT_EQ(this->book()->getScale(), 0.f);
    this->tap(this->saveDesign());  // works while the book still grows
    EXPECT_TRUE(this->fileExists(second));
    EXPECT_EQ(this->contents(first), "an earlier design") << "an earlier design is never overwritten";
    EXPECT_EQ(this->hostCalls("SaveImageAndroidJNI"), 1u);
    this->seconds(1.0);
    this->tap(this->saveDesign());
    EXPECT_EQ(this->hostCalls("SaveImageAndroidJNI"), 1u) << "one copy a visit";
    EXPECT_FALSE(this->fileExists(SceneKit::numbered(TypeParam::kCopy, 3)));
}

TYPED_TEST(PhotoFinaleTest, TheBackKeyBeforeThePhotoWritesNothing) {
    this->playToFinish();
    this->seconds(0.5);
    this->game->back();
    this->seconds(TypeParam::kCaptureAfter + 1.0);
    EXPECT_TRUE(this->onShop());
    EXPECT_FALSE(this->fileExists("Image_Save.png"));
    EXPECT_FALSE(this->fileExists(SceneKit::numbered(TypeParam::kCopy, 1)));
    EXPECT_EQ(check_main_level, 2) << "the back key's 1, answered by the shop";
}

}  // namespace
}  // namespace dresstest
