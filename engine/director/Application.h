// The application: the game's delegate derives from it and answers the engine's life-cycle
// calls. A host creates the one delegate, calls run() once (the launch), and forwards its pause
// and resume through enterBackground / enterForeground.
#pragma once

namespace engine {

class Application {
public:
    enum class Platform { Linux, Android };

    /// The delegate created last (null before any).
    static Application* getInstance();

    virtual ~Application();

    /// Called once by run(): build the first scene. Answers whether the launch worked.
    virtual bool applicationDidFinishLaunching() = 0;
    /// The host paused the game / resumed it.
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    /// The launch: calls applicationDidFinishLaunching; answers 0 when it worked, 1 otherwise.
    /// The host then drives the frames.
    int run();
    /// The director's frame interval.
    void setAnimationInterval(double seconds);
    virtual Platform getTargetPlatform() const { return Platform::Linux; }

    /// The host's pause and resume, handed to the current delegate (nothing without one).
    static void enterBackground();
    static void enterForeground();

protected:
    Application();
};

}  // namespace engine
