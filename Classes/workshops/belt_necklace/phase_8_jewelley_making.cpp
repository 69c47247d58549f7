/*
 * Runs the necklace assembly step: pendants wait as icons in a tray, a touch turns an icon into a
 * physics body on the finger, and the release point decides whether it stays on the chain or goes
 * back. Sprite, body and tray slot are tied together by tag: a pendant's tag minus kPendantTag is
 * its slot, which also indexes collected_diamonds. The per-frame update steps the physics and
 * sends back pendants that drop off the screen. Tray icon visibility doubles as the progress
 * record: once no icon is visible after a placement, the next button appears, and its tap leads to
 * the photo.
 */
#include "workshops/belt_necklace/phase_8_jewelley_making.h"

#include <string>
#include <string_view>

#include "shell/slicing/GB2ShapeCache.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/DropStep.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/PhysicsDebugDraw.h"
#include "shell/kit/PhysicsStep.h"
#include "shell/kit/SettingPannel.h"
#include "shell/platform/Globals.h"
#include "workshops/belt_necklace/NecklaceState.h"

using namespace engine;
using SceneKit::SpriteRow;

namespace {

// kStart passes the length of this list as a literal 4, so the two must change together.
constexpr const char* kRefusals[] = {"NO.mp3", "NOT THAT 1.mp3", "THAT'S WRONG .mp3", "TRY AGAIN .mp3"};
// Shared by the next button and the finale's particle point, so moving one moves the other.
constexpr Vec2 kNextAt{970, 714};

}  // namespace

const PhotoFinaleConfig phase_8_jewelley_making::kFinale{.bookGlobal = &book8, .bookZ = 250,
                                                         .copyPattern = "Photo_click8_%d.png",
                                                         .overlayParkY = 20000.f, .particleDelay = 2.0f,
                                                         .particlePoint = kNextAt};

// The praise and the "no" share one gate of 3 s.
const SceneKit::StartConfig phase_8_jewelley_making::kStart{
    .className = "phase_8_jewelley_making", .sceneCode = 8, .settingsGlobal = &setting_jewellary1,
    .settingsZ = 1000, .particleLayer = true, .particleZ = 100000,
    .intro = {"ATTACH THE PENDENTS TO THE NECKLESS.mp3", 1.5f, 2.0f},
    .narrowing = SceneKit::Narrowing{0.85f, 1.3f, 100.f}, .squeezePoll = true,
    .backKeyDelay = SceneKit::kBackKeyDelay, .touchDelay = 0.f, .finale = &phase_8_jewelley_making::kFinale,
    .praise = {SceneKit::kShortPraise, 5, 3.f}, .refusal = {kRefusals, 4, 3.f}};

namespace {

constexpr SpriteRow kBackground{"phase_8_i_pad.png", {512, 384}, 0};
constexpr SpriteRow kNextButton{"setting_next.png", kNextAt, 10, {0, 0}};
constexpr SpriteRow kTable{"phase_8_table.png", {524, 74}, 0};
constexpr SpriteRow kStand{"phase_8_stand.png", {534, 459}, 0};
constexpr SpriteRow kPanel{"phase_8_panel.png", {528, 124}, 0};
constexpr Vec2 kChainAt{538, 487};
constexpr SpriteRow kChain{"phase_8_chain.png", kChainAt, 0};
// Entry i belongs to slot i + 1, because slots count from 1: the spot {167, 136} is slot 1.
constexpr Vec2 kTraySpots[phase_8_jewelley_making::kPendants] = {
    {167, 136}, {256, 135}, {343, 133}, {430, 132}, {518, 127}, {602, 131}, {684, 130}, {777, 129}, {868, 127}};
constexpr float kIconScale = 0.7f, kPendantScale = 0.55f;
// The three masks sit at z -1, below the background's z 0. They are there for staysOnNecklace,
// which tests a pendant against their opaque pixels, so their place and scale define where a drop
// is refused.
constexpr SpriteRow kCentreMask{"main_sprite.png", {541, 537}, -1, {0.8f, 1.f}};
constexpr SpriteRow kLeftMask{"image_main_new _2.png", {420, 408}, -1, {0.75f, 0.75f}};
constexpr SpriteRow kRightMask{"image_main_new_3.png", {658, 413}, -1, {0.75f, 0.75f}};
constexpr int kPendantZ = 55;
// Visibility alone would not stop a second take, since the tray test reads the icon's box and
// opacity. One step below 255 marks the icon as taken, and get_new_object puts 255 back.
constexpr uint8_t kTaken = 254;   // a tray icon's opacity while its pendant is out
// The slide lasts as long as the return delay, so a rejected pendant has finished leaving the
// screen when get_new_object removes its sprite.
constexpr float kReleaseTouchOff = 0.5f, kReturnDelay = 0.5f, kSlideSeconds = 0.5f, kSlideToY = -200.f;
constexpr float kPhotoDelay = 2.0f;

constexpr const char* kTapSound = "tap button.mp3";
constexpr const char* kPlacedSound = "jewelry put in necklace.mp3";
constexpr const char* kReadyVoice = "HO HO THE JEWELLERY IS READY.mp3";
constexpr const char* kShapeFile = "chain.plist";
constexpr const char* kChainShape = "Untitled";

PhysicsStepDef necklacePhysics() {
    PhysicsStepDef def = defaultPhysicsStepDef();
    def.gravity = {0.f, -10.f};
    def.mouseFrequencyHz = 100.f;
    def.mouseDampingRatio = 0.f;
    def.mouseMaxForce = 50000.f;
    return def;
}

/// A fixture of the shape with this material, in category 1 colliding with everything.
b2FixtureDef fixtureOf(const b2Shape* shape, float density, float friction, float restitution) {
    b2FixtureDef fixture;
    // Only the pointer is kept here, so the shape must live until CreateFixture, which makes its
    // own copy. Both callers keep the shape on their stack until then.
    fixture.shape = shape;
    fixture.density = density;
    fixture.friction = friction;
    fixture.restitution = restitution;
    fixture.filter.categoryBits = 1;
    fixture.filter.maskBits = 0xFFFF;
    fixture.filter.groupIndex = 0;
    return fixture;
}

/// Whether the body carries a pendant (a sprite tagged above 9999).
bool carriesPendant(b2Body* body) {
    // The wall is created without a node and the chain's node has no pendant tag, so both are
    // passed over by picking and by the fall check.
    const Node* node = PhysicsStep::nodeOf(body);
    return node && node->getTag() > phase_8_jewelley_making::kPendantTag - 1;
}

}  // namespace

// --- the scene start ------------------------------------------------------------------------

bool phase_8_jewelley_making::init() {
    if (!beginScene(kStart)) return false;
    // 1 means the ready voice is still to come; showNextIfComplete moves it to 2 so that it plays
    // once.
    readyVoiceState = 1;
    // The order matters: buildWorld attaches the chain body to chainSprite, which buildContent
    // creates, and update uses physics_, which buildWorld creates.
    buildContent();
    buildWorld();
    scheduleUpdate();
    centreMask = SceneKit::placeSprite(this, kCentreMask);
    leftMask = SceneKit::placeSprite(this, kLeftMask);
    rightMask = SceneKit::placeSprite(this, kRightMask);
    buildTouchTables();
    finishScene(backgroundSprite);
    return true;
}

void phase_8_jewelley_making::buildContent() {
    backgroundSprite = SceneKit::placeSprite(this, kBackground);
    nextButton = SceneKit::placeSprite(this, kNextButton);
    tableSprite = SceneKit::placeSprite(this, kTable);
    standSprite = SceneKit::placeSprite(this, kStand);
    panelSprite = SceneKit::placeSprite(this, kPanel);
    chainSprite = SceneKit::placeSprite(this, kChain);
    for (int i = 0; i < kPendants; ++i) {
        // Slot values select a picture from 1 to 12. Anything outside that range, such as a slot
        // left at 0, falls back to pendant 1.
        int number = collected_diamonds[size_t(i + 1)];
        if (number < 1 || number > 12) {
            log("phase_8_jewelley_making: slot %d holds no pendant (%d); pendant 1 shown", i + 1, number);
            number = 1;
            collected_diamonds[size_t(i + 1)] = number;  // the pendant picked from the slot is the one shown
        }
        const std::string icon = SceneKit::numbered("ph8_dimond2_main_%d.png", number);
        trayIcons[size_t(i)] = SceneKit::placeSprite(this, {icon.c_str(), kTraySpots[i], 0, {kIconScale, kIconScale}});
        trayIcons[size_t(i)]->setTag(kIconTag + i + 1);
    }
}

void phase_8_jewelley_making::buildWorld() {
    physics_ = std::make_unique<PhysicsStep>(necklacePhysics());
    b2World& world = physics_->world();
    world.SetAllowSleeping(true);
    world.SetContinuousPhysics(true);
    // A ceiling: with half sizes 1024 by 10 around (1024, 768) it covers x 0 to 2048 and y 758 to
    // 778. There is no floor, so a pendant that nothing holds drops past y 0, where fallen picks
    // it up.
    addWall(1024.f, 10.f, 1024.f, 768.f);
    // Needs the physics scale, so it comes after physics_. The step is handed a raw pointer while
    // debugDraw_ keeps ownership, so the drawer must stay alive as long as the step may draw.
    debugDraw_ = std::make_unique<PhysicsDebugDraw>(physics_->def().pointsPerMeter);
    debugDraw_->SetFlags(PhysicsDebugDraw::kEverything);
    physics_->setDebugDraw(debugDraw_.get());
    set_necklash_plist();
}

b2Body* phase_8_jewelley_making::addWall(float halfWidth, float halfHeight, float x, float y) {
    const float ratio = physics_->def().pointsPerMeter;
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = physics_->metres({x, y});
    b2Body* wall = physics_->world().CreateBody(&def);
    b2PolygonShape box;
    // SetAsBox takes half extents in metres, hence half sizes in the parameters and the division
    // by points per metre.
    box.SetAsBox(halfWidth / ratio, halfHeight / ratio);
    // Box2D mixes friction as the square root of the product and restitution as the larger value.
    // Against a pendant (0 and 0) this wall therefore gives no friction but a bounce of 0.5.
    const b2FixtureDef fixture = fixtureOf(&box, 0.f, 10.f, 0.5f);
    wall->CreateFixture(&fixture);
    return wall;
}

void phase_8_jewelley_making::set_necklash_plist() {
    GB2ShapeCache* shapes = GB2ShapeCache::sharedGB2ShapeCache();
    shapes->addShapesWithFile(kShapeFile);
    b2BodyDef def;
    // Static, so pendants can rest against the chain without moving it. The body is also passed to
    // grab at each pick, so it has to exist before the first touch.
    def.type = b2_staticBody;
    chainBody = physics_->addNodeBody(chainSprite, def, chainSprite->getPosition());
    shapes->addFixturesToBody(chainBody, kChainShape);
}

b2Body* phase_8_jewelley_making::AddBox(int code, float x, float y, int tag) {
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    // The code is the pendant number plus 1000, as takeFromTray passes it: pendant 7 arrives as
    // 1007 and loads ph8_dimond2_main_7.png.
    const std::string picture = SceneKit::numbered("ph8_dimond2_main_%d.png", code - 1000);
    Sprite* sprite = Sprite::create(picture);
    // Set before the circle is sized, because the radius below is read from the scaled bounding
    // box.
    sprite->setScale(kPendantScale * f.x, kPendantScale * f.y);
    sprite->setTag(tag);
    sprite->setPosition(x, y);
    addChild(sprite, kPendantZ);

    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.fixedRotation = true;
    // Fifteen times the world's gravity of 10 gives 150 m/s². With a linear damping of 10 the fall
    // levels off at 150 / 10 = 15 m/s, so pendants drop briskly without speeding up endlessly.
    def.gravityScale = 15.f;
    def.linearDamping = 10.f;
    def.angularDamping = 2.f;
    def.bullet = false;
    def.awake = true;
    def.angle = -sprite->getRotation() * b2_pi / 180.f;
    b2Body* body = physics_->addNodeBody(sprite, def, sprite->getPosition());
    b2CircleShape circle;
    // The circle is 85 % of half the sprite's width, in metres. A picture 100 points wide at scale
    // 0.55 is 55 wide, which gives a radius of 0.85 * 27.5 = 23.4 points before the division.
    circle.m_radius = 0.85f * (sprite->getBoundingBox().size.width / 2.f) / physics_->def().pointsPerMeter;
    const b2FixtureDef fixture = fixtureOf(&circle, 10.f, 0.f, 0.f);
    body->CreateFixture(&fixture);
    return body;
}

// --- the touch ------------------------------------------------------------------------------

// Touch-down: the next button, the save-design watch and the tray, then the drag table's pick.
void phase_8_jewelley_making::buildTouchTables() {
    std::vector<SceneKit::HitTarget> began;
    // The next button shows only with the necklace complete; its tap ends the touch (touch goes
    // off for the photo, so nothing under the button is picked up).
    began.push_back({"next", [this](const Vec2& p) { return !photoStarted && SceneKit::inBox(nextButton, p); },
                     [this] { tapNext(); }, false, true});
    // The point is ignored: while the capture state is 1, a touch anywhere starts the watch.
    began.push_back({"save design", [this](const Vec2&) { return finale() && finale()->captureState() == 1; },
                     [this] { watchSaveDesign(); }});
    for (int i = 0; i < kPendants; ++i)
        began.push_back({"tray icon",
                         [this, i](const Vec2& p) {
                             Sprite* icon = trayIcons[size_t(i)];
                             // A taken icon must not be taken again: a second pendant would carry
                             // the same tag, and the lookups by tag could no longer tell the two
                             // apart.
                             return icon->getOpacity() != kTaken && icon->getBoundingBox().containsPoint(p);
                         },
                         [this, i] { takeFromTray(i + 1); }});
    beganTable_ = SceneKit::HitTable::everyThatHolds(std::move(began));

    // The pendant on the finger: picked newest first by its sprite's box, held on the mouse joint
    // 35 above the finger; let go, it stays on the necklace or goes back to the tray.
    dragTable_ = SceneKit::DragTable(this, {{
        .name = "pendant",
        .pick = [this](const Vec2& p) -> Node* {
            b2Body* body = physics_->bodyWithNodeAt(p, &carriesPendant);
            return body ? PhysicsStep::nodeOf(body) : nullptr;
        },
        .follow = [this](const Vec2& finger) {
            // isDragging holds what grab returned at the pick, so a pendant that was not grabbed
            // is not pulled along.
            if (!isDragging) return;
            physics_->drag({finger.x, finger.y + kHangAbove * SceneKit::designFactors().y});
            overlay()->tabtool();
        },
        .targets = {{"necklace", [this](Node* pendant, const Vec2& finger) { return staysOnNecklace(pendant, finger); },
                     [this](Node*) { stay(); }}},
        .home = {.how = SceneKit::HomeRule::How::Stay},
        .onPick = [this](Node* pendant) {
            draggedTag = pendant->getTag();
            // Swaps the tag base and keeps the slot: kPendantTag + 3 becomes kIconTag + 3.
            trayTag = draggedTag - (kPendantTag - kIconTag);
            b2Body* body = pendantBody(draggedTag - kPendantTag);
            isDragging = physics_->grab(body, pendant->getPosition(), chainBody);
        },
        .onMiss = [this](Node*) { reject(); },
        .hideOverlay = false,
    }});
}

void phase_8_jewelley_making::onTouchesBegan(const std::vector<Touch*>& touches) {
    // While a pendant is held, other fingers change nothing.
    if (dragTable_.dragging()) return;
    if (!keepTouchPoint(touches)) return;
    // The tray test must run before the drag table. takeFromTray creates the pendant at
    // touchPoint, so the pick that follows at the same point finds it, and one touch both takes
    // the pendant and holds it.
    const char* ended = beganTable_.dispatch(touchPoint);
    if (ended && std::string_view(ended) == "next") return;
    dragTable_.began(touches.front(), touchPoint);
}

void phase_8_jewelley_making::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    // Only the holding finger's moves carry the pendant (the drag table passes over the others).
    for (const Touch* touch : touches) dragTable_.moved(touch, convertToNodeSpace(touch->getLocation()));
}

void phase_8_jewelley_making::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    overlay()->viewPannel();
    // Only the holding finger's release lets go, judged at its own point; another's is passed over.
    for (const Touch* touch : touches) dragTable_.ended(touch, convertToNodeSpace(touch->getLocation()));
    log("pt(POSX*%2.0f,POSY*%2.0f)", double(touchPoint.x), double(touchPoint.y));
}

// A cancelled touch counts as a release, so a held pendant is judged and let go instead of staying
// on the joint with no finger.
void phase_8_jewelley_making::onTouchesCancelled(const std::vector<Touch*>& touches) { onTouchesEnded(touches); }

void phase_8_jewelley_making::takeFromTray(int slot) {
    Sprite* icon = trayIcons[size_t(slot - 1)];
    // Hiding the icon is what showNextIfComplete counts as progress, so the slot reads as used
    // from this moment, before the pendant has been placed.
    icon->setVisible(false);
    AudioEngine::getInstance()->playEffect(kTapSound);
    AddBox(collected_diamonds[size_t(slot)] + 1000, touchPoint.x, touchPoint.y, kPendantTag + slot);
    icon->setOpacity(kTaken);
}

// --- the release ----------------------------------------------------------------------------

void phase_8_jewelley_making::letGo() {
    // Shared ending of stay and reject: the joint is released, the sprite is given a slide to y
    // -200, and touch pauses for 0.5 s. Callers still read draggedTag afterwards, so it is left
    // set.
    isDragging = false;
    physics_->release();
    if (Node* pendant = getChildByTag(draggedTag)) {
        pendant->stopAllActions();
        pendant->runAction(MoveTo::create(kSlideSeconds, {pendant->getPositionX(), kSlideToY}));
    }
    touchOffFor(kReleaseTouchOff);
}

bool phase_8_jewelley_making::staysOnNecklace(Node* pendant, const Vec2& finger) const {
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    // kDropRegion is in design units and the finger is in scaled ones, so the region is scaled
    // before the comparison.
    const Rect region{kDropRegion.getMinX() * f.x, kDropRegion.getMinY() * f.y, kDropRegion.size.width * f.x,
                      kDropRegion.size.height * f.y};
    // The region is tested against the finger, while the masks below are tested against the
    // pendant, which hangs higher. With a factor of 1, a finger at y 400 holds a pendant aimed at
    // y 435.
    if (!region.containsPoint(finger)) return false;
    // Touching the opaque part of any one mask is enough to refuse the drop.
    for (Node* mask : {centreMask, leftMask, rightMask})
        if (DropStep::overOpaque(pendant, mask)) return false;
    return true;
}

void phase_8_jewelley_making::stay() {
    letGo();
    Node* pendant = getChildByTag(draggedTag);
    // One placement sound and one burst for the pendant that stays (the praise is gated).
    AudioEngine::getInstance()->playEffect(kPlacedSound);
    if (pendant) particles()->ResetParticle(false, pendant->getPosition(), 0.1f);
    correctAppreciationVocal();
    showNextIfComplete();
}

void phase_8_jewelley_making::showNextIfComplete() {
    // One visible icon means a slot is still unused. Both tray returns and takes work through this
    // flag, so no separate count is kept.
    for (const Sprite* icon : trayIcons)
        if (icon->isVisible()) return;
    if (photoStarted) return;  // one photo a visit: the next button does not come back
    if (readyVoiceState == 1) {
        readyVoiceState = 2;
        AudioEngine::getInstance()->playEffect(kReadyVoice);
        setTouchEnabled(false);
    }
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    nextButton->setScale(scalX * f.x, f.y);
    // Later placements can come here again, so the running pulse is stopped before a new one
    // starts. The pulse changes only the width, between 0.7 and 0.8; the height stays at its
    // factor.
    nextButton->stopAllActions();
    nextButton->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.2f, 0.7f * f.x, f.y),
                                                                 ScaleTo::create(0.2f, 0.8f * f.x, f.y), nullptr)));
}

void phase_8_jewelley_making::reject() {
    // Must come before destroyBody: Box2D destroys a body's joints along with it, so the mouse
    // joint has to be released while the body still exists.
    letGo();
    const int slot = draggedTag - kPendantTag;
    // With the body gone at once, the sprite is left to its slide and the pendant can no longer
    // push others. The sprite itself is removed when the slot returns.
    physics_->destroyBody(pendantBody(slot));
    returnLater(slot);
    wrongAppreciationVocal();
}

void phase_8_jewelley_making::returnLater(int slot) {
    // The slot is captured by value, so several pendants can be on their way back at once, each to
    // its own place.
    SceneKit::after(this, kReturnDelay, [this, slot] { get_new_object(slot); });
}

void phase_8_jewelley_making::get_new_object(int slot) {
    // The body goes first because pendantBody finds it through the sprite; with the sprite removed
    // it would return null and the body would stay in the world. Both checks are needed, as a
    // fallen pendant has lost both by now and a rejected one its body.
    if (b2Body* body = pendantBody(slot)) physics_->destroyBody(body);
    if (Node* pendant = getChildByTag(kPendantTag + slot)) pendant->removeFromParent();
    Sprite* icon = trayIcons[size_t(slot - 1)];
    icon->stopAllActions();
    icon->setVisible(true);
    icon->setOpacity(255);
    // The tray has an icon again, so the necklace is not complete and the next button is hidden
    // until a later placement completes it.
    nextButton->stopAllActions();
    nextButton->setScale(0.f);
}

void phase_8_jewelley_making::set_touch(float) { setTouchEnabled(true); }

// --- every frame ----------------------------------------------------------------------------

void phase_8_jewelley_making::update(float dt) {
    // Positions are synced right after the step because fallen judges by the sprites' places.
    physics_->step(dt);
    physics_->sync();
    // Collected first and destroyed afterwards, since destroying a body while walking Box2D's body
    // list would break the walk.
    const std::vector<b2Body*> falls = fallen();
    for (b2Body* body : falls) {
        Node* pendant = PhysicsStep::nodeOf(body);
        // The slot is read before the sprite is removed, because the delayed return needs it.
        const int slot = pendant->getTag() - kPendantTag;
        physics_->destroyBody(body);
        pendant->removeFromParent();
        // Touch stays on while a pendant is held: its finger's release must still arrive.
        if (!isDragging) setTouchEnabled(false);
        returnLater(slot);
        // Same delay as the return, so touch comes back as the icon does.
        scheduleOnce(schedule_selector(phase_8_jewelley_making::set_touch), kReturnDelay);
    }
}

std::vector<b2Body*> phase_8_jewelley_making::fallen() const {
    std::vector<b2Body*> out;
    const float top = 768.f * SceneKit::designFactors().y;
    const b2Body* held = physics_->dragged();
    for (b2Body* body = physics_->world().GetBodyList(); body; body = body->GetNext()) {
        // A pendant on the joint is skipped even when it is pulled past an edge; its release
        // decides its fate.
        if (!carriesPendant(body) || body == held) continue;
        const Node* pendant = PhysicsStep::nodeOf(body);
        const float y = pendant->getPositionY();
        // The lower edge applies to all pendants not held, the upper one spares the last one
        // dragged. With a factor of 1, y -3 is out for any of them, while y 770 is out unless the
        // tag equals draggedTag.
        if (y <= 0.f || (y >= top && pendant->getTag() != draggedTag)) out.push_back(body);
    }
    return out;
}

void phase_8_jewelley_making::draw(RenderContext& ctx, const AffineTransform& toCanvas) {
    // The physics hands its shapes to debugDraw_ first; flush then sends them to the canvas.
    physics_->debugDraw();
    debugDraw_->flush(ctx, toCanvas);
}

Sprite* phase_8_jewelley_making::pendantSprite(int slot) const {
    return dynamic_cast<Sprite*>(getChildByTag(kPendantTag + slot));
}

b2Body* phase_8_jewelley_making::pendantBody(int slot) const {
    const Node* pendant = getChildByTag(kPendantTag + slot);
    if (!pendant) return nullptr;
    // Walks the whole body list and matches by node. Null means that the slot has no pendant, or
    // that its sprite is still sliding away after its body was destroyed.
    for (b2Body* body = physics_->world().GetBodyList(); body; body = body->GetNext())
        if (PhysicsStep::nodeOf(body) == pendant) return body;
    return nullptr;
}

// --- the photo ------------------------------------------------------------------------------

void phase_8_jewelley_making::tapNext() {
    // Never cleared here, so it blocks a second tap and also keeps showNextIfComplete from
    // bringing the button back.
    photoStarted = true;
    setTouchEnabled(false);
    AudioEngine::getInstance()->playEffect(kTapSound);
    nextButton->stopAllActions();
    nextButton->setScale(0.f);
    // The button and the panel are shrunk to nothing now, so that neither is in the picture taken
    // 2 s later.
    panelSprite->setScale(0.f);
    overlay()->tabtool();
    particles()->ResetParticle(true, standSprite->getPosition(), 0.f);
    scheduleOnce(schedule_selector(phase_8_jewelley_making::capture), kPhotoDelay);
}

void phase_8_jewelley_making::capture(float) {
    // Ends the pause begun in tapNext. Touches have to arrive again for the save-design watch,
    // which is reached through onTouchesBegan.
    setTouchEnabled(true);
    if (finale()) finale()->capture();
}
