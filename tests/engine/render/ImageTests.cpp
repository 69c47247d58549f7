// PNG in and out, the texture cache's keys and fallbacks, and sprites keeping their size.
#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <fstream>
#include <random>
#include <set>

#include "RenderTestSupport.h"
#include "engine/base/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace rendertest;

namespace {

// count may be smaller than bytes.size(), which is how a truncated file is made. It must not be
// larger, since write reads that many bytes from the vector.
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes, size_t count) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(count));
}

// The same seed gives the same pixels, so a test can build the expected picture again instead of
// keeping it. Colour is drawn from 0 up to alpha, and is 0 where alpha is 0, as premultiplied
// pixels require.
Image* randomImage(int w, int h, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint32_t> px(size_t(w) * h);
    for (auto& p : px) {
        uint32_t a = rng() % 3 == 0 ? 255 : rng() % 256;
        auto c = [&] { return a ? rng() % (a + 1) : 0u; };
        p = argb(a, c(), c(), c());
    }
    Image* image = Image::create();
    image->initWithPremultipliedARGB(px.data(), w, h);
    return image;
}

using ImageTest = RenderTest;

/// The bytes of one of budgetPictures' pictures in the cache.
constexpr size_t kPicture = 16 * 16 * 4;

/// `count` pictures of 16 x 16, picture i randomImage(16, 16, i), saved as p0.png, p1.png ... in
/// `dir`, with the texture cache emptied (none is cached yet). Fewer when a save fails.
std::vector<std::string> budgetPictures(TempDir& dir, int count) {
    // The budget tests compare exact byte counts, so entries left by earlier tests have to go
    // first.
    TextureCache::getInstance()->removeAllTextures();
    AutoreleasePool::instance().drain();
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i) {
        std::string name = "p";  // appended (GCC 12 warns falsely on "p" + std::to_string(i) at -O3)
        name += std::to_string(i);
        name += ".png";
        // The ASSERT macros of GoogleTest work only in functions that return void, so a failed
        // save ends the loop and the callers assert on the number of files.
        if (!randomImage(16, 16, uint32_t(i))->saveToFile(dir.file(name))) break;
        files.push_back(dir.file(name));
    }
    AutoreleasePool::instance().drain();
    return files;
}

// PNG stores straight colour, so a pixel is divided by its alpha on the way out and multiplied on
// the way in. With colour not above alpha and rounding to nearest this comes back exact: 40 at
// alpha 51 is 200 straight, and 200 * 51 / 255 is 40 again.
TEST_F(ImageTest, PngRoundTripKeepsEveryPremultipliedPixel) {
    TempDir dir;
    // Tall enough that the writer deflates several bands of rows in parallel, and one band only.
    for (auto [w, h] : {std::pair{37, 231}, std::pair{5, 3}}) {
        for (bool parallel : {true, false}) {
            Image* image = randomImage(w, h, 3);
            Image::PngSettings settings;
            settings.parallel = parallel;
            std::vector<uint8_t> png = image->encodePng(settings);
            writeBytes(dir.file("round trip.png"), png, png.size());
            Image* back = Image::createWithFile(dir.file("round trip.png"));
            ASSERT_NE(back, nullptr);
            ASSERT_EQ(back->getWidth(), w);
            ASSERT_EQ(back->getHeight(), h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) ASSERT_EQ(back->pixelAt(x, y), image->pixelAt(x, y)) << x << "," << y;
        }
    }
}

TEST_F(ImageTest, StraightColourIsPremultipliedRoundedToNearestForEveryValueAndAlpha) {
    // Every (value, alpha) pair, each channel carrying a different value.
    std::vector<uint8_t> rgba;
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c) rgba.insert(rgba.end(), {uint8_t(c), uint8_t(255 - c), uint8_t(c ^ 0x5a), uint8_t(a)});
    Image image;
    image.initWithRGBA(rgba.data(), 256, 256);
    // The product is at most 255 * 255 and fits easily. Ties cannot arise: for c * a / 255 to end
    // in one half, the even number 2 * c * a would have to be an odd multiple of 255, which is
    // odd.
    auto expected = [](uint32_t c, uint32_t a) { return uint32_t(std::lround(c * a / 255.0)); };
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c)
            ASSERT_EQ(image.pixelAt(c, a), argb(a, expected(c, a), expected(255 - c, a), expected(c ^ 0x5a, a)))
                << c << " at alpha " << a;
}

TEST_F(ImageTest, RelativeNamesSaveIntoTheWritableFolder) {
    TempDir dir;
    // FileUtils is shared with the other tests, so the folder has to be put back. The save is
    // checked with EXPECT, which carries on after a failure; ASSERT would return before the line
    // that restores it.
    std::string before = FileUtils::instance().getWritablePath();
    FileUtils::instance().setWritablePath(dir.path());
    EXPECT_TRUE(randomImage(4, 4, 1)->saveToFile("Image_Save.png"));
    FileUtils::instance().setWritablePath(before);
    EXPECT_TRUE(std::filesystem::exists(dir.file("Image_Save.png")));
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), "Image_Save.png") << "a temporary file was left behind";
}

TEST_F(ImageTest, GreyAndAlphaPngIsPremultipliedOnLoad) {
    TempDir dir;
    // libpng's simplified API wants the structure zeroed and its version set before use.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = 2;
    png.height = 1;
    png.format = PNG_FORMAT_GA;
    // Two bytes a pixel, grey and then alpha: 200 at alpha 255 stays 200, and 200 at alpha 51
    // becomes 200 * 51 / 255 = 40.
    uint8_t ga[] = {200, 255, 200, 51};
    ASSERT_TRUE(png_image_write_to_file(&png, dir.file("grey.png").c_str(), 0, ga, 0, nullptr));
    Image* image = Image::createWithFile(dir.file("grey.png"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixelAt(0, 0), argb(255, 200, 200, 200));
    EXPECT_EQ(image->pixelAt(1, 0), argb(51, 40, 40, 40));
}

TEST_F(ImageTest, MissingOrTruncatedPicturesGiveThePlaceholderAndOneLogLine) {
    TempDir dir;
    std::vector<uint8_t> png = randomImage(40, 40, 9)->encodePng();
    writeBytes(dir.file("truncated.png"), png, png.size() / 2);
    writeBytes(dir.file("not a png.png"), std::vector<uint8_t>(100, 'x'), 100);
    // Without the reset, a line already logged once by an earlier test could be held back here and
    // the count would come out as 0.
    resetLogOnce();
    LogCapture log;
    for (const char* name : {"missing.png", "truncated.png", "not a png.png"}) {
        std::string path = dir.file(name);
        // Both loads have to give the placeholder, but the log line comes once for each path and
        // not once for each load.
        for (int twice = 0; twice < 2; ++twice) {
            Sprite* sprite = Sprite::create(path);
            ASSERT_NE(sprite, nullptr);
            ASSERT_TRUE(sprite->getTexture()->isPlaceholder()) << name;
            EXPECT_EQ(sprite->getContentSize(), Size(64, 64));
            EXPECT_EQ(sprite->getTexture()->pixelAt(10, 10), argb(255, 255, 0, 255));
        }
        EXPECT_EQ(log.count(name), 1) << name;
    }
    EXPECT_EQ(TextureCache::getInstance()->textureForKey(dir.file("missing.png")), nullptr);
}

// A PNG whose header claims width x height, followed by a few bytes of picture data.
std::vector<uint8_t> pngHeaderClaiming(uint32_t width, uint32_t height) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    auto big = [&](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
    };
    // A PNG chunk is the length of its data alone, the type, the data, and a CRC over type and
    // data. start marks the type, which leaves the length out of the CRC. The checksums are right,
    // so a refusal cannot be put down to a damaged chunk.
    auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
        big(uint32_t(data.size()));
        const size_t start = out.size();
        out.insert(out.end(), type, type + 4);
        out.insert(out.end(), data.begin(), data.end());
        big(uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
    };
    // Width and height take 4 bytes each, high byte first; the five bytes appended after them make
    // up the 13 that PNG lays down for this chunk.
    std::vector<uint8_t> ihdr;
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) ihdr.push_back(uint8_t(v >> shift));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    chunk("IHDR", ihdr);
    chunk("IDAT", {0x78, 0x01, 0x01, 0x00, 0x00, 0xff, 0xff});
    chunk("IEND", {});
    return out;
}

// The size is read from the header and checked before any pixel memory is taken: a header
// claiming 100000 x 100000 used to cost a 1.5 GB spike before its refusal.
TEST_F(ImageTest, PicturesBeyondTheSizeLimitAreRefusedFromTheirHeader) {
    const uint32_t side = Image::kMaxPictureSide;
    // The rows with one side just over the limit have very few pixels, so each side has to be
    // checked by itself; a limit on the area alone would let them through.
    for (auto [w, h] : std::vector<std::pair<uint32_t, uint32_t>>{{100000, 100000}, {16384, 16384}, {side + 1, 1}, {1, side + 1}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        const std::vector<uint8_t> png = pngHeaderClaiming(w, h);
        Image image;
        std::string error;
        EXPECT_FALSE(image.initWithPngData(png.data(), png.size(), &error));
        EXPECT_NE(error.find("larger than 4096 x 4096"), std::string::npos) << error;
        EXPECT_TRUE(image.empty());
    }
    // At the limit a real picture still decodes.
    RefPtr<Image> wide(Image::create(int(side), 2));
    const std::vector<uint8_t> png = wide->encodePng();
    Image image;
    EXPECT_TRUE(image.initWithPngData(png.data(), png.size()));
    EXPECT_EQ(image.getWidth(), int(side));

    TempDir dir;
    const std::vector<uint8_t> huge = pngHeaderClaiming(100000, 100000);
    writeBytes(dir.file("huge.png"), huge, huge.size());
    resetLogOnce();
    LogCapture log;
    Sprite* sprite = Sprite::create(dir.file("huge.png"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->getTexture()->isPlaceholder());
    EXPECT_EQ(log.count("larger than 4096 x 4096"), 1);
}

// A relative writable folder is made absolute once, so a path built from it is never put in
// front of itself again ("t/share/t/share/Image_Save.png").
TEST_F(ImageTest, ARelativeWritableFolderIsResolvedOnce) {
    TempDir dir;
    const std::string before = FileUtils::instance().getWritablePath();
    const std::filesystem::path cwd = std::filesystem::current_path();
    // setWritablePath resolves a relative folder against the current one, so the process moves
    // into the temporary folder for that call. Moving back before the saves shows that the stored
    // path no longer depends on where the process is.
    std::filesystem::current_path(dir.path());
    FileUtils::instance().setWritablePath("t/share");
    const std::string writable = FileUtils::instance().getWritablePath();
    std::filesystem::current_path(cwd);  // the folder stays where it was resolved
    EXPECT_EQ(writable, dir.path() + "/t/share/");
    // An absolute name has to be used as it stands, while the bare name on the next line is put
    // into the writable folder; both files end up side by side.
    EXPECT_TRUE(randomImage(4, 4, 2)->saveToFile(writable + "Image_Save.png"));
    EXPECT_TRUE(randomImage(4, 4, 3)->saveToFile("Image_Save2.png"));
    FileUtils::instance().setWritablePath(before);
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "/t/share/Image_Save.png"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "/t/share/Image_Save2.png"));
}

TEST_F(ImageTest, EmptyingTheCacheKeepsLiveSpritesAndRereadsRewrittenFiles) {
    TempDir dir;
    std::string path = dir.file("photo.png");
    Image* first = Image::create(4, 4);
    std::fill(first->data(), first->data() + 16, argb(255, 255, 0, 0));
    ASSERT_TRUE(first->saveToFile(path));
    auto* cache = TextureCache::getInstance();
    Sprite* old = Sprite::create(path);
    // This reference keeps the sprite, and through it the red texture, alive when the cache lets
    // go of its entry below.
    old->retain();
    EXPECT_EQ(cache->addImage(path), old->getTexture());  // keyed by the path

    Image* second = Image::create(4, 4);
    std::fill(second->data(), second->data() + 16, argb(255, 0, 0, 255));
    ASSERT_TRUE(second->saveToFile(path));
    EXPECT_EQ(cache->addImage(path)->pixelAt(0, 0), argb(255, 255, 0, 0));  // still cached
    // Rewriting the file leaves the cached entry as it was; it takes emptying the cache for the
    // next load to read the blue picture.
    cache->removeAllTextures();
    Sprite* fresh = Sprite::create(path);
    EXPECT_EQ(fresh->getTexture()->pixelAt(0, 0), argb(255, 0, 0, 255));
    EXPECT_EQ(old->getTexture()->pixelAt(0, 0), argb(255, 255, 0, 0));
    old->release();
}

// A long session decodes far more pictures than it shows at once. Past its budget the cache lets
// go of the least recently used pictures nobody holds; a held one stays, whatever its age, and a
// picture handed out earlier in the frame stays good until the frame's end.
TEST_F(ImageTest, TheCacheKeepsToItsBudgetByDroppingTheLeastRecentlyUsedPicturesNobodyHolds) {
    TempDir dir;
    auto* cache = TextureCache::getInstance();
    const std::vector<std::string> files = budgetPictures(dir, 8);
    ASSERT_EQ(files.size(), 8u);
    // A picture takes 16 * 16 * 4 = 1024 bytes, so the budget is 4096 bytes, just filled by
    // pictures 0 to 3.
    cache->setBudgetBytes(4 * kPicture);
    Sprite* held = Sprite::create(files[0]);  // shown all along
    held->retain();
    for (int i = 1; i < 4; ++i) cache->addImage(files[i]);
    AutoreleasePool::instance().drain();      // a frame ends: only the cache holds 1 to 3
    // After this and the next two calls the order of use, oldest first, is 0, 3, 1, 2. Picture 0
    // is passed over because a sprite holds it, so adding picture 4 drops 3.
    Texture2D* handedOut = cache->addImage(files[3]);
    cache->addImage(files[1]);
    cache->addImage(files[2]);                // 3 is now the least recently used
    cache->addImage(files[4]);                // one over the budget: 3 goes
    EXPECT_EQ(cache->bytes(), 4 * kPicture);
    EXPECT_NE(cache->textureForKey(files[0]), nullptr) << "held by a sprite";
    EXPECT_NE(cache->textureForKey(files[1]), nullptr);
    EXPECT_NE(cache->textureForKey(files[2]), nullptr);
    EXPECT_EQ(cache->textureForKey(files[3]), nullptr);
    EXPECT_NE(cache->textureForKey(files[4]), nullptr);
    // Dropping an entry in the middle of a frame must not destroy the texture at once, as code may
    // still use a pointer it was given in that frame. The drain below ends this: handedOut must
    // not be used after it.
    EXPECT_EQ(handedOut->pixelAt(3, 3), randomImage(16, 16, 3)->pixelAt(3, 3)) << "still good until the frame ends";
    AutoreleasePool::instance().drain();
    // By the same rule 5 takes the place of 1, 6 that of 2, and 7 that of 4. Picture 0 was used
    // longer ago than these and still stays.
    for (int i = 5; i < 8; ++i) {
        cache->addImage(files[i]);
        AutoreleasePool::instance().drain();
    }
    EXPECT_LE(cache->bytes(), 4 * kPicture);
    EXPECT_EQ(cache->textureForKey(files[0]), held->getTexture()) << "a held picture is never dropped";
    EXPECT_EQ(cache->addImage(files[3])->pixelAt(3, 3), randomImage(16, 16, 3)->pixelAt(3, 3)) << "read afresh";
    held->release();
    // The cache is a single object shared with the other tests, so the small budget must not
    // outlast this one.
    cache->setBudgetBytes(TextureCache::kDefaultBudgetBytes);
    cache->removeAllTextures();
}

TEST_F(ImageTest, AtTheFramesEndWhatAFinishedSceneLetGoOfLeavesAtOnceWhenOverTheBudget) {
    TempDir dir;
    auto* cache = TextureCache::getInstance();
    const std::vector<std::string> files = budgetPictures(dir, 4);
    ASSERT_EQ(files.size(), 4u);
    cache->setBudgetBytes(2 * kPicture);
    std::vector<Sprite*> scene;  // a scene holding four pictures, twice the budget
    for (const std::string& f : files) {
        scene.push_back(Sprite::create(f));
        scene.back()->retain();
    }
    AutoreleasePool::instance().drain();
    cache->endFrame();
    EXPECT_EQ(cache->bytes(), 4 * kPicture) << "held pictures stay whatever the budget";
    // With the pool drained above, these are the last references to the sprites, so releasing them
    // frees the four pictures from everything but the cache.
    for (Sprite* s : scene) s->release();  // the scene goes
    AutoreleasePool::instance().drain();
    cache->endFrame();
    EXPECT_EQ(cache->bytes(), 2 * kPicture) << "without waiting for the next picture to be asked for";
    // endFrame runs after the drain, so a texture it handed to the pool would live on until the
    // next one. An empty pool shows that the textures were released directly.
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u) << "let go of at once, not at a later frame's end";
    cache->setBudgetBytes(TextureCache::kDefaultBudgetBytes);
    cache->removeAllTextures();
}

TEST_F(ImageTest, ANameAndTheAbsolutePathOfOneFileShareOneCacheEntry) {
    TempDir dir;
    FileUtils& files = FileUtils::instance();
    const std::string oldRoot = files.getAssetRoot();
    files.setAssetRoot(dir.path());
    Image* picture = Image::create(2, 2);
    ASSERT_TRUE(picture->saveToFile(dir.file("button.png")));
    auto* cache = TextureCache::getInstance();
    // The sizes checked below count the whole cache, so it has to start empty.
    cache->removeAllTextures();

    Texture2D* byName = cache->addImage("button.png");
    EXPECT_EQ(cache->addImage(dir.file("button.png")), byName);
    // The "./" has to be taken out before the lookup, so keys must be compared in one normal form
    // and not as the text that was passed in.
    EXPECT_EQ(cache->addImage(dir.path() + "/./button.png"), byName);
    EXPECT_EQ(cache->size(), 1u);
    EXPECT_EQ(cache->textureForKey(dir.file("button.png")), byName);

    // Emptying the entry under one spelling empties it under the other.
    cache->removeTextureForKey("button.png");
    EXPECT_EQ(cache->textureForKey(dir.file("button.png")), nullptr);
    EXPECT_EQ(cache->size(), 0u);
    cache->addImage(dir.file("button.png"));
    cache->removeTextureForKey(dir.file("button.png"));
    EXPECT_EQ(cache->textureForKey("button.png"), nullptr);
    files.setAssetRoot(oldRoot);
}

TEST_F(ImageTest, PreloadCachesGoodPicturesAndLeavesBadOnesToTheirOwnLoad) {
    TempDir dir;
    const std::string oldRoot = FileUtils::instance().getAssetRoot();
    FileUtils::instance().setAssetRoot(dir.path() + "/");
    std::vector<std::string> good;
    for (int i = 0; i < 12; ++i) {
        good.push_back("picture " + std::to_string(i) + ".png");
        // The widths run from 20 to 31, so a picture stored under another one's name shows up in
        // the width check.
        ASSERT_TRUE(randomImage(20 + i, 30, uint32_t(i))->saveToFile(dir.file(good.back())));
    }
    writeBytes(dir.file("not a png.png"), std::vector<uint8_t>(100, 'x'), 100);
    std::vector<std::string> asked;
    // The observer writes to the local asked, so it has to be taken off again before the test
    // returns.
    FileUtils::instance().setAssetRequestObserver([&](const std::string& name, bool) { asked.push_back(name); });
    auto* cache = TextureCache::getInstance();
    std::vector<std::string> list = good;
    // good[0] is listed twice and must be noted once. The set comparison below does not see
    // repeats, so the check that asked holds exactly 12 names catches them; it also fails if the
    // missing or the bad picture is noted.
    list.insert(list.end(), {"missing.png", "not a png.png", good[0]});
    resetLogOnce();
    LogCapture log;
    cache->preloadImages(list);
    EXPECT_EQ(log.count("not a png"), 0);  // left to its own load, which logs it
    // Each loaded picture is noted once, as its own load would note it.
    EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()), std::set<std::string>(good.begin(), good.end()));
    EXPECT_EQ(asked.size(), good.size());
    for (size_t i = 0; i < good.size(); ++i) {
        Texture2D* cached = cache->textureForKey(good[i]);
        ASSERT_NE(cached, nullptr) << good[i];
        EXPECT_EQ(cached->getPixelsWide(), 20 + int(i));
        EXPECT_EQ(cache->addImage(good[i]), cached);  // no second load
        Image* expected = Image::createWithFile(dir.file(good[i]));
        EXPECT_EQ(cached->pixelAt(3, 7), expected->pixelAt(3, 7));
    }
    EXPECT_EQ(cache->textureForKey("missing.png"), nullptr);
    // Asking for the bad picture by itself now gives the placeholder and writes the log line that
    // preloading left out.
    EXPECT_TRUE(cache->addImage("not a png.png")->isPlaceholder());
    EXPECT_EQ(log.count("not a png"), 1);
    FileUtils::instance().setAssetRequestObserver(nullptr);
    FileUtils::instance().setAssetRoot(oldRoot);
    cache->removeAllTextures();
}

TEST_F(ImageTest, NewTextureKeepsTheSpritesSizeAndRect) {
    Sprite* sprite = Sprite::createWithTexture(solidTexture(30, 20, argb(255, 1, 2, 3)));
    // The 10 x 10 rect stands although the texture under it grows from 30 x 20 to 50 x 50. A
    // sprite that has no texture yet has no size to keep and takes that of its first one, 8 x 6.
    sprite->setTextureRect(Rect(2, 2, 10, 10));
    sprite->setTexture(solidTexture(50, 50, argb(255, 4, 5, 6)));
    EXPECT_EQ(sprite->getContentSize(), Size(10, 10));
    EXPECT_EQ(sprite->getTextureRect(), Rect(2, 2, 10, 10));
    Sprite* empty = Sprite::create();
    empty->setTexture(solidTexture(8, 6, argb(255, 4, 5, 6)));
    EXPECT_EQ(empty->getContentSize(), Size(8, 6));
}

}  // namespace
