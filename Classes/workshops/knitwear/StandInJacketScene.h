// The plain scene the garment chooser hands a jacket order to while the jacket workshop (its
// collar and fabric colours, phse_2_jecket_selection) is not built yet: a coloured page with the
// workshop's name. Its back key returns to the shop as every workshop's does.
//
// Timeline from creation: 1.5 s back key on.
#pragma once
#include "shell/SceneKit.h"

namespace engine {
class Label;
}

class StandInJacketScene : public SceneKit::Screen<StandInJacketScene> {
public:
    static constexpr const char* kStandsFor = "phse_2_jecket_selection";
    static constexpr SceneKit::StartConfig kStart{.className = nullptr, .sceneCode = 10303,
                                                  .touchDelay = SceneKit::kNever};
    bool init() override;
    engine::Label* title() const { return title_; }

private:
    engine::Label* title_ = nullptr;
};
