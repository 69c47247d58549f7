/*
 * Builds the sprites one by one from their numbered pictures and starts each slide as soon as its
 * sprite is placed.
 */
#include "shell/kit/WorkTableDecorations.h"

#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/SceneKit.h"

namespace WorkTableDecorations {

std::array<engine::Sprite*, 8> slideIn(engine::Node* parent, int z) {
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    std::array<engine::Sprite*, 8> placed{};
    for (int i = 1; i <= 8; ++i) {
        const std::string file = SceneKit::numbered("phase_bg_obj_%d.png", i);
        engine::Sprite* object = SceneKit::placeSprite(parent, {file.c_str(), {512.f, 384.f}, z});
        // Replaces the {512, 384} given at placing. Pictures count from 1 and rows from 0, so
        // picture 1 uses row 0: x 1250 to 959 before the design factors.
        object->setPosition(f.point(kRows[i - 1].start));
        object->runAction(engine::EaseBackInOut::create(engine::MoveTo::create(kSlideSeconds, f.point(kRows[i - 1].place))));
        placed[size_t(i - 1)] = object;
    }
    return placed;
}

}  // namespace WorkTableDecorations
