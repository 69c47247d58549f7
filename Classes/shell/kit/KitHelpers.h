// Free helpers of the shell's kit: point texts, building sprites, labels, buttons and skeletons
// at the design factors, taps and small animation queries.
//
// The design factors scale what is built by the window's size against the 1024 x 768 canvas
// (x: width / 1024, y: height / 768); both are 1 on the fixed canvas.
#pragma once
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace engine {
class Action;
class Label;
class MenuItemImage;
class SkeletonAnimation;
class Sprite;
class Texture2D;
}  // namespace engine

// --- point texts: "{x, y}" with six decimals, the form the kit's classes exchange points in
std::string pointText(const engine::Vec2& p);
/// (0, 0) when the text is not a point.
engine::Vec2 pointFromText(const std::string& text);

// --- building nodes (each is added to the parent and answered)
engine::Sprite* createSprite(engine::Node* parent, engine::Texture2D* texture, float x, float y);
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y);
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y, int z);
/// Centred on the window.
engine::Sprite* createBackground(engine::Node* parent, const std::string& file);
/// An image item calling `selector` on the parent, in a menu of its own at (x, y), z 0.
engine::MenuItemImage* createButton(engine::Node* parent, const std::string& normal, const std::string& selected,
                                    engine::SelMenuHandler selector, float x, float y);
/// In "Garishing Worse" at twice the size, anchored at (0.5, 0.7), z 1.
engine::Label* createLabel(engine::Node* parent, const std::string& text, float x, float y, float size,
                           const engine::Color3B& color, int tag);
/// Loaded at skeleton scale 1, then given the node scale, its slots' setup pose and time scale 1.
engine::SkeletonAnimation* createSkeletonAnimation(engine::Node* parent, const std::string& skeletonFile,
                                                   const std::string& atlasFile, float scale,
                                                   const engine::Vec2& point);

// --- sounds and effects
unsigned TapSound();
unsigned TapButtonSound();
/// A pulse for ever: scale by 0.1 in 0.2 s, then back.
engine::Action* ScaleInOutEffect(engine::Node* node);

// --- skeleton queries
/// Whether track 0 plays the named animation now.
bool CompareRunningAnimation(engine::SkeletonAnimation* skeleton, const std::string& name);
/// Logs every animation name of the skeleton.
void PrintAllAnimation(engine::SkeletonAnimation* skeleton);
/// The animation's length in seconds; 0 for a name the skeleton does not have.
float GetAnimationDuration(engine::SkeletonAnimation* skeleton, const std::string& name);
