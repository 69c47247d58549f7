/*
 * Runs one day in the shop. The constant tables give the pictures, walks and timings; init()
 * builds the scene and arms the day's timers. Three arrivals each draw a free customer and a free
 * order kind, walk in and raise a bubble; a tap opens the order book, from which the order is
 * launched or the customer sent away. Polls then notice finished orders and start departures, and
 * once three customers have gone the night scene replaces the shop. Pushed scenes answer through
 * shared globals such as sizeComplete, which the polls read on return.
 */
#include "hub/levelscreen.h"

#include <cstdio>
#include <functional>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "hub/ph14_Moon_View.h"
#include "shell/platform/Globals.h"
#include "shell/screens/LanguageSelection.h"
#include "shell/screens/Mainscreen.h"
#include "shell/kit/SceneKit.h"
#include "shell/kit/SceneSwitch.h"
#include "shell/kit/SpriteOverlap.h"
#include "shell/kit/TransitionRoundFade.h"
#include "shell/kit/ZOrderChange.h"
#include "shell/platform/demoClass.h"
#include "side_games/CounterGirlFigure.h"

using namespace engine;
using LaunchTable::Item;

// ------------------------------------------------------------------------------------------
// The constant rows: what the hub builds, where, at which z, and its timings.

enum class Motion { None, Hops, Swings };

// One picture of the shop. Motion::Swings starts an endless action in buildTable(). Hopping is
// driven by kHops, whose rows must repeat a picture and position from these tables exactly,
// because decoration() finds the sprite by that pair.
struct DecorationRow {
    const char* picture;
    Vec2 position;
    int z;
    Motion motion = Motion::None;
    bool narrow = false;        // x scalX (0.8), y 1
    Vec2 anchor{0.5f, 0.5f};
};

namespace {

// Anchor at the top middle, so a swinging picture turns about its upper edge instead of its
// centre.
const Vec2 kTop{0.5f, 1.f};

// Shop floor: the two backdrops first, then (the customers), then these.
const DecorationRow kBackdrops[] = {
    {"level_screen_bg1.png", {512, 384}, 0},
    {"level_screen_bg.png", {512, 384}, 1},
};
// The first two rows must stay the sliding doors: buildShopFloor() takes the door pointers from
// them by index, and door_animation() ends with the doors at exactly these two positions.
const DecorationRow kShopFloor[] = {
    {"level_screen_door1.png", {279, 555}, 2},  // slidingDoorRight
    {"level_screen_door1.png", {229, 533}, 2},  // slidingDoorLeft
    {"level_screen_door1.png", {326, 574}, 2},
    {"level_screen_door1.png", {186, 514}, 2},
    {"level_screen_shadow.png", {347, 368}, 1},
    {"level_screen_mat.png", {294, 430}, 1},
    {"level_screen_window.png", {238, 710}, 1},
    {"level_screen_table1.png", {194, 278}, 3},
    {"level_screen_gift1.png", {235, 414}, 4, Motion::Hops},
    {"level_screen_gift2.png", {186, 435}, 5, Motion::Hops},
    {"level_screen_tea.png", {255, 378}, 6, Motion::Hops},
    {"level_screen_object_2.png", {2, 189}, 7},
    {"level_screen_object_5.png", {149, 366}, 8, Motion::Hops},
    {"level_screen_courtains.png", {560, 116}, 5},
    {"level_screen_table_jewellary.png", {570, 156}, 5},
    {"level_screen_muffler.png", {627, 239}, 5, Motion::Hops},
    {"level_screen_belt.png", {406, 203}, 5, Motion::Hops},
    {"level_screen_cap.png", {517, 267}, 5, Motion::Hops},
    {"level_screen_jewellary_view.png", {737, 210}, 5, Motion::Hops},
    {"level_screen_object_1.png", {529, 124}, 5, Motion::Hops},
};
const DecorationRow kFittingRoom[] = {
    {"level_screen_side_floor.png", {513, 515}, 1, Motion::None, true},
    {"level_screen_sidesize_view_1_up.png", {513, 760}, 3, Motion::None, true},
    {"level_screen_sidemirror.png", {561, 661}, 1},
    {"level_screen_sidetable.png", {488, 609}, 1},
    {"level_screen_side_table2.png", {542, 566}, 1},
    {"level_screen_sidemorqurie].png", {545, 609}, 1, Motion::Hops},
    {"level_screen_size_view_bowl.png", {579, 535}, 1},
};
const DecorationRow kShelves[] = {
    {"right_side_object_second_main_table.png", {760, 578}, 1},
    {"right_side_object_table.png", {691, 607}, 1},
    {"level_screen_object_1.png", {786, 467}, 1, Motion::Hops},
    {"right_side_object_1.png", {722, 743}, 1, Motion::Hops},
    {"right_side_object_2.png", {626, 514}, 1, Motion::Hops},
    {"right_side_object_3.png", {654, 505}, 1, Motion::Hops},
    {"right_side_object_4.png", {686, 494}, 1, Motion::Hops},
    {"right_side_object_6.png", {717, 484}, 1, Motion::Hops},
    {"right_side_object_bag.png", {771, 656}, 1, Motion::Swings, false, kTop},
    {"right_side_object_gift.png", {657, 744}, 1, Motion::Hops},
    {"right_side_object_hanger.png", {682, 642}, 1},
    {"right_side_object_tishirt.png", {632, 651}, 1, Motion::Swings, false, kTop},
    {"right_side_object_jectes.png", {658, 642}, 1, Motion::Swings, false, kTop},
    {"right_side_object_pents.png", {679, 637}, 1, Motion::Swings, false, kTop},
    {"level_screen_object_3.png", {997, 403}, 1},
    {"level_screen_object_4.png", {982, 378}, 1, Motion::Hops},
    {"right_side_object_second_1.png", {820, 503}, 1, Motion::Swings, false, kTop},
    {"right_side_object_second_2.png", {848, 495}, 1, Motion::Swings, false, kTop},
    {"right_side_object_second_3.png", {886, 486}, 1, Motion::Swings, false, kTop},
    {"right_side_object_second_table.png", {872, 550}, 1},
    {"right_side_object_second_4.png", {904, 465}, 1, Motion::Swings, false, kTop},
    {"right_side_object_second_bag.png", {946, 534}, 1, Motion::Swings, false, kTop},
    {"right_side_object_second_towel.png", {810, 517}, 1, Motion::Hops},
    {"right_side_object_second_towele.png", {885, 496}, 1, Motion::Hops},
    {"right_side_object_second_5.png", {864, 615}, 1, Motion::Hops},
    {"right_side_object_second_6.png", {915, 603}, 1, Motion::Hops},
};

// The swing: rotate to each angle in 0.5 s between two waits of 2 to 4 s drawn per sprite.
const float kSwingAngles[] = {3.f, -3.f, 2.f, -2.f, 1.f, -1.f, 0.f};
// Seconds for each angle. The seven turns take 3.5 s, so with its two waits a sprite repeats every
// 7.5 to 11.5 s. The last angle is 0, so the loop starts again without a jump.
constexpr float kSwingStep = 0.5f;

// Hop list, in test order.
struct HopRow {
    const char* picture;
    Vec2 position;
    float height;
    bool sound = true;
    // True: touches are off while the picture hops. With false the shop goes on taking taps during
    // the hop.
    bool touchOff = true;
};
// A row's index is also its index in hopSprites_. Where several pictures lie under the touch, the
// earlier row hops. level_screen_object_1.png is listed twice, and only the position tells the
// shop floor's sprite from the one on the shelves.
const HopRow kHops[] = {
    {"level_screen_muffler.png", {627, 239}, 15},
    {"level_screen_belt.png", {406, 203}, 15},
    {"level_screen_cap.png", {517, 267}, 15},
    {"level_screen_jewellary_view.png", {737, 210}, 15},
    {"level_screen_gift1.png", {235, 414}, 15},
    {"level_screen_gift2.png", {186, 435}, 15},
    {"level_screen_tea.png", {255, 378}, 15, false},
    {"right_side_object_2.png", {626, 514}, 15},
    {"right_side_object_3.png", {654, 505}, 15},
    {"right_side_object_4.png", {686, 494}, 15},
    {"right_side_object_6.png", {717, 484}, 15},
    {"right_side_object_gift.png", {657, 744}, 15},
    {"level_screen_object_4.png", {982, 378}, 15},
    {"level_screen_object_5.png", {149, 366}, 15},
    {"right_side_object_1.png", {722, 743}, 15},
    {"right_side_object_second_5.png", {864, 615}, 15},
    {"right_side_object_second_6.png", {915, 603}, 15},
    {"right_side_object_second_towel.png", {810, 517}, 5, true, false},
    {"right_side_object_second_towele.png", {885, 496}, 5},
    {"level_screen_sidemorqurie].png", {545, 609}, 15},
    {"level_screen_object_1.png", {529, 124}, 15},
    {"level_screen_object_1.png", {786, 467}, 15},
};
// Length of the whole hop, all jumps together, and of the pause in touches that goes with it.
constexpr float kHopSeconds = 1.0f;
constexpr int kHopJumps = 3;

// Customers: 1 boy 1, 2 boy 2, 3 girl 2, 4 girl 3.
struct CustomerRow {
    const char* name;
    const char* frontFile;
    const char* sideFile;
    const char* frontWalk;
    const char* sideWalk;
    const char* idleLoop;        // the idle callback's loop
    // Set just under the standing scale, so that float rounding cannot fail the test. Customer 1
    // stands at 0.12 and passes 0.1199, while the 0.11 of the hall point and the 0.1 of the gift
    // table do not, so a customer there cannot be tapped.
    float standingThreshold;     // the front's y scale at which it stands in the shop
    const char* arrivalLog;
    const char* noOrderLog;
};
const CustomerRow kCustomerRows[levelscreen::kCustomers] = {
    {"customer 1", "Boy_Ch_1", "side", "walk_Eb", "walk_EB", "front_look_idle_happy_EB", 0.1199f, " rndmboy11 = %d",
     "Boy 1 : %d  ,  %d  ,  %d  "},
    {"customer 2", "C_B_BOY_1_FRONT_BACK1", "Boy_2", "walk", "Walk_Eb", "front_look_idle_iblink", 0.1599f, " rndmboy2 = %d",
     "Boy 2:  %d  ,  %d  ,  %d  "},
    {"customer 3", "Girl_2", "Side_Girl2", "walk_iblink", "Walk_Eb", "idle_stand_iblink", 0.1199f, " rndmgirl2 = %d",
     "Girl 2: %d  ,  %d  ,  %d  "},
    {"customer 4", "Girl_3", "Side_Girl", "walk_iblink", "Walk_Eb", "idle_stand_iblink", 0.1299f, " rndmgirl3 = %d",
     "girl 3 : %d  ,  %d  ,  %d  "},
};
constexpr float kFrontBuildScale = 0.1f;
constexpr float kSideBuildScale = 0.15f;
const Vec2 kDoorPoint{252, 478};
const Vec2 kHallPoint{385, 377};

// Walk values per customer and kind (garment, outfit, accessory); a pair is (x, y).
struct WalkRow {
    Vec2 approach;  // A: (400, 553) walks leftwards (x mirrored), (30, 553) rightwards
    // Side view: s0 where the approach starts, s1 at the door, s2 from the hall point on and s3 at
    // the order spot. Accessory rows leave s2 and s3 at 0, since that walk does not show the side
    // view inside.
    float s0, s1, s2, s3;
    // Front view as (x, y): f0 on coming through the door, f1 at the hall point, f2 when standing.
    // The accessory walk grows from f0 straight to f2, so f1 is left empty there.
    Vec2 f0, f1, f2;
};
// The two ends of the street outside. walkIn() compares a row's approach with kFromRight to choose
// the mirroring, so a row has to use these constants; the departures leave by the same points.
const Vec2 kFromRight{400, 553}, kFromLeft{30, 553};
const WalkRow kWalks[levelscreen::kCustomers][3] = {
    {{kFromRight, 0.07f, 0.11f, 0.16f, 0.17f, {0.08f, 0.08f}, {0.09f, 0.11f}, {0.1f, 0.12f}},
     {kFromLeft, 0.07f, 0.11f, 0.16f, 0.17f, {0.08f, 0.08f}, {0.09f, 0.11f}, {0.1f, 0.12f}},
     {kFromRight, 0.07f, 0.11f, 0, 0, {0.08f, 0.08f}, {}, {0.1f, 0.12f}}},
    {{kFromLeft, 0.1f, 0.13f, 0.2f, 0.23f, {0.09f, 0.09f}, {0.1f, 0.12f}, {0.13f, 0.16f}},
     {kFromRight, 0.1f, 0.13f, 0.2f, 0.23f, {0.09f, 0.09f}, {0.1f, 0.12f}, {0.13f, 0.16f}},
     {kFromLeft, 0.1f, 0.13f, 0, 0, {0.08f, 0.09f}, {}, {0.12f, 0.16f}}},
    {{kFromLeft, 0.12f, 0.16f, 0.2f, 0.22f, {0.08f, 0.08f}, {0.09f, 0.11f}, {0.1f, 0.12f}},
     {kFromRight, 0.12f, 0.16f, 0.2f, 0.22f, {0.08f, 0.08f}, {0.09f, 0.11f}, {0.1f, 0.12f}},
     {kFromRight, 0.12f, 0.16f, 0, 0, {0.07f, 0.08f}, {}, {0.1f, 0.12f}}},
    {{kFromRight, 0.09f, 0.12f, 0.16f, 0.2f, {0.07f, 0.08f}, {0.11f, 0.11f}, {0.11f, 0.13f}},
     {kFromLeft, 0.09f, 0.12f, 0.16f, 0.2f, {0.07f, 0.08f}, {0.11f, 0.11f}, {0.11f, 0.13f}},
     {kFromLeft, 0.09f, 0.12f, 0, 0, {0.07f, 0.08f}, {}, {0.1f, 0.13f}}},
};

// Per kind (index kind - 1): the order spot, the walk's timings, the arrival's timers.
struct KindRow {
    Vec2 spot;                 // accessory: customers 2 and 3 stand 10 lower
    float lastLeg;             // (385, 377) to the spot (accessory: the whole walk from the door)
    // Stacking by the time since the walk began: at 4 s the figure is at the door, at 8 s at the
    // hall point. The accessory walk has no stage at 8 s, so its frontZAt8 is not read.
    int sideZAt4, frontZAt4, frontZAt8;
    // Equals the length of the walk: 4 + 4 + 5 = 13 s for a garment, 4 + 4 + 8 = 16 s for an
    // outfit, 4 + 10 = 14 s for an accessory. If a leg changes, this has to follow, or the bubble
    // rises while the customer is still walking.
    float standAt;             // the idle callback and the bubble
    float variationsAt;        // the idle-variation starter (customer 2 garment: 18 s)
};
const KindRow kKinds[3] = {
    {{604, 421}, 5.f, 3, 3, 1, 13.f, 16.f},
    {{754, 326}, 8.f, 2, 3, 3, 16.f, 20.f},
    {{577, 232}, 10.f, 3, 4, 0, 14.f, 18.f},
};
constexpr float kApproachSeconds = 4.f;
constexpr float kHallSeconds = 4.f;
// The door starts to open 0.3 s before the customer reaches it at 4 s. It is fully open at 4.2 s,
// stays so for 1 s and is shut again at 5.7 s.
constexpr float kDoorDelay = 3.7f;

// Idle variations: clip sets and their busy times.
struct IdleSet {
    std::vector<const char*> clips;
    // Seconds before idleVariation() may draw again. The animation queue must be empty too, so a
    // value shorter than the clips only means that the queue decides.
    float busy;
};
// idleVariation() draws an index of 0 to 3 for customer 2 and of 0 to 4 for the others, so the
// sizes here, four sets and five, must change together with those draws.
const std::vector<IdleSet> kIdleSets[levelscreen::kCustomers] = {
    {{{"front_look_idle_happy", "front_look_idle_happy_EB", "front_look_idle"}, 3},
     {{"front_look_idle_looking_around_happy", "front_look_idle_happy", "front_look_idle_happy_EB", "front_look_idle"}, 4},
     {{"idle_stand_looking_left_side_happy", "front_look_idle_EB", "front_look_idle"}, 3},
     {{"idle_stand_looking_right_side_happy", "front_look_idle_EB", "front_look_idle"}, 3},
     {{"front_look_idle_EB", "front_look_idle"}, 2}},
    {{{"front_look_idle", "front_look_idle_iblink", "front_look_idle"}, 3},
     {{"front_look_idle_looking_around", "front_look_idle", "front_look_idle_iblink"}, 3},
     {{"front_look_idle_looking_around_hand_motion", "front_look_idle", "front_look_idle_iblink"}, 3},
     {{"front_look_idle", "front_look_idle_iblink", "front_look_idle"}, 3}},
    {{{"idle_stand", "idle_stand_iblink", "idle_stand"}, 3},
     {{"idle_stand_looking_Left_side_Eb", "idle_stand_iblink", "idle_stand"}, 3},
     {{"idle_stand_looking_Right_side_Eb", "idle_stand_iblink", "idle_stand"}, 3},
     {{"idle_stand_looking_arround", "idle_stand_iblink", "idle_stand"}, 3},
     {{"idle_stand_iblink", "idle_stand"}, 2}},
    {{{"idle_stand", "idle_stand_iblink", "idle_stand"}, 3},
     {{"idle_stand_looking_Left_side", "idle_stand", "idle_stand_iblink"}, 3},
     {{"idle_stand_looking_Right_side", "idle_stand", "idle_stand_iblink"}, 3},
     {{"idle_stand_looking_arround", "idle_stand_iblink", "idle_stand"}, 3},
     {{"idle_stand_iblink", "idle_stand"}, 2}},
};

// Order bubbles (in the order accessory, garment, outfit of the book's kinds).
struct BubbleRow {
    Vec2 position;
    int z;
};
constexpr float kBubbleScale = 0.4f;
constexpr float kBubbleGrowSeconds = 1.0f;
const Vec2 kBubbleLayer3At{0, 29};
const Vec2 kBubbleItemAt{25, 20};

// The item each bubble draws (v = engine::arc4random() & 3), per kind.
struct OrderItemRow {
    Item item;
    const char* picture;
};
// Indexed by two random bits, so each kind's table needs exactly four entries. The Item ties a
// picture to its launch row, which lets the order here differ from the launch table's.
const OrderItemRow kAccessoryItems[4] = {{Item::Belt, "level_screen_BELT_view.png"},
                                         {Item::Necklace, "level_screen_nacklace_view.png"},
                                         {Item::Muffler, "level_screen_mufler_view.png"},
                                         {Item::Cap, "level_screen_cap_view.png"}};
const OrderItemRow kGarmentItems[4] = {{Item::Trousers, "level_screen_PENT_view.png"},
                                       {Item::Jacket, "level_screen_JECKET_view.png"},
                                       {Item::Shoes, "level_screen_SHOES_view.png"},
                                       {Item::Shirt, "level_screen_SHIRT_view.png"}};
const OrderItemRow kOutfitItems[4] = {{Item::Skirt, "level_screen_FROCK_view.png"},
                                      {Item::Top, "level_screen_T-SHIRT_view.png"},
                                      {Item::Sandals, "level_screen_SANDLE_view.png"},
                                      {Item::Dress, "level_screen_DRESS_view.png"}};

// Departures.
const Vec2 kCounterFront{340, 261};
const Vec2 kGiftTable{310, 350};
const Vec2 kDoorInside{253, 466};
struct DepartureRow {
    float s;                 // walk out
    Vec2 exit;
    // Goes with an exit at kFromRight. The side view is mirrored to walk leftwards to the door and
    // needs its plain scale to walk rightwards behind it.
    bool turnsRight;         // walking out: faces right for the last leg
    // Seconds until moonViewCome() counts the departed. The walk out takes 0.5 + 3.5 + 3 = 7 s.
    // Where the count comes earlier, at 5 s, the 4 s that follow it before the night still let the
    // walk end first.
    float checkAfter;        // D
    Vec2 tableScale;         // the front at the gift table
    float t;                 // the side walking to the gift table
    float u;                 // the after-gift walk
    float a, b;              // the send-away walk
    // Indexed in the book's order, not by Kind; sendAway() converts before it reads this.
    bool sentRight[3];       // after a send-away of accessory, garment, outfit
};
const DepartureRow kDepartures[levelscreen::kCustomers] = {
    {0.15f, kFromLeft, false, 8.f, {0.08f, 0.1f}, 0.15f, 0.14f, 0.17f, 0.14f, {false, false, true}},
    {0.19f, kFromRight, true, 8.f, {0.1f, 0.12f}, 0.19f, 0.18f, 0.22f, 0.18f, {true, true, false}},
    {0.2f, kFromLeft, false, 5.f, {0.08f, 0.1f}, 0.2f, 0.14f, 0.22f, 0.18f, {false, false, true}},
    {0.15f, kFromRight, true, 5.f, {0.11f, 0.12f}, 0.2f, 0.14f, 0.2f, 0.16f, {true, true, false}},
};
struct SendAwayRow {
    Vec2 spot;
    int z;
};
// Accessory, garment, outfit.
const SendAwayRow kSendAway[3] = {{{577, 222}, 3}, {{604, 421}, 2}, {{754, 326}, 3}};
// Serves twice: from a send-away to the count of departed customers, and from a full count to the
// night. Sending the third customer away therefore brings the night 8 s later.
constexpr float kEndOfDayDelay = 4.f;
constexpr float kNightIrisSeconds = 1.5f;

// Counter girl: her body and outfit inside her layer (her head is the figure's own).
constexpr CounterGirlFigure::Placement kGirlPlacement{{77, 195}, {80, 517}, {78, 424}, {-55, 227}, {80, 207}};
using namespace CounterGirlFigure;
const Vec2 kGirlLayerAt{18, 173};
constexpr float kGirlScale = 0.3f;
// Above the customers and their bubbles, which reach z 101, and below the order book, which starts
// at 500.
constexpr int kGirlZ = 405;
const char* const kMouthHappy = "PH16_CHAR_happy.png";
const char* const kMouthNormal = "PH16_CHAR_normal.png";
const char* const kEyeOpen[2] = {"PH16_CHAR_eyelence_L.png", "PH16_CHAR_eyelence_R.png"};
const char* const kEyeClosed[2] = {"PH16_CHAR_eye_close_L.png", "PH16_CHAR_eye_close_R.png"};

// Controls and the order book.
const Vec2 kHomeStart{-100, 700}, kHomeRest{50, 700};
struct BookRow {
    // The member that buildOrderBook() points at the row's sprite, so that the rest of the class
    // can use it by name.
    Sprite* levelscreen::*member;
    const char* picture;
    Vec2 position;
    int z;
};
// The parts are built once and stay in the scene; opening and closing the book only changes their
// scales. The three items share one place because openBook() shows just the one of the chosen
// kind.
const BookRow kBook[] = {
    {&levelscreen::bookBackground, "Complete_PopupBg.png", {512, 384}, 500},
    {&levelscreen::bookPanel, "book_panel.png", {512, 384}, 1000},
    {&levelscreen::bookCloud, "book_cloud.png", {512, 435}, 1000},
    {&levelscreen::bookItemAccessory, "level_screen_BELT_view.png", {512, 435}, 1000},
    {&levelscreen::bookItemGarment, "level_screen_BELT_view.png", {512, 435}, 1000},
    {&levelscreen::bookItemOutfit, "level_screen_BELT_view.png", {512, 435}, 1000},
    {&levelscreen::bookSendAwayButton, "book_out_door.png", {710, 228}, 2000},
    {&levelscreen::bookPlayButton, "book_play.png", {512, 290}, 2000},
    {&levelscreen::bookCloseButton, "book_close1.png", {710, 534}, 2000},
};
// Closed in this order (play, send away, close, background, panel, cloud, three items).
Sprite* levelscreen::*const kBookCloseOrder[] = {
    &levelscreen::bookPlayButton, &levelscreen::bookSendAwayButton, &levelscreen::bookCloseButton,
    &levelscreen::bookBackground, &levelscreen::bookPanel,          &levelscreen::bookCloud,
    &levelscreen::bookItemAccessory, &levelscreen::bookItemGarment, &levelscreen::bookItemOutfit,
};
constexpr float kBookButtonScaleY = 0.9f;

// The fitting room.
const Vec2 kFittingParticleAt{536, 621};

// The day's timers, in the order they are armed (a draw gives a one-shot's delay at random; an
// interval of 0 is every frame). The back key's 3 s are the scene start's (kStart).
struct DayTimerRow {
    SelSchedule call;
    bool every;
    float seconds;
    float (*draw)() = nullptr;
};
// The customers start at 0, 7 and 12 s and reach the door 4 s later, at 4, 11 and 16 s. The door
// row here serves the first; the other two arm the door in secondCharEnter(). The draws give the
// fitting room 5 to 20 s and the dress-up bubble 5 to 10 s.
const DayTimerRow kDayTimers[] = {
    {schedule_selector(levelscreen::randomCharaEnter), false, 0.f},
    {schedule_selector(levelscreen::door_animation), false, kDoorDelay},
    {schedule_selector(levelscreen::secondCharEnter), false, 7.f},
    {schedule_selector(levelscreen::ThirdCharEnter), false, 12.f},
    {schedule_selector(levelscreen::sizeviewanimation), false, 0.f, [] { return float((engine::arc4random() & 15) + 5); }},
    {schedule_selector(levelscreen::DressPopUp_Come), false, 0.f, [] { return float(engine::arc4random() % 6 + 5); }},
    {schedule_selector(levelscreen::char1MoveToTable), true, 0.f},
    {schedule_selector(levelscreen::char2MoveToTable), true, 0.f},
    {schedule_selector(levelscreen::char3MoveToTable), true, 0.f},
    {schedule_selector(levelscreen::char4MoveToTable), true, 0.f},
    {schedule_selector(levelscreen::sizeCompleted), true, 0.f},
    {schedule_selector(levelscreen::dressUpMaintain), true, 0.f},
    {schedule_selector(levelscreen::FullAddDElay), true, 1.0f},
    {schedule_selector(levelscreen::check_key_back_touch), true, 0.f},
};

Color3B red() { return Color3B(255, 0, 0); }

void logPoint(const char* prefix, const Vec2& p) {
    engine::log("%spt(POSX*%2.0f,POSY*%2.0f)", prefix, p.x, p.y);
}

// These helpers are actions of zero length rather than direct calls, so that the change takes its
// turn inside a Sequence. A plain setScale() would act while the sequence is still being put
// together.
FiniteTimeAction* scaleNow(float sx, float sy) { return ScaleTo::create(0.f, sx, sy); }
FiniteTimeAction* hideNow() { return ScaleTo::create(0.f, 0.f); }
FiniteTimeAction* jumpTo(const Vec2& p) { return MoveTo::create(0.f, p); }
FiniteTimeAction* zTo(int z) { return ZOrderChange::create(unsigned(z)); }
// Moves and scales over the same time, so a figure changes size steadily with its distance and
// both parts end together.
FiniteTimeAction* walk(float seconds, const Vec2& to, float sx, float sy) {
    return Spawn::create(MoveTo::create(seconds, to), ScaleTo::create(seconds, sx, sy), nullptr);
}

}  // namespace

// ------------------------------------------------------------------------------------------
// Creation and the initialiser

levelscreen::~levelscreen() = default;

bool levelscreen::init() {
    if (!beginScene(kStart)) return false;  // the home-screen popup off
    demoClass::QivPromotion_ShowMoreButton();

    // The day's flags must be clear before the timers run. A customer or kind still marked as used
    // would be refused by randomCharaEnter(), which draws until it finds a free pair, and a
    // left-over char1book would start a departure at once.
    customerGone = {};
    char4book = char3book = char2book = char1book = false;
    openBookKind = {};
    flgboy1 = flgboy2 = flggirl2 = flggirl3 = flgpopup1 = flgpopup2 = flgpopup3 = 0;
    orderKindFlags = {};
    // 0: the gift table is free; 1 to 4: that customer is at it; -1: its visit is over. Only 0
    // lets servedOrderPoll() choose the table, so at most one customer a day goes there.
    giftState = 0;
    giftBubbleUp = false;

    // A tiny sprite that stands for the finger in the pixel tests. It waits far outside the
    // screen, where it touches nothing, until onTouchesBegan() moves it to the touch.
    probeSprite = Sprite::create("CloseSelected.png");
    probeSprite->setScale(0.05f);
    probeSprite->setPosition(Vec2(100000, 1000000));
    addChild(probeSprite, -5);

    // The four table builds must keep this order, shop floor with its backdrops, fitting room,
    // shelves, because decoration() counts through the tables in the same order to find a sprite.
    buildShopFloor();
    buildTable(kFittingRoom, std::size(kFittingRoom));
    buildFittingRoomCurtain();
    buildTable(kShelves, std::size(kShelves));
    buildCounterGirl();
    schedule(schedule_selector(levelscreen::BreathExpression), 2.f);
    schedule(schedule_selector(levelscreen::RandomExpression), 4.f);
    buildControls();
    buildOrderBook();
    startDayTimers();
    fittingRoomRect = Rect(458, 514, 100, 180);
    counterRect = Rect(99, 304, 50, 190);
    // Filled row by row, so index i here is row i of kHops. It needs all tables built, and a row
    // that matches no decoration would store null for hop() to run its action on.
    for (const HopRow& row : kHops) hopSprites_.push_back(decoration(row.picture, row.position));
    buildTouchTable();
    finishScene();  // touch on now, the back key 3 s later
    return true;
}

void levelscreen::buildTable(const DecorationRow* rows, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const DecorationRow& row = rows[i];
        Sprite* sprite = SceneKit::placeSprite(
            this, {row.picture, row.position, row.z, row.narrow ? Vec2(scalX, 1.f) : Vec2(1.f, 1.f), 255, row.anchor});
        // Each row must add exactly one entry, in row order: the sprites are later found by their
        // index alone.
        decorations.push_back(sprite);
        if (row.motion == Motion::Swings) {
            // Both waits are drawn once per sprite, 2, 3 or 4 s each, and then repeat with the
            // loop. The different periods keep neighbouring garments from swinging in step.
            float d1 = float(engine::arc4random() % 3 + 2), d2 = float(engine::arc4random() % 3 + 2);
            std::vector<FiniteTimeAction*> steps{DelayTime::create(d1)};
            for (float angle : kSwingAngles) steps.push_back(RotateTo::create(kSwingStep, angle));
            steps.push_back(DelayTime::create(d2));
            sprite->runAction(RepeatForever::create(Sequence::create(steps)));
        }
    }
}

void levelscreen::buildShopFloor() {
    buildTable(kBackdrops, std::size(kBackdrops));
    backdropSprite = decorations[0];
    backgroundSprite = decorations[1];
    buildCustomers();
    // The customers are not decorations and do not count, so this is 2 after the two backdrops,
    // and the doors are entries 2 and 3.
    size_t first = decorations.size();
    buildTable(kShopFloor, std::size(kShopFloor));
    slidingDoorRight = decorations[first];
    slidingDoorLeft = decorations[first + 1];
}

void levelscreen::buildCustomers() {
    // Front and side alternate, which makes the index c * 2 + view: the side view of the third
    // customer is 2 * 2 + 1 = 5, girl2Side.
    SkeletonAnimation** members[] = {&boy1Front, &boy1Side, &boy2Front, &boy2Side,
                                     &girl2Front, &girl2Side, &girl3Front, &girl3Side};
    for (int c = 0; c < kCustomers; ++c) {
        for (int view = 0; view < 2; ++view) {
            const CustomerRow& row = kCustomerRows[c];
            std::string base = view == 0 ? row.frontFile : row.sideFile;
            SkeletonAnimation* skeleton = SkeletonAnimation::createWithFile(base + ".json", base + ".atlas", 1.f);
            skeleton->setPosition(kDoorPoint);
            skeleton->setScale(view == 0 ? kFrontBuildScale : kSideBuildScale);
            skeleton->setAnimation(0, view == 0 ? row.frontWalk : row.sideWalk, true);
            skeleton->setTimeScale(1.f);
            // Scale 0 is how a figure is hidden throughout this class. It has its walk clip
            // running already and appears when walkIn() gives it a size.
            skeleton->setScale(0.f);
            addChild(skeleton, 3);
            *members[c * 2 + view] = skeleton;
        }
    }
}

void levelscreen::buildFittingRoomCurtain() {
    curtainSkeleton = SkeletonAnimation::createWithFile("Curtain.json", "Curtain.atlas", 1.f);
    curtainSkeleton->setPosition(Vec2(509, 470));
    curtainSkeleton->setScale(scalX, 1.f);
    curtainSkeleton->setAnchorPoint(kTop);
    curtainSkeleton->setAnimation(0, "Animation_", true);
    curtainSkeleton->setTimeScale(1.f);
    addChild(curtainSkeleton, 1);
}

void levelscreen::buildCounterGirl() {
    counterGirlLayer = LayerColor::create(Color4B(0, 0, 0, 0), 220, 340);
    counterGirlLayer->setPosition(kGirlLayerAt);
    counterGirlLayer->setScale(kGirlScale);
    addChild(counterGirlLayer, kGirlZ);
    const auto figure = CounterGirlFigure::build(counterGirlLayer, kGirlPlacement);
    counterGirlParts.assign(figure.begin(), figure.end());
    auto& p = counterGirlParts;
    girlMouth = p[Mouth];
    girlEarLeft = p[EarL], girlEarRight = p[EarR];
    girlEyeLeft = p[EyeL], girlEyeRight = p[EyeR];
    girlEyeWhiteLeft = p[WhiteL], girlEyeWhiteRight = p[WhiteR];
    girlEyeballLeft = p[EyeballL], girlEyeballRight = p[EyeballR];
    girlEyebrowLeft = p[BrowL], girlEyebrowRight = p[BrowR];
    girlCap = p[Cap], girlGoggles = p[Goggles], girlObject = p[Object], girlDress = p[Dress];
    // Bare until dressUpMaintain() sees the result of a dress-up visit. The dress stays visible,
    // as she is never without one.
    girlCap->setVisible(false);
    girlGoggles->setVisible(false);
    girlObject->setVisible(false);
    // Rest positions for Normal_Expression(), which walks its own list of parts by the same index.
    // The layer comes first, then ears, eyes, eyeballs and eyebrows; a change of order in one list
    // has to be made in the other.
    girlBasePositions = {counterGirlLayer->getPosition(), girlEarLeft->getPosition(), girlEarRight->getPosition(),
                         girlEyeLeft->getPosition(),      girlEyeRight->getPosition(), girlEyeballLeft->getPosition(),
                         girlEyeballRight->getPosition(), girlEyebrowLeft->getPosition(),
                         girlEyebrowRight->getPosition(), girlEyeWhiteLeft->getPosition(),
                         girlEyeWhiteRight->getPosition()};
}

void levelscreen::buildControls() {
    hubHomeButton = Sprite::create("setting_home.png");
    hubHomeButton->setPosition(kHomeStart);
    hubHomeButton->setScale(scalXlvl, 0.9f);
    addChild(hubHomeButton, 10);
    // Waits 0.5 s beyond the left edge, then slides to its resting place within 1 s.
    hubHomeButton->runAction(
        SceneKit::delayed(0.5f, EaseBackIn::create(MoveTo::create(1.0f, kHomeRest))));
    languageButton = Sprite::create("main_multi.png");
    languageButton->setPosition(Vec2(-2000, 700));
    languageButton->setScale(scalXlvl, 0.9f);
    addChild(languageButton, 10);
}

void levelscreen::buildOrderBook() {
    for (const BookRow& row : kBook) {
        Sprite* sprite = Sprite::create(row.picture);
        sprite->setPosition(row.position);
        // Closed from the start: bookOpen() asks whether the background's scale is 1.
        sprite->setScale(0.f);
        addChild(sprite, row.z);
        this->*row.member = sprite;
    }
}

void levelscreen::startDayTimers() {
    for (const DayTimerRow& row : kDayTimers) {
        // An interval of 0 makes the row a poll that runs with every frame; most of the shop's
        // answers to pushed scenes are noticed by such polls.
        if (row.every) schedule(row.call, row.seconds);
        else scheduleOnce(row.call, row.draw ? row.draw() : row.seconds);
    }
}

// ------------------------------------------------------------------------------------------
// Queries

bool levelscreen::bookOpen() const { return bookBackground && bookBackground->getScaleX() == 1.f && bookBackground->getScaleY() == 1.f; }

// Customers are numbered from 1 in this class, so index 0 or 5 gives null. side() follows the same
// rule.
SkeletonAnimation* levelscreen::front(int c) const {
    SkeletonAnimation* const fronts[] = {boy1Front, boy2Front, girl2Front, girl3Front};
    return c >= 1 && c <= kCustomers ? fronts[c - 1] : nullptr;
}

SkeletonAnimation* levelscreen::side(int c) const {
    SkeletonAnimation* const sides[] = {boy1Side, boy2Side, girl2Side, girl3Side};
    return c >= 1 && c <= kCustomers ? sides[c - 1] : nullptr;
}

Sprite* levelscreen::decoration(const char* picture, const Vec2& position) const {
    // Runs along with the rows and is the index into decorations. The shop floor starts at 2, the
    // fitting room at 22 and the shelves at 29, so a row added to one table shifts the later ones
    // without a change here.
    size_t i = 0;
    auto matches = [&](const DecorationRow& row) {
        return std::string(row.picture) == picture && row.position == position;
    };
    // The build order: backdrops, (customers), shop floor, fitting room, shelves.
    for (const DecorationRow& row : kBackdrops) {
        if (matches(row)) return decorations[i];
        ++i;
    }
    for (const DecorationRow& row : kShopFloor) {
        if (matches(row)) return decorations[i];
        ++i;
    }
    for (const DecorationRow& row : kFittingRoom) {
        if (matches(row)) return decorations[i];
        ++i;
    }
    for (const DecorationRow& row : kShelves) {
        if (matches(row)) return decorations[i];
        ++i;
    }
    return nullptr;
}

// Returns a reference, so one function serves both the bubble that sets the flag and funPlay(),
// which looks for it. Top leaves the switch and is answered by the last line, which gives every
// path a return.
bool& levelscreen::itemFlag(Item item) {
    switch (item) {
        case Item::Belt: return beltOrdered;
        case Item::Cap: return capOrdered;
        case Item::Necklace: return necklaceOrdered;
        case Item::Muffler: return mufflerOrdered;
        case Item::Trousers: return trousersOrdered;
        case Item::Jacket: return jacketOrdered;
        case Item::Shoes: return shoesOrdered;
        case Item::Shirt: return shirtOrdered;
        case Item::Skirt: return skirtOrdered;
        case Item::Sandals: return sandalsOrdered;
        case Item::Dress: return dressOrdered;
        case Item::Top: break;
    }
    return topOrdered;
}

// A reference as well: buildOrderBubble() sets the flag through it without knowing which kind it
// has.
bool& levelscreen::bubbleUp(Kind kind) {
    return kind == Kind::Accessory ? accessoryBubbleUp : kind == Kind::Garment ? garmentBubbleUp : outfitBubbleUp;
}

Sprite*& levelscreen::bubbleOf(Kind kind) {
    return kind == Kind::Accessory ? accessoryBubble : kind == Kind::Garment ? garmentBubble : outfitBubble;
}

Sprite* levelscreen::bookItemOf(Kind kind) const {
    return kind == Kind::Accessory ? bookItemAccessory : kind == Kind::Garment ? bookItemGarment : bookItemOutfit;
}

namespace {
// Customer c's entry of kind k (1 garment, 2 outfit, 3 accessory).
int& orderEntry(std::array<int, 12>& flags, int c, int k) { return flags[size_t(3 * (c - 1) + (k - 1))]; }
}  // namespace

// ------------------------------------------------------------------------------------------
// Touches and keys

bool levelscreen::isCollisionBetweenSpriteA(Node* a, Node* b, bool pixelTest) {
    return ::isCollisionBetweenSpriteA(a, b, pixelTest);
}

void levelscreen::pushScene(Scene* scene, bool withIris) {
    // Must be noted for each scene pushed from here: check_key_back_touch() uses it to turn the
    // back key on again when the shop is back on screen.
    returnPending_ = true;
    if (withIris) SceneSwitch::pushScene(TransitionRoundFade::create(kPushIrisSeconds, scene, red()));
    else SceneSwitch::pushScene(scene);
}

void levelscreen::pressControl(Sprite* button, SelSchedule then) {
    // The two scalings take 0.2 + 0.5 = 0.7 s, exactly the delay after which the action is called,
    // so the button finishes its bounce first. Touches stay off meanwhile, so it cannot be pressed
    // twice, and return after 2 s if the shop is still running.
    button->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(0.2f, scalXlvl, 0.9f)),
                                       EaseBounceOut::create(ScaleTo::create(0.5f, scalXlvl, 1.0f)), nullptr));
    AudioEngine::getInstance()->playEffect(kClickSound);
    setTouchEnabled(false);
    scheduleOnce(then, 0.7f);
    scheduleOnce(schedule_selector(GameScreen::starttouch), 2.f);
}

void levelscreen::buildTouchTable() {
    using SceneKit::inBox;
    // Most targets need the book closed and its own buttons need it open, so the two groups cannot
    // both answer a touch.
    auto closed = [this] { return !bookOpen(); };
    // Targets are tested from first to last, and a hit ends the search unless the row's last value
    // is true. What is drawn in front or matters more therefore comes first: bubbles, then
    // customers, then the book and the decorations.
    std::vector<SceneKit::HitTarget> targets = {
        {"counter girl", [=, this](const Vec2& p) { return closed() && counterRect.containsPoint(p); },
         [this] { counterGirlTap(); }},
        {"dress-up bubble", [=, this](const Vec2& p) { return closed() && dressUpBubbleUp && inBox(dressUpBubble, p); },
         [this] { dressUpBubbleTap(); }},
        {"fitting room",
         [=, this](const Vec2& p) { return closed() && Issizeviewopen && fittingRoomRect.containsPoint(p); },
         [this] { fittingRoomTap(); }},
        // The gift bubble is tested with the book open too, and the tap goes on.
        {"gift bubble", [this](const Vec2& p) { return giftBubbleUp && inBox(giftBubble, p); },
         [this] { giftBubbleTap(); }, true},
        {"home", [=, this](const Vec2& p) { return closed() && inBox(hubHomeButton, p); },
         [this] { pressControl(hubHomeButton, schedule_selector(levelscreen::home_scene_replace)); }, true},
        {"language", [=, this](const Vec2& p) { return closed() && inBox(languageButton, p); },
         [this] { pressControl(languageButton, schedule_selector(levelscreen::multi_lang_replace)); }, true},
        // A hidden bubble (scale 0) holds no point: inBox.
        {"accessory bubble", [=, this](const Vec2& p) { return closed() && accessoryBubbleUp && inBox(accessoryBubble, p); },
         [this] { funpopup1(); }},
        {"garment bubble", [=, this](const Vec2& p) { return closed() && garmentBubbleUp && inBox(garmentBubble, p); },
         [this] { funpopup2(); }},
        {"outfit bubble", [=, this](const Vec2& p) { return closed() && outfitBubbleUp && inBox(outfitBubble, p); },
         [this] { funpopup3(); }},
    };
    // When the figures of two customers overlap, the lower number is tested first. customerHolds()
    // declines a customer without an order, which lets the next one have the touch.
    for (int c = 1; c <= kCustomers; ++c)
        targets.push_back({kCustomerRows[c - 1].name, [=, this](const Vec2& p) { return closed() && customerHolds(c, p); },
                           [this, c] { openOrderOf(c); }});
    // The book's buttons, only while it is open.
    targets.push_back({"book play", [=, this](const Vec2& p) { return !closed() && inBox(bookPlayButton, p); },
                       [this] { funPlay(); }});
    targets.push_back({"book close", [=, this](const Vec2& p) { return !closed() && inBox(bookCloseButton, p); },
                       [this] { closeTap(); }});
    targets.push_back({"book send away", [=, this](const Vec2& p) { return !closed() && inBox(bookSendAwayButton, p); },
                       [this] { sendAwayTap(); }});
    // The decorations: the first one whose drawn pixels the probe touches hops.
    for (size_t i = 0; i < std::size(kHops); ++i)
        targets.push_back({kHops[i].picture,
                           [=, this](const Vec2&) {
                               // The point itself is ignored here: onTouchesBegan() has already
                               // moved the probe to it, and the test compares drawn pixels, so
                               // transparent corners of a picture do not count.
                               return closed() && isCollisionBetweenSpriteA(probeSprite, hopSprites_[i], true);
                           },
                           [this, i] { hop(i); }});
    touchTable_ = SceneKit::HitTable();
    for (SceneKit::HitTarget& target : targets) touchTable_.add(std::move(target));
}

void levelscreen::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    // Has to happen before dispatch(), since the customers and decorations are tested against the
    // probe and not against the point.
    probeSprite->setPosition(touchPoint);
    logPoint("began ", touchPoint);
    which_level = 0;
    touchTable_.dispatch(touchPoint);
}

// The bubble, if there is one, is only hidden by its scale. Its flag stays set, but a bubble of
// scale 0 holds no point, so it cannot be tapped while hidden.
void levelscreen::counterGirlTap() {
    // The counter girl can be dressed at any time; the back key is left as it is.
    if (dressUpBubbleUp && dressUpBubble) dressUpBubble->setScale(0.f);
    AudioEngine::getInstance()->playEffect(kClickSound);
    pushScene(LaunchTable::dressUpScene(), true);
}

void levelscreen::dressUpBubbleTap() {
    AudioEngine::getInstance()->playEffect(kClickSound);
    dressUpBubble->setScale(0.f);
    dressUpBubbleUp = false;
    // The back key is off while the other scene comes in, so that it cannot also leave the shop.
    // check_key_back_touch() turns it on again after the return.
    setKeypadEnabled(false);
    pushScene(LaunchTable::dressUpScene(), true);
}

void levelscreen::fittingRoomTap() {
    // Touches stay off for 2 s, longer than one tap needs, so a second tap cannot push the scene
    // twice. The hit test has already made sure that someone is behind the curtain.
    setTouchEnabled(false);
    AudioEngine::getInstance()->playEffect("particle.mp3");
    ParticleSystem* burst = ParticleSystem::create("ToolCompleteParticle.plist");
    burst->setPosition(kFittingParticleAt);
    burst->setScale(1.f);
    addChild(burst, 500);
    setKeypadEnabled(false);
    pushScene(LaunchTable::measuringScene(), true);
    scheduleOnce(schedule_selector(GameScreen::starttouch), 2.f);
}

void levelscreen::giftBubbleTap() {
    // Cleared at once so that a second touch does not open the gift table again. The actual
    // opening goes through an action on the bubble's item, not through a direct call from the
    // touch.
    giftBubbleUp = false;
    giftBubble->setScale(0.f);
    giftBubbleItem->runAction(Sequence::create(
        DelayTime::create(0.f), CallFunc::create(this, callfunc_selector(levelscreen::giftViewOpen)), nullptr));
}

bool levelscreen::customerHolds(int c, const Vec2& p) {
    SkeletonAnimation* figure = front(c);
    // Standing in the shop, and touched where the figure is drawn.
    if (!SceneKit::inBox(figure, p) || figure->getScaleY() < kCustomerRows[c - 1].standingThreshold) return false;
    // The costly pixel test comes after the box and the scale, which rule out most touches. A
    // customer who has left keeps the order entry; it is the scale of 0 that makes the figure
    // unreachable.
    if (!isCollisionBetweenSpriteA(probeSprite, figure, true)) return false;
    const int garment = orderEntry(orderKindFlags, c, 1), outfit = orderEntry(orderKindFlags, c, 2),
              accessory = orderEntry(orderKindFlags, c, 3);
    if (accessory == 1 || garment == 1 || outfit == 1) return true;
    engine::log(kCustomerRows[c - 1].noOrderLog, accessory, garment, outfit);  // the next customer is tested
    return false;
}

// A customer has exactly one order, because randomCharaEnter() lets each come once and with one
// kind. When it is neither accessory nor garment it must therefore be the outfit.
void levelscreen::openOrderOf(int c) {
    if (orderEntry(orderKindFlags, c, 3) == 1) funpopup1();
    else if (orderEntry(orderKindFlags, c, 1) == 1) funpopup2();
    else funpopup3();
}

void levelscreen::closeTap() {
    demoClass::QivPromotion_ShowMoreButton();
    AudioEngine::getInstance()->playEffect(kClickSound);
    // Only the open book is forgotten. The customer's order and bubble stay, so the book can be
    // opened again.
    openBookKind = {};
    closeBook();
}

void levelscreen::sendAwayTap() {
    demoClass::QivPromotion_ShowMoreButton();
    AudioEngine::getInstance()->playEffect(kClickSound);
    // Hides the parts but leaves openBookKind alone, which the branches below still need to know
    // who is sent away. It is cleared last.
    closeBook();
    if (openBookKind[0] == 1) {
        accessoryBubble->setScale(0.f);
        charGoOutSidepopup1();
    } else if (openBookKind[1] == 1) {
        garmentBubble->setScale(0.f);
        charGoOutSidepopup2();
    } else if (openBookKind[2] == 1) {
        outfitBubble->setScale(0.f);
        charGoOutSidepopup3();
    }
    openBookKind = {};
}

void levelscreen::hop(size_t hopRow) {
    const HopRow& row = kHops[hopRow];
    Sprite* sprite = hopSprites_[hopRow];
    if (row.sound) AudioEngine::getInstance()->playEffect(kClickSound);
    // No net movement: three jumps of the row's height that end where they began.
    sprite->runAction(JumpBy::create(kHopSeconds, Vec2(0, 0), row.height, kHopJumps));
    if (row.touchOff) {
        touchOffFor(kHopSeconds);
    }
}

// Changes scales only. funPlay() and sendAwayTap() read openBookKind after this call, so it must
// not be cleared here.
void levelscreen::closeBook() {
    for (Sprite* levelscreen::*member : kBookCloseOrder) (this->*member)->setScale(0.f);
}

void levelscreen::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (keepTouchPoint(touches)) logPoint("moved ", touchPoint);
}

// Finds whose order the open book shows and keeps the number in book_char. The book opens when the
// finger goes down, so the release of that same tap already sets it. A tap on play clears
// openBookKind before its release, so book_char still names the customer when the workshop opens.
void levelscreen::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!keepTouchPoint(touches)) return;
    // The kinds in the order accessory, outfit, garment; column k - 1 of orderKindFlags.
    const std::pair<int, int> kinds[] = {{0, 3}, {2, 2}, {1, 1}};
    for (auto [bookIndex, k] : kinds) {
        if (openBookKind[size_t(bookIndex)] != 1) continue;
        for (int c = 1; c <= kCustomers; ++c)
            if (orderEntry(orderKindFlags, c, k) == 1) {
                book_char = c;
                return;
            }
        return;
    }
}

void levelscreen::keyBackClicked() {
    // With the language popup open the back key only closes the popup; a second press is needed to
    // leave for the title.
    if (isopen_multi_lang == 2) {
        if (lang_level) removeChild(lang_level, true);
        lang_level = nullptr;
        demoClass::QivPromotion_ShowHomeScreenPopup(false);
        demoClass::QivPromotion_ShowMoreButton();
        isopen_multi_lang = 0;
        return;
    }
    AudioEngine::getInstance()->stopAllEffects();
    SceneSwitch::replaceScene(Mainscreen::scene());
}

// ------------------------------------------------------------------------------------------
// Controls, the back-key handshake, the advertisement, the fitting room

void levelscreen::check_key_back_touch(float) {
    // A pushed scene left by its back key stores 1 here. Changing it to 2 makes sure that one
    // return is answered once and not with every frame.
    if (check_main_level == 1) {
        setKeypadEnabled(true);
        check_main_level = 2;
    }
    // Every other way back (the book's OK, the home control, the side games' endings) stores
    // nothing: the first frame the shop runs again after a push covered it (this poll skipped
    // frames meanwhile) turns its back key on all the same.
    const Director* director = Director::getInstance();
    const uint64_t frame = director->getTotalFrames();
    // While the shop runs, the poll sees frames 100, 101, 102. If it last ran at 100 and now sees
    // 260, it was covered in between. A last frame of 0 means that this is the first poll, which
    // is no return.
    const bool skipped = lastPollFrame_ != 0 && frame > lastPollFrame_ + 1;
    lastPollFrame_ = frame;
    // The parent is the shop's own scene. During an iris the running scene is the transition
    // instead, so the key waits until the change is over.
    if (returnPending_ && skipped && director->getRunningScene() == getParent()) {
        returnPending_ = false;
        setKeypadEnabled(true);
    }
}

void levelscreen::FullAddDElay(float) {
    if (fullads) return;
    // Set before the call, so the poll, which comes every second, asks for the advertisement once
    // and then stops at the test above.
    fullads = true;
    demoClass::ShowFullScreenAd();
}

void levelscreen::home_scene_replace(float) {
    SceneSwitch::replaceScene(TransitionRoundFade::create(3.0f, Mainscreen::scene(), Color3B(100, 100, 100)));
}

void levelscreen::multi_lang_replace(float) {
    // Tells keyBackClicked() that the popup is open.
    isopen_multi_lang = 2;
    lang_level = LanguageSelection::create();
    if (lang_level) addChild(lang_level, 1000);
}

// Brings a customer to the fitting room: the curtain starts to close after 0.1 s, and after 1 s
// the room can be tapped.
void levelscreen::sizeviewanimation(float) {
    scheduleOnce(schedule_selector(levelscreen::clos_anim), 0.1f);
    scheduleOnce(schedule_selector(levelscreen::sizeViewVisible), 1.0f);
}

void levelscreen::sizeViewVisible(float) { Issizeviewopen = true; }

void levelscreen::sizeCompleted(float) {
    // Both globals are needed, because the measuring scene stores sizeComplete on entry already
    // and issizeviewchecker only at its proper end. Clearing both below makes the poll answer each
    // visit once.
    if (sizeComplete != 1 || !issizeviewchecker) return;
    sizeComplete = 0;
    issizeviewchecker = false;
    scheduleOnce(schedule_selector(levelscreen::open_anim), 0.1f);
    // The next customer is behind the curtain 20 to 40 s later, which closes the circle: close,
    // measure, open, wait.
    scheduleOnce(schedule_selector(levelscreen::sizeviewanimation), float(engine::arc4random() % 21 + 20));
}

namespace {
void queueCurtain(SkeletonAnimation* curtain, const char* name, bool loop) {
    curtain->setTimeScale(1.f);
    // Queued behind the running clip instead of cutting it off, so the curtain does not jump.
    curtain->addAnimation(0, name, loop, 0.f);
}
}  // namespace

void levelscreen::clos_anim(float) {
    queueCurtain(curtainSkeleton, "Close", false);
    // After 2 s the loop for the closed curtain is queued, since "Close" plays once and would
    // leave the curtain still.
    scheduleOnce(schedule_selector(levelscreen::con_open_anim), 2.0f);
}

void levelscreen::con_open_anim(float) { queueCurtain(curtainSkeleton, "animation", true); }

void levelscreen::open_anim(float) {
    queueCurtain(curtainSkeleton, "Open", false);
    scheduleOnce(schedule_selector(levelscreen::con_clos_anim), 2.0f);
}

// "Animation_" and "animation" are two different clips. This one is the loop the day starts with,
// for the open curtain; the other runs while it is closed.
void levelscreen::con_clos_anim(float) { queueCurtain(curtainSkeleton, "Animation_", true); }

// ------------------------------------------------------------------------------------------
// Arrivals

void levelscreen::randomCharaEnter(float) {
    // Pointers to the single flags, so that a drawn number can test and set the right one.
    int* came[] = {&flgboy1, &flgboy2, &flggirl2, &flggirl3};
    int* taken[] = {&flgpopup1, &flgpopup2, &flgpopup3};
    std::vector<int> attempts;
    // Three arrivals a day leave at least two customers and one kind free, so this ends.
    for (;;) {
        const int c = int(engine::arc4random() & 3) + 1;
        attempts.push_back(c);
        if (*came[c - 1] == 1) continue;
        // Drawn only for a customer who has not come yet. A kind that is already taken sends the
        // loop back to a new customer too, not just to a new kind.
        const int k = int(engine::arc4random() % 3) + 1;
        engine::log(kCustomerRows[c - 1].arrivalLog, k);
        if (*taken[k - 1] == 1) continue;
        // The table has three columns per customer: an outfit for customer 3 is entry 3 * 2 + 1 =
        // 7. The entry and both flags are set together, so each customer and each kind is used
        // once a day.
        orderEntry(orderKindFlags, c, k) = 1;
        *came[c - 1] = 1;
        *taken[k - 1] = 1;
        // Kind has the values 1 garment, 2 outfit and 3 accessory, the same as the draw.
        walkIn(c, Kind(k));
        break;
    }
    // The successful attempt's line first, then the failed ones, latest first.
    for (auto it = attempts.rbegin(); it != attempts.rend(); ++it)
        engine::log(" rndm =%d flgboy1 =%d flgboy2 =%d flggirl2 =%d  flggirl3 =%d flgpopup1 =%d flgpopup2 =%d "
                    "flgpopup3 =%d ",
                    *it, flgboy1, flgboy2, flggirl2, flggirl3, flgpopup1, flgpopup2, flgpopup3);
}

// Repeats what the day's first two timers do for the first customer: the arrival at once and the
// door 3.7 s later. Both are counted from the same moment, which keeps the door in step with the
// walk.
void levelscreen::secondCharEnter(float) {
    scheduleOnce(schedule_selector(levelscreen::randomCharaEnter), 0.f);
    scheduleOnce(schedule_selector(levelscreen::door_animation), kDoorDelay);
}

void levelscreen::ThirdCharEnter(float) { secondCharEnter(0.f); }

// Plays one walk on two figures, a side view and a front view, that follow the same route and take
// turns: whichever is not wanted has scale 0 but keeps moving, so it is in the right place when it
// appears. The sequences of the two must therefore keep equal times, and any change to a leg
// belongs in both.
void levelscreen::walkIn(int c, Kind kind) {
    const int k = int(kind);
    const WalkRow& w = kWalks[c - 1][k - 1];
    const KindRow& kr = kKinds[k - 1];
    // The side view faces right at a positive x scale. Coming from x 400 to the door at 252 it
    // walks leftwards and needs the minus.
    const float mirror = w.approach == kFromRight ? -1.f : 1.f;
    SkeletonAnimation* sideFigure = side(c);
    SkeletonAnimation* frontFigure = front(c);

    if (kind == Kind::Accessory) {
        const Vec2 spot = (c == 2 || c == 3) ? Vec2(577, 222) : kr.spot;
        // Accessory: the side view is seen outside only. At z 0 it passes behind the shop's front
        // picture, which has z 1, and vanishes at the door. The front view takes over at 4 s and
        // walks the whole 10 s to the spot, growing as it comes.
        sideFigure->runAction(Sequence::create(
            zTo(0), scaleNow(mirror * w.s0, w.s0), jumpTo(w.approach),
            walk(kApproachSeconds, kDoorPoint, mirror * w.s1, w.s1), hideNow(), zTo(kr.sideZAt4),
            walk(kr.lastLeg, Vec2(577, 222), 0.f, 0.f), nullptr));
        frontFigure->runAction(Sequence::create(zTo(1), DelayTime::create(kApproachSeconds), scaleNow(w.f0.x, w.f0.y),
                                                zTo(kr.frontZAt4), walk(kr.lastLeg, spot, w.f2.x, w.f2.y), nullptr));
    } else {
        // Garment and outfit: seen from the side up to the door at 4 s, then hidden while the
        // front view walks to the hall point. At 8 s it reappears there for the last leg and hides
        // at the spot, where the front view is shown at the same moment.
        sideFigure->runAction(Sequence::create(
            zTo(0), scaleNow(mirror * w.s0, w.s0), jumpTo(w.approach),
            walk(kApproachSeconds, kDoorPoint, mirror * w.s1, w.s1), hideNow(), zTo(kr.sideZAt4),
            MoveTo::create(kHallSeconds, kHallPoint), scaleNow(w.s2, w.s2), walk(kr.lastLeg, kr.spot, w.s3, w.s3),
            hideNow(), nullptr));
        // The counterpart: hidden for 4 s, shown from the door to the hall point, hidden during
        // the last leg and shown again at the spot with its standing scale, which customerHolds()
        // looks for.
        frontFigure->runAction(Sequence::create(
            zTo(1), DelayTime::create(kApproachSeconds), scaleNow(w.f0.x, w.f0.y), zTo(kr.frontZAt4),
            walk(kHallSeconds, kHallPoint, w.f1.x, w.f1.y), hideNow(), zTo(kr.frontZAt8),
            MoveTo::create(kr.lastLeg, kr.spot), scaleNow(w.f2.x, w.f2.y), nullptr));
    }

    // The idle loop when the customer stands; the bubble; the idle variations.
    static const SelCallFunc idle[] = {callfunc_selector(levelscreen::frontBoy1), callfunc_selector(levelscreen::frontBoy2),
                                      callfunc_selector(levelscreen::frontGirl2), callfunc_selector(levelscreen::frontGirl3)};
    static const SelSchedule starters[] = {
        schedule_selector(levelscreen::call1charanim), schedule_selector(levelscreen::call2charanim),
        schedule_selector(levelscreen::call3charanim), schedule_selector(levelscreen::call4charanim)};
    // In the order of Kind, garment, outfit, accessory, while the idle callbacks and starters
    // above are in customer order.
    static const SelSchedule bubbles[] = {schedule_selector(levelscreen::SEC_PopUp_Come),
                                          schedule_selector(levelscreen::Thi_PopUp_Come),
                                          schedule_selector(levelscreen::PopUp_Come)};
    // The walk clip has to give way at the moment the figure stops, so the idle loop and the
    // bubble share the same delay.
    frontFigure->runAction(SceneKit::delayed(kr.standAt, CallFunc::create(this, idle[c - 1])));
    scheduleOnce(bubbles[k - 1], kr.standAt);
    // The idle variations begin some seconds after the customer stands, 3 s for a garment and 4 s
    // for the other kinds. Customer 2 with a garment waits 5 s, 18 instead of 16.
    const float variations = (kind == Kind::Garment && c == 2) ? 18.f : kr.variationsAt;
    scheduleOnce(starters[c - 1], variations);
}

void levelscreen::door_animation(float) {
    AudioEngine::getInstance()->playEffect("Sliding door open-close.mp3");
    // 0.5 s to open, 1 s open, 0.5 s to close. The targets are absolute, so the doors end at their
    // table positions wherever they start from.
    slidingDoorRight->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(320, 572)), DelayTime::create(1.f),
                                                 MoveTo::create(0.5f, Vec2(279, 555)), nullptr));
    slidingDoorLeft->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(191, 517)), DelayTime::create(1.f),
                                                MoveTo::create(0.5f, Vec2(229, 533)), nullptr));
}

void levelscreen::frontIdle(int c) {
    SkeletonAnimation* figure = front(c);
    // Also drops clips still waiting on the track, which would otherwise play before the idle
    // loop. The setup pose removes what the walk clip left behind in the bones.
    figure->clearTrack(0);
    figure->setToSetupPose();
    figure->setAnimation(0, kCustomerRows[c - 1].idleLoop, true);
}

void levelscreen::frontBoy1() { frontIdle(1); }
void levelscreen::frontBoy2() { frontIdle(2); }
void levelscreen::frontGirl2() { frontIdle(3); }
void levelscreen::frontGirl3() { frontIdle(4); }

void levelscreen::startIdleVariations(int c) {
    static const SelSchedule routines[] = {
        schedule_selector(levelscreen::Customeanimforchar1), schedule_selector(levelscreen::Customeanimforchar2),
        schedule_selector(levelscreen::Customeanimforchar3), schedule_selector(levelscreen::Customeanimforchar4)};
    // Without an interval this runs every frame; idleVariation() decides by itself whether it is
    // time for another set.
    schedule(routines[c - 1]);
}

void levelscreen::call1charanim(float) { startIdleVariations(1); }
void levelscreen::call2charanim(float) { startIdleVariations(2); }
void levelscreen::call3charanim(float) { startIdleVariations(3); }
void levelscreen::call4charanim(float) { startIdleVariations(4); }

void levelscreen::idleVariation(int c) {
    SkeletonAnimation* figure = front(c);
    // A set is drawn only once the one before has played out, so sets never pile up behind
    // each other whatever their clips' lengths.
    if (customerIdleBusy[size_t(c - 1)] || figure->getState().queuedCount(0) > 0) return;
    const std::vector<IdleSet>& sets = kIdleSets[c - 1];
    // The range has to fit the customer's row of kIdleSets: customer 2 has four sets, the others
    // have five.
    const size_t r = c == 2 ? size_t(engine::arc4random() & 3) : size_t(engine::arc4random() % 5);
    const IdleSet& set = sets[r];
    // None of these clips loops, so the queue runs empty in the end and the next set can be drawn.
    // The first one waits for the clip that is playing.
    for (const char* clip : set.clips) figure->addAnimation(0, clip, false, 0.f);
    customerIdleBusy[size_t(c - 1)] = true;
    static const SelSchedule finishes[] = {
        schedule_selector(levelscreen::char1exp1_finish), schedule_selector(levelscreen::char2exp2_finish),
        schedule_selector(levelscreen::char3exp3_finish), schedule_selector(levelscreen::char4exp4_finish)};
    // Each customer has a callback of its own, so the four busy flags are cleared independently.
    scheduleOnce(finishes[c - 1], set.busy);
}

void levelscreen::Customeanimforchar1(float) { idleVariation(1); }
void levelscreen::Customeanimforchar2(float) { idleVariation(2); }
void levelscreen::Customeanimforchar3(float) { idleVariation(3); }
void levelscreen::Customeanimforchar4(float) { idleVariation(4); }

void levelscreen::char1exp1_finish(float) { customerIdleBusy[0] = false; }
void levelscreen::char2exp2_finish(float) { customerIdleBusy[1] = false; }
void levelscreen::char3exp3_finish(float) { customerIdleBusy[2] = false; }
void levelscreen::char4exp4_finish(float) { customerIdleBusy[3] = false; }

// ------------------------------------------------------------------------------------------
// Order bubbles, the order book and the launch

Sprite* levelscreen::buildBubble(const Vec2& position, int z, Sprite** layer2, Sprite** layer3) {
    Sprite* bubble = Sprite::create("popup_1.png");
    bubble->setPosition(position);
    bubble->setScale(0.f);
    addChild(bubble, z);
    // Anchored at the lower left corner, where the tail of the bubble stays in place while it
    // grows.
    bubble->setAnchorPoint(Vec2(0, 0));
    *layer2 = Sprite::create("popup_2.png");
    (*layer2)->setPosition(Vec2(0, 0));
    (*layer2)->setAnchorPoint(Vec2(0, 0));
    // The layers are children of the bubble and grow with it; only the bubble itself needs a scale
    // action.
    bubble->addChild(*layer2);
    *layer3 = Sprite::create("popup_3.png");
    (*layer3)->setPosition(kBubbleLayer3At);
    (*layer3)->setAnchorPoint(Vec2(0, 0));
    bubble->addChild(*layer3);
    return bubble;
}

void levelscreen::buildOrderBubble(Kind kind) {
    struct Build {
        Vec2 position;
        int z;
        Sprite* levelscreen::*bubble;
        Sprite* levelscreen::*layer2;
        Sprite* levelscreen::*layer3;
        Sprite* levelscreen::*item;
        const OrderItemRow* items;
    };
    // One row per kind in the order of Kind, so the index is the kind minus 1. The member pointers
    // let one function fill the sprites of all three bubbles.
    static const Build builds[] = {
        {{632, 514}, 101, &levelscreen::garmentBubble, &levelscreen::garmentBubbleLayer2,
         &levelscreen::garmentBubbleLayer3, &levelscreen::garmentBubbleItem, kGarmentItems},
        {{784, 433}, 100, &levelscreen::outfitBubble, &levelscreen::outfitBubbleLayer2,
         &levelscreen::outfitBubbleLayer3, &levelscreen::outfitBubbleItem, kOutfitItems},
        {{618, 344}, 101, &levelscreen::accessoryBubble, &levelscreen::accessoryBubbleLayer2,
         &levelscreen::accessoryBubbleLayer3, &levelscreen::accessoryBubbleItem, kAccessoryItems},
    };
    const Build& b = builds[int(kind) - 1];
    bubbleUp(kind) = true;
    Sprite* bubble = buildBubble(b.position, b.z, &(this->*b.layer2), &(this->*b.layer3));
    this->*b.bubble = bubble;
    Sprite* item = Sprite::create(b.items[0].picture);
    item->setPosition(kBubbleItemAt);
    item->setAnchorPoint(Vec2(0, 0));
    (this->*b.layer3)->addChild(item);
    item->setVisible(false);
    this->*b.item = item;

    // Drawn once and used three times: the bubble's picture, the book's picture and the item's
    // flag. They must come from the same draw, or the book would show one item and launch another.
    const OrderItemRow& drawn = b.items[engine::arc4random() & 3];
    Texture2D* picture = TextureCache::getInstance()->addImage(drawn.picture);
    item->setTexture(picture);
    bookItemOf(kind)->setTexture(picture);
    // funPlay() finds the launch row by this flag alone; the picture plays no part in it.
    itemFlag(drawn.item) = true;

    bubble->runAction(ScaleTo::create(kBubbleGrowSeconds, kBubbleScale));
    // The item appears once the bubble has finished growing.
    item->runAction(SceneKit::delayed(kBubbleGrowSeconds, Show::create()));
}

void levelscreen::PopUp_Come(float) { buildOrderBubble(Kind::Accessory); }
void levelscreen::SEC_PopUp_Come(float) { buildOrderBubble(Kind::Garment); }
void levelscreen::Thi_PopUp_Come(float) { buildOrderBubble(Kind::Outfit); }

void levelscreen::openBook(int kindIndex) {
    demoClass::QivPromotion_HideMoreButton();
    AudioEngine::getInstance()->playEffect(kClickSound);
    // Exactly one entry may be 1. The play and send-away buttons and onTouchesEnded() all act on
    // the entry they find.
    openBookKind = {0, 0, 0};
    openBookKind[size_t(kindIndex)] = 1;
    bookPlayButton->setScale(scalXlvl, kBookButtonScaleY);
    bookSendAwayButton->setScale(scalXlvl, kBookButtonScaleY);
    bookCloseButton->setScale(scalXlvl, kBookButtonScaleY);
    // This is the scale that makes bookOpen() true. It must be exactly 1 in both directions, or
    // the shop would go on taking touches beneath the book and the buttons would stay dead.
    bookBackground->setScale(1.f);
    // The other two items keep scale 0, so only the chosen kind's picture is seen in the place
    // they share.
    Sprite* item = kindIndex == 0 ? bookItemAccessory : kindIndex == 1 ? bookItemGarment : bookItemOutfit;
    for (Sprite* part : {bookPanel, bookCloud, item}) part->setScale(0.8f, 0.9f);
}

void levelscreen::funpopup1() { openBook(0); }
void levelscreen::funpopup2() { openBook(1); }
void levelscreen::funpopup3() { openBook(2); }

void levelscreen::funPlay() {
    AudioEngine::getInstance()->playEffect(kClickSound);
    closeBook();
    const LaunchTable::OrderKind kinds[] = {LaunchTable::OrderKind::Accessory, LaunchTable::OrderKind::Garment,
                                            LaunchTable::OrderKind::Outfit};
    const LaunchTable::Row* chosen = nullptr;
    // Turns the book's kind into a launch row: the first row of that kind whose item is flagged.
    // With a muffler ordered, the rows for belt, cap and necklace are passed over and the fourth
    // is taken. Each kind is ordered once a day, so there is no second candidate.
    for (size_t i = 0; i < 3 && !chosen; ++i) {
        if (openBookKind[i] != 1) continue;
        for (const LaunchTable::Row& row : LaunchTable::rows())
            if (row.kind == kinds[i] && itemFlag(row.item)) {
                chosen = &row;
                break;
            }
        break;
    }
    // The order is on its way: a later tap on the book's places launches nothing.
    openBookKind = {};
    // Nothing ordered for this kind, or no kind open: the book is closed and nothing else happens.
    if (!chosen) return;
    demoClass::QivPromotion_HideMoreButton();
    // Also stores the row's chooser globals, so it must be called only when the scene is really
    // wanted.
    Scene* next = LaunchTable::launch(*chosen);
    setKeypadEnabled(false);
    if (!next) {
        engine::log("hub: the %s workshop could not be made", chosen->itemName);
        return;
    }
    pushScene(next, false);  // the launch wraps it in its chain's iris
}

// ------------------------------------------------------------------------------------------
// Departures, the gift table and the end of the day

void levelscreen::hideOrderBubble(int c) {
    // The bubbles do not exist until their customer stands, hence the tests for null. One entry at
    // most is set for a customer, so one bubble at most is hidden.
    if (orderEntry(orderKindFlags, c, 3) == 1) {
        if (accessoryBubble) accessoryBubble->setScale(0.f);
    } else if (orderEntry(orderKindFlags, c, 1) == 1) {
        if (garmentBubble) garmentBubble->setScale(0.f);
    } else if (orderEntry(orderKindFlags, c, 2) == 1) {
        if (outfitBubble) outfitBubble->setScale(0.f);
    }
}

// Starts the departure of a customer whose order was finished. It runs every frame for each
// customer and does nothing until the design book's flag for that customer is true. Afterwards
// either the customer walks out, or, for one draw in ten while the gift table is free, goes there
// first.
void levelscreen::servedOrderPoll(int c) {
    const bool done[] = {char1book, char2book, char3book, char4book};
    if (!done[c - 1] || customerGone[size_t(c - 1)]) return;
    static const SelSchedule polls[] = {
        schedule_selector(levelscreen::char1MoveToTable), schedule_selector(levelscreen::char2MoveToTable),
        schedule_selector(levelscreen::char3MoveToTable), schedule_selector(levelscreen::char4MoveToTable)};
    // The flag stays true until the end of the day, so without this the departure would start
    // again with the next frame.
    unschedule(polls[c - 1]);
    const uint32_t r = engine::arc4random() % 10;
    const DepartureRow& d = kDepartures[c - 1];
    SkeletonAnimation* frontFigure = front(c);
    SkeletonAnimation* sideFigure = side(c);
    auto after = [&](float seconds, std::function<void()> call) {
        // The front figure carries the timers even while it is hidden: scale 0 does not stop its
        // actions.
        frontFigure->runAction(SceneKit::delayed(seconds, CallFunc::create(std::move(call))));
    };

    // Leaves at once in nine cases of ten, and in all cases once the gift table has been used
    // today.
    if (r != 0 || giftState != 0) {
        frontFigure->runAction(Sequence::create(jumpTo(kCounterFront), hideNow(), nullptr));
        // Half a second at the counter, 3.5 s to the door, then z 0 to pass behind the shop's
        // front picture and 3 s along the street: 7 s in all.
        std::vector<FiniteTimeAction*> steps{jumpTo(kCounterFront), zTo(3), scaleNow(-d.s, d.s), DelayTime::create(0.5f),
                                             MoveTo::create(3.5f, kDoorInside), zTo(0)};
        if (d.turnsRight) steps.push_back(scaleNow(d.s, d.s));
        steps.push_back(MoveTo::create(3.0f, d.exit));
        steps.push_back(hideNow());
        sideFigure->runAction(Sequence::create(steps));
        // The door needs 0.5 s to open, so a start at 3.5 s has it open at 4 s, when the customer
        // gets there.
        after(3.5f, [this] { door_animation(0.f); });
        after(d.checkAfter, [this] { moonViewCome(0.f); });
        // Set at the start of the walk and not at its end; the later call of moonViewCome() does
        // the counting.
        customerGone[size_t(c - 1)] = true;
    } else {
        // Reserves the table. customerGone stays false for now, so the day cannot end before the
        // gift bubble has been tapped and moveToGift() has run.
        giftState = c;
        // Hidden for the 3 s in which the side view walks to the table, then shown there with a
        // smaller scale than in the shop.
        frontFigure->runAction(Sequence::create(hideNow(), jumpTo(kCounterFront), jumpTo(kGiftTable),
                                                DelayTime::create(3.0f), zTo(3),
                                                scaleNow(d.tableScale.x, d.tableScale.y), nullptr));
        after(3.0f, [this, c] { frontIdle(c); });
        // The bubble comes 1.5 s after the customer has arrived and turned to the front.
        after(4.5f, [this] { GiftPopUp_Come(); });
        sideFigure->runAction(Sequence::create(jumpTo(kCounterFront), scaleNow(-d.t, d.t),
                                               MoveTo::create(3.0f, kGiftTable), zTo(3), hideNow(), nullptr));
    }
    hideOrderBubble(c);
}

void levelscreen::char1MoveToTable(float) { servedOrderPoll(1); }
void levelscreen::char2MoveToTable(float) { servedOrderPoll(2); }
void levelscreen::char3MoveToTable(float) { servedOrderPoll(3); }
void levelscreen::char4MoveToTable(float) { servedOrderPoll(4); }

void levelscreen::GiftPopUp_Come() {
    giftBubbleUp = true;
    // The same bubble as for an order, but the item hangs on the bubble itself and not on its
    // third layer.
    giftBubble = buildBubble(Vec2(333, 469), 101, &giftBubbleLayer2, &giftBubbleLayer3);
    giftBubbleItem = Sprite::create("level_screen_gift2.png");
    giftBubbleItem->setPosition(Vec2(100, 100));
    giftBubbleItem->setScale(2.0f);
    giftBubbleItem->setAnchorPoint(Vec2(0.5f, 0.5f));
    giftBubble->addChild(giftBubbleItem);
    giftBubbleItem->setVisible(false);
    giftBubble->runAction(ScaleTo::create(kBubbleGrowSeconds, kBubbleScale));
    giftBubbleItem->runAction(SceneKit::delayed(kBubbleGrowSeconds, Show::create()));
}

void levelscreen::giftViewOpen() {
    setKeypadEnabled(false);
    pushScene(LaunchTable::giftScene(), false);
    // The walk out is set up right after the push, so it is seen when the shop runs again. The -1
    // keeps the table closed for the rest of the day.
    if (giftState >= 1 && giftState <= kCustomers) {
        moveToGift(giftState);
        giftState = -1;
    }
}

void levelscreen::moveToGift(int c) {
    const DepartureRow& d = kDepartures[c - 1];
    // Only now does this customer count as gone, which servedOrderPoll() left open.
    customerGone[size_t(c - 1)] = true;
    SkeletonAnimation* frontFigure = front(c);
    frontFigure->setScale(0.f);
    // Everyone leaves the gift table by the left end of the street, so no turn is needed after the
    // door, unlike the other departures. The door is reached after 0.5 + 3.5 = 4 s.
    side(c)->runAction(Sequence::create(DelayTime::create(0.f), jumpTo(kGiftTable), zTo(3), scaleNow(-d.u, d.u),
                                        DelayTime::create(0.5f), MoveTo::create(3.5f, kDoorInside), zTo(0),
                                        MoveTo::create(3.0f, kFromLeft), hideNow(), nullptr));
    // Again 0.5 s ahead of the customer, so the door is open on arrival.
    frontFigure->runAction(SceneKit::delayed(3.5f, CallFunc::create([this] { door_animation(0.f); })));
    frontFigure->runAction(SceneKit::delayed(4.0f, CallFunc::create([this] { moonViewCome(0.f); })));
}

void levelscreen::char1MoveToGift() { moveToGift(1); }
void levelscreen::char2MoveToGift() { moveToGift(2); }
void levelscreen::char3MoveToGift() { moveToGift(3); }
void levelscreen::char4MoveToGift() { moveToGift(4); }

// Walks a customer out whose order was refused. The customer is found by the order's kind, which
// only one can have. The end-of-day check is armed whether or not one was found.
void levelscreen::sendAway(Kind kind) {
    const int k = int(kind);
    const size_t bookIndex = kind == Kind::Accessory ? 0 : kind == Kind::Garment ? 1 : 2;
    int c = 0;
    for (int i = 1; i <= kCustomers && c == 0; ++i)
        if (orderEntry(orderKindFlags, i, k) == 1) c = i;
    if (c != 0) {
        const DepartureRow& d = kDepartures[c - 1];
        const SendAwayRow& s = kSendAway[bookIndex];
        customerGone[size_t(c - 1)] = true;
        SkeletonAnimation* frontFigure = front(c);
        // The front view goes at the same moment as the side view appears at the same spot, so the
        // customer seems to turn.
        frontFigure->runAction(SceneKit::delayed(0.5f, hideNow()));
        // Half a second's wait, 5 s to the hall point while the scale goes from a to b, and 3 s to
        // the door: the door is reached at 8.5 s.
        std::vector<FiniteTimeAction*> steps{jumpTo(s.spot), zTo(s.z), DelayTime::create(0.5f), scaleNow(-d.a, d.a),
                                             walk(5.0f, kHallPoint, -d.b, d.b), MoveTo::create(3.0f, kDoorInside),
                                             zTo(0)};
        const bool right = d.sentRight[bookIndex];
        // The mirrored side view faces left; for the right-hand end of the street it is turned
        // after the door.
        if (right) steps.push_back(scaleNow(d.b, d.b));
        steps.push_back(MoveTo::create(3.0f, right ? kFromRight : kFromLeft));
        steps.push_back(hideNow());
        side(c)->runAction(Sequence::create(steps));
        // Opens the door in time for 8.5 s, with the same lead of 0.5 s as the other departures.
        frontFigure->runAction(SceneKit::delayed(8.0f, CallFunc::create([this] { door_animation(0.f); })));
    }
    scheduleOnce(schedule_selector(levelscreen::moonViewCome), kEndOfDayDelay);
}

void levelscreen::charGoOutSidepopup1() { sendAway(Kind::Accessory); }
void levelscreen::charGoOutSidepopup2() { sendAway(Kind::Garment); }
void levelscreen::charGoOutSidepopup3() { sendAway(Kind::Outfit); }

// Ends the day when three customers have gone, which is as many as arrive. Each departure calls
// it, and only the last one finds the full count.
void levelscreen::moonViewCome(float) {
    int gone = 0;
    for (bool g : customerGone) gone += g ? 1 : 0;
    if (gone < 3) return;
    // Both sets are cleared together: with customerGone alone reset, a finished order could count
    // as new again. The cleared count also keeps a later call from arming the night twice.
    char1book = char2book = char3book = char4book = false;
    customerGone = {};
    scheduleOnce(schedule_selector(levelscreen::moonRedirect), kEndOfDayDelay);
}

void levelscreen::moonRedirect(float) {
    // A push still on its way (its iris running) is let through first: the night follows when
    // the hub is on screen again.
    if (Director::getInstance()->getRunningScene() != getParent()) {
        // A delay of 0 asks again with the next frame in which the shop runs.
        scheduleOnce(schedule_selector(levelscreen::moonRedirect), 0.f);
        return;
    }
    SceneSwitch::replaceScene(TransitionRoundFade::create(kNightIrisSeconds, ph14_Moon_View::scene(), red()));
}

// ------------------------------------------------------------------------------------------
// The counter girl

void levelscreen::BreathExpression(float) {
    // One breath takes 2 s and is started every 2 s. She rises by 1 and stretches from 0.3 to 0.31
    // in height, then goes back by the same amounts.
    counterGirlLayer->runAction(Sequence::create(
        Spawn::create(MoveBy::create(1.f, Vec2(0, 1)), ScaleTo::create(1.f, kGirlScale, 0.31f), nullptr),
        Spawn::create(MoveBy::create(1.f, Vec2(0, -1)), ScaleTo::create(1.f, kGirlScale), nullptr), nullptr));
}

void levelscreen::RandomExpression(float) {
    // Eight equal cases every 4 s. Two of them are the plain blink, which makes it twice as likely
    // as any other single case.
    switch (engine::arc4random() & 7) {
        case 0: Happy_Expression_Left(); break;
        case 1: Happy_Expression_Right(); break;
        case 2: Eyeblink_Custom(); break;
        case 3: Eyeblink(); break;
        case 4: Happy_Expression_Down(); break;
        case 5: Eyeblink(); break;
        case 6:
            // Kept in the member, so the custom blinks after this one use the faster time as well.
            blinkFrameTime = 0.03f;
            Eyeblink_Custom();
            break;
        // Returns because HappyNormal() arms its own return to the normal face after 1.5 s; the
        // line below would set 3 s.
        default: HappyNormal(); return;
    }
    // Before the next expression, which is due 1 s later, so each one starts from the normal face.
    scheduleOnce(schedule_selector(levelscreen::Normal_Expression), 3.f);
}

// The closed eye comes first and the open one last, each for frameTime, so a blink lasts twice
// that: 1.4 s for Eyeblink(). The eyebrows move inwards and down by 5 and then back by the same
// amount.
void levelscreen::blink(float frameTime, float browReturn) {
    Sprite* eyes[2] = {girlEyeLeft, girlEyeRight};
    for (int i = 0; i < 2; ++i) {
        Animation* frames = Animation::create();
        frames->addSpriteFrameWithFileName(kEyeClosed[i]);
        frames->addSpriteFrameWithFileName(kEyeOpen[i]);
        frames->setDelayPerUnit(frameTime);
        eyes[i]->runAction(Animate::create(frames));
    }
    girlEyebrowLeft->runAction(
        Sequence::create(MoveBy::create(0.2f, Vec2(5, -5)), MoveBy::create(browReturn, Vec2(-5, 5)), nullptr));
    girlEyebrowRight->runAction(
        Sequence::create(MoveBy::create(0.2f, Vec2(-5, -5)), MoveBy::create(browReturn, Vec2(5, 5)), nullptr));
}

void levelscreen::Eyeblink() { blink(0.7f, 1.f); }

void levelscreen::Eyeblink_Custom() { blink(blinkFrameTime, 0.3f); }

void levelscreen::HappyNormal() {
    blink(0.5f, 1.f);
    girlMouth->setTexture(TextureCache::getInstance()->addImage(kMouthHappy));
    scheduleOnce(schedule_selector(levelscreen::Normal_Expression), 1.5f);
}

// Turns and shifts each ear one way and back again, half seconds for each way. The two ears mirror
// each other, and both end where they started.
void levelscreen::earWiggle(float half) {
    auto turn = [half](float degrees, const Vec2& by) {
        return Spawn::create(EaseBackInOut::create(RotateBy::create(half, degrees)), MoveBy::create(half, by), nullptr);
    };
    girlEarLeft->runAction(Sequence::create(turn(-1.f, Vec2(1, -1)), turn(1.f, Vec2(-1, 1)), nullptr));
    girlEarRight->runAction(Sequence::create(turn(1.f, Vec2(-1, -1)), turn(-1.f, Vec2(1, 1)), nullptr));
}

// The eyeballs go to d in 0.2 s, stay for 1.5 s and come back by the opposite of d. With the two
// short scalings this takes 2.1 s, so it is over before the face returns to normal at 3 s.
void levelscreen::glance(const Vec2& d) {
    for (Sprite* eyeball : {girlEyeballLeft, girlEyeballRight})
        eyeball->runAction(Sequence::create(ScaleTo::create(0.1f, 1.f), MoveBy::create(0.2f, d), DelayTime::create(1.5f),
                                            MoveBy::create(0.2f, Vec2(-d.x, -d.y)), ScaleTo::create(0.1f, 1.f), nullptr));
}

void levelscreen::Happy_Expression_Left() {
    girlMouth->setTexture(TextureCache::getInstance()->addImage(kMouthHappy));
    // 1.2 s each way makes 2.4 s, which still ends before Normal_Expression() puts the ears back.
    earWiggle(1.2f);
    glance(Vec2(10, -5));
}

void levelscreen::Happy_Expression_Down() {
    girlMouth->setTexture(TextureCache::getInstance()->addImage(kMouthHappy));
    earWiggle(1.2f);
    glance(Vec2(1, -9));
}

void levelscreen::Happy_Expression_Right() {
    girlMouth->setTexture(TextureCache::getInstance()->addImage(kMouthHappy));
    earWiggle(0.7f);
    glance(Vec2(-12, -5));
}

// Puts the parts back to their stored places instead of relying on the movements to cancel out, so
// small errors cannot add up over the day.
void levelscreen::Normal_Expression(float) {
    // Must keep the order in which buildCounterGirl() stored the positions. The eye whites, last
    // in that list, are left out here because no expression moves them.
    Node* parts[] = {counterGirlLayer, girlEarLeft, girlEarRight, girlEyeLeft, girlEyeRight, girlEyeballLeft,
                     girlEyeballRight, girlEyebrowLeft, girlEyebrowRight};
    for (size_t i = 0; i < std::size(parts); ++i) parts[i]->setPosition(girlBasePositions[i]);
    TextureCache* cache = TextureCache::getInstance();
    girlMouth->setTexture(cache->addImage(kMouthNormal));
    girlEyeLeft->setTexture(cache->addImage(kEyeOpen[0]));
    girlEyeRight->setTexture(cache->addImage(kEyeOpen[1]));
}

// Shows what the counter girl might wear. First armed at the start of the day and then again by
// dressUpMaintain() after each dress-up visit.
void levelscreen::DressPopUp_Come(float) {
    // One bubble at a time: a bubble still showing gives way to the new one.
    if (dressUpBubble) dressUpBubble->removeFromParent();
    dressUpBubbleUp = true;
    dressUpBubble = Sprite::create("popup_1.png");
    dressUpBubble->setPosition(Vec2(100, 447));
    dressUpBubble->setScale(0.f);
    addChild(dressUpBubble, 50);
    // Mirrored against the order bubbles: it is anchored at the lower right corner and grows to
    // the left. The layers are flipped one by one, as flipping a sprite does not flip its
    // children.
    dressUpBubble->setAnchorPoint(Vec2(1, 0));
    dressUpBubble->setFlipX(true);
    dressUpBubbleLayer2 = Sprite::create("popup_2.png");
    dressUpBubbleLayer2->setAnchorPoint(Vec2(0, 0));
    dressUpBubbleLayer2->setFlipX(true);
    dressUpBubble->addChild(dressUpBubbleLayer2);
    dressUpBubbleLayer3 = Sprite::create("popup_3.png");
    dressUpBubbleLayer3->setPosition(kBubbleLayer3At);
    dressUpBubbleLayer3->setAnchorPoint(Vec2(0, 0));
    dressUpBubbleLayer3->setFlipX(true);
    dressUpBubble->addChild(dressUpBubbleLayer3);
    dressUpBubbleItem = Sprite::create("drssup14.png");
    dressUpBubbleItem->setPosition(Vec2(50, 25));
    dressUpBubbleItem->setAnchorPoint(Vec2(0, 0));
    dressUpBubbleLayer3->addChild(dressUpBubbleItem);
    dressUpBubbleItem->setVisible(false);
    char name[32];
    // The pictures are numbered 1 to 24, hence the remainder of 24 plus 1.
    std::snprintf(name, sizeof name, "drssup%u.png", engine::arc4random() % 24 + 1);
    dressUpBubbleItem->setTexture(TextureCache::getInstance()->addImage(name));
    dressUpBubble->runAction(ScaleTo::create(kBubbleGrowSeconds, kBubbleScale));
    dressUpBubbleItem->runAction(SceneKit::delayed(kBubbleGrowSeconds, Show::create()));
}

// The pattern must hold a single %d for the item's number. A hidden piece keeps its old picture,
// and a visible one gets its picture before it is shown.
void levelscreen::wearItem(Sprite* sprite, bool visible, const char* pattern, int number) {
    if (!visible) {
        sprite->setVisible(false);
        return;
    }
    char name[64];
    std::snprintf(name, sizeof name, pattern, number);
    sprite->setTexture(TextureCache::getInstance()->addImage(name));
    sprite->setVisible(true);
}

void levelscreen::dressUpMaintain(float) {
    // Until a dress-up visit has stored 1 she keeps the look she was built with. After that the
    // choices are applied with every frame in which the global is still 1.
    if (iscome_dressupview != 1) return;
    wearItem(girlCap, iscapvisible, "PH16_BTNMOVE_CAP_1 (%d).png", CAP_var);
    wearItem(girlGoggles, isgogglevisible, "PH16_BTNMOVE_GOGGLES_1 (%d).png", Goggle_var);
    wearItem(girlObject, isobjvisible, "PH16_BTNMOVE_OBJECT_1 (%d).png", Object_var);
    // Unlike the other pieces the dress is never hidden: without a chosen one she wears number 1.
    if (isdressvisible) wearItem(girlDress, true, "PH16_BTNMOVE_DRESS_1 (%d).png", Dress_var);
    else girlDress->setTexture(TextureCache::getInstance()->addImage("PH16_BTNMOVE_DRESS_1 (1).png"));
    if (OneDressupTmePopup) {
        // The next bubble comes 10 to 20 s after the visit. The request is cleared right away,
        // because this poll runs every frame and would otherwise arm the timer again and again.
        scheduleOnce(schedule_selector(levelscreen::DressPopUp_Come), float(engine::arc4random() % 11 + 10));
        OneDressupTmePopup = false;
    }
}
