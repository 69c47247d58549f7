// Constant rows a step is written in: its sprites (picture, place, z, scale, opacity, anchor,
// turn), numbered asset names, and its timeline (one-shot timers, delayed calls).
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace engine {
class Action;
class ActionInterval;
class FiniteTimeAction;
class Sprite;
}  // namespace engine

namespace SceneKit {

/// One sprite of a step: its picture, position (design units), z, scale, opacity, anchor and
/// rotation (degrees, clockwise).
struct SpriteRow {
    const char* file;
    engine::Vec2 position;
    int z = 0;
    engine::Vec2 scale{1.f, 1.f};
    uint8_t opacity = 255;
    engine::Vec2 anchor{0.5f, 0.5f};
    float rotation = 0.f;
};
/// Makes the row's sprite (the position and the scale through the design factors, axis by axis)
/// and adds it to `parent` at the row's z.
engine::Sprite* placeSprite(engine::Node* parent, const SpriteRow& row);
/// The same for a picture named at run time (a numbered family member, say).
engine::Sprite* placeSprite(engine::Node* parent, const std::string& file, engine::Vec2 position, int z,
                            engine::Vec2 scale = {1.f, 1.f}, uint8_t opacity = 255);

/// A numbered asset name: `pattern` ("ph10_obj%d.png") with `n` for its one "%d".
std::string numbered(const char* pattern, int n);
/// The same for a name of two numbers ("cap_%d_p%d.png"): `a` for the first "%d", `b` for the second.
std::string numbered(const char* pattern, int a, int b);

/// Shows another picture on the sprite (through the texture cache); the sprite keeps its place,
/// size and z. A null sprite is left alone; a picture that cannot be had leaves its picture.
void retexture(engine::Sprite* sprite, const std::string& file);

/// Places the row's sprite as placeSprite does but without its picture: it takes its place in the
/// drawing order now and draws nothing until retexture gives it a picture (at that picture's whole
/// size), so a later step's pictures are read only when that step starts.
engine::Sprite* placeSpriteWithoutPicture(engine::Node* parent, const SpriteRow& row);
/// Lets go of the sprite's picture once its step is over: it draws nothing from then on and keeps
/// its place, size and z. A picture nothing else holds is then the texture cache's to drop: over
/// its budget it goes as the next step reads its own pictures (at once, as nobody has asked for it
/// in that frame).
void dropPicture(engine::Sprite* sprite);
/// The same for each of `sprites` that draws nothing now (hidden, clear, or at a scale of 0), the
/// pictures of a finished step that stay off the screen from then on.
void dropHiddenPictures(std::span<engine::Sprite* const> sprites);

/// One entry of a timeline: a one-shot timer `at` seconds after it is armed.
struct TimedCall {
    float at;
    engine::SelSchedule call;
};
/// Arms each row's one-shot timer on `target`.
void armTimeline(engine::Node* target, std::span<const TimedCall> rows);

/// A delay of `seconds`, then `action` (a sequence of the two, to run on a node).
engine::ActionInterval* delayed(float seconds, engine::FiniteTimeAction* action);

/// A delay of `seconds`, then `call`, as an action sequence run on `node` (so it pauses with the
/// node's scene, dies with it, and stops with the node's actions). Answers the action (tag it to
/// stop it alone).
engine::Action* after(engine::Node* node, float seconds, std::function<void()> call);

}  // namespace SceneKit
