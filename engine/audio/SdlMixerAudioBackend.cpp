/*
 * Plays sound through SDL_mixer: one music stream, plus effects on a pool of channels that grows
 * on demand. channelOwner_, indexed by channel, records which effect id was last started there,
 * and the per-effect calls find their channel through it. Loaded clips stay cached by path until
 * destruction, while music is loaded anew for each track. If the device cannot be opened, open_
 * stays false and the calls leave the mixer alone.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
constexpr int kInitialChannels = 16;
// Maps 0..1 onto the mixer's integer scale, rounding to the nearest step: 0.5 gives 64 of 128.
int mixVolume(float v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }
}  // namespace

SdlMixerAudioBackend::SdlMixerAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logOnce(std::string("audio: no audio device: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logOnce(std::string("audio: cannot open audio: ") + Mix_GetError());
        // Undone here because the destructor returns early when open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    // Sized by the count the mixer reports, so every channel has a slot. 0 marks a channel without
    // an owner.
    channelOwner_.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    if (!open_) return;
    // Playback is halted before the music and chunks it reads are freed, and they are freed before
    // the mixer closes. Null entries in clips_ are cached load failures.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, chunk] : clips_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudioBackend::playMusic(const std::string& path, bool loop) {
    if (!open_) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    std::string why;
    music_ = FileUtils::instance().isReadableFile(path, &why) ? Mix_LoadMUS(path.c_str()) : nullptr;
    // A reason in why means the file was refused before the mixer saw it, so Mix_GetError would
    // have nothing to say about it.
    if (!music_ && !why.empty()) {
        logErrorOnce("audio: cannot play " + path + ": " + why);
        return;
    }
    if (!music_) {
        logErrorOnce("audio: cannot play " + path + ": " + Mix_GetError());
        return;
    }
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlMixerAudioBackend::stopMusic() {
    if (open_) Mix_HaltMusic();
}

void SdlMixerAudioBackend::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlMixerAudioBackend::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

// Mix_PlayingMusic also reports true for paused music, hence the second test.
bool SdlMixerAudioBackend::isMusicPlaying() const { return open_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlMixerAudioBackend::setMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixVolume(volume));
}

// The chunk remains owned by clips_; callers must not free it, as several channels may be playing
// it.
Mix_Chunk* SdlMixerAudioBackend::clip(const std::string& path) {
    auto it = clips_.find(path);
    if (it != clips_.end()) return it->second;
    // SDL opens the file itself: a folder, a pipe or a device is refused here first.
    std::string why;
    Mix_Chunk* chunk = FileUtils::instance().isReadableFile(path, &why) ? Mix_LoadWAV(path.c_str()) : nullptr;
    if (!chunk) logErrorOnce("audio: cannot play " + path + ": " + (why.empty() ? std::string(Mix_GetError()) : why));
    return clips_[path] = chunk;  // a failure is cached too, so it is tried and logged once
}

int SdlMixerAudioBackend::playOnFreeChannel(Mix_Chunk* chunk, bool loop) {
    // The last argument counts repeats, so 0 plays once, whereas Mix_PlayMusic above takes 1 for a
    // single playing.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel >= 0) return channel;
    // Every channel is busy: double them and try once more.
    int count = Mix_AllocateChannels(static_cast<int>(channelOwner_.size()) * 2);
    // The table grows with the pool, 16 to 32 at first, before the retry, so the channel it
    // returns is a valid index.
    channelOwner_.resize(static_cast<size_t>(count), 0);
    return Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
}

void SdlMixerAudioBackend::playEffect(unsigned id, const std::string& path, bool loop) {
    if (!open_) return;
    Mix_Chunk* chunk = clip(path);
    if (!chunk) return;
    int channel = playOnFreeChannel(chunk, loop);
    if (channel < 0) {
        logOnce(std::string("audio: no free channel: ") + Mix_GetError());
        return;
    }
    // Volume belongs to the channel, and one just added to the pool does not have the current
    // effects volume yet.
    Mix_Volume(channel, effectsVolume_);
    // Replaces the id of the finished effect that used this channel, which from then on is not
    // found.
    channelOwner_[static_cast<size_t>(channel)] = id;
}

int SdlMixerAudioBackend::channelOf(unsigned id) const {
    // Id 0 would match the slots without an owner.
    if (!open_ || id == 0) return -1;
    for (size_t c = 0; c < channelOwner_.size(); ++c)
        if (channelOwner_[c] == id) return Mix_Playing(static_cast<int>(c)) ? static_cast<int>(c) : -1;
    return -1;
}

void SdlMixerAudioBackend::stopEffect(unsigned id) {
    if (int c = channelOf(id); c >= 0) Mix_HaltChannel(c);
}

void SdlMixerAudioBackend::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

void SdlMixerAudioBackend::pauseEffect(unsigned id) {
    if (int c = channelOf(id); c >= 0) Mix_Pause(c);
}

void SdlMixerAudioBackend::resumeEffect(unsigned id) {
    if (int c = channelOf(id); c >= 0) Mix_Resume(c);
}

void SdlMixerAudioBackend::pauseAllEffects() {
    if (open_) Mix_Pause(-1);
}

void SdlMixerAudioBackend::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}

void SdlMixerAudioBackend::setEffectsVolume(float volume) {
    // Stored even without a device, and used again for each new effect; channel -1 applies it to
    // all channels, including those already sounding.
    effectsVolume_ = mixVolume(volume);
    if (open_) Mix_Volume(-1, effectsVolume_);
}

}  // namespace engine
