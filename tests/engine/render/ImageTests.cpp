// PNG in and out, the texture cache's keys and fallbacks, and sprites keeping their size.
#include <png.h>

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

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes, size_t count) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(count));
}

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
    auto expected = [](uint32_t c, uint32_t a) { return uint32_t(std::lround(c * a / 255.0)); };
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c)
            ASSERT_EQ(image.pixelAt(c, a), argb(a, expected(c, a), expected(255 - c, a), expected(c ^ 0x5a, a)))
                << c << " at alpha " << a;
}

TEST_F(ImageTest, RelativeNamesSaveIntoTheWritableFolder) {
    TempDir dir;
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
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = 2;
    png.height = 1;
    png.format = PNG_FORMAT_GA;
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
    resetLogOnce();
    LogCapture log;
    for (const char* name : {"missing.png", "truncated.png", "not a png.png"}) {
        std::string path = dir.file(name);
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

TEST_F(ImageTest, EmptyingTheCacheKeepsLiveSpritesAndRereadsRewrittenFiles) {
    TempDir dir;
    std::string path = dir.file("photo.png");
    Image* first = Image::create(4, 4);
    std::fill(first->data(), first->data() + 16, argb(255, 255, 0, 0));
    ASSERT_TRUE(first->saveToFile(path));
    auto* cache = TextureCache::getInstance();
    Sprite* old = Sprite::create(path);
    old->retain();
    EXPECT_EQ(cache->addImage(path), old->getTexture());  // keyed by the path

    Image* second = Image::create(4, 4);
    std::fill(second->data(), second->data() + 16, argb(255, 0, 0, 255));
    ASSERT_TRUE(second->saveToFile(path));
    EXPECT_EQ(cache->addImage(path)->pixelAt(0, 0), argb(255, 255, 0, 0));  // still cached
    cache->removeAllTextures();
    Sprite* fresh = Sprite::create(path);
    EXPECT_EQ(fresh->getTexture()->pixelAt(0, 0), argb(255, 0, 0, 255));
    EXPECT_EQ(old->getTexture()->pixelAt(0, 0), argb(255, 255, 0, 0));
    old->release();
}

TEST_F(ImageTest, PreloadCachesGoodPicturesAndLeavesBadOnesToTheirOwnLoad) {
    TempDir dir;
    const std::string oldRoot = FileUtils::instance().getAssetRoot();
    FileUtils::instance().setAssetRoot(dir.path() + "/");
    std::vector<std::string> good;
    for (int i = 0; i < 12; ++i) {
        good.push_back("picture " + std::to_string(i) + ".png");
        ASSERT_TRUE(randomImage(20 + i, 30, uint32_t(i))->saveToFile(dir.file(good.back())));
    }
    writeBytes(dir.file("not a png.png"), std::vector<uint8_t>(100, 'x'), 100);
    std::vector<std::string> asked;
    FileUtils::instance().setAssetRequestObserver([&](const std::string& name, bool) { asked.push_back(name); });
    auto* cache = TextureCache::getInstance();
    std::vector<std::string> list = good;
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
    EXPECT_TRUE(cache->addImage("not a png.png")->isPlaceholder());
    EXPECT_EQ(log.count("not a png"), 1);
    FileUtils::instance().setAssetRequestObserver(nullptr);
    FileUtils::instance().setAssetRoot(oldRoot);
    cache->removeAllTextures();
}

TEST_F(ImageTest, NewTextureKeepsTheSpritesSizeAndRect) {
    Sprite* sprite = Sprite::createWithTexture(solidTexture(30, 20, argb(255, 1, 2, 3)));
    sprite->setTextureRect(Rect(2, 2, 10, 10));
    sprite->setTexture(solidTexture(50, 50, argb(255, 4, 5, 6)));
    EXPECT_EQ(sprite->getContentSize(), Size(10, 10));
    EXPECT_EQ(sprite->getTextureRect(), Rect(2, 2, 10, 10));
    Sprite* empty = Sprite::create();
    empty->setTexture(solidTexture(8, 6, argb(255, 4, 5, 6)));
    EXPECT_EQ(empty->getContentSize(), Size(8, 6));
}

}  // namespace
