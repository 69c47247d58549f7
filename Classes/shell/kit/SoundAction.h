// An action that plays one sound effect for a given time. Inside a sequence it holds the next
// steps back for its whole duration: the clip starts when the action starts and is stopped when
// the duration is up (a longer clip is cut, a shorter one leaves silence until then).
//
// The engine calls stop() only when the action completes. Removing the action early (stopping
// the node's actions, the node's clean-up) leaves the clip playing to its end; a scene that
// must silence a voice stops all effects itself.
#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Create.h"
#include "engine/actions/Action.h"

class SoundAction : public engine::ActionInterval {
public:
    /// A new, autoreleased action; null only when the initialiser refuses.
    static SoundAction* create(const std::string& fileName, float seconds);

    ~SoundAction() override;
    bool init(const std::string& fileName, float seconds);
    /// Plays the effect once (whatever the sound setting) and keeps its id.
    void startWithTarget(engine::Node* target) override;
    /// Stops the effect of the latest start.
    void stop() override;
    /// A new action with the same file and duration (there is no reversed sound).
    SoundAction* reverse() const override;
    SoundAction* clone() const override;
    void update(float t) override;

    const std::string& getFileName() const { return fileName_; }
    /// The id of the latest start; 0 before the first.
    uint32_t getID() const { return effectId_; }

protected:
    SoundAction() = default;
    friend struct engine::Construct;

private:
    std::string fileName_;
    uint32_t effectId_ = 0;
};
