// A layer filled with one colour: a solid quad of its content size (the whole canvas by default),
// faded through the node's opacity and tinted through its colour.
#pragma once
#include <string>

#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    /// Canvas-sized, fully transparent black.
    static LayerColor* create();
    /// Canvas-sized (1024 x 768 design units), in the colour and its alpha as opacity.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    /// GL-style blend pair; default (ONE, ONE_MINUS_SRC_ALPHA) on the premultiplied colour.
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    void changeWidth(float w);
    void changeHeight(float h);
    void changeWidthAndHeight(float w, float h);

    void draw(RenderContext& ctx, const AffineTransform& toCanvas) override;
    std::string describe() const override;

protected:
    LayerColor() = default;
    friend struct Construct;
    BlendFunc blend_ = BlendFunc::premultiplied();
};

}  // namespace engine
