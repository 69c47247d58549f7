// A plain workshop the scene directory starts random play and hand checks on until the real
// workshops exist (nothing in the game leads to it): a coloured background with the settings
// overlay, the particle layer and the photo finale, attached the way every workshop attaches
// them. Pushed over the hub, as a workshop is.
//   overlay: the overlay's fan opens on the first frame, so home, sound and share can be reached;
//   book:    the photo is taken on the first frame, so the design book opens over the workshop.
// Its touches go to the finale's save-design watch; its back key leaves for the hub.
#pragma once
#include <vector>

#include "engine/scene/Layer.h"
#include "shell/PhotoFinale.h"

namespace engine {
class Scene;
}

class ParticleSetup;
class Ph18_bookView;
class SettingPannel;

class StandInWorkshopScene : public engine::Layer {
public:
    enum class Start { Overlay, Book };
    static constexpr int kSceneCode = 3;
    static constexpr float kStartDelay = 0.f;
    static constexpr int kOverlayZ = 100;
    static constexpr int kParticlesZ = 50;

    static StandInWorkshopScene* create(Start start);
    static engine::Scene* scene(Start start);
    static engine::Scene* overlayScene() { return scene(Start::Overlay); }
    static engine::Scene* bookScene() { return scene(Start::Book); }
    bool init() override;

    /// The start's one-shot: opens the fan or takes the photo.
    void startStep(float dt);
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void keyBackClicked() override;

    SettingPannel* overlay() const { return overlay_; }
    const PhotoFinale& finale() const { return finale_; }

protected:
    explicit StandInWorkshopScene(Start start) : start_(start) {}

private:
    static Ph18_bookView* book_;

    Start start_;
    SettingPannel* overlay_ = nullptr;
    ParticleSetup* particles_ = nullptr;
    PhotoFinale finale_{{.bookGlobal = &book_, .bookZ = 100, .copyPattern = "Photo_click1_%d.png",
                         .overlayParkY = 20000.f, .particleDelay = 0.5f}};
};
