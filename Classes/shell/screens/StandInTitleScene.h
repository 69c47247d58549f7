// The plain scene the launch shows until the splash and the title are plugged in.
#pragma once
#include "engine/scene/Layer.h"
#include "shell/kit/SceneKit.h"
#include "engine/scene/Scene.h"

class StandInTitleScene : public SceneKit::Screen<StandInTitleScene, engine::Layer> {
public:
    bool init() override;

};
