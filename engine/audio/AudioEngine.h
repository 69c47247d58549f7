// The game's sound: one background track and any number of overlapping effects.
//
// AudioEngine is the single front the game talks to. It traces every call ("audio" events),
// hands out effect ids and forwards the work to a backend (SDL2_mixer on the desktop, a
// recording backend for the headless host and the tests).
//
// Effect ids start at 1 and are never reused within a run; 0 is never a valid id. Stopping,
// pausing or resuming an unknown or finished id does nothing. A clip that cannot be found or
// decoded is logged once and plays nothing, but playEffect still answers a fresh id, one that
// is already finished, so a caller's later stopEffect(id) stays harmless.
#pragma once
#include <memory>
#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    /// Starts clip `path` under the id the engine chose.
    virtual void playEffect(unsigned id, const std::string& path, bool loop) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

/// A backend that plays nothing: the engine's sound before a host installs a real one.
class SilentAudioBackend : public AudioBackend {
public:
    void playMusic(const std::string&, bool) override { playing_ = true; }
    void stopMusic() override { playing_ = false; }
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool isMusicPlaying() const override { return playing_; }
    void setMusicVolume(float) override {}
    void playEffect(unsigned, const std::string&, bool) override {}
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
    void pauseEffect(unsigned) override {}
    void resumeEffect(unsigned) override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void setEffectsVolume(float) override {}

private:
    bool playing_ = false;
};

/// Used from the engine thread only.
class AudioEngine {
public:
    /// The engine's sound; never null (silent until setBackend is called).
    static AudioEngine* getInstance();

    AudioEngine();
    explicit AudioEngine(std::unique_ptr<AudioBackend> backend);

    /// Replaces the backend (the old one is stopped and destroyed). Ids keep counting up.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    // Background music. File names are given as the game names them (an asset name or an
    // absolute path) and kept exactly, spaces, apostrophes and brackets included.
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    /// Volumes are clamped to [0, 1].
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);

    // Effects.
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

private:
    std::unique_ptr<AudioBackend> backend_;
    unsigned lastId_ = 0;
    float musicVolume_ = 1.f;
    float effectsVolume_ = 1.f;
};

}  // namespace engine
