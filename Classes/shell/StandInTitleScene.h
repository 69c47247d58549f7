// The plain scene the launch shows until the splash and the title are plugged in.
#pragma once
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class StandInTitleScene : public engine::Layer {
public:
    static StandInTitleScene* create();
    static engine::Scene* scene();
    bool init() override;

protected:
    StandInTitleScene() = default;
};
