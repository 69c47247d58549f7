// A touch-enabled layer that counts the touches reaching it (the ones nothing above it claimed
// and swallowed). Header-only, needing nothing but the engine's scene graph.
#pragma once
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

namespace testkit {

class CountingLayer : public engine::Layer {
public:
    static CountingLayer* create() {
        auto* layer = new CountingLayer();
        layer->init();
        layer->setTouchEnabled(true);
        layer->autorelease();
        return layer;
    }
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override { began += int(touches.size()); }

    /// Touches that began on this layer since it was made (or last reset).
    int began = 0;
};

}  // namespace testkit
