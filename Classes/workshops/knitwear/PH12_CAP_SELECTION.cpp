/*
 * Builds the style cards, a preview board and a next button, and turns a tap into one stored
 * style. init() places the sprites and fills the touch table; onTouchesBegan() keeps the touch
 * point and lets the table pick chooseStyle() or goNext(). Sprite opacity doubles as state here: a
 * card answers only at exactly kFree, and the next button only at exactly kNextPressable, which
 * chooseStyle() sets. A fade on one of these sprites would therefore also change what can be
 * tapped.
 */
#include "workshops/knitwear/PH12_CAP_SELECTION.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/ParticleSetup.h"
#include "workshops/knitwear/KnitTable.h"

using namespace engine;

namespace {

constexpr SceneKit::SpriteRow kBackground{"PH12_PANAL2_bg.png", {512.f, 384.f}, 0};
// The decoration, in the order of creation.
constexpr SceneKit::SpriteRow kDecoration[] = {
    {"PH12_PANAL2_2.png", {1022.f, 545.f}, 1},
    {"PH12_PANAL2_3.png", {975.f, 676.f}, 1},
    {"PH12_PANAL2_4.png", {958.f, 400.f}, 1},
    {"PH12_PANAL2_5.png", {988.f, 275.f}, 1},
    {"PH12_PANAL2_8.png", {1016.f, 745.f}, 1, {1.f, 1.f}, 255, {0.5f, 0.5f}, -40.f},
    {"PH12_PANAL2_9.png", {-5.f, 403.f}, 1},
    {"PH12_PANAL2_6.png", {1060.f, 190.f}, 1, {1.f, 1.f}, 255, {0.5f, 0.5f}, -70.f},
    {"PH12_PANAL2_7.png", {952.f, 203.f}, 0, {1.f, 1.f}, 255, {0.5f, 0.5f}, -70.f},
};
constexpr const char* kCardFile = "PH12_PANAL2_paper.png";
// Index k belongs to style k + 1, so styles 1 and 2 share the row at y 555, and 3 and 4 the row at
// y 315.
constexpr Vec2 kCardPoints[] = {{520.f, 555.f}, {720.f, 555.f}, {520.f, 315.f}, {720.f, 315.f}};
constexpr int kCardZ = 1;
constexpr Vec2 kIconPoint{70.f, 90.f}, kTickPoint{120.f, 20.f};
constexpr int kTickZ = 990;
constexpr SceneKit::SpriteRow kBoard{"PH12_PANAL2_board.png", {301.f, 410.f}, 0};
constexpr SceneKit::SpriteRow kQuestion{"question_mark.png", {301.f, 367.f}, 0};
constexpr Vec2 kSwatchPoint{336.f, 490.f};
// Waits at y 1200, above its shown place at y 717, until a style is chosen.
constexpr SceneKit::SpriteRow kNext{"setting_next.png", {900.f, 1200.f}, 10};
constexpr SceneKit::SpriteRow kPin{"pin.png", {357.f, 519.f}, 10};
constexpr float kPopInDelay = 0.5f;
constexpr const char* kTapSound = "tap button.mp3";

}  // namespace

bool PH12_CAP_SELECTION::init() {
    if (!beginScene(kStart)) return false;
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    background = SceneKit::placeSprite(this, kBackground);
    for (const SceneKit::SpriteRow& row : kDecoration) SceneKit::placeSprite(this, row);
    for (int k = 0; k < kStyles; ++k) {
        Sprite* card = SceneKit::placeSprite(this, {kCardFile, kCardPoints[k], kCardZ});
        // Scale 0 hides the card until its delayed squash. The icon and the tick are children of
        // the card, so they grow and squash with it.
        card->setScale(0.f);
        styleCards[k] = card;
        styleIcons[k] = Sprite::create(SceneKit::numbered("PH12_PANAL2_ICON_cap_%d.png", k + 1));
        styleIcons[k]->setPosition(kIconPoint);
        card->addChild(styleIcons[k]);
        styleTicks[k] = Sprite::create("right.png");
        styleTicks[k]->setPosition(kTickPoint);
        styleTicks[k]->setVisible(false);
        card->addChild(styleTicks[k], kTickZ);
        card->runAction(SceneKit::delayed(kPopInDelay, CallFunc::create([this, card] { squash(card); })));
    }
    board = SceneKit::placeSprite(this, kBoard);
    capPreview = SceneKit::placeSprite(this, kQuestion);
    const std::string swatch = SceneKit::numbered("panal2_pattern_%d.png", CAPPATTERNSELECT);
    fabricSwatch = SceneKit::placeSprite(this, {swatch.c_str(), kSwatchPoint, 0});
    nextButton = SceneKit::placeSprite(this, kNext);
    nextButton->setScaleX(nextButton->getScaleX() * capscal);
    // ScaleTo runs to absolute scales, so the width set above is only where the first pulse
    // starts.
    nextButton->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.3f, 0.7f * f.x, 0.9f * f.y),
                                                                 ScaleTo::create(0.3f, 0.8f * f.x, 1.0f * f.y))));
    pin = SceneKit::placeSprite(this, kPin);

    touchTable_ = {};
    for (int i = 1; i <= kStyles; ++i) {
        Sprite* card = styleCards[i - 1];
        touchTable_.add({"style card",
                           [card](const Vec2& p) { return SceneKit::inBox(card, p) && card->getOpacity() == kFree; },
                           [this, i] { chooseStyle(i); }, true});
    }
    // The table is filled after the sprites exist, because the card entries capture their sprite
    // pointers by value.
    touchTable_.add({"next",
                       [this](const Vec2& p) {
                           // 254 looks the same as 255 but marks that a style has been chosen;
                           // without a choice the button ignores taps.
                           return SceneKit::inBox(nextButton, p) && nextButton->getOpacity() == kNextPressable;
                       },
                       [this] { goNext(); }});
    finishScene(background);
    return true;
}

void PH12_CAP_SELECTION::squash(Sprite* card) {
    const float m = SceneKit::designFactors().mean();
    KnitTable::squash(card, Vec2(0.95f * m, 1.f * m), Vec2(capscal * m, 0.95f * m), Vec2(capscal * m, 1.f * m));
}

void PH12_CAP_SELECTION::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    touchTable_.dispatch(touchPoint);
}

void PH12_CAP_SELECTION::onTouchesMoved(const std::vector<Touch*>& touches) { keepTouchPoint(touches); }

void PH12_CAP_SELECTION::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    engine::log("pt(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
}

// Takes the style number from 1, while the arrays count from 0: style 3 uses styleCards[2] and
// loads a file that begins with PH12_PANAL2_cap3.
void PH12_CAP_SELECTION::chooseStyle(int i) {
    AudioEngine::getInstance()->playEffect(kTapSound);
    // All cards are freed first, so that after the marking below exactly one is chosen.
    for (int k = 0; k < kStyles; ++k) {
        styleCards[k]->setOpacity(kFree);
        styleTicks[k]->setVisible(false);
    }
    Whichcapselect = i;
    SceneKit::retexture(capPreview, SceneKit::numbered("PH12_PANAL2_cap%d_p%d.png", i, CAPPATTERNSELECT));
    // Two swings of 0.3 s and a turn back of 0.15 s: the preview is upright again after 0.75 s.
    capPreview->runAction(Sequence::create(
        Repeat::create(Sequence::create(RotateTo::create(0.15f, 5.f), RotateTo::create(0.15f, -5.f)), 2),
        RotateTo::create(0.15f, 0.f)));
    Sprite* card = styleCards[i - 1];
    squash(card);
    particles()->ResetParticle(false, card->getPosition(), 0.f);
    styleTicks[i - 1]->setVisible(true);
    // A chosen card is no longer at kFree, so tapping it again does nothing until another style
    // frees it.
    card->setOpacity(kChosen);
    nextButton->setOpacity(kNextPressable);
    // A later choice runs this move again, but to the same point, so the button stays where it is.
    nextButton->runAction(MoveTo::create(0.1f, kNextShown));
}

void PH12_CAP_SELECTION::goNext() {
    AudioEngine::getInstance()->playEffect(kTapSound);
    finishStep();
    // Touch goes off with the finished step, so that a second tap does not call this again.
    setTouchEnabled(false);
}
