// Touch dispatch: targeted (one-touch) delegates first, then all-touches delegates.
//
// Targeted delegates are asked in order of priority (lower first); among equal priorities the
// one registered last is asked first. That is the rule stacked interfaces need: a popup's menus
// register after the menus of what it covers (and after its own full-screen dimmer, which takes
// only the touches its buttons leave), so the popup on top is asked first. A delegate keeps its
// place in that order for life: taken off and registered again at the same priority (its scene
// covered and uncovered, say) it is asked where it was before; registering again at a new
// priority counts as a new registration. One that answers true from onTouchBegan claims
// the touch: that touch's moves, end or cancel go to it. A claimer that swallows stops the touch
// there: later targeted delegates do not see it and it leaves the set handed to the all-touches
// delegates. All-touches delegates (the layers) get the remaining touches by priority, then in
// registration order (a parent layer before the layers inside it); they swallow nothing.
//
// Adding a delegate while an event is being dispatched takes effect from the next event; a
// delegate removed during an event still gets the rest of that event (only a delegate that is
// destroyed is dropped at once). Both delegate kinds unregister themselves when destroyed.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

namespace engine {

class Touch;
class TouchDispatcher;

/// A delegate that handles one touch at a time and may claim it.
class TouchDelegate {
public:
    virtual ~TouchDelegate();
    /// Answers whether this delegate claims the touch.
    virtual bool onTouchBegan(Touch* touch) = 0;
    virtual void onTouchMoved(Touch* touch) { (void)touch; }
    virtual void onTouchEnded(Touch* touch) { (void)touch; }
    virtual void onTouchCancelled(Touch* touch) { (void)touch; }

private:
    friend class TouchDispatcher;
    TouchDispatcher* dispatcher_ = nullptr;
    // Its place among equal priorities, kept across registrations at the same priority.
    uint64_t order_ = 0;
    int orderPriority_ = 0;
};

/// A delegate that gets every touch that no swallowing delegate took, as a set.
class AllTouchesDelegate {
public:
    virtual ~AllTouchesDelegate();
    virtual void onTouchesBegan(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void onTouchesMoved(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void onTouchesEnded(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches) { (void)touches; }

private:
    friend class TouchDispatcher;
    TouchDispatcher* dispatcher_ = nullptr;
};

class TouchDispatcher {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    TouchDispatcher() = default;
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    /// Registering a delegate that is already registered changes nothing.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addAllTouchesDelegate(AllTouchesDelegate* delegate, int priority);
    void removeDelegate(TouchDelegate* delegate);
    void removeDelegate(AllTouchesDelegate* delegate);
    void removeAllDelegates();
    bool isRegistered(const TouchDelegate* delegate) const;
    bool isRegistered(const AllTouchesDelegate* delegate) const;

    /// While off, events are dropped (a transition turns dispatch off from its enter to its
    /// exit). Calls nest: dispatch is on again after as many resumes as suspends.
    void suspend() { ++suspended_; }
    void resume() { if (suspended_ > 0) --suspended_; }
    bool isDispatchEnabled() const { return suspended_ == 0; }

    /// Delivers one event for a set of touches.
    void dispatch(Phase phase, const std::vector<Touch*>& touches);

    /// Touches accepted so far: a touch's start counts once when a targeted delegate claims it or
    /// an all-touches delegate is handed it (the headless host's random play watches it to tell
    /// a game that still answers from one that is stuck).
    uint64_t acceptedTouches() const { return accepted_; }

private:
    struct Handler {
        TouchDelegate* targeted = nullptr;
        AllTouchesDelegate* all = nullptr;
        int priority = 0;
        bool swallows = false;
        uint64_t order = 0;
        bool removed = false;      // removed during an event: still gets the rest of it
        bool destroyed = false;    // gone: never called again
        std::vector<int> claimed;  // ids of the touches a targeted delegate claimed
    };

    void insert(Handler handler);
    void enlist(Handler handler);  // numbers it; queued during an event, else inserted
    /// Whether an existing registration already covers this one (clearing a pending removal).
    bool keepRegistration(std::vector<Handler>& list, const void* delegate, int priority, bool swallows);
    void apply();  // applies changes queued during an event
    /// Takes `delegate` off `list` (and the queued additions): at once, or during an event by
    /// setting `mark` on its entry. Answers whether it is off the list now.
    bool unregister(std::vector<Handler>& list, const void* delegate, bool Handler::*mark);
    void forget(TouchDelegate* delegate);
    void forget(AllTouchesDelegate* delegate);
    /// Also lists in `claimed` the touches that a delegate claimed on began.
    void dispatchTargeted(Phase phase, std::vector<Touch*>& remaining, std::vector<Touch*>& claimed);
    void dispatchAll(Phase phase, const std::vector<Touch*>& touches);
    static bool claims(const Handler& h, int id);
    static void unclaim(Handler& h, int id);

    friend class TouchDelegate;
    friend class AllTouchesDelegate;

    std::vector<Handler> targeted_;  // sorted by priority, then latest registration first
    std::vector<Handler> all_;
    std::vector<Handler> pendingAdds_;
    uint64_t nextOrder_ = 1;  // 0: not numbered yet
    uint64_t lastOrder_ = 0;
    int dispatching_ = 0;
    int suspended_ = 0;
    uint64_t accepted_ = 0;
};

}  // namespace engine
