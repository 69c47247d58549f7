#include "DressSandalTestSupport.h"

#include <cstdlib>

#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace dresstest {

bool near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

void WorkshopTest::drag(Vec2 from, Vec2 to, int steps) {
    down(from);
    for (int i = 1; i <= steps; ++i) {
        frames(1);
        move(from + (to - from) * (float(i) / float(steps)));
    }
    frames(1);
    up(to);
    frames(1);
}

RefPtr<Image> drawnFrame() {
    RefPtr<RenderTexture> target = RenderTexture::create(1024, 768);
    target->begin();
    Director::getInstance()->getRunningScene()->visit();
    target->end();
    return RefPtr<Image>(target->getImage());
}

Rgb at(const Image& picture, Vec2 p) {
    const uint32_t argb = picture.pixelAt(int(p.x), picture.getHeight() - 1 - int(p.y));
    const int a = int(argb >> 24);
    if (a == 0) return {};
    const auto straight = [a](uint32_t v) { return int((v & 0xffu) * 255u + uint32_t(a) / 2) / a; };
    return {straight(argb >> 16), straight(argb >> 8), straight(argb)};
}

RefPtr<Image> WorkshopTest::saved(const std::string& name) const {
    RefPtr<Image> picture;
    if (game->hasFile(name)) picture = Image::createWithFile(game->folder() + name);
    return picture;
}

bool WorkshopTest::shows(const Sprite* sprite, const std::string& file) {
    return sprite && sprite->getTexture() == TextureCache::getInstance()->addImage(file);
}

Vec2 WorkshopTest::onScreen(const Node* layer, Vec2 layerPoint) { return layer->convertToWorldSpace(layerPoint); }

}  // namespace dresstest
