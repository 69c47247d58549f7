// The base of scene transitions: a scene that holds the outgoing and the incoming scene for a
// duration and animates between them.
//
// Both scenes keep running under it (their actions and timers advance: the incoming scene enters
// when the transition does, the outgoing one leaves when it finishes). It draws the outgoing
// scene, then the incoming one. Touches and the back key are suspended from its onEnter to its
// onExit. A subclass animates in onEnter and ends with finish(): both scenes get their position,
// scale and rotation back and, on the next frame, the incoming scene is installed through the
// director's replace hook. A transition that leaves before it finished (a pop, or a replace of
// it, came first) is abandoned: its incoming scene leaves and is cleaned up as the outgoing one.
#pragma once
#include "engine/scene/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* incoming);
    bool initWithDuration(float duration, Scene* incoming);
    ~TransitionScene() override;

    Scene* getInScene() const { return inScene_; }
    Scene* getOutScene() const { return outScene_; }
    float getDuration() const { return duration_; }

    /// Hides the outgoing scene and shows the incoming one.
    void hideOutShowIn();
    /// Restores both scenes' transforms and installs the incoming scene on the next frame.
    void finish();

    /// Draws the outgoing and the incoming scene (the transition's own children go around them).
    void draw(RenderContext& ctx, const AffineTransform& toCanvas) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    TransitionScene() = default;
    friend struct Construct;
    /// Draws the incoming scene above the outgoing one (the default); false draws it below.
    virtual bool incomingOnTop() const { return true; }

    Scene* inScene_ = nullptr;   // retained
    Scene* outScene_ = nullptr;  // retained
    float duration_ = 0.f;

private:
    bool finished_ = false;
};

}  // namespace engine
