#include "shell/kit/Voices.h"

#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Node.h"
#include "shell/kit/SoundAction.h"

namespace SceneKit {

engine::Action* speakAfter(engine::Node* node, float delay, std::initializer_list<Clip> clips) {
    if (!node) return nullptr;
    std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(delay)};
    for (const Clip& clip : clips) steps.push_back(SoundAction::create(clip.file, clip.seconds));
    return node->runAction(engine::Sequence::create(steps));
}

void musicOn() {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->resumeBackgroundMusic();
    audio->setEffectsVolume(1.0f);
    audio->setBackgroundMusicVolume(1.0f);
}

void musicOff() {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->pauseBackgroundMusic();
    audio->setBackgroundMusicVolume(0.f);
}

}  // namespace SceneKit
