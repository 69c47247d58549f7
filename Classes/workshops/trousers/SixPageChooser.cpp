/*
 * Builds six picture pages from one ChooserConfig, flies them in and turns a tap into a stored
 * choice. initChooser creates the scene and the touch table, pick records the page and ends the
 * step, and leaveStep silences the scene if the config asks for it. The choice travels to later
 * scenes in globals: check_paint, check_cloth_main_paint and the colour in R, G, B.
 */
#include "workshops/trousers/SixPageChooser.h"

#include <cstdio>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/SoundAction.h"

using namespace engine;

namespace {
constexpr Color3B kFabrics[6] = {{16, 30, 64}, {15, 72, 39}, {93, 14, 25}, {2, 100, 105}, {90, 108, 7}, {91, 89, 89}};
constexpr const char* kBackgroundFile = "PH12_i_pad.png";
constexpr const char* kPageFile = "P2_pnael_page.png";
constexpr const char* kTapSound = "tap button.mp3";
constexpr float kIntroDelay = 0.5f;
constexpr float kParticleDrop = 100.f;
}  // namespace

// On a number outside 1 to 6 the colour is left untouched, so callers must test the result before
// using it. Fabric 2 gives (15, 72, 39).
bool fabricColour(int fabric, Color3B& colour) {
    if (fabric < 1 || fabric > 6) return false;
    colour = kFabrics[fabric - 1];
    return true;
}

bool SixPageChooser::initChooser(const ChooserConfig& config) {
    // Only the address is kept, and pick and leaveStep read it later, so the config must outlive
    // the screen.
    config_ = &config;
    if (!beginScene(config.start)) return false;
    if (config.stopEffectsAtStart) AudioEngine::getInstance()->stopAllEffects();
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    background = SceneKit::placeSprite(this, {kBackgroundFile, {512.f, 384.f}, 0});
    std::vector<FiniteTimeAction*> voice{DelayTime::create(kIntroDelay),
                                         SoundAction::create(config.voice1, config.voice1Seconds)};
    if (config.voice2) voice.push_back(SoundAction::create(config.voice2, config.voice2Seconds));
    runAction(Sequence::create(voice));
    Color3B tint;
    // check_paint still holds the fabric here, because no page has been tapped yet. If it is not 1
    // to 6, the pictures stay untinted and R, G, B keep their old values.
    const bool tinted = config.tintWithFabric && fabricColour(check_paint, tint);
    if (tinted) R = tint.r, G = tint.g, B = tint.b;
    for (int i = 1; i <= 6; ++i) {
        Sprite* page = Sprite::create(kPageFile);
        page->setScale(kScalX * f.x, f.y);
        page->setAnchorPoint(kPageAnchor);
        addChild(page, 1);
        Sprite* item = Sprite::create(SceneKit::numbered(config.pictureFormat, i));
        item->setPosition(kPicturePlace);
        page->addChild(item);
        if (tinted) item->setColor(tint);
        pages[i] = page;
        page_items[i] = item;
        const PageRow& row = kPages[i - 1];
        page->setPosition(row.start.x * f.x, row.start.y * f.y);
        // The spawn lasts as long as its longer part, so the rocking starts at 1.0 s although the
        // swing ends at 0.7 s. Adding 0.3, 0.3 and 0.2 s brings the page upright at 1.8 s.
        page->runAction(Sequence::create(
            Spawn::create(MoveTo::create(1.0f, {row.place.x * f.x, row.place.y * f.y}),
                          RotateTo::create(0.7f, row.swing), nullptr),
            RotateTo::create(0.3f, row.rock1), RotateTo::create(0.3f, row.rock2),
            RotateTo::create(0.2f, 0.f), nullptr));
    }
    // Every page whose box holds the tap reacts, in page order (the later page's number stays).
    auto page = [this](int i) {
        return SceneKit::HitTarget{"page", [this, i](const Vec2& p) { return SceneKit::inBox(pages[i], p); },
                                   [this, i] { pick(i); }, /*passOn=*/true};
    };
    touchTable_ = {page(1), page(2), page(3), page(4), page(5), page(6)};
    finishScene(background);
    return true;
}

void SixPageChooser::pick(int i) {
    AudioEngine::getInstance()->playEffect(kTapSound);
    // This is overwritten in every chooser. Where the pictures are tinted with the fabric, that
    // fabric's colour lives on in R, G, B, set when the scene was built.
    check_paint = i;
    if (config_->storesStyle) check_cloth_main_paint = i;
    if (ParticleSetup* particles = this->particles())
        particles->ResetParticle(false, pages[i]->getPosition() - Vec2(0.f, kParticleDrop), 0.f);
    pages[i]->runAction(Repeat::create(
        Sequence::create(RotateTo::create(0.2f, 5.f), RotateTo::create(0.2f, -5.f), nullptr), 3));
    finishStep();
    setTouchEnabled(false);
}

void SixPageChooser::leaveStep() {
    if (!config_->quietAtHandOver) return;
    // The voice sequence runs on the scene itself, so stopping the sounds alone would still let a
    // later clip begin; stopAllActions drops the rest of the sequence.
    AudioEngine::getInstance()->stopAllEffects();
    stopAllActions();
}

void SixPageChooser::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    touchTable_.dispatch(touchPoint);
}

void SixPageChooser::onTouchesMoved(const std::vector<Touch*>& touches) {
    keepTouchPoint(touches);
}

void SixPageChooser::onTouchesEnded(const std::vector<Touch*>& touches) {
    keepTouchPoint(touches);
}
