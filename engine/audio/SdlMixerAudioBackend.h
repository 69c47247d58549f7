// The desktop's sound through SDL2_mixer: the track streams, effect clips are decoded once and
// cached by file, and mixing channels are added whenever every channel is busy.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlMixerAudioBackend : public AudioBackend {
public:
    /// Opens the audio device (SDL's audio subsystem is started if needed). When that fails the
    /// backend logs once and stays silent.
    SdlMixerAudioBackend();
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    bool isOpen() const { return open_; }
    /// Mixing channels allocated so far (grows when every one is busy).
    size_t channelCount() const { return channelOwner_.size(); }
    bool isEffectPlaying(unsigned id) const { return channelOf(id) >= 0; }

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    void playEffect(unsigned id, const std::string& path, bool loop) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;

private:
    Mix_Chunk* clip(const std::string& path);
    /// The channel playing effect `id`, or -1 when it has finished (its channel may since carry
    /// another effect, which must not be touched).
    int channelOf(unsigned id) const;
    int playOnFreeChannel(Mix_Chunk* chunk, bool loop);

    bool open_ = false;
    Mix_Music* music_ = nullptr;
    std::map<std::string, Mix_Chunk*> clips_;
    std::vector<unsigned> channelOwner_;  ///< effect id last started on each channel
    int effectsVolume_ = 128;
};

}  // namespace engine
