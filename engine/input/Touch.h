// One finger on the screen, in design units (origin lower left, y up).
#pragma once
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    Touch() = default;

    int getID() const { return id_; }
    /// Where the finger is now, where it was at the previous event, and where it went down.
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    /// The movement since the previous event.
    Vec2 getDelta() const { return location_ - previous_; }
    /// The same points in the view's pixels (origin top left, y down), for code that converts
    /// them itself with Director::convertToGL.
    Vec2 getLocationInView() const { return viewLocation_; }
    Vec2 getPreviousLocationInView() const { return viewPrevious_; }
    Vec2 getStartLocationInView() const { return viewStart_; }

    /// The director's entry: the first call for a touch sets all three locations.
    void setTouchInfo(int id, Vec2 location, Vec2 viewLocation) {
        if (!started_) {
            id_ = id;
            start_ = previous_ = location_ = location;
            viewStart_ = viewPrevious_ = viewLocation_ = viewLocation;
            started_ = true;
            return;
        }
        previous_ = location_;
        location_ = location;
        viewPrevious_ = viewLocation_;
        viewLocation_ = viewLocation;
    }

private:
    int id_ = 0;
    Vec2 location_, previous_, start_;
    Vec2 viewLocation_, viewPrevious_, viewStart_;
    bool started_ = false;
};

}  // namespace engine
