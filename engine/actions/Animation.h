// A frame animation: the frames a sprite shows in turn, each for `delayPerUnit` seconds, played
// `loops` times. Frames come from picture files or from sprite frames.
#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0.f,
                                             unsigned int loops = 1);

    /// A whole picture through the texture cache (a missing one shows the placeholder).
    void addSpriteFrameWithFileName(const std::string& fileOrPath);
    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    size_t getFrameCount() const { return frames_.size(); }

    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setLoops(unsigned int loops) { loops_ = loops; }
    unsigned int getLoops() const { return loops_; }
    /// Whether the sprite goes back to the frame it showed before, once the animation completes.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

    /// Frames x delay x loops.
    float getDuration() const;
    Animation* clone() const;

private:
    Animation() = default;
    friend struct Construct;
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0.f;
    unsigned int loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
