/*
 * Draws a solid rectangle by storing the fill in ordinary node state: colour, opacity and content
 * size. The create and init variants all end in the three-argument initWithColor, and draw reads
 * that state afresh for each quad. Later changes to size, colour or opacity therefore show without
 * rebuilding anything.
 */
#include "engine/scene/LayerColor.h"

#include <cstdio>

#include "engine/base/Create.h"

namespace engine {

namespace {
constexpr Size kCanvas{1024.f, 768.f};
}  // namespace

LayerColor* LayerColor::create() { return engine::create<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
    return createWith<LayerColor>([&](LayerColor& layer) { return layer.initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createWith<LayerColor>([&](LayerColor& layer) { return layer.initWithColor(color, width, height); });
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0), kCanvas.width, kCanvas.height); }

bool LayerColor::initWithColor(const Color4B& color) { return initWithColor(color, kCanvas.width, kCanvas.height); }

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Layer::init sets the window size, so it must run before setContentSize below or it would
    // overwrite the requested size.
    if (!Layer::init()) return false;
    // The colour is split here and joined again in draw: (255, 0, 0, 128) becomes red with opacity
    // 128.
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float w) { setContentSize(Size(w, contentSize_.height)); }
void LayerColor::changeHeight(float h) { setContentSize(Size(contentSize_.width, h)); }
void LayerColor::changeWidthAndHeight(float w, float h) { setContentSize(Size(w, h)); }

void LayerColor::draw(RenderContext& ctx, const AffineTransform& toCanvas) {
    // Fully transparent or zero-area layers add no command, so the default create() draws nothing
    // until its opacity is raised.
    if (!ctx.list || opacity_ == 0 || contentSize_.width == 0.f || contentSize_.height == 0.f) return;
    QuadCommand quad;  // no texture: a solid quad of the colour
    quad.size = contentSize_;
    quad.toCanvas = toCanvas;
    quad.color = Color4B(color_.r, color_.g, color_.b, opacity_);
    quad.blend = blend_;
    ctx.list->add(std::move(quad));
}

std::string LayerColor::describe() const {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "LayerColor(%d,%d,%d,%d %gx%g)", color_.r, color_.g, color_.b,
                  opacity_, contentSize_.width, contentSize_.height);
    return buffer;
}

}  // namespace engine
