// Internal helpers of the action classes (not part of the engine's public headers).
#pragma once
#include "engine/base/Ref.h"

namespace engine::detail {

/// Hands a freshly made action back autoreleased when its init succeeded; otherwise frees it and
/// answers null. The cocos-like `create` shape: new T, init, autorelease.
template <class T>
T* autoreleased(T* action, bool initialised) {
    if (!initialised) {
        action->release();
        return nullptr;
    }
    action->autorelease();
    return action;
}

}  // namespace engine::detail
