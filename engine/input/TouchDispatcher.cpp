/*
 * Delivers a touch event first to the targeted delegates, which claim single touches, then hands
 * what is left to the all-touches delegates. A claim made on Began decides which targeted
 * delegates hear of that finger's later phases, and a swallowing claimer hides the touch from
 * everyone behind it. While an event is running, registrations wait in pendingAdds_ and removals
 * only mark entries; apply() settles both when the outermost dispatch ends. Delegates point back
 * to the dispatcher, so either side can be destroyed first.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/input/Touch.h"

namespace engine {

TouchDelegate::~TouchDelegate() {
    if (dispatcher_) dispatcher_->forget(this);
}

AllTouchesDelegate::~AllTouchesDelegate() {
    if (dispatcher_) dispatcher_->forget(this);
}

// Clears the delegates' back pointers, so that one outliving the dispatcher does not call into it
// from its destructor.
TouchDispatcher::~TouchDispatcher() { removeAllDelegates(); }

namespace {

template <class D>
auto findHandler(std::vector<D>& list, const void* delegate) {
    return std::find_if(list.begin(), list.end(), [delegate](const D& h) {
        // A destroyed entry still holds its old address, which a new delegate may have been given
        // since; matching it would confuse the two.
        return !h.destroyed && (h.targeted == delegate || h.all == delegate);
    });
}

}  // namespace

void TouchDispatcher::insert(Handler handler) {
    auto& list = handler.targeted ? targeted_ : all_;
    // Equal priorities: a targeted delegate registered later is asked first (it belongs to what
    // was stacked on top); all-touches delegates keep registration order (a parent layer first).
    const bool latestFirst = handler.targeted != nullptr;
    auto pos = std::upper_bound(list.begin(), list.end(), handler, [latestFirst](const Handler& a, const Handler& b) {
        if (a.priority != b.priority) return a.priority < b.priority;
        return latestFirst ? a.order > b.order : a.order < b.order;
    });
    // With targeted orders 3 and 1 at priority 0, a new order 4 goes in front of both; in the
    // all-touches list it would go behind 1 and 3.
    list.insert(pos, std::move(handler));
}

// Tells whether the present registration already serves the request, so that there is nothing to
// add. On false any old entry has been erased or marked removed, and the caller enlists a new one.
bool TouchDispatcher::keepRegistration(std::vector<Handler>& list, const void* delegate, int priority,
                                       bool swallows) {
    // A pending entry is the latest word on the delegate: if the list holds an entry for it too,
    // that one is already marked removed.
    if (auto pending = findHandler(pendingAdds_, delegate); pending != pendingAdds_.end()) {
        if (pending->priority == priority && pending->swallows == swallows) return true;
        pendingAdds_.erase(pending);
        return false;
    }
    auto it = findHandler(list, delegate);
    if (it == list.end()) return false;
    if (it->priority == priority && it->swallows == swallows) {
        it->removed = false;  // off and on again inside one event: still registered, in place
        return true;
    }
    // A new priority: the old entry goes (at the end of the event when one is running).
    if (dispatching_ > 0)
        it->removed = true;
    else
        list.erase(it);
    return false;
}

void TouchDispatcher::enlist(Handler handler) {
    // Order 0 means that none was assigned yet. lastOrder_ passes the number back to
    // addTargetedDelegate(), since the handler itself is moved away.
    if (handler.order == 0) handler.order = nextOrder_++;
    lastOrder_ = handler.order;
    if (dispatching_ > 0)
        pendingAdds_.push_back(std::move(handler));
    else
        insert(std::move(handler));
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate || keepRegistration(targeted_, delegate, priority, swallowsTouches)) return;
    delegate->dispatcher_ = this;
    Handler h;
    h.targeted = delegate;
    h.priority = priority;
    h.swallows = swallowsTouches;
    // The same priority again: the delegate's first place (nothing that happened since counts).
    if (delegate->order_ != 0 && delegate->orderPriority_ == priority) h.order = delegate->order_;
    enlist(std::move(h));
    // Kept across removal. If A has order 1 and B order 2, B is asked first; A removed and added
    // again at the same priority keeps 1 and stays behind B.
    delegate->order_ = lastOrder_;
    delegate->orderPriority_ = priority;
}

// No order is remembered here: once its entry is gone, a delegate added again goes behind those of
// equal priority.
void TouchDispatcher::addAllTouchesDelegate(AllTouchesDelegate* delegate, int priority) {
    if (!delegate || keepRegistration(all_, delegate, priority, false)) return;
    delegate->dispatcher_ = this;
    Handler h;
    h.all = delegate;
    h.priority = priority;
    enlist(std::move(h));
}

// Returns true when no entry is left and the caller may detach the delegate, false when the entry
// is only marked until apply(). A pending add can be erased even during an event, because dispatch
// does not walk that list.
bool TouchDispatcher::unregister(std::vector<Handler>& list, const void* delegate, bool Handler::*mark) {
    if (auto it = findHandler(pendingAdds_, delegate); it != pendingAdds_.end()) pendingAdds_.erase(it);
    auto it = findHandler(list, delegate);
    if (it == list.end()) return true;
    if (dispatching_ > 0) {
        (*it).*mark = true;  // the entry goes when the event is over
        return false;
    }
    list.erase(it);
    return true;
}

// A removed delegate stays attached until its entry is gone, so that it can still unregister
// itself if it is destroyed before the event ends.
void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (delegate && unregister(targeted_, delegate, &Handler::removed)) delegate->dispatcher_ = nullptr;
}

void TouchDispatcher::removeDelegate(AllTouchesDelegate* delegate) {
    if (delegate && unregister(all_, delegate, &Handler::removed)) delegate->dispatcher_ = nullptr;
}

// Marked destroyed, not removed: the running event must skip the entry and apply() must not follow
// its pointer, whereas a removed delegate can still be called until the event ends.
void TouchDispatcher::forget(TouchDelegate* delegate) { unregister(targeted_, delegate, &Handler::destroyed); }

void TouchDispatcher::forget(AllTouchesDelegate* delegate) { unregister(all_, delegate, &Handler::destroyed); }

void TouchDispatcher::removeAllDelegates() {
    for (auto* list : {&targeted_, &all_, &pendingAdds_}) {
        for (Handler& h : *list) {
            if (h.destroyed) continue;
            if (h.targeted) h.targeted->dispatcher_ = nullptr;
            if (h.all) h.all->dispatcher_ = nullptr;
        }
    }
    // These delegates may still be alive, but the destroyed mark stops further calls to them in
    // this event while the list indices stay valid.
    if (dispatching_ > 0) {
        for (auto* list : {&targeted_, &all_})
            for (Handler& h : *list) h.destroyed = true;
    } else {
        targeted_.clear();
        all_.clear();
    }
    pendingAdds_.clear();
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    auto live = [delegate](const Handler& h) { return h.targeted == delegate && !h.removed && !h.destroyed; };
    return std::any_of(targeted_.begin(), targeted_.end(), live) ||
           std::any_of(pendingAdds_.begin(), pendingAdds_.end(), live);
}

bool TouchDispatcher::isRegistered(const AllTouchesDelegate* delegate) const {
    auto live = [delegate](const Handler& h) { return h.all == delegate && !h.removed && !h.destroyed; };
    return std::any_of(all_.begin(), all_.end(), live) ||
           std::any_of(pendingAdds_.begin(), pendingAdds_.end(), live);
}

bool TouchDispatcher::claims(const Handler& h, int id) {
    return std::find(h.claimed.begin(), h.claimed.end(), id) != h.claimed.end();
}

void TouchDispatcher::unclaim(Handler& h, int id) {
    std::erase(h.claimed, id);
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<Touch*>& touches) {
    if (suspended_ > 0 || touches.empty()) return;
    ++dispatching_;
    // Swallowed touches leave this list. `claimed` is filled on Began only, and holds a touch
    // twice if two delegates that do not swallow both take it.
    std::vector<Touch*> remaining = touches;
    std::vector<Touch*> claimed;
    dispatchTargeted(phase, remaining, claimed);
    if (!remaining.empty()) dispatchAll(phase, remaining);
    if (phase == Phase::Began) {
        // A claimed touch counts once; one that nobody claimed counts when a layer is handed it.
        const bool layerTakes = std::any_of(all_.begin(), all_.end(), [](const Handler& h) { return !h.destroyed; });
        for (Touch* touch : touches) {
            const bool wasClaimed = std::find(claimed.begin(), claimed.end(), touch) != claimed.end();
            const bool reachedLayer = std::find(remaining.begin(), remaining.end(), touch) != remaining.end();
            if (wasClaimed || (layerTakes && reachedLayer)) ++accepted_;
        }
    }
    // An event dispatched from inside a callback leaves the settling to the outer one, whose loops
    // still rely on their indices.
    if (--dispatching_ == 0) apply();
}

void TouchDispatcher::dispatchTargeted(Phase phase, std::vector<Touch*>& remaining, std::vector<Touch*>& claimed) {
    if (targeted_.empty()) return;
    const std::vector<Touch*> touches = remaining;
    // The list does not change shape during an event (changes are queued), so indices hold.
    for (Touch* touch : touches) {
        const int id = touch->getID();
        // A finger that went up while dispatch was suspended left its claim behind.
        if (phase == Phase::Began)
            for (Handler& h : targeted_) unclaim(h, id);
        for (size_t i = 0; i < targeted_.size(); ++i) {
            if (targeted_[i].destroyed) continue;
            bool handled = false;
            if (phase == Phase::Began) {
                // The delegate may be destroyed inside its own callback; then no claim is noted
                // and the touch is offered to the next one.
                if (targeted_[i].targeted->onTouchBegan(touch) && !targeted_[i].destroyed) {
                    targeted_[i].claimed.push_back(id);
                    handled = true;
                    claimed.push_back(touch);
                }
            } else if (claims(targeted_[i], id)) {
                handled = true;
                TouchDelegate* d = targeted_[i].targeted;
                if (phase == Phase::Moved) {
                    d->onTouchMoved(touch);
                } else {
                    unclaim(targeted_[i], id);
                    if (phase == Phase::Ended)
                        d->onTouchEnded(touch);
                    else
                        d->onTouchCancelled(touch);
                }
            }
            // Without swallowing, the touch goes on to the next delegates and to the all-touches
            // list, so several can claim one finger.
            if (handled && targeted_[i].swallows) {
                std::erase(remaining, touch);
                break;
            }
        }
    }
}

void TouchDispatcher::dispatchAll(Phase phase, const std::vector<Touch*>& touches) {
    // Each delegate gets the whole batch in one call. One destroyed by an earlier callback is
    // skipped by its mark.
    for (size_t i = 0; i < all_.size(); ++i) {
        if (all_[i].destroyed) continue;
        AllTouchesDelegate* d = all_[i].all;
        switch (phase) {
            case Phase::Began: d->onTouchesBegan(touches); break;
            case Phase::Moved: d->onTouchesMoved(touches); break;
            case Phase::Ended: d->onTouchesEnded(touches); break;
            case Phase::Cancelled: d->onTouchesCancelled(touches); break;
        }
    }
}

void TouchDispatcher::apply() {
    for (auto* list : {&targeted_, &all_}) {
        for (Handler& h : *list) {
            // The pointer of a destroyed entry may dangle, so only entries that are merely removed
            // are followed.
            if (h.removed && !h.destroyed) {
                if (h.targeted) h.targeted->dispatcher_ = nullptr;
                if (h.all) h.all->dispatcher_ = nullptr;
            }
        }
        std::erase_if(*list, [](const Handler& h) { return h.removed || h.destroyed; });
    }
    std::vector<Handler> adds;
    adds.swap(pendingAdds_);
    for (Handler& h : adds) {
        // The erase above may have just detached a delegate that re-registered with a new priority.
        if (h.targeted) h.targeted->dispatcher_ = this;
        if (h.all) h.all->dispatcher_ = this;
        insert(std::move(h));
    }
}

}  // namespace engine
