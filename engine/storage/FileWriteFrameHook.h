// Hands the background file writes' completions to the game once per frame, on the engine
// thread, after the timers. Header-only; it is why engine_storage names engine_director among
// its dependencies.
#pragma once
#include "engine/director/Director.h"
#include "engine/storage/FileWriteQueue.h"

namespace engine {

/// Installs the frame hook for `queue` (the game's unless told otherwise); answers the
/// director's hook handle.
inline int installFileWriteFrameHook(FileWriteQueue* queue = FileWriteQueue::getInstance()) {
    return Director::getInstance()->addFrameHook([queue] { queue->dispatchCompleted(); });
}

}  // namespace engine
