/*
 * Runs one stitch board from hidden setup to the finished picture. A drag row moves the needle; on
 * release the stroke goes to the line record, which decides whether it counts as drawn, and a
 * drawn stroke gets its own node on the board. Undo and reset change the record and the nodes
 * together, so the two must stay in step. Two timers poll the record, one for the look of the
 * buttons and one for completion, which saves the lines as an image and closes the board up.
 */
#include "workshops/shirt_shoes/Phase05_StitchBoard.h"

#include <cmath>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/GameScreen.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/PhotoCapture.h"
#include "shell/kit/Rows.h"
#include "shell/kit/SoundAction.h"
#include "workshops/shirt_shoes/ShirtState.h"
#include "workshops/shirt_shoes/ShirtWorkTable.h"

using namespace engine;
using ShirtStitch::holePoints;

namespace {

constexpr Vec2 kCanvasCentre{512.f, 384.f};
constexpr Color4F kWhite{1.f, 1.f, 1.f, 1.f};
constexpr float kLineRadius = 1.2f, kDotRadius = 1.0f;
// Lines lie above the hole buttons, so a stitch stays visible where it crosses a hole.
constexpr int kLineZ = 10, kHoleZ = 5;
constexpr int kLookTag = 0x5e1a;
constexpr const char* kTapSound = "tap button.mp3";
constexpr const char* kLeftColumnSound = "thread move left.mp3";
constexpr const char* kRightColumnSound = "thread move right.mp3";
constexpr const char* kJointSound = "star joint.mp3";
constexpr const char* kPatternVoice = "DO IT ACCORDING TO THE PATTERN.mp3";
constexpr Vec2 kLeftColumnClose{14.f, 0.f}, kRightColumnClose{-20.f, 0.f};
constexpr float kSqueezedX = 0.8f, kSqueezedShift = -20.f;

// Both times add up: with a delay of 0.2 s the picture is fully in at 0.4 s.
FiniteTimeAction* fadeInAfter(float delay, uint8_t opacity) {
    return Sequence::create(DelayTime::create(delay), FadeTo::create(0.2f, opacity), nullptr);
}

}  // namespace

StitchBoardDef defaultStitchBoardDef() {
    StitchBoardDef def;
    // The address is stored, not the value, so the variant is read when a board is built from this
    // definition.
    def.sleeveVariant = &Shirt_Left_Val;
    return def;
}

StitchBoardDef secondSleeveBoard() {
    StitchBoardDef def;
    def.sleeveVariant = &Shirt_Right_Val;
    def.buttonScale = {0.8f, 1.f};
    def.buttonZ = 0;
    def.dimmerFadesIn = false;
    def.needleAtStart = true;
    def.needleStart = {328.f, 610.f};
    def.needleZ = 10;
    def.undoWhenGreyed = true;
    def.resetAlways = true;
    def.marksBeginHole = false;
    def.holeZeroEveryTime = true;
    def.touchOffWhenDone = false;
    return def;
}

Phase05_StitchBoard* Phase05_StitchBoard::create(GameScreen* screen, const StitchBoardDef& def, Sprite* dimmer) {
    return engine::create<Phase05_StitchBoard>(screen, def, dimmer);
}

// Builds everything at opacity 0 or hidden. The pictures become children of the screen, not of
// this node, so removing the board node alone would leave them behind. Without a screen it fails
// before placing anything.
bool Phase05_StitchBoard::init(GameScreen* screen, const StitchBoardDef& def, Sprite* dimmer) {
    if (!Node::init() || !screen) return false;
    screen_ = screen;
    def_ = def;
    dimmer_ = dimmer;
    const int sleeve = def.sleeveVariant ? *def.sleeveVariant : kShirtNoVariant;
    boardPanel = SceneKit::placeSprite(screen, {"Phase05_Img_panel.png", {502, 419}, 0, {1, 1}, 0});
    clothPieceSleeve = SceneKit::placeSprite(screen, {ShirtWorkTable::clothStrip(sleeve), {498, 428}, 0, {1, 1}, 0});
    clothPieceBody = SceneKit::placeSprite(screen, {ShirtWorkTable::clothStrip(Shirt_Middle_Val), {282, 429}, 0, {1, 1}, 0});
    patternHintShape = SceneKit::placeSprite(screen, {"Img_Pattern_hint_shape.png", {706, 343}, 0, {1, 1}, 0});
    resetButton = SceneKit::placeSprite(screen, {"Btn_reset.png", {753, 610}, def.buttonZ, def.buttonScale, 0});
    undoButton = SceneKit::placeSprite(screen, {"Btn_undo.png", {655, 612}, def.buttonZ, def.buttonScale, 0});
    // The remainder is 0 to 2, so the pattern is 1 to 3: a draw of 7 gives 7 % 3 + 1 = 2. This has
    // to come before the hint picture, because patternNo() reads lines_.
    lines_ = std::make_unique<ShirtStitchLines>(int(engine::arc4random() % 3) + 1);
    patternHint = SceneKit::placeSprite(screen, {ShirtStitch::patternPicture(patternNo()), {706, 343}, 0, {1, 1}, 0});
    for (int h = 0; h < ShirtStitch::kHoleCount; ++h)
        holeButtons[size_t(h)] =
            SceneKit::placeSprite(screen, {"Phase05_Img_cloth_button.png", holePoints[size_t(h)].point, kHoleZ, {1, 1}, 0});
    lineNodes = Node::create();
    lineNodes->setPosition(kCanvasCentre);
    screen->addChild(lineNodes, kLineZ);
    if (def.needleAtStart) placeNeedle(def.needleStart);
    screen->addChild(this);
    // Both timers run from now on, before the pattern shows. The completion check waits for
    // stitchingOn_ itself.
    schedule(schedule_selector(Phase05_StitchBoard::Check_Pattern_Done), 0.2f);
    schedule(schedule_selector(Phase05_StitchBoard::Check_Wrong_line), 0.1f);
    return true;
}

void Phase05_StitchBoard::placeNeedle(const Vec2& at) {
    if (!dummy) {
        dummy = SceneKit::placeSprite(screen_, {"Phase05_Img_cloth_nedle.png", at, def_.needleZ, {1, 1}, 255, {0.5f, 0.9f}});
        dummy->setVisible(false);
    }
    dummy->setPosition(at);
}

void Phase05_StitchBoard::showSoon() { scheduleOnce(schedule_selector(Phase05_StitchBoard::Show_Random_Pattern), 0.2f); }

void Phase05_StitchBoard::Show_Random_Pattern(float) {
    screen_->runAction(Sequence::create(DelayTime::create(0.3f), SoundAction::create(kPatternVoice, 2.f), nullptr));
    if (def_.dimmerFadesIn && dimmer_) dimmer_->runAction(fadeInAfter(0.2f, 255));
    for (Sprite* part : {boardPanel, clothPieceSleeve, clothPieceBody, patternHintShape, patternHint})
        part->runAction(fadeInAfter(0.2f, 255));
    for (Sprite* hole : holeButtons) hole->runAction(fadeInAfter(0.2f, 255));
    resetButton->runAction(fadeInAfter(0.2f, kShown));
    undoButton->runAction(fadeInAfter(0.2f, kShown));
    // Arms the joint in followFinger(), which sets this to 2 once its dot is drawn.
    startPos = 1;
    dragLine = DrawNode::create();
    const Vec2 start = holePoints[0].point;
    dragLine->drawSegment(start, start, kDotRadius, kWhite);
    screen_->addChild(dragLine, kLineZ);
    // Covers the board whose needle was not made in init(); a needle already there keeps its
    // place.
    if (!dummy) placeNeedle(def_.needleStart);
    dummy->runAction(Sequence::create(DelayTime::create(0.3f), Show::create(), nullptr));
    // Picking is refused until this is set, so it comes after the drag line and the needle exist:
    // followFinger() uses both without a null test.
    stitchingOn_ = true;
}

// --- strokes ---------------------------------------------------------------------------------

SceneKit::DragRow Phase05_StitchBoard::strokeRow() {
    // The row's functions hold this board's pointer, so the board must live as long as the table
    // that keeps the row.
    SceneKit::DragRow row{.name = "stroke", .pick = [this](const Vec2& p) { return pickNeedle(p); }};
    row.follow = [this](const Vec2& finger) { followFinger(finger); };
    // The end hole, from the needle's box: hole 0 when its return counts, else the first of 1 to 9.
    row.targets.push_back({"hole 0",
                           [this](Node*, const Vec2&) {
                               return (def_.holeZeroEveryTime || firstReturnPending) && needleMeets(0);
                           },
                           [this](Node*) { strokeEnded(0); }});
    for (int h = 1; h < ShirtStitch::kHoleCount; ++h)
        row.targets.push_back({"hole", [this, h](Node*, const Vec2&) { return needleMeets(h); },
                               [this, h](Node*) { strokeEnded(h); }});
    // The drag table does not send the needle back; strokeEnded() places it after a hit and a miss
    // alike.
    row.home.how = SceneKit::HomeRule::How::Stay;
    row.onMiss = [this](Node*) { strokeEnded(-1); };
    return row;
}

// Finds the hole by where the needle sits, then asks that the finger be on that hole's button. The
// needle may be up to 10 off the hole's test point on each axis: 10 passes, 11 does not. A null
// result means no drag starts.
Node* Phase05_StitchBoard::pickNeedle(const Vec2& point) {
    if (!stitchingOn_ || boardDone_ || !dummy) return nullptr;
    const Vec2 needle = dummy->getPosition();
    for (int h = 0; h < ShirtStitch::kHoleCount; ++h) {
        const Vec2 test = holePoints[size_t(h)].testPoint;
        if (std::fabs(needle.x - test.x) > 10.f || std::fabs(needle.y - test.y) > 10.f) continue;
        if (!SceneKit::inBox(holeButtons[size_t(h)], point)) continue;
        if (def_.marksBeginHole) holeButtons[size_t(h)]->setOpacity(kMarked);
        beginHole = h;
        return dummy;
    }
    return nullptr;
}

void Phase05_StitchBoard::followFinger(const Vec2& finger) {
    if (boardDone_) return;
    dummy->setPosition(finger);
    // The joint path: the needle's hole is its one point (the first joint of the visit leaves a
    // dot there); after it there is no next point, and the drag line runs from the hole.
    const Vec2 hole = holePoints[size_t(lines_->needleHole())].point;
    // The square starts at the hole and is not centred on it: for a hole at (100, 200) it spans x
    // 100 to 115 and y 200 to 215.
    if (startPos == 1 && dummy->getBoundingBox().intersectsRect(Rect(hole, Size(kJointSquare, kJointSquare)))) {
        if (!jointLatch) {
            AudioEngine::getInstance()->playEffect(kJointSound);
            jointLatch = true;
            jointNode = DrawNode::create();
            jointNode->drawSegment(hole, hole, kLineRadius, kWhite);
            screen_->addChild(jointNode, kLineZ);
            startPos = 2;
        }
        return;
    }
    jointLatch = false;
    dragLine->clear();
    dragLine->drawSegment(hole, finger, kLineRadius, kWhite);
}

// Compares whole boxes, so an overlap at the edge is enough. Both sprites are children of the
// screen, which puts their boxes in the same coordinates.
bool Phase05_StitchBoard::needleMeets(int hole) const {
    return dummy->getBoundingBox().intersectsRect(holeButtons[size_t(hole)]->getBoundingBox());
}

void Phase05_StitchBoard::lightButtons() {
    resetButton->setOpacity(kLit);
    undoButton->setOpacity(kLit);
}

// Settles a released stroke. Hole 0 gives sound and lit buttons but no line, -1 gives neither, and
// the other holes are put to the line record. In each case the needle is then set on the hole the
// record reports.
void Phase05_StitchBoard::strokeEnded(int hole) {
    if (boardDone_) return;
    // Kept aside because beginHole is overwritten with 100, meaning no hole, once a line is drawn,
    // while the end of the method still needs the old value.
    const int begin = beginHole;
    bool drew = false;
    AudioEngine* audio = AudioEngine::getInstance();
    if (hole == 0) {
        audio->playEffect(kLeftColumnSound);
        lightButtons();
        firstReturnPending = false;
    } else if (hole > 0) {
        audio->playEffect(holePoints[size_t(hole)].leftColumn ? kLeftColumnSound : kRightColumnSound);
        if (hole == 1 || hole == 5 || hole == 6) lightButtons();
        if (lines_->stroke(begin, hole) == ShirtStitchLines::Stroke::Drawn) {
            // The record has just appended the stroke, so its row is the last one.
            addLineNode(*lines_->line(lines_->lineCount() - 1).row);
            lineDrawn = true;
            beginHole = 100;
            drew = true;
        }
    }
    if (!jointLatch) dragLine->clear();
    placeNeedle(holePoints[size_t(lines_->needleHole())].point);
    // A stroke that drew nothing gives its begin hole the lit look back; a drawn one leaves the
    // mark. The range test keeps the idle value 100 from indexing the ten buttons.
    if (def_.marksBeginHole && !drew && begin >= 0 && begin < ShirtStitch::kHoleCount)
        holeButtons[size_t(begin)]->setOpacity(kLit);
}

// Points are stored relative to the canvas centre because lineNodes sits there: (330, 612) becomes
// (-182, 228) and still shows at (330, 612). That also makes the later squeeze work around the
// centre.
void Phase05_StitchBoard::addLineNode(const ShirtStitch::LineRow& row) {
    DrawNode* node = DrawNode::create();
    node->drawSegment(holePoints[size_t(row.begin)].point - kCanvasCentre, holePoints[size_t(row.end)].point - kCanvasCentre,
                      kLineRadius, kWhite);
    node->setTag(row.begin);
    // The nodes share one z, so the newest stays last among the children, which undo() relies on.
    lineNodes->addChild(node, kLineZ);
}

// --- undo and reset --------------------------------------------------------------------------

SceneKit::HitTarget Phase05_StitchBoard::undoTarget() {
    return {"undo",
            [this](const Vec2& p) {
                // lineDrawn is set by the first drawn line and stays set, so undo can still be
                // tapped with no lines left; undo() then plays its sound and returns.
                return lineDrawn && !boardDone_ && SceneKit::inBox(undoButton, p) &&
                       (def_.undoWhenGreyed || undoButton->getOpacity() != kGreyed);
            },
            [this] { undo(); }};
}

SceneKit::HitTarget Phase05_StitchBoard::resetTarget() {
    return {"reset",
            [this](const Vec2& p) {
                // With resetAlways set, neither the start of stitching nor the opacity is looked
                // at. Otherwise a greyed button does not react, while one still at 100 does.
                return !boardDone_ && SceneKit::inBox(resetButton, p) &&
                       (def_.resetAlways || (stitchingOn_ && resetButton->getOpacity() != kGreyed));
            },
            [this] { reset(); }};
}

void Phase05_StitchBoard::undo() {
    AudioEngine::getInstance()->playEffect(kTapSound);
    if (lines_->lineCount() == 0) return;
    // Must be read before the record is changed, as the count has dropped by the time it is used.
    const bool onlyLine = lines_->lineCount() == 1;
    lines_->undo();
    const auto& drawn = lineNodes->getChildren();
    if (!drawn.empty()) lineNodes->removeChild(drawn.back());
    // With the last line gone the board is back at its start: needle home, hole 0 lit, undo
    // greyed. Otherwise the needle steps back to the hole the shortened chain now ends on.
    if (onlyLine) {
        placeNeedle(kNeedleHome);
        holeButtons[0]->setOpacity(kLit);
        undoButton->setOpacity(kGreyed);
    } else {
        placeNeedle(holePoints[size_t(lines_->needleHole())].point);
    }
}

void Phase05_StitchBoard::reset() {
    resetButton->setOpacity(kGreyed);
    undoButton->setOpacity(kGreyed);
    // Also wipes the begin-hole marks that drawn strokes left.
    for (Sprite* hole : holeButtons) hole->setOpacity(kLit);
    AudioEngine::getInstance()->playEffect(kTapSound);
    lines_->reset();
    lineNodes->removeAllChildren();
    if (dummy) placeNeedle(kNeedleHome);
}

// --- the look of the buttons and the completion --------------------------------------------------

void Phase05_StitchBoard::Check_Wrong_line(float) { lookOfButtons(lines_->wrongCount() > 0); }

void Phase05_StitchBoard::lookOfButtons(bool pulse) {
    // The timer calls this every 0.1 s, but the steps of the animation last 0.2 s, so restarting
    // it each time would never let one finish. The initial -1 matches neither look, so the first
    // call always acts.
    if (buttonLook_ == int(pulse)) return;
    buttonLook_ = int(pulse);
    for (Sprite* button : {undoButton, resetButton}) {
        // Stopping by tag ends the former look and leaves a fade on the same button running.
        button->stopActionByTag(kLookTag);
        Action* look = pulse ? static_cast<Action*>(RepeatForever::create(Sequence::create(
                                   ScaleTo::create(0.2f, kRestScale),
                                   ScaleTo::create(0.2f, def_.buttonScale.x, def_.buttonScale.y), nullptr)))
                             : static_cast<Action*>(ScaleTo::create(0.2f, kRestScale));
        look->setTag(kLookTag);
        button->runAction(look);
    }
}

void Phase05_StitchBoard::Check_Pattern_Done(float) {
    if (!boardDone_ && stitchingOn_ && lines_->finished()) complete();
}

// Runs once, since boardDone_ is set first and also shuts out strokes, undo and reset. The lines
// are pictured before they are hidden, and the result of the save decides what get_sprite_photo()
// will show.
void Phase05_StitchBoard::complete() {
    boardDone_ = true;
    TextureCache::getInstance()->removeUnusedTextures();
    dummy->setVisible(false);
    RefPtr<Image> stitched = PhotoCapture::take({lineNodes});
    lineNodes->setVisible(false);
    segmentSaved_ = PhotoCapture::save(stitched.get(), kSegmentFile);
    if (screen_->particles()) screen_->particles()->ResetParticle(false, kBurstPoint, 0.f);
    screen_->finishStep();
    if (def_.touchOffWhenDone) {
        // A touch start still waiting on its timer is cancelled, so that it cannot run after touch
        // is switched off here.
        screen_->unschedule(schedule_selector(GameScreen::starttouch));
        screen_->setTouchEnabled(false);
    }
    scheduleOnce(schedule_selector(Phase05_StitchBoard::get_sprite_photo), 1.0f);
}

void Phase05_StitchBoard::get_sprite_photo(float) {
    // The columns move towards each other, 14 to the right and 20 to the left, and so end 34
    // closer.
    for (int h = 0; h < ShirtStitch::kHoleCount; ++h)
        holeButtons[size_t(h)]->runAction(
            MoveBy::create(0.5f, holePoints[size_t(h)].leftColumn ? kLeftColumnClose : kRightColumnClose));
    // The strips close in the same way: the sleeve goes from x 498 to 458 and the body from 282 to
    // 322.
    clothPieceSleeve->runAction(Sequence::create(DelayTime::create(0.2f), MoveBy::create(0.5f, Vec2(-40.f, 1.f)), nullptr));
    clothPieceBody->runAction(Sequence::create(DelayTime::create(0.2f), MoveBy::create(0.5f, Vec2(40.f, 1.f)), nullptr));
    Node* stitched = nullptr;
    if (segmentSaved_) {
        // Read back what was just written: a stale entry of the cache (the other sleeve's picture)
        // is dropped first, and a picture that cannot be read is not shown.
        const std::string path = FileUtils::instance().getWritablePath() + kSegmentFile;
        TextureCache* cache = TextureCache::getInstance();
        cache->removeTextureForKey(path);
        RefPtr<Image> back = Image::createWithFile(path);
        // The picture must have the full canvas size, twice the centre on each axis; placed at the
        // centre, its lines then fall where they were stitched.
        if (back && back->getWidth() == 1024 && back->getHeight() == 768) {
            segmentPhoto = Sprite::createWithTexture(cache->addImage(*back, path));
            segmentPhoto->setPosition(kCanvasCentre);
            screen_->addChild(segmentPhoto, kLineZ);
            stitched = segmentPhoto;
        } else {
            if (back) log("stitch board: \"%s\" read back at the wrong size; the lines stay on the board", kSegmentFile);
            // Records the failed read-back, so that segmentSaved() reports what is really on show.
            segmentSaved_ = false;
        }
    }
    // Falls back to the drawn lines. Their node has the same centre as the picture, so the squeeze
    // below suits either one.
    if (!stitched) {
        lineNodes->setVisible(true);
        stitched = lineNodes;
    }
    stitched->runAction(ScaleTo::create(0.5f, kSqueezedX, 1.0f));
    // The shift to x 492 is immediate, while the squeeze takes 0.5 s. A stitch point at x 612, 100
    // right of the centre, ends at 492 + 80 = 572.
    stitched->setPositionX(kCanvasCentre.x + kSqueezedShift);
}
