// The shop floor, on which the whole day runs. Three customers a day walk in through the sliding
// door, each of a different order kind; each shows an order bubble, and a tap on the bubble or
// the customer opens the order book, whose play button launches the ordered item's workshop (the
// launch table) and whose send-away button walks the customer out. Served customers leave, or
// once a day wait at the gift table; when three customers have left, the night interlude follows.
// The fitting room's curtain closes now and then to invite a measuring visit, and the counter
// girl breathes, blinks and glances, wears the outfit made for her and now and then asks for a
// new one. Nothing pops the hub: the title and the night interlude build a fresh one every day.
//
// Timeline from creation (hub time stands still while a pushed scene covers the hub):
//   0 s        first arrival; touch on at once
//   3 s        back key on
//   3.7 s      the door opens for the first arrival (7 s and 12 s: arrivals 2 and 3, door +3.7 s)
//   5 - 10 s   the dress-up bubble
//   5 - 20 s   the curtain closes; 1 s later the fitting room can be tapped
//   13/14/16 s after an arrival: it stands at its order spot and its bubble grows for 1 s
//   16 - 20 s after an arrival: its idle variations start
//   every 1 s  the advertisement check; every 2 s breathing; every 4 s an expression
//   a departure's check + 4 s: the night interlude (round iris 1.5 s)
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "hub/LaunchTable.h"
#include "shell/kit/SceneKit.h"

namespace engine {
class LayerColor;
class RenderTexture;
class Scene;
class SkeletonAnimation;
class Sprite;
}  // namespace engine

class levelscreen : public SceneKit::Screen<levelscreen> {
public:
    static constexpr int kCustomers = 4;
    static constexpr float kPushIrisSeconds = 1.5f;
    static constexpr const char* kClickSound = "Other button.mp3";
    /// No hit, no scene code (0 comes with every touch), the more-games button shown, no settings
    /// overlay and no particle layer, no view squeeze; touch on at once, the back key after 3 s.
    static constexpr SceneKit::StartConfig kStart{.hideMoreButton = false, .settingsOverlay = false,
                                                  .squeezePoll = false, .backKeyDelay = 3.f, .touchDelay = 0.f};

    bool init() override;
    ~levelscreen() override;

    // --- touch and keys
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void keyBackClicked() override;
    /// The pixel overlap test (the kit's, with the red and green masks).
    bool isCollisionBetweenSpriteA(engine::Node* a, engine::Node* b, bool pixelTest);

    // --- shop scene, fitting room and controls
    void check_key_back_touch(float dt);
    void FullAddDElay(float dt);
    void home_scene_replace(float dt);
    void multi_lang_replace(float dt);
    void sizeviewanimation(float dt);
    void sizeViewVisible(float dt);
    void sizeCompleted(float dt);
    void open_anim(float dt);
    void clos_anim(float dt);
    void con_open_anim(float dt);
    void con_clos_anim(float dt);

    // --- arrivals and idle animations
    void randomCharaEnter(float dt);
    void secondCharEnter(float dt);
    void ThirdCharEnter(float dt);
    void door_animation(float dt);
    void frontBoy1();
    void frontBoy2();
    void frontGirl2();
    void frontGirl3();
    void call1charanim(float dt);
    void call2charanim(float dt);
    void call3charanim(float dt);
    void call4charanim(float dt);
    void Customeanimforchar1(float dt);
    void Customeanimforchar2(float dt);
    void Customeanimforchar3(float dt);
    void Customeanimforchar4(float dt);
    void char1exp1_finish(float dt);
    void char2exp2_finish(float dt);
    void char3exp3_finish(float dt);
    void char4exp4_finish(float dt);

    // --- order bubbles, order book and launch
    void PopUp_Come(float dt);
    void SEC_PopUp_Come(float dt);
    void Thi_PopUp_Come(float dt);
    void funpopup1();
    void funpopup2();
    void funpopup3();
    void funPlay();

    // --- departures, gift table and end of day
    void char1MoveToTable(float dt);
    void char2MoveToTable(float dt);
    void char3MoveToTable(float dt);
    void char4MoveToTable(float dt);
    void charGoOutSidepopup1();
    void charGoOutSidepopup2();
    void charGoOutSidepopup3();
    void GiftPopUp_Come();
    void giftViewOpen();
    void char1MoveToGift();
    void char2MoveToGift();
    void char3MoveToGift();
    void char4MoveToGift();
    void moonViewCome(float dt);
    void moonRedirect(float dt);

    // --- counter girl
    void BreathExpression(float dt);
    void RandomExpression(float dt);
    void Normal_Expression(float dt);
    void Eyeblink();
    void Eyeblink_Custom();
    void HappyNormal();
    void Happy_Expression_Left();
    void Happy_Expression_Down();
    void Happy_Expression_Right();
    void DressPopUp_Come(float dt);
    void dressUpMaintain(float dt);

    /// The order book is open exactly while its background has scale 1.
    bool bookOpen() const;
    /// Customer c (1 to 4): front and side skeletons.
    engine::SkeletonAnimation* front(int c) const;
    engine::SkeletonAnimation* side(int c) const;
    /// Whether a bubble of the day drew the item (its flag member).
    bool ordered(LaunchTable::Item item) { return itemFlag(item); }
    /// The decoration built from `picture` at `position` (the build tables), or null.
    engine::Sprite* decoration(const char* picture, const engine::Vec2& position) const;

    // --- touch and hit testing (touchPoint is the kit's)
    engine::Sprite* probeSprite = nullptr;
    engine::Rect fittingRoomRect;
    engine::Rect counterRect;

    // --- scenery
    engine::Sprite* backdropSprite = nullptr;
    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* slidingDoorRight = nullptr;
    engine::Sprite* slidingDoorLeft = nullptr;
    /// Every decoration of the build tables, in build order.
    std::vector<engine::Sprite*> decorations;

    // --- customers
    engine::SkeletonAnimation* boy1Front = nullptr;
    engine::SkeletonAnimation* boy1Side = nullptr;
    engine::SkeletonAnimation* boy2Front = nullptr;
    engine::SkeletonAnimation* boy2Side = nullptr;
    engine::SkeletonAnimation* girl2Front = nullptr;
    engine::SkeletonAnimation* girl2Side = nullptr;
    engine::SkeletonAnimation* girl3Front = nullptr;
    engine::SkeletonAnimation* girl3Side = nullptr;

    // --- day state
    int flgboy1 = 0, flgboy2 = 0, flggirl2 = 0, flggirl3 = 0;
    int flgpopup1 = 0, flgpopup2 = 0, flgpopup3 = 0;
    /// Three per customer: garment, outfit, accessory; the ordered kind holds 1.
    std::array<int, 12> orderKindFlags{};
    std::array<bool, kCustomers> customerIdleBusy{};
    std::array<bool, kCustomers> customerGone{};
    /// The kind whose book is open: accessory, garment, outfit.
    std::array<int, 3> openBookKind{};

    // --- bubbles
    engine::Sprite* accessoryBubble = nullptr;
    engine::Sprite* accessoryBubbleLayer2 = nullptr;
    engine::Sprite* accessoryBubbleLayer3 = nullptr;
    engine::Sprite* garmentBubble = nullptr;
    engine::Sprite* garmentBubbleLayer2 = nullptr;
    engine::Sprite* garmentBubbleLayer3 = nullptr;
    engine::Sprite* outfitBubble = nullptr;
    engine::Sprite* outfitBubbleLayer2 = nullptr;
    engine::Sprite* outfitBubbleLayer3 = nullptr;
    engine::Sprite* dressUpBubble = nullptr;
    engine::Sprite* dressUpBubbleLayer2 = nullptr;
    engine::Sprite* dressUpBubbleLayer3 = nullptr;
    engine::Sprite* accessoryBubbleItem = nullptr;
    engine::Sprite* garmentBubbleItem = nullptr;
    engine::Sprite* outfitBubbleItem = nullptr;
    engine::Sprite* dressUpBubbleItem = nullptr;
    bool beltOrdered = false, capOrdered = false, mufflerOrdered = false, necklaceOrdered = false;
    bool trousersOrdered = false, jacketOrdered = false, shoesOrdered = false, shirtOrdered = false;
    bool skirtOrdered = false, sandalsOrdered = false, dressOrdered = false, topOrdered = false;
    bool accessoryBubbleUp = false, garmentBubbleUp = false, outfitBubbleUp = false, dressUpBubbleUp = false;
    engine::Sprite* giftBubble = nullptr;
    engine::Sprite* giftBubbleLayer2 = nullptr;
    engine::Sprite* giftBubbleLayer3 = nullptr;
    engine::Sprite* giftBubbleItem = nullptr;
    bool giftBubbleUp = false;
    /// 0 no gift yet today, 1 to 4 that customer waits at the gift table, -1 the gift was used.
    int giftState = 0;

    // --- order book
    engine::Sprite* bookBackground = nullptr;
    engine::Sprite* bookPanel = nullptr;
    engine::Sprite* bookCloud = nullptr;
    engine::Sprite* bookItemAccessory = nullptr;
    engine::Sprite* bookItemGarment = nullptr;
    engine::Sprite* bookItemOutfit = nullptr;
    engine::Sprite* bookPlayButton = nullptr;
    engine::Sprite* bookCloseButton = nullptr;
    engine::Sprite* bookSendAwayButton = nullptr;

    // --- controls
    engine::Sprite* hubHomeButton = nullptr;
    engine::Sprite* languageButton = nullptr;

    // --- counter girl
    engine::LayerColor* counterGirlLayer = nullptr;
    std::vector<engine::Sprite*> counterGirlParts;
    engine::Sprite* girlMouth = nullptr;
    engine::Sprite* girlEarLeft = nullptr;
    engine::Sprite* girlEarRight = nullptr;
    engine::Sprite* girlEyeLeft = nullptr;
    engine::Sprite* girlEyeRight = nullptr;
    engine::Sprite* girlEyeWhiteLeft = nullptr;
    engine::Sprite* girlEyeWhiteRight = nullptr;
    engine::Sprite* girlEyeballLeft = nullptr;
    engine::Sprite* girlEyeballRight = nullptr;
    engine::Sprite* girlEyebrowLeft = nullptr;
    engine::Sprite* girlEyebrowRight = nullptr;
    engine::Sprite* girlCap = nullptr;
    engine::Sprite* girlGoggles = nullptr;
    engine::Sprite* girlObject = nullptr;
    engine::Sprite* girlDress = nullptr;
    /// The layer, then left and right ear, eye, eyeball, eyebrow and eye white, as built.
    std::array<engine::Vec2, 11> girlBasePositions{};
    float blinkFrameTime = 0.f;

    // --- fitting room
    engine::SkeletonAnimation* curtainSkeleton = nullptr;

private:
    enum class Kind { Garment = 1, Outfit = 2, Accessory = 3 };

    void buildShopFloor();
    void buildTable(const struct DecorationRow* rows, size_t count);
    void buildCustomers();
    void buildFittingRoomCurtain();
    void buildCounterGirl();
    void buildControls();
    void buildOrderBook();
    void startDayTimers();
    void buildTouchTable();

    // The touch dispatch's answers.
    void counterGirlTap();
    void dressUpBubbleTap();
    void fittingRoomTap();
    void giftBubbleTap();
    bool customerHolds(int c, const engine::Vec2& p);
    void openOrderOf(int c);
    void closeTap();
    void sendAwayTap();

    void pushScene(engine::Scene* scene, bool withIris);
    void closeBook();
    void openBook(int kindIndex);
    void hop(size_t hopRow);
    void pressControl(engine::Sprite* button, engine::SelSchedule then);

    void walkIn(int c, Kind kind);
    void frontIdle(int c);
    void startIdleVariations(int c);
    void idleVariation(int c);
    void servedOrderPoll(int c);
    void moveToGift(int c);
    void sendAway(Kind kind);
    void hideOrderBubble(int c);
    void buildOrderBubble(Kind kind);
    engine::Sprite* buildBubble(const engine::Vec2& position, int z, engine::Sprite** layer2,
                                engine::Sprite** layer3);
    void blink(float frameTime, float browReturn);
    void earWiggle(float half);
    void glance(const engine::Vec2& d);
    void wearItem(engine::Sprite* sprite, bool visible, const char* pattern, int number);
    bool& itemFlag(LaunchTable::Item item);
    bool& bubbleUp(Kind kind);
    engine::Sprite*& bubbleOf(Kind kind);
    engine::Sprite* bookItemOf(Kind kind) const;

    /// Set by every push; the first frame the hub runs again turns its back key on.
    bool returnPending_ = false;
    uint64_t lastPollFrame_ = 0;
    /// The hop list's decorations, in test order.
    std::vector<engine::Sprite*> hopSprites_;
    SceneKit::HitTable touchTable_;
};
