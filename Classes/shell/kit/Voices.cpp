/*
 * Switches the music by changing playback and volume as a pair on the shared audio engine, so
 * musicOn undoes both changes musicOff makes.
 */
#include "shell/kit/Voices.h"

#include "engine/audio/AudioEngine.h"

namespace SceneKit {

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
