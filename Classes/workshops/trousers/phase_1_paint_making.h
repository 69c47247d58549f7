// The trousers making scene (scene code 102): ironing the creased cloth zone by zone, cutting it
// along the recorded path of the chosen style in four segments, stitching it on the sewing
// machine, and the photo finale with design book 1, whose OK pops back to the hub.
//
// Timeline from creation: 0.5 s "TIME TO IRON THE FABRIC .mp3" (2.0 s); 1.0 s the iron at rest;
// 1.5 s back key on; 2.0 s touch on.
// Ironing: a drag that begins on the iron counts at most one new zone a move; the tenth ends
// it: the iron leaves, the cloth turns smooth, set_array_point loads the style's path,
// +1.0 s "TIME TO CUT THE FABRIC .mp3".
// Cutting, per segment: a touch on a marker starts the hint (one recorded point a frame, the
// markers shown as it passes); the finger cuts where it meets the points in order; the segment's
// end drops the off-cut (+0.2 s) and readies the next piece (+1.0 s). After segment 4: touch
// off, +1.0 s "TIME TO STITCH THE BOTTOMS .mp3", +2.0 s touch on and set_array_point (7) opens
// the machine: +1.0 s touch on, +3.0 s the hand hint.
// Stitching: grabbing the cloth ticks every 0.2 s; dot 83 or later under the needle ends it:
// the next button pressable, +1.0 s touch on, +1.0 s "WOW THE BOTTOMS ARE READY .mp3".
// Photo: the next button, +2.0 s capture (the flash, "Image_Save.png", the design book).
#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "shell/kit/CutPathKit.h"
#include "shell/kit/CuttingStep.h"
#include "shell/kit/SewingStep.h"
#include "shell/kit/PhotoFinale.h"
#include "shell/kit/SceneKit.h"

namespace engine {
class LayerColor;
class DrawNode;
class Scene;
class ParticleSystem;
class PointArray;
class ProgressTimer;
class RenderTexture;
class Sprite;
}  // namespace engine

class Ph18_bookView;
class SettingPannel;
/// This scene's settings overlay and its design book.
extern SettingPannel* setting_pant_make;
extern Ph18_bookView* book1;

class phase_1_paint_making : public SceneKit::Screen<phase_1_paint_making> {
public:
    static constexpr int kZones = 10;
    static constexpr int kStitchDots = 85;
    static const SceneKit::StartConfig kStart;
    static const PhotoFinaleConfig kFinale;

    ~phase_1_paint_making() override;
    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // --- timers and stage operations
    void ironvar(float dt);
    void ironparticlereset(float dt);
    void capture(float dt);
    /// Loads the style in check_cloth_main_paint (1 to 6) or opens the sewing machine (7).
    void set_array_point(float dt = 0.f);
    void out_dummy_position(float dt = 0.f);
    void chnage_cloth_dummy(float dt);
    void set_layer_machine();
    void continue_move_layer(float dt);
    void indication_pos(float dt = 0.f);
    /// Replaces the running scene by the jacket chain's finishing scene (round iris 3 s, colour
    /// (100, 100, 100)). Nothing in the game calls it; without the jacket's factory it only logs.
    void redirect_main();
    /// The jacket chain's finishing scene's factory (phase_2_jecket_complated::scene), set by
    /// the jacket workshop; null until then.
    static engine::Scene* (*jacketFinishingScene)();

    /// The style table the cut runs on (null outside styles 1 to 6).
    const CutPathKit::PathTable* styleTable() const;

    // --- scene and photo finale
    engine::Sprite* background = nullptr;
    engine::Sprite* background_2 = nullptr;
    std::array<engine::Sprite*, 9> bg_objects{};   // 1 to 8
    engine::Sprite* next_button = nullptr;

    // --- ironing
    int cut_stage = 0;
    engine::Sprite* cloth = nullptr;
    engine::Sprite* iron = nullptr;
    engine::Sprite* iron_part = nullptr;
    engine::ParticleSystem* iron_smoke = nullptr;
    engine::Sprite* probeSprite = nullptr;
    std::array<int, kZones> iron_zone_done{};
    int ironed_zones = 0;
    unsigned iron_sound_id = 0;
    uint8_t iron_sound_busy = 0;
    uint8_t smoke_busy = 0;

    // --- cutting: the path, its markers, the hint and the covers are the cutting step's
    CuttingStep* cutting = nullptr;  // a child of the scene
    engine::Sprite* cut_cloth = nullptr;
    engine::Sprite* white_cut_image = nullptr;
    engine::Sprite* white_full_image = nullptr;
    engine::Sprite* cloth_dummy = nullptr;
    int move_count = 0;
    int point_count = 0;

    // --- sewing machine: built by the sewing step, its nodes named here as the stage uses them
    std::unique_ptr<SewingStep> sewing;
    engine::DrawNode* stitch_draw = nullptr;
    engine::Rect needle_rect;
    engine::Sprite* machine_probe = nullptr;
    engine::Vec2 last_machine_touch;
    float cloth_advance = 0.f;
    float layer_anchor_y = 0.75f;
    float stitch_progress = 3.3f;
    int machine_ready = 0;
    int machine_running = 0;
    unsigned machine_sound_id = 0;
    engine::Sprite* hand_hint = nullptr;

private:
    void buildIroning();
    void buildCutting();
    void ironMove();
    void endIroning();
    void releaseIron();
    void segmentEnd();
    void pathDone();
    void grabCloth();
    void steer();
    void releaseMachine();
    void finishStitching();
    void pressNext();
    void breathe();
    void runMachineAnimation(float perFrame);
    void stopMachine();
    /// A picture named by the style's digit and a number ("phase_1_paint_%d_cut_main_%d.png").
    std::string stylePicture(const char* format, int number) const;
    /// The style's cut-line picture ("cut") or full-line picture ("full") of a segment.
    std::string segmentPicture(const char* kind, int segment) const;

    SceneKit::HitTable touchTable_;
};
