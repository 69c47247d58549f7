// Cutting cloth along a recorded path, written once for every workshop that does it (the trousers
// and the jacket): the markers of a segment, the hint that walks the path one recorded point a
// frame and reveals the markers it passes, the cut brush stamped into the cut cover where the
// finger meets the points in order, the sound of the scissors, and a lifted finger that throws
// the segment's stroke away and sends the hint back to the segment's restart place.
//
// The step is a node of the scene (it owns the timers of the hint and the sound, so they pause
// and die with the scene); the scene builds it once, loads a path table into it, hands it its
// touches and answers its hooks: what the covers are refilled with, what the scene does when the
// hint stops, when a segment is cut and when the whole path is.
//
//   CuttingStepDef def = defaultCuttingStepDef();
//   def.hintBrushStart = {731.52f, 642.43f};
//   cutting = CuttingStep::create(this, def, {.refillCut = ..., .refillHint = ..., .onSegmentCut = ...});
//   cutting->loadPath(JacketCutPaths::piece(1));
//   touch began:  cutting->touchDown(touchPoint); if (on a marker) cutting->startHint(touchPoint);
//   touch moved:  cutting->touchMoved(touchPoint, previous); if (cutting->cut_active == 1) cutting->cutStroke(touchPoint);
//   touch ended:  if (cutting->cut_active == 1) cutting->liftStroke();
//
// The members keep the names the cutting stage has always had (segment_no, Start_Point_No, ...).
#pragma once
#include <array>
#include <functional>

#include "engine/base/Create.h"
#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "shell/kit/CutPathKit.h"

namespace engine {
class PointArray;
class RenderTexture;
class Sprite;
}  // namespace engine

class GameScreen;

struct CuttingStepDef {
    /// The markers: picture, z, and where they wait when made.
    const char* markerFile = "phase_2_cut.png";
    int markerZ = 11;
    engine::Vec2 markerWait{100000.f, 10000.f};
    /// Where the markers go between segments, and where the cut brush waits.
    engine::Vec2 parked{10000.f, 10000.f};
    /// The brushes' picture (one for the cut, one for the hint) and the covers' z.
    const char* brushFile = "White_Dot.png";
    int coverZ = 5;
    /// Where the hint brush waits when made (design units), and its scale.
    engine::Vec2 hintBrushStart{};
    float hintBrushScale = 0.5f;
    /// The hint stops within this distance (both coordinates) of the segment's last point.
    float hintStop = 10.f;
    /// The scissors: their clip and how long after the cut starts it plays.
    const char* cutSound = "cutting.mp3";
    float cutSoundDelay = 0.3f;
    /// The first of a segment's markers the passing hint reveals (the segment's first marker shows
    /// when the segment opens).
    int firstRevealedMarker = 1;
    /// Matching stops at the segment's end, whose last points end the segment; otherwise it runs
    /// over the whole path, and meeting the path's last point ends the last segment.
    bool matchWithinSegment = false;
    /// The scissors are armed by a point met; otherwise by any stretch the brush covers.
    bool soundOnMeet = false;
};

/// The defaults above.
CuttingStepDef defaultCuttingStepDef();

/// What the scene answers.
struct CuttingHooks {
    /// Refill the cut cover and the hint cover (CutPathKit::redrawCover with the scene's layers).
    std::function<void(engine::RenderTexture* cover)> refillCut;
    std::function<void(engine::RenderTexture* cover)> refillHint;
    /// The hint reached the end of segment `segment`.
    std::function<void(int segment)> onHintStop;
    /// A segment other than the last was cut (segment_no and the markers have moved on).
    std::function<void()> onSegmentCut;
    /// The last segment was cut.
    std::function<void()> onPathCut;
};

class CuttingStep : public engine::Node {
public:
    static constexpr int kMarkers = 40;

    static CuttingStep* create(GameScreen* screen, const CuttingStepDef& def, CuttingHooks hooks);
    ~CuttingStep() override;

    /// Takes a new path: its points (through the design factors), its segment ends, the hint
    /// brush at its start, segment 1's markers; the cut starts from point 0. A null table only
    /// parks the markers.
    void loadPath(const CutPathKit::PathTable* table);
    const CutPathKit::PathTable* table() const { return table_; }

    /// Refills the cut cover; refills the hint cover and stops the cut (cut_active 0).
    void reset();
    void reset_hint();
    /// Parks every marker; hides every marker.
    void out_of_pos_cut();
    void hideMarkers();
    /// Puts segment `segment`'s markers in place and shows its first.
    void placeSegmentMarkers(int segment);

    /// A touch-down: the cut brush to the point and the matching back to the segment's start.
    void touchDown(const engine::Vec2& point);
    /// A touch-down on a marker starts the hint walking (once per stroke).
    void startHint(const engine::Vec2& point);
    /// A move: where the finger was, for the matching's "comes nearer" test.
    void touchMoved(const engine::Vec2& point, const engine::Vec2& previous);
    /// The cut of one move: the brush from where it stood to `point`, stamped where it meets the
    /// points in order.
    void cutStroke(const engine::Vec2& point);
    /// The finger lifted mid-segment: the stroke and the hint are thrown away and the hint goes
    /// back to the segment's restart place.
    void liftStroke();
    /// Stops the scissors' clip.
    void stopSound();

    // The step's timers: the hint's walk (every frame), its reveal of the markers it passes
    // (every frame), the scissors (once, cutSoundDelay after the cut starts).
    void MovePencil(float dt);
    void set_hint_cut(float dt);
    void cut_sound(float dt);
    /// The path is done with (the pieces go to the sewing): the counters start again.
    void clearPath();

    // --- the state, under the cutting stage's own names
    std::array<engine::Sprite*, kMarkers> cut_markers{};  // children of the scene
    engine::Sprite* cut_brush = nullptr;
    engine::RenderTexture* cut_texture = nullptr;
    engine::Sprite* hint_brush = nullptr;
    engine::RenderTexture* hint_texture = nullptr;
    engine::PointArray* mypointarray = nullptr;  // retained
    std::array<int, 6> count_point{};            // entries 1 to 5
    int Start_Point_No = 0;
    int check_point = 0;
    int myindex = 0;
    int segment_no = 1;
    int img_no = 1;
    int cut_active = 0;
    int cut_sound_pending = 0;
    unsigned cut_sound_id = 0;
    engine::Vec2 brush_last, touch_before;

private:
    CuttingStep() = default;
    friend struct engine::Construct;
    bool initWith(GameScreen* screen, const CuttingStepDef& def, CuttingHooks hooks);

    void armSound();
    void stopHint();
    /// One point met by the brush at `fraction` of the move (the path-wide matching).
    void meetPoint(int index, float fraction, const engine::Vec2& point);
    void endSegment();

    GameScreen* screen_ = nullptr;
    CuttingStepDef def_;
    CuttingHooks hooks_;
    const CutPathKit::PathTable* table_ = nullptr;
};
