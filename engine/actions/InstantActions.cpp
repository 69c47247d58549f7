/*
 * Builds actions that make a single change to a node, or a single call, whenever update runs; the
 * progress passed to update is ignored. Each factory makes a blank action through makeInstant and
 * then fills in its settings, which clone and reverse later hand back to the same factories.
 * Nothing records the node's earlier state, so a reverse is a fixed counterpart or a copy, not an
 * undo.
 */
#include "engine/actions/InstantActions.h"

#include "engine/base/Create.h"

namespace engine {

namespace {

// The init callback has nothing to set up and always answers true; factories with settings assign
// them on the returned action.
template <class T>
T* makeInstant() {
    return createWith<T>([](T&) { return true; });
}

}  // namespace

Show* Show::create() { return makeInstant<Show>(); }
void Show::update(float) { target_->setVisible(true); }
Show* Show::clone() const { return create(); }
// The reverse hides the node even if it was already visible before Show ran.
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return makeInstant<Hide>(); }
void Hide::update(float) { target_->setVisible(false); }
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return makeInstant<ToggleVisibility>(); }
void ToggleVisibility::update(float) { target_->setVisible(!target_->isVisible()); }
ToggleVisibility* ToggleVisibility::clone() const { return create(); }
// A second flip cancels the first, so a toggle is its own reverse.
ToggleVisibility* ToggleVisibility::reverse() const { return create(); }

Place* Place::create(const Vec2& position) {
    auto* a = makeInstant<Place>();
    a->position_ = position;
    return a;
}
void Place::update(float) { target_->setPosition(position_); }
Place* Place::clone() const { return create(position_); }
// The old position is not stored, so the reverse places the node at the same spot again.
Place* Place::reverse() const { return create(position_); }

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = makeInstant<RemoveSelf>();
    a->cleanup_ = cleanup;
    return a;
}
void RemoveSelf::update(float) { target_->removeFromParentAndCleanup(cleanup_); }
RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }
RemoveSelf* RemoveSelf::reverse() const { return create(cleanup_); }

// --- CallFunc

CallFunc* CallFunc::create(Ref* selectorTarget, SelCallFunc selector) {
    auto* a = makeInstant<CallFunc>();
    a->selectorTarget_ = selectorTarget;
    a->selector_ = selector;
    return a;
}

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* a = makeInstant<CallFunc>();
    a->function_ = std::move(function);
    return a;
}

// Goes through the virtual execute, so an override of it also changes what happens when the action
// is run.
void CallFunc::update(float) { execute(); }

void CallFunc::execute() {
    // A function takes precedence over a selector; with neither set, the call is silently skipped.
    if (function_) {
        function_();
    } else if (selectorTarget_ && selector_) {
        (selectorTarget_.get()->*selector_)();
    }
}

CallFunc* CallFunc::clone() const {
    // Copying the function also copies whatever it captured by value, so the clone does not share
    // that state with this action.
    return function_ ? create(function_) : create(selectorTarget_, selector_);
}
CallFunc* CallFunc::reverse() const { return clone(); }

// --- CallFuncN

CallFuncN* CallFuncN::create(Ref* selectorTarget, SelCallFuncN selector) {
    auto* a = makeInstant<CallFuncN>();
    a->selectorTarget_ = selectorTarget;
    a->selector_ = selector;
    return a;
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    auto* a = makeInstant<CallFuncN>();
    a->function_ = std::move(function);
    return a;
}

void CallFuncN::update(float) { execute(); }

void CallFuncN::execute() {
    if (function_) {
        // target_ is the node the action runs on, which may differ from selectorTarget_, the
        // object that receives a selector call.
        function_(target_);
    } else if (selectorTarget_ && selector_) {
        (selectorTarget_.get()->*selector_)(target_);
    }
}

CallFuncN* CallFuncN::clone() const {
    return function_ ? create(function_) : create(selectorTarget_, selector_);
}
CallFuncN* CallFuncN::reverse() const { return clone(); }

}  // namespace engine
