// The title: sets the game language, resets the counter girl's outfit, shows the animated title
// with three skeletal girls, and offers the play, sound and share controls. Play leads into the
// shop through the round iris. The game comes back here from the shop's home control and back
// key, and from the language popup.
//
// Its timeline from creation: 0.5 s to 3.0 s the girls rise; 1.2 s promotion popup on; 2.0 s
// jingle; 2.5 s play button rises; 3.0 s back key on; 3.5 s touch on; 4.5 s sound button and
// notes arrive and a tap on the title may replay the jingle (at most every 3 s).
#pragma once
#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"
#include "shell/kit/SceneKit.h"

namespace engine {
class ParticleSystem;
class Scene;
class SkeletonAnimation;
class Sprite;
}

class Mainscreen : public SceneKit::Screen<Mainscreen, engine::Layer> {
public:
    static constexpr const char* kJingle = "Seamlark.mp3";
    static constexpr const char* kClickSound = "Other button.mp3";
    static constexpr float kIrisSeconds = 1.5f;
    static constexpr int kGirls = 3;
    static constexpr int kNoteEmitters = 3;

    bool init() override;

    /// The device-language index (of the language table) to the game language: ten languages
    /// are named, any other index gives English (10).
    static int languageForDeviceIndex(int index);

    // Timed routines (timer and action callbacks).
    void title_sound(float dt);
    void title_vocal(float dt);
    void popup_delay(float dt);
    void set_key_pad(float dt);
    void set_touch_true(float dt);
    void ShowMoreButton(float dt);
    void play_scene_replace(float dt);
    void MultiLanguage_Action(float dt);
    void play_button_action();
    void idel_effect();
    void Random_Expression_girl1(float dt);
    void Random_Expression_girl2(float dt);
    void Random_Expression_girl3(float dt);
    void exp1_finish(float dt);
    void exp2_finish(float dt);
    void exp3_finish(float dt);
    /// The title's sound control.
    void Sound_Action();

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void keyBackClicked() override;

    engine::Sprite* titlePicture() const { return titlePicture_; }
    engine::Sprite* playButton() const { return playButton_; }
    engine::Sprite* shareButton() const { return shareButton_; }
    engine::Sprite* soundButton() const { return soundButton_; }
    engine::Sprite* languageButton() const { return languageButton_; }
    engine::SkeletonAnimation* girl(int i) const { return girls_[i]; }
    engine::ParticleSystem* noteEmitter(int i) const { return notes_[i]; }
    int titleVoiceState() const { return titleVoiceState_; }
    bool girlBusy(int i) const { return girlBusy_[i]; }


private:
    void pickLanguage();
    void resetOutfit();
    void buildScene();
    void buildGirls();
    void buildControls();
    void startTimers();
    void tapTitle();
    void shareTitle();
    void pressPlay();
    void buildTouchTable();
    void pulse(engine::Sprite* sprite, float restX, float restY);
    void setNotesRunning(bool on);
    /// Queues one random row of clips on a girl and holds her busy for the row's time.
    void queueExpression(int girl, uint32_t draw, engine::SelSchedule finish);

    engine::Vec2 touchPoint_;
    SceneKit::HitTable touchTable_;
    engine::Sprite* background_ = nullptr;  // children of the layer
    engine::Sprite* titlePicture_ = nullptr;
    engine::Sprite* playButton_ = nullptr;
    engine::Sprite* shareButton_ = nullptr;
    engine::Sprite* soundButton_ = nullptr;
    engine::Sprite* languageButton_ = nullptr;
    engine::Sprite* girl3LeftHand_ = nullptr;
    engine::Sprite* girl3RightHand_ = nullptr;
    engine::Sprite* girl3Body_ = nullptr;
    std::array<engine::SkeletonAnimation*, kGirls> girls_{};
    std::array<engine::ParticleSystem*, kNoteEmitters> notes_{};
    std::array<bool, kGirls> girlBusy_{};
    int titleVoiceState_ = 0;
};
