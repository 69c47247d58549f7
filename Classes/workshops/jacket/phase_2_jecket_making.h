// The jacket workshop (scene code 10301): cutting the four pieces along their recorded paths,
// then the guided sewing machine; 1.5 s after the last guide step it moves on to the buttons.
//
// Timeline from the start: 0.0 s touch on, the decorations slide in (1.0 s), piece 1's first
// marker pulses; 0.4 s "CUT THE FABRIC .mp3" (1.2 s); 1.5 s back key on; 2.03 s touch on again.
// Cutting, per segment: a touch on one of the segment's markers starts the hint (one recorded
// point a frame, markers shown as it passes their points); the finger cuts where it meets the
// points in order; the segment's end drops the off-cut (+0.2 s) and loads the next off-cut
// (+1.0 s); a lift throws the segment's cut and hint away. After segment 4: touch off 3.0 s, the
// piece slides off (+1.0 s, 1.5 s), +3.0 s set_array_point lays out the next piece ("CUT THE
// SLEEVE .mp3" 1.6 s after the second piece), after the fourth it arms the machine: +0.4 s
// "TIME TO STITCH THE JACKET .mp3", +0.7 s the hand hint, +1.0 s touch on.
// Sewing: ten guide steps of drags and turns of layer_machine; the last one lifts the machine
// away and shrinks the cloth and ends the step: +1.5 s the buttons (round iris 1.5 s).
#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "shell/kit/CutPathKit.h"
#include "shell/kit/CuttingStep.h"
#include "shell/kit/SewingStep.h"
#include "shell/kit/SceneKit.h"
#include "workshops/jacket/JacketState.h"

namespace engine {
class LayerColor;
class PointArray;
class ProgressTimer;
class RenderTexture;
class Sprite;
class Touch;
}  // namespace engine

class phase_2_jecket_making : public SceneKit::Screen<phase_2_jecket_making> {
public:
    static constexpr int kStitchPoints = 91;   // seam points 0 to 90
    static constexpr int kStitchMarks = 91;    // marks 1 to 91, mark k on point min(k, 90)
    static constexpr uint8_t kUnstitched = 255, kStitched = 254;

    static constexpr SceneKit::StartConfig kStart{
        .className = "phase_2_jecket_making", .sceneCode = 10301, .settingsGlobal = &jacket_making,
        .particleLayer = true, .particleZ = 100000, .intro = {"CUT THE FABRIC .mp3", 0.4f, 1.2f},
        .narrowing = SceneKit::Narrowing{0.85f, 1.3f, 100.f}, .touchDelay = 2.03f};

    ~phase_2_jecket_making() override;
    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // --- the loader and the cutting stage
    /// Lays out piece piece_no (1 to 4) or, with 5, arms the sewing machine.
    void set_array_point(float dt = 0.f);
    void out_dummy_position(float dt);
    void chnage_cloth_dummy(float dt);
    /// The piece table being cut (null once the sewing starts).
    const CutPathKit::PathTable* pieceTable() const;

    // --- the sewing stage
    void set_layer_machine();
    void indication_pos(float dt = 0.f);

    // --- scene-wide
    engine::Sprite* background = nullptr;
    engine::Sprite* background_2 = nullptr;

    // --- cutting: the path, its markers, the hint and the covers are the cutting step's
    CuttingStep* cutting = nullptr;  // a child of the scene
    int piece_no = 1;
    int sleeve_voice = 1;
    engine::Sprite* cloth = nullptr;
    engine::Sprite* piece_overlay = nullptr;
    engine::Sprite* cut_line = nullptr;
    engine::Sprite* cut_line_full = nullptr;
    engine::Sprite* offcut = nullptr;

    // --- sewing: built by the sewing step, its nodes named here as the stage uses them
    std::unique_ptr<SewingStep> sewing;
    engine::Sprite* hand_hint = nullptr;
    int machine_ready = 0;
    int machine_drag = 0;
    int guide_step = 0;
    int hint_index = 0;
    float stitch_progress = 3.3f;
    engine::Vec2 grab_offset;
    engine::Rect needle_box;
    unsigned sewing_sound_id = 0;

private:
    // cutting
    void hintStopped(int segment);
    void completeSegment();
    void completePiece();
    std::string piecePicture(const char* pattern, int number) const;
    // sewing
    void grabCloth();
    void guide(const engine::Touch* touch);
    /// One move of the guide: the cloth's corner the finger drags (D), the needle on the layer
    /// (N), the drag's turn from the layer's corner (A, degrees) and the move's directions.
    struct GuideMove {
        engine::Vec2 D, N;
        float A = 0.f;
        bool up = false, right = false, left = false;
    };
    using GuideStep = void (phase_2_jecket_making::*)(const GuideMove&);
    void guideStart(const GuideMove& m);
    void guideFirstTurn(const GuideMove& m);
    void guideAfterTurn(const GuideMove& m);
    void guideUpToShoulder(const GuideMove& m);
    void guideAcrossRight(const GuideMove& m);
    void guideUpTheSide(const GuideMove& m);
    void guideAcrossLeft(const GuideMove& m);
    void guideSecondTurn(const GuideMove& m);
    void guideUpTheCollar(const GuideMove& m);
    void guideLastStretch(const GuideMove& m);
    static constexpr int kGuideSteps = 10;
    /// What a move does in each guide step (guide_step 0 to 9).
    static constexpr GuideStep kGuide[kGuideSteps] = {
        &phase_2_jecket_making::guideStart,        &phase_2_jecket_making::guideFirstTurn,
        &phase_2_jecket_making::guideAfterTurn,    &phase_2_jecket_making::guideUpToShoulder,
        &phase_2_jecket_making::guideAcrossRight,  &phase_2_jecket_making::guideUpTheSide,
        &phase_2_jecket_making::guideAcrossLeft,   &phase_2_jecket_making::guideSecondTurn,
        &phase_2_jecket_making::guideUpTheCollar,  &phase_2_jecket_making::guideLastStretch};
    void setLayerX(float x);
    void setLayerY(float y);
    void endGuideStep(int next, int hint);
    void stitchDetection(engine::Vec2 d);
    void finishGuide();
    void releaseMachine();

    SceneKit::HitTable touchTable_;
};
