/*
 * Builds a scrolling strip of ten buttons and moves it between its waiting and its working place.
 * build must come first, since the other methods use the pointers it fills. Each button sits in
 * its own menu: the menu holds the slot in the strip, and the button's offset inside that menu
 * does the sliding.
 */
#include "shell/kit/DecorationBar.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/MenuTouchDown.h"
#include "shell/kit/SceneKit.h"

using namespace engine;

void DecorationBar::build(Layer* scene, const DecorationBarConfig& config) {
    config_ = config;
    panel = Sprite::create(kPanelFile);
    panel->setPosition(config.panelStart);
    scene->addChild(panel, 0);

    bar = ScrollView::create(Size(132.f, 450.f));
    bar->setDirection(ScrollView::Direction::Vertical);
    bar->setContentSize(Size(50.f, 1125.f));
    bar->setVisible(true);
    bar->setPosition(config.barStart);
    scene->addChild(bar, kBarZ);
    for (int i = 1; i <= kButtons; ++i) {
        MenuItemImage* item = MenuItemImage::create(kButtonFile, kButtonFile, config_.pressed);
        item->setScale(1.0f);
        item->setTag(i);
        MenuTouchDown* menu = MenuTouchDown::create(item, nullptr);
        // Slots are 112 apart: button 1 stands at 50 and button 10 at 1058, inside the content
        // height of 1125.
        menu->setPosition(70.f, 50.f + 112.f * static_cast<float>(i - 1));
        bar->addChild(menu);
        Sprite* picture = Sprite::create(SceneKit::numbered(config.iconPattern, i));
        picture->setPosition(55.f, 55.f);
        item->addChild(picture, 990);
        button[i] = item;
        icon[i] = picture;
        lastMenu = menu;
    }
    if (bar->getContainer()) bar->getContainer()->setPosition(0.f, 0.f);
    // The menus stay in their slots, so an offset of 0 later brings a button home.
    for (int i = 1; i <= kButtons; ++i) button[i]->setPosition(button[i]->getPositionX(), kButtonPark);
}

void DecorationBar::slideIn() {
    panel->runAction(SceneKit::delayed(1.0f, MoveTo::create(0.1f, config_.panelPlace)));
    bar->runAction(SceneKit::delayed(1.0f, MoveTo::create(0.1f, config_.barPlace)));
    for (int i = 1; i <= kButtons; ++i) {
        // Ends any running press or earlier slide, so two moves never pull on one button.
        button[i]->stopAllActions();
        button[i]->runAction(SceneKit::delayed(1.5f, MoveTo::create(1.0f, Vec2(button[i]->getPositionX(), 0.f))));
    }
}

void DecorationBar::hide() {
    panel->setVisible(false);
    bar->setVisible(false);
}

void DecorationBar::press(int tag) {
    // Entry 0 of the array is never filled, so a tag of 0 must stop here.
    if (tag < 1 || tag > kButtons) return;
    button[tag]->runAction(Sequence::create(ScaleTo::create(0.1f, 0.95f), ScaleTo::create(0.1f, 1.0f), nullptr));
}
