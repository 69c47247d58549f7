// The plain scenes the shop pushes for its side games while they are not built yet, each with a
// visible title, the back key every pushed scene has (check_main_level 1, more-games shown,
// effects stopped, pop) and the one control that ends a visit the way the real game does:
// - measuring (fitting room): stores 1 in sizeComplete at start; OK pops, shows the more-games
//   button, logs "okokokok", clears Issizeviewopen, stores 1 in sizeComplete, sets
//   issizeviewchecker;
// - counter dress-up: sets OneDressupTmePopup at start; its outfit control puts on a random cap,
//   goggles, object and dress (iscome_dressupview 1) and stays; the back key leaves;
// - gift wrapping: its finish control pops.
//
// Timeline from creation: 1.0 s touch on; 1.5 s back key on.
#pragma once
#include <vector>

#include "shell/SceneKit.h"

namespace engine {
class Label;
class Sprite;
}

class StandInSideGameScene : public SceneKit::Screen<StandInSideGameScene> {
public:
    enum class Game { Measuring, DressUp, Gift };

    static constexpr SceneKit::SpriteRow kControl{"setting_next.png", {900, 110}, 2};

    /// The stand-in for `game` (Screen's own create() makes the measuring one).
    static StandInSideGameScene* create(Game game);
    static engine::Scene* scene(Game game);
    bool init() override;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;

    Game game() const { return game_; }
    /// The class this scene stands in for ("Phase15_MeasureVIew").
    const char* standsFor() const;
    engine::Label* title() const { return title_; }
    engine::Sprite* control() const { return control_; }

private:
    void press();
    void finishMeasuring();
    void randomOutfit();
    void finishGift();

    Game game_ = Game::Measuring;
    engine::Label* title_ = nullptr;
    engine::Sprite* control_ = nullptr;
    bool finished_ = false;
    SceneKit::HitTable touchTable_;
};
