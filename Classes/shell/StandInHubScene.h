// A plain scene the title's play button leads to until the shop-floor hub exists: a coloured
// background and nothing else. Its back key returns to the title, as the hub's does.
#pragma once
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class StandInHubScene : public engine::Layer {
public:
    static StandInHubScene* create();
    static engine::Scene* scene();
    bool init() override;
    void keyBackClicked() override;

protected:
    StandInHubScene() = default;
};
