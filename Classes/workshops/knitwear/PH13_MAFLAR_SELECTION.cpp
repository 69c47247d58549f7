/*
 * Lets the player drag two wool balls into the bowl and stores their colours for the knitting.
 * pickBall() starts a drag, onTouchesMoved() carries the ball and calls dropInto() as soon as it
 * touches a place, and onTouchesEnded() sends a ball home that reached none. dragBall ties these
 * together: it is the number of the ball being dragged, from 1, or 0 for none. Each place
 * remembers its ball, so a later ball can replace it.
 */
#include "workshops/knitwear/PH13_MAFLAR_SELECTION.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/HintAnimation.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/SettingPannel.h"
#include "workshops/knitwear/KnitTable.h"

using namespace engine;
using SceneKit::SpriteRow;

namespace {

constexpr Vec2 kMid{0.5f, 0.5f};
constexpr SpriteRow kBackground{"PH12_PANAL3_bg.png", {512.f, 384.f}, 0};
constexpr SpriteRow kDecoration[] = {
    {"PH12_PANAL2_2.png", {1022.f, 545.f}, 1},
    {"PH12_PANAL2_3.png", {969.f, 682.f}, 1},
    {"PH12_PANAL3_cuter.png", {833.f, 672.f}, 1},
    {"PH12_PANAL2_8.png", {1016.f, 745.f}, 1, {1.f, 1.f}, 255, kMid, -40.f},
    {"PH12_PANAL2_9.png", {-40.f, 450.f}, 1},
    {"PH12_PANAL2_6.png", {933.f, 239.f}, 1, {1.f, 1.f}, 255, {1.f, 1.f}, -68.f},
    {"PH12_PANAL2_7.png", {984.f, 129.f}, 0, {1.f, 1.f}, 255, kMid, -68.f},
    {"PH12_PANAL3_2.png", {100.f, 417.f}, 0, {1.f, 1.f}, 255, kMid, 20.f},
    {"PH12_PANAL3_3.png", {80.f, 364.f}, 0},
    {"PH12_PANAL3_1.png", {158.f, 365.f}, 1, {1.f, 1.f}, 255, kMid, 20.f},
};
constexpr SpriteRow kBowl[] = {
    {"PH12_PANAL3_BOWL_shadow.png", {715.f, 455.f}, 1},
    {"PH12_PANAL3_BOWL_full.png", {715.f, 455.f}, 1},
    {"PH12_PANAL3_BOWL_part_1.png", {715.f, 456.f}, 3},
};
// The preview and the pattern overlay share this point and the scale, so that the pattern lies
// exactly on the muffler.
constexpr Vec2 kPreviewPoint{384.f, 570.f};
constexpr float kPreviewScale = 0.55f;
// A ball in the bowl lies at depth 2, between the bowl at 1 and its front part at 3, so it looks
// as if it were inside. A dragged ball at 50 passes over both.
constexpr int kPreviewZ = 2, kPatternZ = 20, kBallZ = 1, kDragZ = 50, kLyingZ = 2;
constexpr float kBallScale = 1.1f;
constexpr const char* kTapSound = "tap button.mp3";

}  // namespace

// Row i - 1 belongs to ball i. The shown colour tints the sprites and the stored one goes to the
// globals; they differ only for the second ball, with 241 and 214 in each channel.
const std::array<PH13_MAFLAR_SELECTION::BallRow, PH13_MAFLAR_SELECTION::kBalls>& PH13_MAFLAR_SELECTION::ballRows() {
    static const std::array<BallRow, kBalls> rows{{
        {{210.f, 151.f}, {205.f, 151.f}, {14, 27, 123}, {14, 27, 123}},
        {{339.f, 151.f}, {334.f, 151.f}, {241, 241, 241}, {214, 214, 214}},
        {{472.f, 151.f}, {467.f, 151.f}, {184, 38, 38}, {184, 38, 38}},
        {{590.f, 151.f}, {585.f, 151.f}, {17, 94, 11}, {17, 94, 11}},
        {{712.f, 151.f}, {707.f, 151.f}, {139, 46, 150}, {139, 46, 150}},
        {{830.f, 151.f}, {825.f, 151.f}, {138, 66, 18}, {138, 66, 18}},
    }};
    return rows;
}

// Place 0 writes its colour to r, g, b and place 1 to r2, g2, b2, through the pointers in the row.
// The drop areas are only 5 points wide, because the whole box of the ball is tested against them
// and not the finger.
const std::array<PH13_MAFLAR_SELECTION::PlaceRow, 2>& PH13_MAFLAR_SELECTION::placeRows() {
    static const std::array<PlaceRow, 2> rows{{
        {Rect(678.f, 508.f, 5.f, 5.f), {678.f, 509.f}, {678.f, 508.f}, {678.f, 509.f}, &r, &g, &b},
        {Rect(780.f, 511.f, 5.f, 5.f), {778.f, 510.f}, {780.f, 511.f}, {778.f, 510.f}, &r2, &g2, &b2},
    }};
    return rows;
}

bool PH13_MAFLAR_SELECTION::init() {
    if (!beginScene(kStart)) return false;
    // A second hint object, because the rings of both places can be shown at the same time.
    placeTwoHint = HintAnimation::create();
    addChild(placeTwoHint, kStart.hintZ);
    background = SceneKit::placeSprite(this, kBackground);
    for (const SpriteRow& row : kDecoration) SceneKit::placeSprite(this, row);
    SceneKit::placeSprite(this, {"PH13_board.png", {379.f, 571.f}, 1, {capscal, 1.f}});
    for (const SpriteRow& row : kBowl) SceneKit::placeSprite(this, row);
    const std::string preview = SceneKit::numbered("PH13_PANAL4_FAFF_%d.png", MAFLERPATTERNSELECT);
    mufflerPreview = SceneKit::placeSprite(this, {preview.c_str(), kPreviewPoint, kPreviewZ, {kPreviewScale, kPreviewScale}});
    // The pattern is drawn anew on every visit.
    const int pattern = static_cast<int>(engine::arc4random() % 6u) + 1;
    // The draw gives 1 to 6: a remainder of 4, for example, means pattern 5 and a file name ending
    // in PAT_5.
    const std::string patternFile = SceneKit::numbered("Maff%d_PAT_%d.png", MAFLERPATTERNSELECT, pattern);
    patternOverlay = SceneKit::placeSprite(this, {patternFile.c_str(), kPreviewPoint, kPatternZ, {kPreviewScale, kPreviewScale}});
    // Stored for the knitting, which builds its pattern bar from the same number.
    WhichMuffPattselect = pattern;
    // Hidden until the second place is filled and the pattern has a colour.
    patternOverlay->setVisible(false);
    touchTable_ = {};
    // The button does not exist yet at this point; the entry reads the member when a tap comes,
    // which is after it has been made.
    touchTable_.add({"next", [this](const Vec2& p) { return SceneKit::inBox(nextButton, p) && bothFilled(); },
                       [this] { goNext(); }, true});
    // Counts from 1, so that the number can serve as tag and as dragBall, where 0 means none.
    for (int i = 1; i <= kBalls; ++i) {
        const BallRow& row = ballRows()[i - 1];
        ballButton[i - 1] = SceneKit::placeSprite(this, {"button_BG.png", row.button, kBallZ, {1.f, capscal}, 255, kMid, 90.f});
        woolBall[i - 1] = SceneKit::placeSprite(this, {"PH13_woolen.png", row.home, kBallZ, {kBallScale, kBallScale}});
        woolBall[i - 1]->setTag(i);
        touchTable_.add({"wool ball",
                           [this, i](const Vec2& p) {
                               return SceneKit::inBox(ballButton[i - 1], p) && ballButton[i - 1]->getOpacity() == kPickable;
                           },
                           [this, i] { pickBall(i); }, true});
    }
    for (int i = 0; i < kBalls; ++i) woolBall[i]->setColor(ballRows()[i].shown);
    engine::log("%s", patternFile.c_str());
    engine::log(" muf pat %d", pattern);
    // Starts at opacity 0. What makes it pressable is bothFilled() in its table entry, not the
    // opacity.
    nextButton = SceneKit::placeSprite(this, {"setting_next.png", {960.f, 700.f}, 10, {scalX, 1.f}, 0});
    nextButton->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.3f, 1.0f, 0.9f), ScaleTo::create(0.3f, 1.0f, 1.0f))));
    finishScene(background);
    return true;
}

void PH13_MAFLAR_SELECTION::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    touchTable_.dispatch(touchPoint);
}

void PH13_MAFLAR_SELECTION::goNext() {
    AudioEngine::getInstance()->playEffect(kTapSound);
    finishStep();
}

void PH13_MAFLAR_SELECTION::pickBall(int i) {
    AudioEngine::getInstance()->playEffect(kTapSound);
    // A second finger on another ball while one is dragged: the first goes home, not stranded.
    if (dragBall != 0 && dragBall != i) woolBall[dragBall - 1]->runAction(MoveTo::create(kFlyHome, ballRows()[dragBall - 1].home));
    // A ball that is still flying home would otherwise be pulled away from the finger by its move.
    woolBall[i - 1]->stopAllActions();
    woolBall[i - 1]->setPosition(touchPoint);
    reorderChild(woolBall[i - 1], kDragZ);
    dragBall = i;
    KnitTable::squash(ballButton[i - 1], Vec2(0.95f, 1.0f * capscal), Vec2(1.0f, 0.95f * capscal), Vec2(1.0f, capscal));
    // Rings mark empty places only, though a filled place also accepts a ball.
    if (!placeFilled[0]) hints()->RoundHint(placeRows()[0].ring, 0.f);
    if (!placeFilled[1]) placeTwoHint->RoundHint(placeRows()[1].ring, 0.f);
}

void PH13_MAFLAR_SELECTION::onTouchesMoved(const std::vector<Touch*>& touches) {
    // Without a drag there is nothing to move, and dragBall - 1 would be no valid index.
    if (!keepTouchPoint(touches) || dragBall == 0) return;
    overlay()->tabtool();
    Sprite* ball = woolBall[dragBall - 1];
    // The ball is drawn at an offset of kDragLift from the finger, and it is this shifted box that
    // is tested below.
    ball->setPosition(Vec2(touchPoint.x, touchPoint.y + kDragLift));
    const Rect box = ball->getBoundingBox();
    // The drop happens during the move, without waiting for the release. The second test must stay
    // an else: dropInto() sets dragBall to 0, so a second call would index with -1. If the box
    // touches both places, the first one wins.
    if (box.intersectsRect(placeRows()[0].drop)) dropInto(0);
    else if (box.intersectsRect(placeRows()[1].drop)) dropInto(1);
}

// Makes the ball pickable again at once, but touch is off for the length of the flight, so it
// cannot be caught on the way.
void PH13_MAFLAR_SELECTION::sendHome(int ball) {
    ballButton[ball - 1]->setOpacity(kPickable);
    reorderChild(woolBall[ball - 1], kDragZ);
    woolBall[ball - 1]->runAction(MoveTo::create(kFlyHome, ballRows()[ball - 1].home));
    touchOffFor(kFlyHome);
}

// Needs a ball in dragBall. If ball 5 is dropped where ball 3 lies, ball 3 flies home, the place
// remembers 5 and its globals become 139, 46, 150.
void PH13_MAFLAR_SELECTION::dropInto(int place) {
    const PlaceRow& row = placeRows()[place];
    const BallRow& ball = ballRows()[dragBall - 1];
    if (place == 0) overlay()->viewPannel();
    // Must come before placeBall is overwritten, or the wrong ball would be sent home.
    if (placeFilled[place]) sendHome(placeBall[place]);
    placeFilled[place] = true;
    Sprite* sprite = woolBall[dragBall - 1];
    sprite->stopAllActions();
    sprite->setPosition(row.lie);
    reorderChild(sprite, kLyingZ);
    // Takes the ball's button out of play while it lies in the bowl, so the ball that is being
    // replaced is never the dragged one.
    ballButton[dragBall - 1]->setOpacity(kInBowl);
    if (place == 1) patternOverlay->setVisible(true);
    hideRings();
    particles()->ResetParticle(false, row.burst, 0.f);
    (place == 0 ? mufflerPreview : patternOverlay)->setColor(ball.shown);
    *row.red = ball.stored.r;
    *row.green = ball.stored.g;
    *row.blue = ball.stored.b;
    placeBall[place] = dragBall;
    // Ends the drag, so lifting the finger afterwards does not send the ball home.
    dragBall = 0;
    // A filled place is refilled but not emptied here, so the button stays once it has appeared.
    if (bothFilled()) nextButton->setOpacity(255);
}

void PH13_MAFLAR_SELECTION::hideRings() {
    hints()->HideRoundHint();
    placeTwoHint->HideRoundHint();
}

void PH13_MAFLAR_SELECTION::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    overlay()->viewPannel();
    // True only when the ball touched neither place. Its button was not changed by the pick, so it
    // can be picked again after the flight.
    if (dragBall > 0) {
        woolBall[dragBall - 1]->runAction(MoveTo::create(kFlyHome, ballRows()[dragBall - 1].home));
        dragBall = 0;
        hideRings();
        touchOffFor(kFlyHome);
    }
    engine::log("pt(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
}
