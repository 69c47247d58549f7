// A step of no duration that sets its target's drawing order when a sequence reaches it (the
// customers' walks change their order at fixed points of the walk).
#pragma once
#include "engine/actions/Action.h"

class ZOrderChange : public engine::ActionInterval {
public:
    static ZOrderChange* create(const unsigned int& order);

    ~ZOrderChange() override;
    bool init(const unsigned int& order);
    /// Sets the target's z; the parent re-orders it among its siblings.
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    ZOrderChange* clone() const override;
    ZOrderChange* reverse() const override;

    /// The order this step sets (the name is the game's own).
    unsigned int getFileName() const { return order_; }

protected:
    ZOrderChange() = default;

private:
    unsigned int order_ = 0;
};
