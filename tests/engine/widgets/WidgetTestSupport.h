// What the widget tests share: a fresh director, an asset folder of their own and a small
// software canvas to render into.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "tests/support/TestKit.h"

namespace widgets_test {

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::instance().setAssetRoot(dir_.string());
        engine::FileUtils::instance().setWritablePath((dir_ / "writable").string());
        engine::resetLogOnce();
        engine::Director::reset();
    }

    void TearDown() override {
        engine::Director::reset();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::AutoreleasePool::instance().drain();
    }

    /// A running scene (installed by one frame).
    engine::Scene* startScene() {
        auto* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop();
        return scene;
    }

    static engine::Texture2D* solid(int w, int h, engine::Color4B color) {
        return engine::Texture2D::createSolid(w, h, color);
    }

    /// Writes a one-colour PNG into the asset folder.
    void writePng(const std::string& name, int w, int h, engine::Color4B color) {
        std::vector<uint8_t> rgba(size_t(w) * h * 4);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = color.r; rgba[i + 1] = color.g; rgba[i + 2] = color.b; rgba[i + 3] = color.a;
        }
        engine::Image image;
        ASSERT_TRUE(image.initWithRGBA(rgba.data(), w, h));
        ASSERT_TRUE(image.saveToFile((dir_ / name).string()));
    }

    const std::filesystem::path& dir() const { return dir_; }

private:
    testkit::TempDir folder_{"seamlark-widgets"};
    std::filesystem::path dir_ = folder_.path();
};

/// A small bottom-up canvas (one pixel per design unit, row 0 at the bottom) that a node is
/// drawn into with its own transform.
class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h), pixels_(size_t(w) * h, 0) {}

    void draw(engine::Node* node) {
        engine::DrawList list;
        engine::RenderContext ctx;
        ctx.list = &list;
        node->visit(ctx, engine::AffineTransform::identity());
        engine::Rasterizer(1).execute(list, engine::PixelTarget::bottomUp(pixels_.data(), w_, h_));
    }
    /// The premultiplied ARGB pixel whose lower-left corner is (x, y) in design units.
    uint32_t at(int x, int y) const { return pixels_[size_t(y) * w_ + x]; }
    uint8_t alphaAt(int x, int y) const { return uint8_t(at(x, y) >> 24); }

private:
    int w_, h_;
    std::vector<uint32_t> pixels_;
};

}  // namespace widgets_test
