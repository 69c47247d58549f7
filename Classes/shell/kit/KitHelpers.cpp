/*
 * Builds nodes in one pattern: create, place, scale, then add to the parent if there is one, so
 * with a null parent the caller has to attach the result. Sprites, labels and buttons take the
 * design factors, while skeletons take the caller's scale alone. The rest plays tap sounds, starts
 * a pulse and asks skeletons about their animations, answering false or 0 for a null skeleton.
 */
#include "shell/kit/KitHelpers.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/data/PropertyList.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "shell/kit/SceneKit.h"

using namespace engine;

namespace {

void applyDesignFactors(Node* node) {
    const SceneKit::DesignFactors f = SceneKit::designFactors();
    node->setScale(f.x, f.y);
}

Sprite* placed(Node* parent, Sprite* sprite, float x, float y, int z) {
    sprite->setPosition(x, y);
    applyDesignFactors(sprite);
    if (parent) parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

// (1.5, 2) gives "{1.500000, 2.000000}". Ordinary coordinates fit the buffer; snprintf cuts a
// longer text at 63 characters.
std::string pointText(const Vec2& p) {
    char text[64];
    std::snprintf(text, sizeof text, "{%f, %f}", double(p.x), double(p.y));
    return text;
}

Vec2 pointFromText(const std::string& text) { return PointFromString(text); }

Sprite* createSprite(Node* parent, Texture2D* texture, float x, float y) {
    return placed(parent, Sprite::createWithTexture(texture), x, y, 0);
}

Sprite* createSprite(Node* parent, const std::string& file, float x, float y) {
    return placed(parent, Sprite::create(file), x, y, 0);
}

Sprite* createSprite(Node* parent, const std::string& file, float x, float y, int z) {
    return placed(parent, Sprite::create(file), x, y, z);
}

// On a 1024 x 768 window the centre is (512, 384). The picture is scaled by the design factors,
// not stretched to the window, so it must be canvas-sized to fill it.
Sprite* createBackground(Node* parent, const std::string& file) {
    const Size win = Director::getInstance()->getWinSize();
    return placed(parent, Sprite::create(file), win.width / 2.f, win.height / 2.f, 0);
}

MenuItemImage* createButton(Node* parent, const std::string& normal, const std::string& selected,
                            SelMenuHandler selector, float x, float y) {
    MenuItemImage* item = MenuItemImage::create(normal, selected, parent, selector);
    applyDesignFactors(item);
    Menu* menu = Menu::createWithItem(item);
    // The menu carries the position and the answered item stays at the menu's origin. To move the
    // button or change its z, work on the item's parent.
    menu->setPosition(x, y);
    if (parent) parent->addChild(menu, 0);
    return item;
}

Label* createLabel(Node* parent, const std::string& text, float x, float y, float size, const Color3B& color,
                   int tag) {
    // A size of 20 asks for a font of 40, before the design factors scale the node.
    Label* label = Label::create(text, "Garishing Worse", size * 2.f);
    label->setAnchorPoint(Vec2(0.5f, 0.7f));
    label->setPosition(x, y);
    applyDesignFactors(label);
    label->setColor(color);
    label->setTag(tag);
    if (parent) parent->addChild(label, 1);
    return label;
}

SkeletonAnimation* createSkeletonAnimation(Node* parent, const std::string& skeletonFile,
                                           const std::string& atlasFile, float scale, const Vec2& point) {
    SkeletonAnimation* skeleton = SkeletonAnimation::createWithFile(skeletonFile, atlasFile, 1.f);
    skeleton->setScale(scale);
    skeleton->setSlotsToSetupPose();
    skeleton->setTimeScale(1.f);
    skeleton->setPosition(point);
    if (parent) parent->addChild(skeleton);
    return skeleton;
}

unsigned TapSound() { return AudioEngine::getInstance()->playEffect("Other button.mp3"); }

unsigned TapButtonSound() { return AudioEngine::getInstance()->playEffect("tap button.mp3"); }

Action* ScaleInOutEffect(Node* node) {
    if (!node) return nullptr;
    // ScaleBy multiplies the current scale: a node at 0.8 shrinks to 0.08 and returns to 0.8, 0.4
    // s a round. As the action is a RepeatForever, hintTargets() takes the node for a marker to
    // tap.
    ScaleBy* pulse = ScaleBy::create(0.2f, 0.1f);
    return node->runAction(RepeatForever::create(Sequence::create(pulse, pulse->reverse(), nullptr)));
}

bool CompareRunningAnimation(SkeletonAnimation* skeleton, const std::string& name) {
    // The track entry is tested before the name is asked for, so an empty track 0 answers false.
    return skeleton && skeleton->getCurrent(0) && skeleton->getCurrentAnimationName(0) == name;
}

void PrintAllAnimation(SkeletonAnimation* skeleton) {
    if (!skeleton) return;
    // The name goes in as an argument, not as the format, so a percent sign in it is printed as it
    // is.
    for (const std::string& name : skeleton->getAnimationNames()) log("%s", name.c_str());
}

float GetAnimationDuration(SkeletonAnimation* skeleton, const std::string& name) {
    return skeleton ? skeleton->getDuration(name) : 0.f;
}
