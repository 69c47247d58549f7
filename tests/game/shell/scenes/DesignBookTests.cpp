// The photo finale and the design book: the order marked done at creation, the book's 4 s gate
// and OK, its measurements, the save-design watch's one numbered copy, and failed saves.
#include <array>
#include <filesystem>
#include <set>

#include "SceneTestSupport.h"
#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileWriteQueue.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/Ph18_bookView.h"
#include "shell/kit/SceneSwitch.h"

using namespace engine;

namespace {

const Vec2 kOk(352, 186), kSaveDesign(724, 343);

class DesignBookTest : public scenetest::WorkshopFixture {
protected:
    // The capture as its timer runs it, and its writes done (they run off the frame).
    Ph18_bookView* takePhoto() {
        workshop()->capture(0);
        game->host().finishWrites();
        return workshop()->finale().book();
    }
};

struct DoneFlagCase {
    int customer;
    std::array<bool, 4> done;
};
void PrintTo(const DoneFlagCase& c, std::ostream* os) { *os << "customer " << c.customer; }

class DoneFlag : public DesignBookTest, public ::testing::WithParamInterface<DoneFlagCase> {};

TEST_P(DoneFlag, IsSetTheMomentTheBookExists) {
    book_char = GetParam().customer;
    Ph18_bookView* book = takePhoto();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(scenetest::TestWorkshop::book, book);
    EXPECT_EQ((std::array<bool, 4>{char1book, char2book, char3book, char4book}), GetParam().done);
    EXPECT_EQ(book->portraitSprite() != nullptr, GetParam().customer > 0);
}

INSTANTIATE_TEST_SUITE_P(Customers, DoneFlag,
                         ::testing::Values(DoneFlagCase{0, {false, false, false, false}},
                                           DoneFlagCase{1, {true, false, false, false}},
                                           DoneFlagCase{2, {false, true, false, false}},
                                           DoneFlagCase{3, {false, false, true, false}},
                                           DoneFlagCase{4, {false, false, false, true}}));

TEST_F(DesignBookTest, ShowsAfterASecondIgnoresTouchesForFourAndThenOkPopsOnce) {
    fullads = true;
    Ph18_bookView* book = takePhoto();
    EXPECT_EQ(book->getScale(), 0.f);
    seconds(1.0);  // the book's own 1 s from its first step, the frame after the photo
    EXPECT_EQ(book->getScale(), 0.f);
    frames(1);
    EXPECT_EQ(book->getScale(), 1.f);
    frames(239 - 61);
    tap(kOk);  // pressed in frame 239, released after the gate opened in frame 240
    EXPECT_EQ(book->okDone(), 0);
    EXPECT_TRUE(fullads);
    // Two presses before the pop takes effect at the next frame: one pop only.
    headless::Harness& host = game->host();
    const size_t shownBefore = hostCalls("showMore");  // the shop shows it when it starts
    host.down(kOk.x, kOk.y);
    host.up(kOk.x, kOk.y);
    host.down(kOk.x, kOk.y);
    host.up(kOk.x, kOk.y);
    EXPECT_EQ(book->okDone(), 1);
    EXPECT_FALSE(fullads);
    EXPECT_EQ(plays("tap button.mp3"), 1u);
    EXPECT_EQ(hostCalls("showMore") - shownBefore, 1u);
    host.down(kSaveDesign.x, kSaveDesign.y);  // after OK the book no longer reacts to it
    host.up(kSaveDesign.x, kSaveDesign.y);
    EXPECT_EQ(book->saveDone(), 0);
    frames(2);
    EXPECT_TRUE(onHub());
    EXPECT_EQ(check_main_level, 0);
}

TEST_F(DesignBookTest, SaveDesignBeforeTheBookShowsSavesOneNumberedCopyAndOpensTheShareSheet) {
    Ph18_bookView* book = takePhoto();
    EXPECT_TRUE(fileExists("Image_Save.png"));
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 0u);
    frames(10);  // the book is still at scale 0
    tap(kSaveDesign);
    EXPECT_TRUE(fileExists("Photo_click3_1.png"));
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 1u);
    EXPECT_EQ(book->saveDone(), 0);  // the book's own touch is still off
    EXPECT_EQ(book->saveDesignButton->getOpacity(), 255);

    seconds(4.0);
    tap(kSaveDesign);
    EXPECT_EQ(book->saveDone(), 1);
    EXPECT_EQ(book->saveDesignButton->getOpacity(), 100);
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 1u);
    EXPECT_EQ(workshop()->finale().photoCount(), 1);
    EXPECT_FALSE(fileExists("Photo_click3_2.png"));

    // A later visit keeps the earlier design: its copy takes the next free number.
    SceneSwitch::popScene();
    SceneSwitch::pushScene(scenetest::TestWorkshop::scene(3));
    frames(2);
    takePhoto();
    tap(kSaveDesign);
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 2u);
    EXPECT_TRUE(fileExists("Photo_click3_1.png"));
    EXPECT_TRUE(fileExists("Photo_click3_2.png"));
    EXPECT_EQ(workshop()->finale().photoCount(), 1) << "at most one copy a visit";
}

TEST_F(DesignBookTest, ThePhotoLeavesOutTheOverlayAndTheFlashAndParksTheOverlayOutOfReach) {
    takePhoto();
    Image* photo = workshop()->finale().capturedImage();
    ASSERT_NE(photo, nullptr);
    // The test workshop draws nothing of its own: any colour would be the overlay or the flash.
    EXPECT_EQ(photo->pixelAt(70, 768 - 720) >> 24, 0u);  // home
    EXPECT_EQ(photo->pixelAt(512, 384) >> 24, 0u);        // the flash's centre
    EXPECT_EQ(workshop()->overlay()->getPositionY(), 20000.f);
    EXPECT_TRUE(workshop()->overlay()->isHidden());
    EXPECT_TRUE(workshop()->particles()->isVisible());
}

TEST_F(DesignBookTest, FailedPhotoSaveSkipsTheShareAndTheBookShowsThePictureJustTaken) {
    std::filesystem::create_directories(game->folder() + "Image_Save.png");
    Ph18_bookView* book = takePhoto();
    EXPECT_FALSE(workshop()->finale().photoSaved());
    Texture2D* photo = book->photoSprite()->getTexture();
    ASSERT_NE(photo, nullptr);
    EXPECT_FALSE(photo->isPlaceholder());
    EXPECT_EQ(photo->getPixelsWide(), 1024);
    EXPECT_EQ(photo->pixelAt(100, 100), workshop()->finale().capturedImage()->pixelAt(100, 100));
    tap(kSaveDesign);
    EXPECT_TRUE(fileExists("Photo_click3_1.png"));
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 0u);
}

// The photo's encode and write run off the frame. On a disk that does not answer, the book is up
// with nothing in the photo's place (never the earlier photo lying in the file), the save-design touch is taken
// but its copy and share wait; once the disk answers, the book shows the photo as its file
// holds it, and the copy and the share come once, after the photo is written.
TEST_F(DesignBookTest, TheBookWaitsForThePhotosFileAndTheCopyAndShareFollowItsWrite) {
    RefPtr<Image> earlier = Image::create(1024, 768);
    std::fill(earlier->data(), earlier->data() + 1024 * 768, 0xffff0000u);  // an earlier red photo
    ASSERT_TRUE(earlier->saveToFile(game->folder() + "Image_Save.png"));
    FileWriteQueue* writes = FileWriteQueue::getInstance();
    game->host().setSettleWrites(false);
    writes->setRunning(false);
    workshop()->capture(0);
    Ph18_bookView* book = workshop()->finale().book();
    ASSERT_NE(book, nullptr);
    EXPECT_TRUE(workshop()->finale().photoPending());
    frames(90);
    EXPECT_EQ(book->getScale(), 1.f);
    EXPECT_EQ(book->photoSprite()->getTexture(), nullptr) << "nothing drawn there, not the red photo";
    EXPECT_EQ(book->photoSprite()->getContentSize(), Size(1024, 768));
    tap(kSaveDesign);
    frames(5);
    EXPECT_EQ(workshop()->finale().captureState(), 2);
    EXPECT_FALSE(fileExists("Photo_click3_1.png"));
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 0u);

    writes->setRunning(true);
    game->host().setSettleWrites(true);
    frames(1);
    EXPECT_TRUE(workshop()->finale().photoSaved());
    RefPtr<Image> onDisk = Image::createWithFile(game->folder() + "Image_Save.png");
    ASSERT_TRUE(onDisk);
    const uint32_t taken = workshop()->finale().capturedImage()->pixelAt(100, 100);
    EXPECT_NE(taken, 0xffff0000u);
    EXPECT_EQ(onDisk->pixelAt(100, 100), taken);
    EXPECT_EQ(book->photoSprite()->getTexture()->pixelAt(100, 100), taken) << "the photo as its file holds it";
    EXPECT_TRUE(fileExists("Photo_click3_1.png"));
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 1u);
    frames(60);
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 1u);
    EXPECT_FALSE(fileExists("Photo_click3_2.png"));
}

// The photo empties the texture cache: what no sprite shows is let go (read afresh when asked
// again), while every picture on screen keeps its texture.
TEST_F(DesignBookTest, ThePhotoEmptiesTheTextureCacheAndWhatIsShownStays) {
    TextureCache* cache = TextureCache::getInstance();
    cache->addImage("HelloWorld.png");  // decoded earlier, shown by nothing now
    frames(1);                           // (the frame that loaded it lets go of it)
    ASSERT_NE(cache->textureForKey("HelloWorld.png"), nullptr);
    Sprite* home = workshop()->overlay()->homeButton();
    Texture2D* shown = home->getTexture();
    const uint32_t pixel = shown->pixelAt(shown->getPixelsWide() / 2, shown->getPixelsHigh() / 2);
    takePhoto();
    EXPECT_EQ(cache->textureForKey("HelloWorld.png"), nullptr);
    frames(2);
    EXPECT_EQ(home->getTexture(), shown);
    EXPECT_EQ(shown->pixelAt(shown->getPixelsWide() / 2, shown->getPixelsHigh() / 2), pixel);
    EXPECT_EQ(cache->addImage("setting_menu.png"), shown) << "a picture on screen is not decoded a second time";
}

TEST_F(DesignBookTest, ABookWithoutAReadablePhotoShowsABlankFrame) {
    Ph18_bookView* book = Ph18_bookView::create();
    ASSERT_NE(book, nullptr);
    workshop()->addChild(book);
    Texture2D* photo = book->photoSprite()->getTexture();
    EXPECT_FALSE(photo->isPlaceholder());
    EXPECT_EQ(photo->getPixelsWide(), 1024);
    EXPECT_EQ(photo->getPixelsHigh(), 768);
}

TEST_F(DesignBookTest, RowsShowThreeDifferentMeasuresWithTheRangesOfTheirRows) {
    struct Range {
        int low, high;
    };
    const Range ranges[Ph18_bookView::kRows] = {{70, 90}, {50, 70}, {40, 70}};
    for (int n = 0; n < 40; ++n) {
        Ph18_bookView* book = Ph18_bookView::create();
        workshop()->addChild(book);
        std::set<std::string> names;
        for (int row = 0; row < Ph18_bookView::kRows; ++row) {
            const std::string text = book->measureNameLabel(row)->getString();
            const size_t blanks = text.find_last_not_of(' ', text.size() - 3);
            names.insert(text.substr(0, blanks + 1));
            if (text.rfind("Height", 0) == 0) {
                EXPECT_EQ(text.size() - 2 - 6, row == 2 ? 28u : 27u) << "row " << row;
            }
            const int value = std::stoi(book->measureValueLabel(row)->getString());
            EXPECT_GE(value, ranges[row].low) << "row " << row;
            EXPECT_LE(value, ranges[row].high) << "row " << row;
        }
        EXPECT_EQ(names.size(), 3u);
        workshop()->removeChild(book);
    }
}

}  // namespace
