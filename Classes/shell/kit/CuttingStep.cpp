/*
 * Runs two brushes along one recorded path: a hint brush driven by timers and a cut brush driven
 * by the finger. loadPath fills the point array and segment ends that both read. The hint walks
 * with myindex, while the cut keeps its place in Start_Point_No and check_point and moves
 * segment_no and img_no on in endSegment. A stroke goes touchDown, startHint, then touchMoved
 * before each cutStroke, because the nearer test needs the previous touch. liftStroke drops the
 * stroke and leaves Start_Point_No alone, so the next touchDown matches from the same place.
 */
#include "shell/kit/CuttingStep.h"

#include <cmath>
#include <utility>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/PointArray.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/Design.h"
#include "shell/kit/GameScreen.h"
#include "shell/kit/Rows.h"
#include "shell/kit/SettingPannel.h"

using namespace engine;

namespace {

constexpr int kPathCapacity = 10000;

// Stamps change alpha without rescaling the colour, so the cover's colours are not premultiplied
// and the blend has to apply the alpha when drawing. The centre (512, 384) is half of 1024 by 768.
RenderTexture* makeCover(Node* parent, int z) {
    RenderTexture* cover = RenderTexture::create(1024, 768);
    cover->setPosition(512.f, 384.f);
    cover->getSprite()->setBlendFunc(BlendFunc::alphaNonPremultiplied());
    parent->addChild(cover, z);
    return cover;
}

}  // namespace

CuttingStepDef defaultCuttingStepDef() { return CuttingStepDef{}; }

CuttingStep* CuttingStep::create(GameScreen* screen, const CuttingStepDef& def, CuttingHooks hooks) {
    return engine::createWith<CuttingStep>(
        [&](CuttingStep& step) { return step.initWith(screen, def, std::move(hooks)); });
}

CuttingStep::~CuttingStep() {
    if (mypointarray) mypointarray->release();
}

bool CuttingStep::initWith(GameScreen* screen, const CuttingStepDef& def, CuttingHooks hooks) {
    if (!Node::init() || !screen) return false;
    screen_ = screen;
    def_ = def;
    hooks_ = std::move(hooks);
    screen->addChild(this);
    mypointarray = PointArray::create(kPathCapacity);
    // Keeps the array alive beyond this call; the destructor's release is its counterpart.
    mypointarray->retain();
    for (Sprite*& marker : cut_markers) {
        marker = SceneKit::placeSprite(screen, {def.markerFile, def.markerWait, def.markerZ});
        marker->setVisible(false);
        const SceneKit::DesignFactors f = SceneKit::designFactors();
        // ScaleTo sets absolute scales, so the design factors are multiplied in. With a factor of
        // 1.25 the marker pulses between 1.125 and 1.25.
        marker->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.2f, 0.9f * f.x, 0.9f * f.y),
                                                                 ScaleTo::create(0.2f, 1.0f * f.x, 1.0f * f.y))));
    }
    cut_brush = Sprite::create(def.brushFile);
    cut_brush->setPosition(def.parked);
    // The result is the cover's alpha times one minus itself, whatever the brush picture holds: an
    // opaque 1 becomes 0, and 0 stays 0.
    cut_brush->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusDstAlpha});
    screen->addChild(cut_brush, -1);
    cut_texture = makeCover(screen, def.coverZ);
    hint_brush = Sprite::create(def.brushFile);
    hint_brush->setPosition(SceneKit::design(def.hintBrushStart));
    // Here the brush picture's own alpha decides: where it is 1 the cover clears, where it is 0
    // the cover stays as it was.
    hint_brush->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});
    hint_brush->setScale(def.hintBrushScale);
    screen->addChild(hint_brush, -1);
    hint_texture = makeCover(screen, def.coverZ);
    return true;
}

// --- the path and the covers --------------------------------------------------------------

void CuttingStep::loadPath(const CutPathKit::PathTable* table) {
    table_ = table;
    hideMarkers();
    out_of_pos_cut();
    myindex = 0;
    stopHint();
    // With no table the markers are parked and the hint is stopped, but the points and segment
    // ends of the previous path remain.
    if (!table) return;
    while (mypointarray->count() > 0) mypointarray->removeControlPointAtIndex(mypointarray->count() - 1);
    hint_brush->setPosition(SceneKit::design(table->hintStart));
    // Points are stored in window units, so later reads through pointAt need no conversion.
    for (int i = 0; i < table->count; ++i) mypointarray->addControlPoint(SceneKit::design(table->points[i]));
    for (int k = 1; k <= 5; ++k) count_point[size_t(k)] = table->countPoint[k];
    placeSegmentMarkers(1);
    // segment_no and img_no are not touched here; clearPath puts them back to 1, so it belongs
    // between a finished path and the next one.
    Start_Point_No = 0;
}

void CuttingStep::clearPath() {
    Start_Point_No = check_point = 0;
    count_point[4] = 0;
    segment_no = 1;
    img_no = 1;
}

void CuttingStep::reset() {
    if (hooks_.refillCut) hooks_.refillCut(cut_texture);
}

void CuttingStep::reset_hint() {
    // At 0, startHint accepts a marker again.
    cut_active = 0;
    if (hooks_.refillHint) hooks_.refillHint(hint_texture);
}

void CuttingStep::out_of_pos_cut() {
    for (Sprite* marker : cut_markers) marker->setPosition(def_.parked);
}

void CuttingStep::hideMarkers() {
    for (Sprite* marker : cut_markers) marker->setVisible(false);
}

void CuttingStep::placeSegmentMarkers(int segment) { CutPathKit::placeSegmentMarkers(table_, segment, cut_markers.data()); }

// --- the hint -----------------------------------------------------------------------------

void CuttingStep::touchDown(const Vec2& point) {
    cut_brush->setPosition(point);
    // The first cutStroke measures from here, not from where the previous stroke ended.
    brush_last = cut_brush->getPosition();
    check_point = Start_Point_No;
}

void CuttingStep::startHint(const Vec2& point) {
    for (Sprite* marker : cut_markers) {
        // Testing cut_active inside the loop lets one marker start the hint even when several
        // overlap under the finger.
        if (cut_active == 0 && SceneKit::inBox(marker, point)) {
            cut_active = 1;
            cut_sound_pending = 0;
            schedule(schedule_selector(CuttingStep::MovePencil));
            schedule(schedule_selector(CuttingStep::set_hint_cut));
        }
    }
}

void CuttingStep::stopHint() {
    unschedule(schedule_selector(CuttingStep::MovePencil));
    unschedule(schedule_selector(CuttingStep::set_hint_cut));
}

void CuttingStep::MovePencil(float) {
    if (table_ && segment_no >= 1 && segment_no <= 4) {
        // count_point holds the index where the next segment begins, so the last point is one
        // before it: 120 gives point 119.
        const Vec2 last = CutPathKit::pointAt(mypointarray, count_point[size_t(segment_no)] - 1);
        if (CutPathKit::within(hint_brush->getPosition(), last, def_.hintStop)) {
            if (hooks_.onHintStop) hooks_.onHintStop(segment_no);
            cut_active = 1;
            screen_->setTouchEnabled(true);
            // Stopping the timers does not leave this call: the stroke below still runs once, from
            // the brush's resting place to the point at the new myindex.
            stopHint();
            const CutPathKit::HintStop& stop = table_->segments[segment_no - 1].stop;
            if (!stop.stays) hint_brush->setPosition(SceneKit::design(stop.rest));
            // An indexValue of 2 with myindex at 118 gives 2 when setIndex is true and 120 when it
            // is false.
            myindex = stop.setIndex ? stop.indexValue : myindex + stop.indexValue;
        }
    }
    log("myindex===%d", myindex);
    CutPathKit::strokeBrush(hint_brush, hint_texture, hint_brush->getPosition(), CutPathKit::pointAt(mypointarray, myindex));
    ++myindex;
}

void CuttingStep::set_hint_cut(float) {
    if (!table_ || segment_no < 1 || segment_no > 4) return;
    const CutPathKit::SegmentTable& seg = table_->segments[segment_no - 1];
    const Vec2 at = hint_brush->getPosition();
    // Triggers are converted to window units, but the tolerance is used as it stands, so it is
    // measured in window units.
    for (int m = def_.firstRevealedMarker; m < seg.markerCount; ++m)
        if (CutPathKit::within(at, SceneKit::design(seg.markers[m].trigger), seg.markers[m].tolerance))
            cut_markers[size_t(seg.markers[m].pool)]->setVisible(true);
}

// --- the cut ------------------------------------------------------------------------------

void CuttingStep::touchMoved(const Vec2& point, const Vec2& previous) {
    touch_before = previous;
    // Lets a fresh path be entered at point 0 or point 1, as matching runs up to and including
    // check_point.
    if (check_point == 0) check_point = 1;
    (void)point;
}

void CuttingStep::armSound() {
    // While a clip is waiting, further calls change nothing, so the many steps of one move cannot
    // stack up sounds. cut_sound clears the flag, and the next call can arm another.
    if (cut_sound_pending != 0) return;
    cut_sound_pending = 1;
    scheduleOnce(schedule_selector(CuttingStep::cut_sound), def_.cutSoundDelay);
}

void CuttingStep::cut_sound(float) {
    cut_sound_pending = 0;
    cut_sound_id = AudioEngine::getInstance()->playEffect(def_.cutSound, false);
}

void CuttingStep::stopSound() { AudioEngine::getInstance()->stopEffect(cut_sound_id); }

void CuttingStep::cutStroke(const Vec2& point) {
    if (SettingPannel* overlay = screen_->overlay()) overlay->tabtool();
    const Vec2 delta = point - brush_last;
    const float d = std::hypot(delta.x, delta.y);
    // The cover stays begun for the whole move, because stampBegun draws into whatever target is
    // open.
    cut_texture->begin();
    // A move of one unit or less leaves brush_last alone, so slow moves add up: two of 0.6 in a
    // line are measured as 1.2 and then cut.
    if (d > 1.f) {
        // Takes one step per whole unit. A move of 5.7 gives five steps, at fractions 0, 0.18,
        // 0.35, 0.53 and 0.70; the end itself is set after the loop.
        for (int a = 0; a < static_cast<int>(d); ++a) {
            const float fraction = static_cast<float>(a) / d;
            if (!def_.soundOnMeet) armSound();
            log("Start_Point_No==%d", Start_Point_No);
            log("check_point==%d", check_point);
            if (!def_.matchWithinSegment) {
                // The brush's box is taken once per pass here, while the loop further down takes
                // it again for each point.
                CutPathKit::matchPass(mypointarray, static_cast<int>(mypointarray->count()), Start_Point_No, check_point,
                                      cut_brush->getBoundingBox(), [&](int i) { meetPoint(i, fraction, point); });
                continue;
            }
            // The points from the segment's start to the next one to reach, in order; matching
            // stops at the segment's end, so a finished cut is always recognised. The brush is
            // tested where it stands now (a stamp moves and turns it).
            for (int i = Start_Point_No;
                 i <= check_point && img_no >= 1 && img_no <= 4 && i < count_point[size_t(img_no)]; ++i) {
                if (!CutPathKit::boxMeets(mypointarray, i, cut_brush->getBoundingBox(), {})) continue;
                if (i == check_point) check_point = i + 1;
                armSound();
                log("count_point[img_no]===%d", count_point[size_t(img_no)]);
                // check_point may just have moved on, so the finger is measured against the next
                // point to reach, not the one met.
                if (!CutPathKit::comesNearer(mypointarray, check_point, point, touch_before)) continue;
                // With a segment end of 120, meeting point 118 moves check_point to 119, which is
                // enough to finish the segment.
                if (check_point >= count_point[size_t(img_no)] - 1) endSegment();
                cut_brush->setPosition(brush_last + delta * fraction);
                CutPathKit::turnBrush(cut_brush);
                CutPathKit::stampBegun(cut_brush);
            }
        }
        cut_brush->setPosition(point);
        brush_last = point;
    }
    cut_texture->end();
}

// matchPass calls this after it has moved check_point on. The range test keeps img_no within the
// segment ends that loadPath fills.
void CuttingStep::meetPoint(int index, float fraction, const Vec2& point) {
    if (img_no < 1 || img_no > 4) return;
    log("count_point[img_no]===%d", count_point[size_t(img_no)]);
    const int count = static_cast<int>(mypointarray->count());
    // Meeting the path's very last point ends the last segment even when the finger has gone
    // past it (it can no longer come nearer a next point).
    const bool lastMet = img_no == 4 && index == count - 1;
    if (lastMet || CutPathKit::comesNearer(mypointarray, check_point, point, touch_before)) {
        const int end = count_point[size_t(img_no)];
        if (lastMet || check_point == end || check_point == end - 1) endSegment();
        // The stamp lies on the finger's line, not on the recorded point: from (100, 100) to (110,
        // 100), a fraction of 0.3 puts it at (103, 100).
        cut_brush->setPosition(brush_last + (point - brush_last) * fraction);
        CutPathKit::turnBrush(cut_brush);
        CutPathKit::stampBegun(cut_brush);
    }
}

void CuttingStep::endSegment() {
    // Matching resumes one past the next segment's first point: an end of 120 gives 121.
    Start_Point_No = check_point = count_point[size_t(img_no)] + 1;
    ++segment_no;
    if (segment_no == 5) {
        // No counter is written after this hook, so a clearPath called inside it holds.
        if (hooks_.onPathCut) hooks_.onPathCut();
        return;
    }
    // Parking comes first, or the finished segment's markers would keep their places beside the
    // new ones.
    out_of_pos_cut();
    placeSegmentMarkers(segment_no);
    if (hooks_.onSegmentCut) hooks_.onSegmentCut();
    // Moves on after the hook, so onSegmentCut sees the new segment_no but still the old img_no.
    ++img_no;
}

void CuttingStep::liftStroke() {
    if (SettingPannel* overlay = screen_->overlay()) overlay->viewPannel();
    stopHint();
    hideMarkers();
    // Also sets cut_active to 0, so the next touch on a marker can start a stroke.
    reset_hint();
    reset();
    if (!table_ || segment_no < 1 || segment_no > 4) return;
    const CutPathKit::Restart& restart = table_->restarts[segment_no - 1];
    myindex = restart.index;
    // Point 0 is already in window units, while the table's restart place is in design units and
    // has to be converted.
    hint_brush->setPosition(segment_no == 1 ? CutPathKit::pointAt(mypointarray, 0) : SceneKit::design(restart.place));
    // hideMarkers hid this one above, and without it shown the player would have no starting mark.
    cut_markers[size_t(table_->segments[segment_no - 1].markers[0].pool)]->setVisible(true);
}
