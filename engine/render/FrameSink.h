// Where the director sends each frame's draw list (the renderer implements it).
#pragma once
#include "engine/base/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class FrameSink {
public:
    virtual ~FrameSink() = default;
    /// The frame's draw list in design space, for a canvas of `designSize`.
    virtual void drawFrame(const DrawList& list, Size designSize) = 0;
};

}  // namespace engine
