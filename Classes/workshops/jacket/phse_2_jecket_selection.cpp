/*
 * Lets the player pick a collar colour and a fabric colour and shows both on a jacket preview. A
 * touch on a swatch goes through the touch table to chooseCollar or chooseFabric, which tint the
 * preview and set a selected flag. Those two flags steer the rest: refreshUndo enables the undo
 * buttons from them, and check_method brings in the next button once both are set. The menu
 * buttons share reset_button, which clears a flag or finishes the step.
 */
#include "workshops/jacket/phse_2_jecket_selection.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/actions/EaseActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/WorkTableDecorations.h"

using namespace engine;

namespace {

constexpr SceneKit::SpriteRow kBackground{"phase_2_jecket_bg.png", {512.f, 384.f}, 0};
constexpr SceneKit::SpriteRow kPanels[] = {{"phase_2_panel.png", {660.f, 563.f}, 0},
                                           {"phase_2_panel.png", {660.f, 290.f}, 0}};
constexpr SceneKit::SpriteRow kPaper{"phase_2_paper.png", {315.f, 425.f}, 0};
constexpr Vec2 kPreviewAt{315.f, 425.f};
// One palette for both swatch groups. It runs parallel to kCollarAt and kFabricAt, and init reads
// kSwatches entries from each of the three.
constexpr Color3B kTints[] = {{126, 10, 10}, {7, 77, 15}, {112, 4, 16}, {9, 90, 120}, {180, 115, 16}, {9, 27, 160}};
constexpr Vec2 kCollarAt[] = {{561, 625}, {661, 625}, {758, 625}, {561, 520}, {661, 520}, {758, 520}};
constexpr Vec2 kFabricAt[] = {{555, 345}, {663, 345}, {769, 345}, {555, 250}, {663, 250}, {769, 250}};
constexpr const char* kCollarSwatch = "phase_2_button_1.png";
constexpr const char* kFabricSwatch = "phase_2_button_2.png";
constexpr const char* kUndoFile = "phase_2_button_undo.png";
constexpr Vec2 kCollarUndoAt{823.f, 670.f}, kFabricUndoAt{823.f, 396.f}, kNextAt{974.f, 700.f};
constexpr const char* kTapSound = "tap button.mp3";
// Close to full white, so a preview tinted with it looks practically as drawn.
constexpr Color3B kUntintedColour{254, 254, 254};

}  // namespace

bool phse_2_jecket_selection::init() {
    if (!beginScene(kStart)) return false;
    background = SceneKit::placeSprite(this, kBackground);
    WorkTableDecorations::slideIn(this, 0);
    for (const SceneKit::SpriteRow& row : kPanels) SceneKit::placeSprite(this, row);
    SceneKit::placeSprite(this, kPaper);
    for (int i = 0; i < kSwatches; ++i) {
        collarSwatch[i] = SceneKit::placeSprite(this, {kCollarSwatch, kCollarAt[i], 0});
        collarSwatch[i]->setColor(kTints[i]);
    }
    for (int i = 0; i < kSwatches; ++i) {
        fabricSwatch[i] = SceneKit::placeSprite(this, {kFabricSwatch, kFabricAt[i], 0});
        fabricSwatch[i]->setColor(kTints[i]);
    }
    // check_jecket picks the jacket. Body and collar are separate pictures at the same spot, so
    // each can be tinted alone; the collar is added second and lies on top.
    const std::string body = SceneKit::numbered("phase_2_cot_%d_1.png", check_jecket);
    const std::string collar = SceneKit::numbered("phase_2_cot_%d_2.png", check_jecket);
    bodyPreview = SceneKit::placeSprite(this, {body.c_str(), kPreviewAt, 0});
    collarPreview = SceneKit::placeSprite(this, {collar.c_str(), kPreviewAt, 0});

    const SceneKit::DesignFactors f = SceneKit::designFactors();
    // The three buttons get the same handler and are told apart by their tags.
    auto item = [&](int tag, const char* file, Vec2 at) {
        MenuItemImage* it = MenuItemImage::create(file, file, this, menu_selector(phse_2_jecket_selection::reset_button));
        it->setTag(tag);
        it->setPosition(f.point(at));
        it->setScale(f.x, f.y);
        return it;
    };
    collarUndo = item(kCollarUndoTag, kUndoFile, kCollarUndoAt);
    fabricUndo = item(kFabricUndoTag, kUndoFile, kFabricUndoAt);
    nextButton = item(kNextTag, "setting_next.png", kNextAt);
    // Replaces the scale set by the helper above.
    nextButton->setScale(scalX * f.x, f.y);
    nextButton->setVisible(false);
    nextButton->setEnabled(false);
    // Reads both undo buttons, so it has to wait until they exist.
    refreshUndo();
    Menu* menu = Menu::create(std::vector<MenuItem*>{collarUndo, fabricUndo, nextButton});
    // At the origin, so the items' positions count as scene positions.
    menu->setPosition(0.f, 0.f);
    addChild(menu);
    schedule(schedule_selector(phse_2_jecket_selection::check_method));

    // i runs from 1 and is captured by value, so each entry keeps its own number; the arrays are
    // read at i - 1.
    for (int i = 1; i <= kSwatches; ++i)
        touchTable_.add({"collar swatch", [this, i](const Vec2& p) { return SceneKit::inBox(collarSwatch[i - 1], p); },
                         [this, i] { chooseCollar(i); }, true});
    for (int i = 1; i <= kSwatches; ++i)
        touchTable_.add({"fabric swatch", [this, i](const Vec2& p) { return SceneKit::inBox(fabricSwatch[i - 1], p); },
                         [this, i] { chooseFabric(i); }, true});
    finishScene(background);
    return true;
}

void phse_2_jecket_selection::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    touchTable_.dispatch(touchPoint);
}

void phse_2_jecket_selection::onTouchesMoved(const std::vector<Touch*>& touches) { keepTouchPoint(touches); }

void phse_2_jecket_selection::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    engine::log("pt(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
}

// i counts from 1: swatch 4 reads kTints[3], which is (9, 90, 120).
void phse_2_jecket_selection::chooseCollar(int i) {
    const Color3B c = kTints[i - 1];
    p = c.r, q = c.g, m = c.b;
    AudioEngine::getInstance()->playEffect(kTapSound);
    collarPreview->setColor(c);
    celebrate(collarSwatch[i - 1], collarPreview);
    // The flag has to be set before praise and refreshUndo, which both read it.
    iscollerselected = true;
    praise();
    engine::log("iscollerselected is selected...");
    refreshUndo();
}

void phse_2_jecket_selection::chooseFabric(int i) {
    const Color3B c = kTints[i - 1];
    AudioEngine::getInstance()->playEffect(kTapSound);
    // The chosen channels are kept here as well as on the preview; the fabric undo sets them to
    // kUntinted.
    R = c.r, G = c.g, B = c.b;
    bodyPreview->setColor(c);
    celebrate(fabricSwatch[i - 1], bodyPreview);
    iscottanselected = true;
    refreshUndo();
    praise();
    engine::log("iscottanselected is selected...");
}

// Both animations take 0.75 s: the swatch rocks twice for 0.3 s and settles in 0.15 s, the preview
// goes through five scalings of 0.15 s.
void phse_2_jecket_selection::celebrate(Sprite* swatch, Sprite* preview) {
    swatch->runAction(Sequence::create(
        Repeat::create(Sequence::create(RotateTo::create(0.15f, 5.f), RotateTo::create(0.15f, -5.f)), 2),
        RotateTo::create(0.15f, 0.f)));
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    // The scales are multiplied by the design factors, and the last one returns the preview to
    // exactly those, so it does not end up distorted.
    preview->runAction(Sequence::create(
        ScaleTo::create(0.15f, 0.95f * f.x, 1.0f * f.y), ScaleTo::create(0.15f, 1.0f * f.x, 0.95f * f.y),
        ScaleTo::create(0.15f, 0.95f * f.x, 1.0f * f.y), ScaleTo::create(0.15f, 1.0f * f.x, 0.95f * f.y),
        ScaleTo::create(0.15f, 1.0f * f.x, 1.0f * f.y)));
    particles()->ResetParticle(false, preview->getPosition(), 0.f);
}

void phse_2_jecket_selection::praise() {
    // Cuts off the voice still playing, so quick taps do not talk over one another.
    AudioEngine::getInstance()->stopEffect(voiceEffectId);
    // Makes the button visible at once; check_method enables it.
    if (iscollerselected && iscottanselected) nextButton->setVisible(true);
    correctAppreciationVocal();
}

void phse_2_jecket_selection::refreshUndo() {
    collarUndo->setEnabled(iscollerselected);
    collarUndo->setOpacity(iscollerselected ? kUndoOn : kUndoIdle);
    fabricUndo->setEnabled(iscottanselected);
    fabricUndo->setOpacity(iscottanselected ? kUndoOn : kUndoIdle);
}

// Call it after clearing a flag, as reset_button does; with both flags still set, check_method
// would bring the button straight back.
void phse_2_jecket_selection::hideNext() {
    nextButton->setEnabled(false);
    nextButton->setVisible(false);
}

void phse_2_jecket_selection::reset_button(Ref* sender) {
    AudioEngine::getInstance()->playEffect(kTapSound);
    switch (static_cast<Node*>(sender)->getTag()) {
        case kCollarUndoTag:
            iscollerselected = false;
            collarPreview->setColor(kUntintedColour);
            hideNext();
            break;
        case kFabricUndoTag:
            iscottanselected = false;
            bodyPreview->setColor(kUntintedColour);
            R = G = B = kUntinted;
            hideNext();
            break;
        case kNextTag:
            // Checks both choices again, so the step cannot finish on a half-made selection.
            if (iscollerselected && iscottanselected) finishStep();
            break;
        default:
            break;
    }
    // Runs after the switch so that the undo buttons follow the flags just changed.
    refreshUndo();
}

void phse_2_jecket_selection::check_method(float) {
    // Scheduled in init without an interval. It does not hide the button when a choice is missing;
    // hideNext does that.
    if (!iscollerselected || !iscottanselected) return;
    nextButton->setEnabled(true);
    nextButton->setVisible(true);
}
