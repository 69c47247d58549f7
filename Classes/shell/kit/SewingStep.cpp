/*
 * Builds a sewing stage once, out of sight, and then lets the scene drive it. The constructor
 * hangs the cloth, guide lines and stitch marks on the layer, so they move, turn and scale with
 * it, while the machine, needle mark and progress bar are children of the scene and stay put.
 * Opening fills in the delayed pictures before the layer grows. Showing the machine, running its
 * frames and filling the bar are separate calls for the scene to make.
 */
#include "shell/kit/SewingStep.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/PointArray.h"
#include "engine/actions/ProgressTo.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/CutPathKit.h"
#include "shell/kit/Design.h"
#include "shell/kit/Rows.h"

using namespace engine;

namespace {
constexpr int kSeamCapacity = 1000;
}

SewingStepDef defaultSewingStepDef() { return SewingStepDef{}; }

SewingStep::SewingStep(Node* scene, const SewingStepDef& def) : def_(def) {
    layer_machine = LayerColor::create({0, 0, 0, 0}, def.layerSize.width, def.layerSize.height);
    layer_machine->setPosition(def.layerStart);
    layer_machine->setScale(0.f);
    scene->addChild(layer_machine, def.layerZ);
    stitch_points = PointArray::create(kSeamCapacity);
    // The point array is no node's child, so this reference keeps it alive until the destructor
    // releases it.
    stitch_points->retain();
    // The machine's and the cloth's pictures are read when the step opens: until then the
    // sprites only keep their places in the drawing order.
    machine_frame = SceneKit::placeSpriteWithoutPicture(scene, {def.frames[0], def.framePlace, def.machineZ});
    machine_frame->setVisible(false);
    machine_part2 = SceneKit::placeSpriteWithoutPicture(scene, {def.part2File, def.part2Place, def.machineZ});
    machine_part3 = SceneKit::placeSpriteWithoutPicture(scene, {def.part3File, def.part3Place, def.machineZ});
    // Both parts also start fully transparent, and showMachine changes only visibility, so their
    // opacity has to be raised separately before they can be seen.
    for (Sprite* part : {machine_part2, machine_part3}) {
        part->setVisible(false);
        part->setOpacity(0);
    }
    needle_marker = SceneKit::placeSprite(scene, {def.needleFile, def.needlePlace, def.machineZ});
    needle_marker->setVisible(false);
    machine_cloth = SceneKit::placeSpriteWithoutPicture(layer_machine, {def.clothFile, def.clothPlace, 0});
    machine_cloth->setColor(def.clothTint);
    for (const char* line : def.lineFiles)
        machine_lines.push_back(SceneKit::placeSpriteWithoutPicture(layer_machine, {line, def.linePlace, 0}));
    for (const Vec2& p : def.seam) stitch_points->addControlPoint(p);
    const int marks = def.marks > 0 ? def.marks : static_cast<int>(def.seam.size());
    // One slot more than there are marks, so that mark k sits at index k and slot 0 stays null.
    // With 40 seam points and marks left at 0, there are 41 slots and marks 1 to 40.
    stitch_marks.assign(size_t(marks) + 1, nullptr);
    for (int k = 1; k <= marks; ++k) {
        Sprite* mark = SceneKit::placeSprite(layer_machine, {def.markFile, {}, 0, {def.markScale, def.markScale}});
        mark->setPosition(CutPathKit::pointAt(stitch_points, k));
        mark->setVisible(false);
        mark->setColor(def.markColour);
        if (def.markTurn) mark->setRotation(def.markTurn(k));
        stitch_marks[size_t(k)] = mark;
    }
    progress_frame = SceneKit::placeSprite(scene, {def.progressFrameFile, def.progressPlace, def.progressZ});
    progress_frame->setVisible(false);
    progress_bar = ProgressTimer::create(Sprite::create(def.progressBarFile));
    progress_bar->setType(ProgressTimer::Type::Bar);
    // With the midpoint at the left edge and change along x only, the bar grows rightwards at full
    // height: 25 percent shows its left quarter.
    progress_bar->setMidpoint({0.f, 0.f});
    progress_bar->setBarChangeRate({1.f, 0.f});
    progress_bar->setPercentage(0.f);
    progress_bar->setPosition(SceneKit::design(def.progressPlace));
    progress_bar->setScale(SceneKit::designFactors().x, SceneKit::designFactors().y);
    progress_bar->setVisible(false);
    scene->addChild(progress_bar, def.progressZ);
}

SewingStep::~SewingStep() {
    if (stitch_points) stitch_points->release();
}

Animation* SewingStep::animation(float perFrame) const {
    Animation* animation = Animation::create();
    for (const char* frame : def_.frames) animation->addSpriteFrameWithFileName(frame);
    animation->setDelayPerUnit(perFrame);
    return animation;
}

void SewingStep::runFrames(float perFrame) {
    // Clears every action on the frame, so a second call with another speed replaces the loop
    // instead of adding one.
    machine_frame->stopAllActions();
    machine_frame->runAction(RepeatForever::create(Animate::create(animation(perFrame))));
}

void SewingStep::showPictures() {
    if (picturesShown_) return;
    picturesShown_ = true;
    SceneKit::retexture(machine_frame, def_.frames[0]);
    SceneKit::retexture(machine_part2, def_.part2File);
    SceneKit::retexture(machine_part3, def_.part3File);
    SceneKit::retexture(machine_cloth, def_.clothFile);
    // The sprites were made in lineFiles order, so the indices match. def_ holds only a view of
    // that list, so the caller's array must still exist when the step opens.
    for (size_t i = 0; i < machine_lines.size(); ++i) SceneKit::retexture(machine_lines[i], def_.lineFiles[i]);
}

void SewingStep::open(float seconds) {
    showPictures();
    showProgress(true);
    layer_machine->stopAllActions();
    layer_machine->runAction(ScaleTo::create(seconds, 1.f));
}

void SewingStep::showMachine(bool shown) {
    for (Sprite* part : {machine_frame, machine_part2, machine_part3}) part->setVisible(shown);
}

void SewingStep::progressTo(float percent) {
    // Starts from the percentage at the moment of the call; percent is the new level, not an
    // amount to add.
    progress_bar->runAction(ProgressFromTo::create(0.f, progress_bar->getPercentage(), percent));
}

void SewingStep::fillProgress() {
    // A fill still running could write its own percentage over the 100.
    progress_bar->stopAllActions();
    progress_bar->setPercentage(100.f);
}

void SewingStep::showProgress(bool shown) {
    progress_frame->setVisible(shown);
    progress_bar->setVisible(shown);
}
