// The sewing machine of a workshop, written once for every scene that stitches its cut cloth (the
// trousers, the jacket): the cloth on its own tall layer that the finger moves and turns under the
// needle, the machine's frame and its two moving parts, the needle's mark, the recorded seam and
// its stitch marks on the layer, the progress bar, and the machine's two-picture animation. What
// a scene's finger does to the layer (a tilt while the machine ticks, a guided path of drags and
// turns) is the scene's own; this is the machine it does it on.
//
//   SewingStepDef def = defaultSewingStepDef();
//   def.clothFile = "phase_3_machine_cloth.png";
//   def.seam = kSeam;                         // the stitch line on the layer, in layer units
//   sewing = SewingStep::create(this, def);   // everything hidden, the layer at scale 0
//   ... sewing->open(0.5f); sewing->showMachine(); sewing->runFrames(0.2f); sewing->progressTo(4.5f);
//
// The members keep the names the sewing stage has always had (layer_machine, stitch_points, ...).
#pragma once
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class Animation;
class LayerColor;
class Node;
class PointArray;
class ProgressTimer;
class Sprite;
}  // namespace engine

struct SewingStepDef {
    /// The layer the cloth lies on: its size, where it starts (its lower-left corner) and its z.
    engine::Size layerSize{1024.f, 1536.f};
    engine::Vec2 layerStart{0.f, -670.f};
    int layerZ = 20;
    /// The machine: its two frames (the animation), where the frame and its two moving parts
    /// stand, their z.
    const char* frames[2] = {"jeket_machine1.png", "jeket_machine2.png"};
    engine::Vec2 framePlace{512.f, 700.f};
    const char* part2File = "phase_3_machine_part2.png";
    engine::Vec2 part2Place{512.f, 710.f};
    const char* part3File = "phase_3_machine_part3.png";
    engine::Vec2 part3Place{512.f, 700.f};
    int machineZ = 21;
    /// The needle's mark on the canvas.
    const char* needleFile = "phase_bg_obj_8.png";
    engine::Vec2 needlePlace{512.f, 600.f};
    /// The cloth on the layer (tinted) and the guide lines drawn on it.
    const char* clothFile = "phase_3_machine_cloth.png";
    engine::Vec2 clothPlace{512.f, 700.f};
    engine::Color3B clothTint{255, 255, 255};
    std::span<const char* const> lineFiles{};
    engine::Vec2 linePlace{520.f, 710.f};
    /// The seam: its points on the layer; one stitch mark per point (marks 1 to seam.size(), mark
    /// k on point k, the last point for a mark past the end), hidden until stitched.
    std::span<const engine::Vec2> seam{};
    int marks = 0;  ///< 0: one mark per point
    const char* markFile = "White_Dot.png";
    float markScale = 1.f;
    engine::Color3B markColour{255, 0, 0};
    /// Mark k's turn when made (degrees); null: none.
    float (*markTurn)(int k) = nullptr;
    /// The progress bar: its frame and its bar, where and at what z.
    const char* progressFrameFile = "phase_2_progressbar_1.png";
    const char* progressBarFile = "phase_2_progressbar_2.png";
    engine::Vec2 progressPlace{512.f, 120.f};
    int progressZ = 1000;
};

/// The defaults above.
SewingStepDef defaultSewingStepDef();

class SewingStep {
public:
    /// Builds the machine on `scene` (everything hidden, the layer at scale 0). The machine's
    /// and the cloth's pictures are read only when the step opens (or shows them).
    SewingStep(engine::Node* scene, const SewingStepDef& def);
    ~SewingStep();
    SewingStep(const SewingStep&) = delete;
    SewingStep& operator=(const SewingStep&) = delete;

    const SewingStepDef& def() const { return def_; }

    /// The machine's animation, `perFrame` seconds a picture.
    engine::Animation* animation(float perFrame) const;
    /// The frame plays its animation for ever (from the start again).
    void runFrames(float perFrame);
    /// The machine and the cloth take their pictures (once).
    void showPictures();
    /// The pictures shown; the layer grows to its full size in `seconds`; the progress bar shows.
    void open(float seconds);
    /// The frame and its two parts show (or hide).
    void showMachine(bool shown = true);
    /// The bar goes from where it stands to `percent` (a 0 s progress action).
    void progressTo(float percent);
    /// The bar full (its running fills stopped).
    void fillProgress();
    /// The frame and the bar shown or hidden.
    void showProgress(bool shown);

    // --- the machine, under the sewing stage's own names (children of the scene or the layer)
    engine::LayerColor* layer_machine = nullptr;
    engine::Sprite* machine_frame = nullptr;
    engine::Sprite* machine_part2 = nullptr;
    engine::Sprite* machine_part3 = nullptr;
    engine::Sprite* needle_marker = nullptr;
    engine::Sprite* machine_cloth = nullptr;
    std::vector<engine::Sprite*> machine_lines;
    engine::PointArray* stitch_points = nullptr;  // retained
    std::vector<engine::Sprite*> stitch_marks;    // 1 to marks ([0] unused)
    engine::Sprite* progress_frame = nullptr;
    engine::ProgressTimer* progress_bar = nullptr;

private:
    SewingStepDef def_;
    bool picturesShown_ = false;
};
