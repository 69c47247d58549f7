// Feeds arbitrary bytes to the skeleton JSON loader, then poses and animates whatever loads,
// as a skeleton node would every frame.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogToStderr(false);  // malformed input logs; keep the run quiet
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto skeletonData = engine::SkeletonData::parse(text, 0.5f);
    if (!skeletonData) return 0;
    engine::Skeleton skeleton(skeletonData);
    engine::AnimationState state;
    int track = 0;
    for (const engine::SkeletonClip& animation : skeletonData->animations()) {
        state.setAnimation(track % 3, animation, track % 2 == 0);
        state.addAnimation(track % 3, animation, false, -0.1f);
        ++track;
    }
    for (float dt : {0.f, 0.016f, 0.5f, 3.f}) {
        state.update(dt);
        state.apply(skeleton);
        skeleton.updateWorldTransform();
    }
    engine::Rect box;
    skeleton.bounds(box);
    skeleton.setToSetupPose();
    return 0;
}
