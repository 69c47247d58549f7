/*
 * Scales points from a 1024 by 768 design to the window: at 2048 by 1536 both factors are 2.
 */
#include "shell/kit/Design.h"

#include "engine/director/Director.h"

namespace SceneKit {

DesignFactors designFactors() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return {win.width / 1024.f, win.height / 768.f};
}

engine::Vec2 design(engine::Vec2 point) { return designFactors().point(point); }

}  // namespace SceneKit
