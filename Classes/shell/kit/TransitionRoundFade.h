// The round iris: the picture "TransitionRoundFade.png" at 17 times its size shrinks to its own
// size in the first half of the duration (the outgoing scene seen through it), the scenes swap,
// and it grows back in the second half (the incoming scene seen through it). The finish hands the
// incoming scene to the game's replace (SceneSwitch). Touches reach neither scene meanwhile.
// The colour is kept but nothing drawn depends on it.
#pragma once
#include "engine/base/Math.h"
#include "engine/director/TransitionScene.h"

class TransitionRoundFade : public engine::TransitionScene {
public:
    static constexpr int kIrisTag = static_cast<int>(0xFADEFADE);
    static constexpr int kIrisZ = 2;
    static constexpr float kIrisOpenScale = 17.f;
    static constexpr const char* kIrisPicture = "TransitionRoundFade.png";

    static TransitionRoundFade* create(float duration, engine::Scene* scene, const engine::Color3B& color);
    /// The same with black.
    static TransitionRoundFade* create(float duration, engine::Scene* scene);

    ~TransitionRoundFade() override;
    bool initWithDuration(float duration, engine::Scene* scene);
    bool initWithDuration(float duration, engine::Scene* scene, const engine::Color3B& color);

    void onEnter() override;
    void onExit() override;

    const engine::Color3B& getColor() const { return color_; }

protected:
    TransitionRoundFade() = default;

private:
    engine::Color3B color_{0, 0, 0};
};
