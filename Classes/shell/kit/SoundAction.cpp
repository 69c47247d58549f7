/*
 * Ties one sound effect to the life of an interval action: the start plays it and keeps its id,
 * and the stop uses that id to silence it.
 */
#include "shell/kit/SoundAction.h"

#include "engine/audio/AudioEngine.h"

SoundAction* SoundAction::create(const std::string& fileName, float seconds) {
    return engine::createWith<SoundAction>([&](SoundAction& action) { return action.init(fileName, seconds); });
}

SoundAction::~SoundAction() = default;

bool SoundAction::init(const std::string& fileName, float seconds) {
    // A duration the base refuses fails the whole action before the file name is stored.
    if (!initWithDuration(seconds)) return false;
    fileName_ = fileName;
    return true;
}

void SoundAction::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    effectId_ = engine::AudioEngine::getInstance()->playEffect(fileName_, false);
}

void SoundAction::stop() {
    engine::AudioEngine::getInstance()->stopEffect(effectId_);
    ActionInterval::stop();
}

// Nothing happens between the start and the stop.
void SoundAction::update(float) {}

SoundAction* SoundAction::reverse() const { return create(fileName_, getDuration()); }

// The copy is built afresh, so it has its own effect id and stopping it does not target this
// action's sound.
SoundAction* SoundAction::clone() const { return create(fileName_, getDuration()); }
