/*
 * Turns the game's sound commands into trace events and calls on the current backend. On the way
 * file names become full paths, volumes are clamped and effects get their ids. The volumes and the
 * id counter live here, not in the backend, so they survive a change of backend. backend_ is set
 * from construction on, which is why the forwarding methods use it unchecked.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/FileUtils.h"
#include "engine/base/Trace.h"

namespace engine {

namespace {
float clampVolume(float v) { return std::clamp(v, 0.f, 1.f); }

// Two decimals keep the trace text uniform: 0.5 is written as 0.50.
std::string volumeText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// The request is noted under the game's own name before the lookup, so it is noted whatever the
// lookup finds.
std::string resolve(const std::string& file) {
    FileUtils& files = FileUtils::instance();
    files.noteAssetRequest(file);
    return files.fullPathForFilename(file);
}
}  // namespace

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine engine;
    return &engine;
}

AudioEngine::AudioEngine() : backend_(std::make_unique<SilentAudioBackend>()) {}

// Delegating first puts a silent backend in place, so setBackend works the same here as later, and
// a null argument still leaves a usable engine.
AudioEngine::AudioEngine(std::unique_ptr<AudioBackend> backend) : AudioEngine() {
    setBackend(std::move(backend));
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<SilentAudioBackend>();
    if (backend_) {
        backend_->stopAllEffects();
        backend_->stopMusic();
    }
    backend_ = std::move(backend);
    // The new backend knows nothing of earlier volume calls, so the stored values are sent to it
    // at once. Music that was playing is not started again.
    backend_->setMusicVolume(musicVolume_);
    backend_->setEffectsVolume(effectsVolume_);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    trace("audio", "music play " + file + (loop ? " loop" : ""));
    backend_->playMusic(resolve(file), loop);
}

void AudioEngine::stopBackgroundMusic() {
    trace("audio", "music stop");
    backend_->stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    trace("audio", "music pause");
    backend_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    trace("audio", "music resume");
    backend_->resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const { return backend_->isMusicPlaying(); }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // The clamped value is what is stored, traced and forwarded: 1.7 becomes 1.0 in all three.
    musicVolume_ = clampVolume(volume);
    trace("audio", "music volume " + volumeText(musicVolume_));
    backend_->setMusicVolume(musicVolume_);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    unsigned id = ++lastId_;
    if (id == 0) id = ++lastId_;  // after wrap-around; 0 stays invalid
    trace("audio", "effect " + std::to_string(id) + " play " + file + (loop ? " loop" : ""));
    // The backend reports nothing back, so the returned id does not tell whether the clip really
    // started.
    backend_->playEffect(id, resolve(file), loop);
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    trace("audio", "effect " + std::to_string(id) + " stop");
    backend_->stopEffect(id);
}

void AudioEngine::stopAllEffects() {
    trace("audio", "effects stop all");
    backend_->stopAllEffects();
}

void AudioEngine::pauseEffect(unsigned id) {
    trace("audio", "effect " + std::to_string(id) + " pause");
    backend_->pauseEffect(id);
}

void AudioEngine::resumeEffect(unsigned id) {
    trace("audio", "effect " + std::to_string(id) + " resume");
    backend_->resumeEffect(id);
}

void AudioEngine::pauseAllEffects() {
    trace("audio", "effects pause all");
    backend_->pauseAllEffects();
}

void AudioEngine::resumeAllEffects() {
    trace("audio", "effects resume all");
    backend_->resumeAllEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    trace("audio", "effects volume " + volumeText(effectsVolume_));
    backend_->setEffectsVolume(effectsVolume_);
}

}  // namespace engine
