/*
 * Builds a picture chooser from a data row: init takes the row whose flag is set, and that row
 * supplies the card count, pictures and intro clips. buildCards places the cards off screen,
 * starts their flight and enters each in the hit table with its number. A touch then goes from
 * onTouchesBegan through that table to pick, which writes the number to the item's global and ends
 * the step. The table is filled during init, well before the 2.0 s timer lets touches in.
 */
#include "workshops/knitwear/PH12_CAPVIEW.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/SoundAction.h"

using namespace engine;

namespace {

constexpr SceneKit::SpriteRow kBackground{"PH12_i_pad.png", {512.f, 384.f}, 0};
// The anchor lies near the top edge, at 0.98 of the card's height, so a rotation swings the card
// from there, and the card's position means that hanging point, not its centre.
constexpr Vec2 kCardAnchor{0.45f, 0.98f};
constexpr int kCardZ = 1;
constexpr Vec2 kBallLeftPoint{50.f, 55.f}, kBallRightPoint{105.f, 55.f};
constexpr const char* kTapSound = "tap button.mp3";

}  // namespace

// The row holds the addresses of the globals, not their values, so one static row can be tested
// afresh each time the scene starts.
const PH12_CAPVIEW::ItemRow& PH12_CAPVIEW::capItem() {
    static const ItemRow row{&isCapView, &CAPPATTERNSELECT, "PH12_PANAL1_paper.png", 6, "PH12_PANAL1_icon_%d.png",
                             {77.f, 137.f}, {1.f, 1.f}, true, 0.5f,
                             {{"LET'S MAKE A FUNKY CAP.mp3", 2.01f}, {"CHOOSE YOUR FAVORITE FABRIC .mp3", 1.95f}}};
    return row;
}

const PH12_CAPVIEW::ItemRow& PH12_CAPVIEW::mufflerItem() {
    static const ItemRow row{&isMaflarView, &MAFLERPATTERNSELECT, "PH12_PANAL1_paper.png", 6, "PH13_muffler_%d.png",
                             {77.f, 120.f}, {0.6f, 0.9f}, false, 0.5f,
                             {{"LET'S MAKE A STYLISH MUFLR.mp3", 2.14f}, {"CHOOSE YOU FAVORITE STYLE .mp3", 1.82f}}};
    return row;
}

// With five cards, the sixth entry of cardRows goes unused and the sixth slot of the sprite arrays
// stays null.
const PH12_CAPVIEW::ItemRow& PH12_CAPVIEW::jacketItem() {
    static const ItemRow row{&isjecket, &check_jecket, "P2_pnael_page.png", 5, "P2_pnael_%d.png",
                             {77.f, 120.f}, {1.f, 1.f}, false, 0.f,
                             {{"SELECT A FAVORITE JACKET.mp3", 1.95f}, {nullptr, 0.f}}};
    return row;
}

// The swing sign follows the side a card comes from: plus for the three starting at negative x,
// minus for the three starting at x 1100 or more. The jacket's lower row has only two cards, so
// they hang at 380 and 700, roughly centred under the upper three.
const std::array<PH12_CAPVIEW::CardRow, PH12_CAPVIEW::kCards>& PH12_CAPVIEW::cardRows() {
    static const std::array<CardRow, kCards> rows{{
        {{-500.f, 663.f}, {225.f, 663.f}, {225.f, 663.f}, +1.f},
        {{-300.f, 663.f}, {547.f, 663.f}, {547.f, 663.f}, +1.f},
        {{-100.f, 663.f}, {827.f, 663.f}, {827.f, 663.f}, +1.f},
        {{1100.f, 400.f}, {229.f, 400.f}, {380.f, 400.f}, -1.f},
        {{1300.f, 400.f}, {547.f, 400.f}, {700.f, 400.f}, -1.f},
        {{1500.f, 400.f}, {827.f, 400.f}, {827.f, 400.f}, -1.f},
    }};
    return rows;
}

bool PH12_CAPVIEW::init() {
    if (!beginScene(kStart)) return false;
    background = SceneKit::placeSprite(this, kBackground);
    // The item, by the hub's flags in this order; none: only the background and the overlay.
    for (const ItemRow* row : {&capItem(), &mufflerItem(), &jacketItem()})
        if (*row->flag) {
            // The first set flag wins; with none set item_ stays null, which onTouchesBegan
            // checks.
            item_ = row;
            break;
        }
    if (item_) {
        scheduleOnce(schedule_selector(PH12_CAPVIEW::starttouch), kTouchDelay);
        std::vector<FiniteTimeAction*> voice;
        if (item_->introDelay > 0.f) voice.push_back(DelayTime::create(item_->introDelay));
        for (const VoiceStep& step : item_->intro)
            if (step.clip) voice.push_back(SoundAction::create(step.clip, step.seconds));
        // Each SoundAction holds the sequence for its own seconds, so the clips follow one
        // another: the cap's first starts at 0.5 s and its second at 0.5 + 2.01 = 2.51 s.
        runAction(Sequence::create(voice));
        buildCards();
    }
    finishScene(background);
    return true;
}

void PH12_CAPVIEW::buildCards() {
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    // Comparing addresses is enough, because each accessor returns its one static row.
    const bool jacket = item_ == &jacketItem();
    touchTable_ = {};
    for (int k = 1; k <= item_->cards; ++k) {
        const CardRow& place = cardRows()[k - 1];
        Sprite* card = Sprite::create(item_->card);
        card->setScale(f.x * capscal, f.y);
        card->setAnchorPoint(kCardAnchor);
        addChild(card, kCardZ);
        cards[k - 1] = card;
        Sprite* picture = Sprite::create(SceneKit::numbered(item_->picture, k));
        picture->setPosition(item_->picturePoint);
        picture->setScale(item_->pictureScale.x, item_->pictureScale.y);
        // As a child the picture moves and swings with the card, so only the card needs actions;
        // picturePoint is measured in the card's own space.
        card->addChild(picture);
        cardPictures[k - 1] = picture;
        if (item_->balls) {
            ballLeft[k - 1] = Sprite::create(SceneKit::numbered("PH12_PAIR%d_ball_1.png", k));
            ballLeft[k - 1]->setPosition(kBallLeftPoint);
            card->addChild(ballLeft[k - 1]);
            ballRight[k - 1] = Sprite::create(SceneKit::numbered("PH12_PAIR%d_ball_2.png", k));
            ballRight[k - 1]->setPosition(kBallRightPoint);
            card->addChild(ballRight[k - 1]);
        }
        // The fly-in: to its place while swinging out, then two swings back to rest (1.8 s).
        const Vec2 to = jacket ? place.jacketPlace : place.place;
        card->setPosition(f.point(place.start));
        // The spawn lasts as long as its longer part, so a card is fully tilted at 0.7 s and holds
        // that until it lands at 1.0 s. Card 1 turns to 30, then -5, 5 and 0 degrees; card 4
        // mirrors this.
        card->runAction(Sequence::create(
            Spawn::create(MoveTo::create(1.0f, f.point(to)), RotateTo::create(0.7f, place.swing * 30.f)),
            RotateTo::create(0.3f, -place.swing * 5.f), RotateTo::create(0.3f, place.swing * 5.f),
            RotateTo::create(0.2f, 0.f)));
        // Every card under the touch is picked, in card order (two overlapping cards: both).
        touchTable_.add({"card", [card](const Vec2& p) { return SceneKit::inBox(card, p); }, [this, k] { pick(k); },
                           true});
    }
}

void PH12_CAPVIEW::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches) || !item_) return;
    touchTable_.dispatch(touchPoint);
}

void PH12_CAPVIEW::onTouchesMoved(const std::vector<Touch*>& touches) { keepTouchPoint(touches); }

void PH12_CAPVIEW::onTouchesEnded(const std::vector<Touch*>& touches) { keepTouchPoint(touches); }

void PH12_CAPVIEW::pick(int k) {
    Sprite* card = cards[k - 1];
    if (isjecket) check_jecket = k;
    else if (isCapView) CAPPATTERNSELECT = k;
    else if (isMaflarView) MAFLERPATTERNSELECT = k;
    AudioEngine::getInstance()->playEffect(kTapSound);
    particles()->ResetParticle(false, Vec2(card->getPositionX(), card->getPositionY() - kBurstDrop), 0.f);
    // Three rounds of 0.4 s. The fly-in is over before touch comes on, so no other rotation
    // competes for the card.
    card->runAction(Repeat::create(Sequence::create(RotateTo::create(0.2f, 5.f), RotateTo::create(0.2f, -5.f)), 3));
    finishStep();
    setTouchEnabled(false);
}
