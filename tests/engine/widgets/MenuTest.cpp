/*
 * Sends touches through the Director and checks which ones a Menu claims, when its items fire and
 * what the layer next to it still receives. The fixture's scene holds a counting layer and a
 * holder node with a menu of one item, so a test can hide or scale an ancestor of the menu. A tap
 * is a Began, Moved and Ended with the same touch id. A claimed touch shows up in the item's
 * callback count, an unclaimed one in the layer's count, and most checks compare the two.
 */
#include <functional>

#include "WidgetTestSupport.h"
#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "tests/support/CountingLayer.h"

using namespace engine;
using testkit::CountingLayer;
using widgets_test::WidgetTest;

namespace {

/// A menu that claims at priority 0 without swallowing, so the layers still see its touches.
class SharingMenu : public Menu {
public:
    // Both settings are made before the menu is handed out, so they are in place by the time it
    // enters a scene. The result is autoreleased; the caller adds it to a parent to keep it.
    static SharingMenu* create(MenuItem* item) {
        auto* menu = new SharingMenu();
        menu->priority_ = 0;
        menu->swallows_ = false;
        menu->initWithItems({item});
        menu->autorelease();
        return menu;
    }
};

// Receives the callback in its target and selector form. The sender is kept as a plain pointer
// without a retain, good only for comparing.
class Target : public Ref {
public:
    void onTap(Ref* sender) { last = sender; ++taps; }
    Ref* last = nullptr;
    int taps = 0;
};

// The menu sits at the canvas centre, so an item at (0, 0) covers 492..532 x 374..394.
constexpr Vec2 kOnItem{512.f, 384.f};
constexpr Vec2 kOffItem{100.f, 100.f};

class MenuTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Scene* scene = startScene();
        layer = CountingLayer::create();
        scene->addChild(layer);
        // The holder stands between scene and menu so that a case can change an ancestor without
        // touching the layer.
        holder = Node::create();
        scene->addChild(holder);
        // Normal and selected picture are both 40 x 20, so the item covers the same area in either
        // state. There is no disabled picture; the last test adds one.
        item = MenuItemSprite::create(Sprite::createWithTexture(solid(40, 20, {255, 0, 0, 255})),
                                      Sprite::createWithTexture(solid(40, 20, {0, 0, 255, 255})), nullptr,
                                      [this](Ref*) { ++fired; });
        menu = Menu::create(item, nullptr);
        holder->addChild(menu);
    }

    void tap(Vec2 at) { tap(at, at); }
    // The move already goes to the release point, so the item's selected state is up to date when
    // the touch ends.
    void tap(Vec2 down, Vec2 up) {
        Director* d = Director::getInstance();
        d->touchDesign(TouchDispatcher::Phase::Began, 1, down);
        d->touchDesign(TouchDispatcher::Phase::Moved, 1, up);
        d->touchDesign(TouchDispatcher::Phase::Ended, 1, up);
    }

    // Plain pointers: the scene's tree owns these objects. A test that removes one must not use
    // its pointer afterwards.
    CountingLayer* layer = nullptr;
    Node* holder = nullptr;
    MenuItemSprite* item = nullptr;
    Menu* menu = nullptr;
    int fired = 0;
};

// One change to the fixture's state, the point to tap, and whether the menu should claim that tap.
struct ClaimCase {
    const char* name;
    std::function<void(Menu*, MenuItem*, Node* holder)> setup;
    Vec2 at;
    bool claimed;
};

TEST_F(MenuTest, ClaimsAndSwallowsOnlyTouchesOnAVisibleEnabledItem) {
    // The edge case taps the upper-right corner, (512 + 20, 384 + 10), which shows that the border
    // belongs to the item. The last case shows that scale 0 leaves no lasting state behind.
    const ClaimCase cases[] = {
        {"on the item", [](Menu*, MenuItem*, Node*) {}, kOnItem, true},
        {"on the item's edge", [](Menu*, MenuItem*, Node*) {}, Vec2(532.f, 394.f), true},
        {"beside the item", [](Menu*, MenuItem*, Node*) {}, kOffItem, false},
        {"item disabled", [](Menu*, MenuItem* i, Node*) { i->setEnabled(false); }, kOnItem, false},
        {"item hidden", [](Menu*, MenuItem* i, Node*) { i->setVisible(false); }, kOnItem, false},
        {"menu disabled", [](Menu* m, MenuItem*, Node*) { m->setEnabled(false); }, kOnItem, false},
        {"menu touch off", [](Menu* m, MenuItem*, Node*) { m->setTouchEnabled(false); }, kOnItem, false},
        {"menu hidden", [](Menu* m, MenuItem*, Node*) { m->setVisible(false); }, kOnItem, false},
        {"ancestor hidden", [](Menu*, MenuItem*, Node* h) { h->setVisible(false); }, kOnItem, false},
        // Scale 0 is a parked item: it covers no point, neither where it stands nor near the
        // canvas's lower-left corner (where an untransformed item would be).
        {"item at scale 0, on its position", [](Menu*, MenuItem* i, Node*) { i->setScale(0); }, kOnItem, false},
        {"item at scale 0, near the corner", [](Menu*, MenuItem* i, Node*) { i->setScale(0); }, Vec2(10, 10), false},
        {"item at x scale 0", [](Menu*, MenuItem* i, Node*) { i->setScaleX(0); }, kOnItem, false},
        {"ancestor at scale 0", [](Menu*, MenuItem*, Node* h) { h->setScale(0); }, Vec2(10, 10), false},
        {"back from scale 0", [](Menu*, MenuItem* i, Node*) { i->setScale(0); i->setScale(1); }, kOnItem, true},
    };
    // All cases share one menu, so everything a setup can change is put back first. A new case
    // that changes another property needs a reset here too, or it leaks into the cases after it.
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh state for each case.
        item->setEnabled(true);
        item->setVisible(true);
        item->setScale(1);
        holder->setScale(1);
        menu->setEnabled(true);
        menu->setTouchEnabled(true);
        menu->setVisible(true);
        holder->setVisible(true);
        fired = 0;
        layer->began = 0;

        c.setup(menu, item, holder);
        tap(c.at);
        EXPECT_EQ(fired, c.claimed ? 1 : 0);
        // Checked together with the callback: each tap must reach exactly one of the two, so a
        // touch that is swallowed without firing also fails.
        EXPECT_EQ(layer->began, c.claimed ? 0 : 1) << "a claimed touch is swallowed, any other reaches the layer";
    }
}

TEST_F(MenuTest, FiresOnReleaseOverTheItemAndShowsTheSelectedPicture) {
    Director* d = Director::getInstance();
    d->touchDesign(TouchDispatcher::Phase::Began, 1, kOnItem);
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    EXPECT_EQ(fired, 0) << "nothing fires before the release";

    // Leaving the item unselects it at once but does not end the touch, so the release is still
    // followed and must not fire.
    d->touchDesign(TouchDispatcher::Phase::Moved, 1, kOffItem);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    d->touchDesign(TouchDispatcher::Phase::Ended, 1, kOffItem);
    EXPECT_EQ(fired, 0) << "released off the item";

    // The claim is decided when the touch begins. Ending on the item can't make up for having
    // started beside it.
    tap(kOffItem, kOnItem);
    EXPECT_EQ(fired, 0) << "a touch that began off the item belongs to nobody";
    tap(kOnItem, kOffItem);
    EXPECT_EQ(fired, 0);
    // Moving within the item still counts: x goes from 512 to 522, and the item reaches to 532.
    tap(kOnItem, kOnItem + Vec2(10.f, 0.f));
    EXPECT_EQ(fired, 1);
}

TEST_F(MenuTest, ASubclassMayClaimWithoutSwallowing) {
    // The fixture's menu swallows touches at the same spot, so it has to go before the other menu
    // can be judged.
    menu->removeFromParent();
    int shared = 0;
    auto* other = MenuItemSprite::create(Sprite::createWithTexture(solid(40, 20, {0, 255, 0, 255})), nullptr,
                                         nullptr, [&shared](Ref*) { ++shared; });
    holder->addChild(SharingMenu::create(other));
    tap(kOnItem);
    EXPECT_EQ(shared, 1);
    // Both counts are 1: the item fired, and the layer still saw the same touch.
    EXPECT_EQ(layer->began, 1);
}

TEST_F(MenuTest, CancelledTouchUnselectsWithoutFiring) {
    Director* d = Director::getInstance();
    d->touchDesign(TouchDispatcher::Phase::Began, 1, kOnItem);
    // Cancelled at a point on the item, where an Ended would have fired, so it is the phase that
    // makes the difference.
    d->touchDesign(TouchDispatcher::Phase::Cancelled, 1, kOnItem);
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(fired, 0);
}

TEST_F(MenuTest, TargetSelectorReceivesTheItem) {
    Target target;
    auto* other = MenuItemSprite::create(Sprite::createWithTexture(solid(40, 20, {0, 255, 0, 255})), nullptr,
                                         &target, menu_selector(Target::onTap));
    other->setTag(7);
    // Positions are relative to the menu at the canvas centre, so this item is centred on (512,
    // 484), clear of the first one.
    other->setPosition(Vec2(0.f, 100.f));
    // Added after the menu was created, which shows that later children are found by touches too.
    menu->addChild(other);
    tap(kOnItem + Vec2(0.f, 100.f));
    EXPECT_EQ(target.taps, 1);
    EXPECT_EQ(target.last, other);
    EXPECT_EQ(fired, 0);
}

TEST_F(MenuTest, AHandlerMayRemoveItsOwnMenu) {
    item->setCallback([this](Ref*) {
        ++fired;
        // This may drop the last owner of the menu while its touch is still being handled. The
        // handler goes on to use its capture, so the item that holds it has to outlive this call.
        menu->removeFromParent();
        menu = nullptr;
    });
    AutoreleasePool::instance().drain();  // the scene's tree is the menu's only owner now
    tap(kOnItem);
    AutoreleasePool::instance().drain();
    EXPECT_EQ(fired, 1);
    tap(kOnItem);
    EXPECT_EQ(fired, 1);
    // One, not two: the first tap was swallowed by the menu and only the second came through.
    EXPECT_EQ(layer->began, 1) << "with the menu gone the layer gets the touch";
}

TEST_F(MenuTest, OpacityAndColourReachTheItemsPictures) {
    menu->setOpacity(150);
    EXPECT_EQ(menu->getOpacity(), 150);
    // Checked on the menu, the item and both pictures, as the value has to pass down through each
    // level. The selected picture gets it even while hidden.
    EXPECT_EQ(item->getOpacity(), 150);
    EXPECT_EQ(item->getNormalImage()->getOpacity(), 150);
    EXPECT_EQ(item->getSelectedImage()->getOpacity(), 150);
    menu->setColor({10, 20, 30});
    EXPECT_EQ(item->getNormalImage()->getColor(), Color3B(10, 20, 30));
}

TEST_F(MenuTest, ImageItemsComeFromFilesAndAlignWithoutGaps) {
    writePng("up.png", 60, 30, {255, 255, 255, 255});
    writePng("down.png", 60, 30, {0, 0, 0, 255});
    auto* a = MenuItemImage::create("up.png", "down.png", [](Ref*) {});
    auto* b = MenuItemImage::create("up.png", "down.png", [](Ref*) {});
    EXPECT_EQ(a->getContentSize(), Size(60.f, 30.f));
    // The item list ends with a null pointer, which is not counted as a child.
    Menu* m = Menu::create(a, b, nullptr);
    ASSERT_EQ(m->getChildrenCount(), 2u);
    EXPECT_EQ(m->getChildren()[0], a);
    m->alignItemsVerticallyWithPadding(0.f);
    // Two items 30 high without padding: the centres are at +15 and -15, so they differ by 30 and
    // add up to 0. The first item is on top.
    EXPECT_FLOAT_EQ(a->getPositionY() - b->getPositionY(), 30.f);
    EXPECT_FLOAT_EQ(a->getPositionY() + b->getPositionY(), 0.f) << "centred on the menu's origin";
    auto* c = MenuItemImage::create("up.png", "down.png", [](Ref*) {});
    EXPECT_EQ(Menu::create(std::vector<MenuItem*>{c})->getChildrenCount(), 1u);
}

TEST_F(MenuTest, DisabledPictureShowsWhileDisabled) {
    auto* disabled = Sprite::createWithTexture(solid(40, 20, {90, 90, 90, 255}));
    // Set while the item is enabled; the picture shows only after the state changes, and enabling
    // the item brings the normal one back.
    item->setDisabledImage(disabled);
    item->setEnabled(false);
    EXPECT_TRUE(disabled->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    item->setEnabled(true);
    EXPECT_FALSE(disabled->isVisible());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
}

}  // namespace
