// A plain workshop the scene directory starts random play and hand checks on until the real
// workshops exist (nothing in the game leads to it): a coloured background with the settings
// overlay, the particle layer and the photo finale, started through the kit as every workshop
// is, and pushed over the hub as a workshop is.
//   overlayScene(): the overlay's fan opens on the first frame, so home, sound and share can be
//                   reached;
//   bookScene():    the photo is taken on the first frame, so the design book opens over it.
// Its touches go to the finale's save-design watch; its back key is a workshop's.
#pragma once
#include <vector>

#include "shell/kit/SceneKit.h"

namespace engine {
class Scene;
}

class SampleWorkshopScene : public SceneKit::Screen<SampleWorkshopScene> {
public:
    enum class Start { Overlay, Book };
    static constexpr int kSceneCode = 3;

    static engine::Scene* overlayScene() { return sceneStarting(Start::Overlay); }
    static engine::Scene* bookScene() { return sceneStarting(Start::Book); }
    bool init() override;

    /// The first frame's one-shot: opens the fan or takes the photo.
    void startStep(float dt);
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;

private:
    static engine::Scene* sceneStarting(Start start);

    Start start_ = Start::Overlay;
};
