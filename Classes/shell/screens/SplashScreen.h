// The first scene: the start picture for 0.1 s, then the background music starts (looping, from
// then on) and the title replaces the splash without a transition.
#pragma once
#include "engine/scene/Layer.h"
#include "shell/kit/SceneKit.h"

namespace engine {
class Scene;
class Sprite;
}

class SplashScreen : public SceneKit::Screen<SplashScreen, engine::Layer> {
public:
    static constexpr const char* kPicture = "Default~ipad 2.png";
    static constexpr const char* kMusic = "music.mp3";
    static constexpr float kHoldSeconds = 0.1f;

    bool init() override;

    /// Starts the music and hands over to the title.
    void RunMyScene(float dt);


private:
    engine::Sprite* startPicture_ = nullptr;
};
