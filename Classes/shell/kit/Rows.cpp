/*
 * Turns constant rows into sprites on screen, timers and delayed actions. Placing a row, with or
 * without its picture, ends in one helper that fits it to the window and parents it. The picture
 * helpers then change or release only the texture, so a sprite can hold its place in the drawing
 * order while its picture comes and goes.
 */
#include "shell/kit/Rows.h"

#include <cstdio>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/Design.h"

namespace SceneKit {

namespace {
engine::Sprite* placed(engine::Node* parent, engine::Sprite* sprite, const SpriteRow& row) {
    // Place and scale use the same factors, so the layout grows as a whole: in a window 2048 wide
    // f.x is 2, x 512 lands at 1024 and a scale of 1 becomes 2.
    const DesignFactors f = designFactors();
    sprite->setAnchorPoint(row.anchor);
    sprite->setPosition(row.position.x * f.x, row.position.y * f.y);
    sprite->setScaleX(row.scale.x * f.x);
    sprite->setScaleY(row.scale.y * f.y);
    sprite->setOpacity(row.opacity);
    sprite->setRotation(row.rotation);
    // With a null parent the sprite comes back set up but attached to nothing, and row.z goes
    // unused.
    if (parent) parent->addChild(sprite, row.z);
    return sprite;
}
}  // namespace

engine::Sprite* placeSprite(engine::Node* parent, const SpriteRow& row) {
    return placed(parent, engine::Sprite::create(row.file), row);
}

engine::Sprite* placeSpriteWithoutPicture(engine::Node* parent, const SpriteRow& row) {
    return placed(parent, engine::Sprite::create(), row);
}

engine::Sprite* placeSprite(engine::Node* parent, const std::string& file, engine::Vec2 position, int z,
                            engine::Vec2 scale, uint8_t opacity) {
    // The row only borrows the characters of file, so it must not outlive this call.
    return placeSprite(parent, SpriteRow{file.c_str(), position, z, scale, opacity});
}

std::string numbered(const char* pattern, int n) {
    char name[256];
    // The pattern is the format string itself, so it must take exactly one int; a result over 255
    // characters is cut to fit.
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

std::string numbered(const char* pattern, int a, int b) {
    char name[256];
    std::snprintf(name, sizeof name, pattern, a, b);
    return name;
}

void retexture(engine::Sprite* sprite, const std::string& file) {
    if (!sprite) return;
    // A null texture is what dropPicture sets to blank a sprite, so a failed load must not reach
    // setTexture.
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file)) sprite->setTexture(texture);
}

void dropPicture(engine::Sprite* sprite) {
    if (sprite) sprite->setTexture(nullptr);
}

void dropHiddenPictures(std::span<engine::Sprite* const> sprites) {
    for (engine::Sprite* sprite : sprites) {
        if (!sprite) continue;
        // Only the sprite's own state is tested; one under a hidden parent keeps its picture.
        const bool drawsNothing = !sprite->isVisible() || sprite->getOpacity() == 0 || sprite->getScaleX() == 0.f ||
                                  sprite->getScaleY() == 0.f;
        if (drawsNothing) dropPicture(sprite);
    }
}

void armTimeline(engine::Node* target, std::span<const TimedCall> rows) {
    // Every delay counts from this call, not from the row before: rows at 1.0 and 1.5 fire half a
    // second apart. The target must not be null.
    for (const TimedCall& row : rows) target->scheduleOnce(row.call, row.at);
}

engine::ActionInterval* delayed(float seconds, engine::FiniteTimeAction* action) {
    return engine::Sequence::create(engine::DelayTime::create(seconds), action, nullptr);
}

engine::Action* after(engine::Node* node, float seconds, std::function<void()> call) {
    if (!node) return nullptr;
    engine::Action* action =
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(call)), nullptr);
    node->runAction(action);
    return action;
}

}  // namespace SceneKit
