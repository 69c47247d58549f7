// A plain scene the title's play button leads to until the shop-floor hub exists: a coloured
// background and nothing else. Its back key returns to the title, as the hub's does.
#pragma once
#include "engine/scene/Layer.h"
#include "shell/SceneKit.h"

namespace engine {
class Scene;
}

class StandInHubScene : public SceneKit::Screen<StandInHubScene, engine::Layer> {
public:
    bool init() override;
    void keyBackClicked() override;

};
