// A full-screen node that takes touches (as an all-touches delegate) and the back key.
//
// Touch and back key register when the layer enters and while they are on; turning them on or
// off at any time (even inside a handler) is allowed and takes effect from the next event. Off
// and then on again leaves the layer registered once.
#pragma once
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node, public AllTouchesDelegate {
public:
    static Layer* create();
    bool init() override;
    ~Layer() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// Lower priorities are asked first (registration order breaks ties); changes re-register.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }
    /// The back key.
    virtual void keyBackClicked() {}

    void onEnter() override;
    void onExit() override;

    void onTouchesBegan(const std::vector<Touch*>& touches) override { (void)touches; }
    void onTouchesMoved(const std::vector<Touch*>& touches) override { (void)touches; }
    void onTouchesEnded(const std::vector<Touch*>& touches) override { (void)touches; }
    void onTouchesCancelled(const std::vector<Touch*>& touches) override { (void)touches; }

protected:
    Layer() = default;
    friend struct Construct;
    /// How the layer joins touch dispatch; override to register as a targeted delegate instead.
    virtual void registerWithTouchDispatcher();
    virtual void unregisterFromTouchDispatcher();

private:
    bool touchEnabled_ = false;
    int touchPriority_ = 0;
    bool keypadEnabled_ = false;
};

}  // namespace engine
