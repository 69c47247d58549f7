// The necklace chain's last step (scene code 8): the nine caught pendants wait in a tray; each is
// dragged onto a gold chain round a velvet bust, where, under strong gravity, it settles on the
// chain's outline ("chain.plist") or falls away. A pendant let go outside the drop region or over
// one of three hidden masks goes back to the tray. With all nine on the necklace the next button
// pulses; its tap takes the photo (book 8, "Photo_click8_%d.png").
//
// Timeline from creation: touch on at once; 1.5 s back key on, "ATTACH THE PENDENTS TO THE
// NECKLESS.mp3" (2.0 s). Every frame: the world steps by the frame's time, every body's sprite
// takes its body's place (the turn negated), and a pendant at or below y 0 (or at or above 768,
// unless it was picked last) is taken off and back to the tray 0.5 s later.
// From a release: touch off 0.5 s; a pendant let go on nothing slides off the bottom in 0.5 s and
// is back in the tray 0.5 s later. All nine staying: "HO HO THE JEWELLERY IS READY.mp3" (once a
// visit) and the next button pulses (0.2 s each way). Next: the phase-done burst at the stand, the
// photo 2.0 s later, the design book 1.0 s after it, a burst at the next button 2.0 s after it.
//
// Physics at 32 design units a metre: gravity (0, -10) m/s^2, a pendant a circle of 0.85 of half
// its sprite's width (density 10, no friction, fixed rotation, gravity scale 15, linear damping
// 10, angular damping 2), dragged 35 units above the finger on a mouse joint anchored on the chain
// (100 Hz, damping 0, at most 50000 N), so a held pendant passes through the chain alone.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "engine/base/Math.h"
#include "shell/kit/DragTable.h"
#include "shell/kit/PhotoFinale.h"
#include "shell/kit/PhysicsDebugDraw.h"
#include "shell/kit/PhysicsStep.h"
#include "shell/kit/SceneKit.h"

namespace engine {
class Sprite;
}

class phase_8_jewelley_making : public SceneKit::Screen<phase_8_jewelley_making> {
public:
    static const PhotoFinaleConfig kFinale;
    static const SceneKit::StartConfig kStart;
    static constexpr int kPendants = 9;
    static constexpr int kIconTag = 1000;     // tray icon i: 1000 + i
    static constexpr int kPendantTag = 10000; // the pendant taken from icon i: 10000 + i
    static constexpr float kHangAbove = 35.f; // the held pendant above the finger
    /// The release region (design units, bounds included).
    static constexpr engine::Rect kDropRegion{386.f, 325.f, 693.f - 386.f, 624.f - 325.f};

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    /// A cancelled touch lets go as a release does (a held pendant is never left on the joint).
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;
    /// The world's step, the sprites' sync and the fall rule.
    void update(float dt) override;
    /// The world's debug drawing, under the children of z 0 and above (the background covers it).
    void draw(engine::RenderContext& ctx, const engine::AffineTransform& toCanvas) override;

    // Timer callbacks.
    void set_touch(float dt);
    void capture(float dt);

    /// A pendant of picture `code` - 1000 at (x, y), carrying tag `tag`: its sprite and its body.
    b2Body* AddBox(int code, float x, float y, int tag);
    /// A static box of half extents (design units) centred at (x, y).
    b2Body* addWall(float halfWidth, float halfHeight, float x, float y);
    /// Loads "chain.plist" into the shape cache and makes the chain's static body from "Untitled".
    void set_necklash_plist();

    /// The pendant `slot` (1 to 9) back in the tray: its sprite gone, its icon shown; the next
    /// button hidden while any icon is in the tray. Each pendant has its own pending return.
    void get_new_object(int slot);

    PhysicsStep* physics() const { return physics_.get(); }
    /// The sprite of pendant `slot` while it is out of the tray (null otherwise).
    engine::Sprite* pendantSprite(int slot) const;
    /// The pendant's body (null when it has none).
    b2Body* pendantBody(int slot) const;

    // State.
    int readyVoiceState = 1;
    bool isDragging = false;
    int draggedTag = 0;
    int trayTag = 0;
    /// Whether the next button's tap has started the photo (one photo a visit).
    bool photoStarted = false;

    // Nodes (children of the layer).
    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* tableSprite = nullptr;
    engine::Sprite* standSprite = nullptr;
    engine::Sprite* panelSprite = nullptr;
    engine::Sprite* chainSprite = nullptr;
    engine::Sprite* nextButton = nullptr;
    std::array<engine::Sprite*, kPendants> trayIcons{};
    engine::Sprite* centreMask = nullptr;
    engine::Sprite* leftMask = nullptr;
    engine::Sprite* rightMask = nullptr;
    b2Body* chainBody = nullptr;

private:
    void buildContent();
    void buildWorld();
    void buildTouchTables();

    void tapNext();
    void takeFromTray(int slot);
    /// The release of a drag: the joint goes, the sprite starts its slide, touch off 0.5 s.
    void letGo();
    bool staysOnNecklace(engine::Node* pendant, const engine::Vec2& finger) const;
    void stay();
    void reject();
    void returnLater(int slot);
    void showNextIfComplete();
    /// The pendants at or below y 0, or at or above the top unless picked last; never the one held.
    std::vector<b2Body*> fallen() const;

    std::unique_ptr<PhysicsStep> physics_;
    std::unique_ptr<PhysicsDebugDraw> debugDraw_;
    SceneKit::HitTable beganTable_;
    SceneKit::DragTable dragTable_;
};
