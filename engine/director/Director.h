// The director: the scene stack, the frame loop on the virtual clock, the window and input.
// On which frame timers, actions and scene changes happen is written down in FrameRule.md.
//
// One frame (mainLoop):
//   1. scene hand-over: the run/push/replace/pop requests asked for since the last frame are
//      settled in one order (the pop, then the first replace unless it was popped, then pushes)
//   2. actions step (ActionManager)                 } skipped while the director is paused:
//   3. per-node update(dt), then due timers          } the clock stands still
//   4. end-of-frame hooks (HTTP completions and the like)
//   5. the running scene is visited and drawn, when a frame sink is attached
//   6. the autorelease pool is drained
// Touches and the back key arrive between frames through the input entry points below.
//
// The scene stack: a covered scene gets onExit (so its timers, actions, touch and back key stand
// still) and onEnter again when it is uncovered; a popped or replaced scene gets onExit and
// cleanup, so its timers never fire again. A transition scene enters at the start of the frame it
// is installed in, and so does the incoming scene it holds: the incoming scene's timers start
// counting then, not when the transition finishes. While a transition runs, touches and the back
// key reach nobody. A transition that leaves before it finished (popped, or replaced) takes its
// incoming scene down with the outgoing one.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/director/ActionManager.h"
#include "engine/director/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/DrawList.h"
#include "engine/scene/NodeRuntime.h"

namespace engine {

class FrameSink;
class Layer;
class Scene;
class Touch;

class Director final : public NodeRuntime {
public:
    static Director* getInstance();
    /// Tears everything down for a fresh start (tests, the harness): the scene stack (with
    /// onExit and cleanup), timers, actions, touch delegates, hooks, the window settings and the
    /// clock; then drains the autorelease pool.
    static void reset();

    // --- the scene stack (each request takes effect at the start of the next frame)
    /// The first scene: a push onto the empty stack.
    void runWithScene(Scene* scene);
    void pushScene(Scene* scene);
    void replaceScene(Scene* scene);
    void popScene();
    /// The scene on screen (a transition while one runs); null before the first frame.
    Scene* getRunningScene() const { return running_; }
    /// The scene that the next frame will install (the latest request), if any.
    Scene* getNextScene() const;
    size_t getSceneCount() const { return stack_.size(); }
    const std::vector<Scene*>& getSceneStack() const { return stack_; }
    /// The function a transition's finish uses to install its incoming scene (the game wraps the
    /// plain replace with its own rule); null restores the plain replace.
    void setReplaceHook(std::function<void(Scene*)> hook) { replaceHook_ = std::move(hook); }
    /// Installs a scene the way a finishing transition does (through the replace hook).
    void replaceThroughHook(Scene* scene);
    /// Told after every frame start that changed the running scene (the harness traces it).
    void setSceneChangeListener(std::function<void(Scene*)> listener) { sceneListener_ = std::move(listener); }

    // --- the frame loop
    /// One frame of the fixed interval.
    void mainLoop();
    /// Freezes the clock: no actions, updates or timers advance; frames still draw.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    /// The frame's time step (the animation interval; 1/60 s unless set).
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return interval_; }
    /// Frames run so far, and the game time they covered (paused frames do not count time).
    uint64_t getTotalFrames() const { return totalFrames_; }
    double getGameTime() const { return gameTime_; }
    /// Hooks run after the timers of every frame (even while paused), in the order added.
    int addFrameHook(std::function<void()> hook);
    void removeFrameHook(int handle);
    /// Where each frame is drawn; null (the default) skips drawing.
    void setFrameSink(FrameSink* sink) { sink_ = sink; }
    FrameSink* getFrameSink() const { return sink_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }

    Scheduler* getScheduler() { return &scheduler_; }
    ActionManager* getActionManager() { return &actionManager_; }
    TouchDispatcher* getTouchDispatcher() { return &touchDispatcher_; }
    // The nodes' view of the same (NodeRuntime).
    NodeTimers& nodeTimers() override { return scheduler_; }
    NodeActions& nodeActions() override { return actionManager_; }
    TouchDispatcher& touchDispatcher() override { return touchDispatcher_; }

    // --- the window: a design canvas of 1024 x 768 stretched (exact fit) over the frame
    void setFrameSize(float widthPixels, float heightPixels);
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height);
    /// The design size.
    Size getWinSize() const override { return designSize_; }
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return {}; }
    float getScaleX() const { return frameSize_.width / designSize_.width; }
    float getScaleY() const { return frameSize_.height / designSize_.height; }
    /// A view point (pixels, origin top left, y down) to a design point (origin lower left, y up).
    Vec2 convertToGL(Vec2 viewPoint) const;
    Vec2 convertToUI(Vec2 designPoint) const;

    // --- input from the host (view coordinates; one id per finger)
    void touchesBegan(const std::vector<int>& ids, const std::vector<Vec2>& viewPoints);
    void touchesMoved(const std::vector<int>& ids, const std::vector<Vec2>& viewPoints);
    void touchesEnded(const std::vector<int>& ids, const std::vector<Vec2>& viewPoints);
    void touchesCancelled(const std::vector<int>& ids, const std::vector<Vec2>& viewPoints);
    /// One touch, in design units (the harness).
    void touchDesign(TouchDispatcher::Phase phase, int id, Vec2 designPoint);
    /// Touches down right now.
    size_t getLiveTouchCount() const { return touches_.size(); }
    /// The back key: every layer of the running scene whose back key is on, in the order they
    /// registered; nobody while a transition runs.
    void keyBack();

    // --- back-key registry (layers register on enter while their back key is on)
    void addKeypadDelegate(Layer* layer) override;
    void removeKeypadDelegate(Layer* layer) override;

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

private:
    enum class Request { Push, Replace, Pop };
    struct SceneRequest {
        Request kind;
        Scene* scene;  // retained; null for a pop
    };

    Director();
    ~Director();
    void teardown();
    void applySceneRequests();
    void apply(const SceneRequest& request);
    /// Lets go of a request that the frame's settlement drops (one log line).
    void drop(const SceneRequest& request, const char* why);
    void enterScene(Scene* scene);
    void exitScene(Scene* scene, bool cleanup);
    void drawFrame();
    void deliverTouches(TouchDispatcher::Phase phase, const std::vector<int>& ids,
                        const std::vector<Vec2>& designPoints);

    ActionManager actionManager_;
    Scheduler scheduler_;
    TouchDispatcher touchDispatcher_;

    std::vector<Scene*> stack_;  // retained
    Scene* running_ = nullptr;
    std::vector<SceneRequest> requests_;  // settled at the start of the next frame
    std::function<void(Scene*)> replaceHook_;
    std::function<void(Scene*)> sceneListener_;

    bool paused_ = false;
    double interval_ = 1.0 / 60.0;
    uint64_t totalFrames_ = 0;
    double gameTime_ = 0.0;
    std::map<int, std::function<void()>> frameHooks_;
    int nextHookHandle_ = 1;
    FrameSink* sink_ = nullptr;
    DrawList drawList_;
    bool displayStats_ = false;

    Size frameSize_{1024.f, 768.f};
    Size designSize_{1024.f, 768.f};

    std::map<int, Touch*> touches_;   // live touches by id, retained
    std::vector<Layer*> keypadLayers_;
};

}  // namespace engine
