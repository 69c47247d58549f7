// The decoration stand: sticker drops tested on small fixture pictures (over opaque pixels the
// sticker stays, over transparent pixels inside the item's box or outside it it flies home), one
// sticker on the item at a time, a touch on a button and a placed sticker at once picks the
// button's sticker only; the photo: "Image_Save.png" (1024 x 768, alpha kept) is written before
// the book and shows the sticker without the overlay, the flash or the next button, the book
// shows a second later and the save-design touch keeps a numbered copy.
#include <fstream>
#include <string>

#include "KnitwearFixture.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/Ph18_bookView.h"
#include "shell/kit/PhotoFinale.h"
#include "shell/kit/SpriteOverlap.h"
#include "workshops/knitwear/PH12_CAPSET.h"

using namespace engine;

namespace knittest {
namespace {

constexpr int kFixtureSize = 100;
const Vec2 kItemCentre{500.f, 400.f};  // the fixture item's box: (450, 350) to (550, 450)

/// A 100 x 100 picture: the left half opaque green, the right half transparent.
Texture2D* halfOpaque() {
    RefPtr<Image> image = Image::create(kFixtureSize, kFixtureSize);
    for (int y = 0; y < kFixtureSize; ++y)
        for (int x = 0; x < kFixtureSize / 2; ++x) image->data()[y * kFixtureSize + x] = 0xff30c040u;
    return TextureCache::getInstance()->addImage(*image, "knit-fixture-half");
}

Texture2D* transparent() {
    RefPtr<Image> image = Image::create(kFixtureSize, kFixtureSize);
    return TextureCache::getInstance()->addImage(*image, "knit-fixture-clear");
}

void wear(Sprite* sprite, Texture2D* texture, Vec2 at) {
    sprite->setTexture(texture);
    sprite->setTextureRect(Rect(0.f, 0.f, float(kFixtureSize), float(kFixtureSize)));
    sprite->setScale(1.f);
    sprite->setPosition(at);
}

class Stand : public KnitwearTest {
protected:
    void startStand(Item item = Item::Cap) {
        setItem(item);
        Whichcapselect = 1;
        CAPPATTERNSELECT = 1;
        MAFLERPATTERNSELECT = 2;
        WhichMuffPattselect = 3;
        enter(&PH12_CAPSET::scene);
        stand = content<PH12_CAPSET>();
        ASSERT_NE(stand, nullptr);
    }
    void useFixtureItem(Vec2 at = kItemCentre) {
        wear(stand->garmentBase, halfOpaque(), at);
        wear(stand->garmentOverlay, transparent(), at);
    }
    /// Picks sticker k from its button and releases it with the finger at `release`.
    void dragSticker(int k, Vec2 release) {
        const Vec2 button = PH12_CAPSET::stickerRows()[k - 1].button;
        game->host().down(button.x, button.y);
        game->host().move(release.x, release.y);
        game->host().up(release.x, release.y);
    }
    /// Lets the drop's 0.5 s lock (and the flight home) pass.
    void settle() { frames(31); }
    Vec2 home(int k) const { return PH12_CAPSET::stickerRows()[k - 1].home; }

    PH12_CAPSET* stand = nullptr;
};

TEST_F(Stand, AStickerStaysOnlyWhereItsCentreCoversTheItemsPaintedPixels) {
    startStand();
    useFixtureItem();
    seconds(3.47);
    ASSERT_TRUE(stand->isTouchEnabled());
    struct Case { Vec2 release; bool placed; const char* what; };
    const Case cases[] = {
        {{530.f, 250.f}, false, "over transparent pixels inside the box"},
        {{700.f, 250.f}, false, "outside the box"},
        {{470.f, 250.f}, true, "over opaque pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dragSticker(3, c.release);
        EXPECT_EQ(stand->stickerPlaced[2], c.placed);
        EXPECT_FALSE(stand->isTouchEnabled());
        settle();
        EXPECT_TRUE(stand->isTouchEnabled());
        EXPECT_EQ(stand->stickers[2]->getPosition(), c.placed ? Vec2(c.release.x, c.release.y + 150.f) : home(3));
        EXPECT_EQ(stand->nextButton->getOpacity(), c.placed ? PH12_CAPSET::kNextShown : PH12_CAPSET::kNextHidden);
    }
}

TEST_F(Stand, TheNextButtonTakesNoTapBeforeASticker) {
    startStand(Item::Muffler);
    seconds(2.17);
    ASSERT_TRUE(stand->isTouchEnabled()) << "the muffler's stand takes touches when its clip ends";
    press({960.f, 725.f});
    EXPECT_FALSE(stand->nextTapped);
    EXPECT_EQ(plays("tap button.mp3"), 0u);
    EXPECT_EQ(stand->garmentBase->getColor(), Color3B(0, 0, 0)) << "the body takes wool colour 1 (unset here)";
}

TEST_F(Stand, ASecondPlacementSendsTheFirstStickerHome) {
    startStand();
    useFixtureItem();
    seconds(3.47);
    dragSticker(1, {460.f, 240.f});
    ASSERT_TRUE(stand->stickerPlaced[0]);
    settle();
    dragSticker(6, {480.f, 260.f});
    EXPECT_TRUE(stand->stickerPlaced[5]);
    EXPECT_FALSE(stand->stickerPlaced[0]);
    settle();
    EXPECT_EQ(stand->stickers[0]->getPosition(), home(1));
    EXPECT_EQ(stand->stickers[5]->getPosition(), Vec2(480.f, 410.f));
    // A miss with another sticker on the item ends with the next button shown.
    dragSticker(2, {800.f, 100.f});
    EXPECT_EQ(stand->nextButton->getOpacity(), PH12_CAPSET::kNextShown);
    EXPECT_TRUE(stand->stickerPlaced[5]);
}

TEST_F(Stand, ATouchOnAButtonAndAPlacedStickerAtOncePicksTheButtonsStickerOnly) {
    startStand();
    useFixtureItem({880.f, 520.f});  // the item lies under sticker button 2
    seconds(3.47);
    dragSticker(1, {870.f, 370.f});  // sticker 1 placed at (870, 520), over button 2's box
    ASSERT_TRUE(stand->stickerPlaced[0]);
    settle();
    const Vec2 both(900.f, 500.f);
    ASSERT_TRUE(stand->stickers[0]->getBoundingBox().containsPoint(both));
    ASSERT_TRUE(stand->stickerButtons[1]->getBoundingBox().containsPoint(both));
    game->host().down(both.x, both.y);
    EXPECT_EQ(stand->stickerState, 2);
    game->host().up(both.x, both.y);  // released without a move: tested at (900, 550)
    settle();
    const Vec2 second = stand->stickers[1]->getPosition();
    EXPECT_TRUE(stand->stickerPlaced[1] ? second == Vec2(900.f, 650.f) : second == home(2))
        << "sticker 2 is on the item or at home, never left where it was picked";
    EXPECT_EQ(stand->stickers[0]->getPosition(), stand->stickerPlaced[1] ? home(1) : Vec2(870.f, 520.f));
}

TEST_F(Stand, ThePixelTestJudgesTheDrawnPixelsAlsoWhereTheBoxesLeaveTheCanvas) {
    startStand();
    Sprite* a = stand->drops->probe();
    Sprite* b = stand->garmentBase;
    wear(b, halfOpaque(), {20.f, 20.f});
    b->setScale(3.f);  // (-130, -130) to (170, 170), opaque for x < 20
    struct Case { Vec2 probe; bool overlap; const char* what; };
    const Case cases[] = {
        {{-40.f, 5.f}, true, "the shared box starts off the canvas, over opaque pixels"},
        {{100.f, 5.f}, false, "inside the box, over its transparent half"},
        {{-100.f, -100.f}, true, "the shared box wholly off the canvas, over opaque pixels"},
        {{400.f, 400.f}, false, "beside the box"},
    };
    for (const Case& c : cases) {
        a->setPosition(c.probe);
        EXPECT_EQ(stand->isCollisionBetweenSpriteA(a, b, true), c.overlap) << c.what;
    }
    a->setPosition({100.f, 5.f});
    EXPECT_TRUE(stand->isCollisionBetweenSpriteA(a, b, false)) << "without the pixel test the boxes decide";
    EXPECT_FALSE(stand->isCollisionBetweenSpriteA(a, nullptr, true));
}

TEST_F(Stand, ThePhotoShowsTheStickerWithoutOverlayFlashOrNextAndTheBookFollows) {
    startStand();
    seconds(3.47);
    dragSticker(1, {506.f, 383.f});  // the sticker's centre over the middle of the knitted cap
    ASSERT_TRUE(stand->stickerPlaced[0]);
    settle();
    pressNode(stand->nextButton);
    ASSERT_TRUE(stand->nextTapped);
    EXPECT_FALSE(stand->stickerButtons[0]->isVisible());
    EXPECT_FALSE(stand->stickers[1]->isVisible());
    EXPECT_TRUE(stand->stickers[0]->isVisible());
    EXPECT_FALSE(fileExists("Image_Save.png"));
    frames(59);
    EXPECT_FALSE(fileExists("Image_Save.png"));
    frames(1);  // 1.0 s after the next tap
    ASSERT_TRUE(fileExists("Image_Save.png"));
    ASSERT_NE(book12, nullptr) << "the book is made in the same step, after the photo is saved";
    EXPECT_EQ(book12->getScale(), 0.f);
    snapshot("stand_photo_taken.png");

    {
        std::ifstream png(game->folder() + "Image_Save.png", std::ios::binary);
        char header[26] = {};
        png.read(header, sizeof header);
        EXPECT_EQ(header[25], 6) << "the PNG keeps its alpha channel (colour type RGBA)";
    }
    RefPtr<Image> photo = Image::createWithFile(game->folder() + "Image_Save.png");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->getWidth(), 1024);
    EXPECT_EQ(photo->getHeight(), 768);
    RefPtr<Image> wall = Image::createWithFile("PH12_PANAL4_bg.png");
    ASSERT_TRUE(wall);
    auto at = [](const Image& picture, int x, int y) { return picture.pixelAt(x, 767 - y); };
    EXPECT_EQ(at(*photo, 40, 720), at(*wall, 40, 720)) << "no home control and no flash in the photo";
    EXPECT_EQ(at(*photo, 960, 725), at(*wall, 960, 725)) << "no next button in the photo";
    const uint32_t star = at(*photo, 506, 533);  // the yellow star sticker
    EXPECT_GT((star >> 16) & 0xff, 200u);
    EXPECT_GT((star >> 8) & 0xff, 170u);
    EXPECT_LT(star & 0xff, 140u);

    frames(61);
    EXPECT_EQ(book12->getScale(), 1.f) << "the book shows a second after the photo";
    press({724.f, 343.f});  // the book's save-design button, still grey
    EXPECT_TRUE(fileExists("Photo_click12_1.png"));
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 1u);
    EXPECT_EQ(stand->finale()->captureState(), 2);
    press({724.f, 343.f});
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 1u) << "one copy a visit";
}

}  // namespace
}  // namespace knittest
