// The headless host's sound: plays nothing, but remembers every call with the game time it came
// at and knows each clip's length, so a test can ask what was audible when.
#pragma once
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace engine {

/// One playing of a clip: an effect instance or one start of the background track.
struct PlayInterval {
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    unsigned id = 0;       ///< the effect id; 0 for the background track
    std::string path;      ///< the clip as resolved to a file
    bool loop = false;
    double start = 0.0;
    double length = 0.0;   ///< the clip's own length; 0 when it could not be read
    double stopped = kNever;
    /// Paused spans [from, to); `to` is kNever while still paused.
    std::vector<std::pair<double, double>> paused;
    float volume = 1.f;    ///< the music or effects volume when it started

    /// When it would have ended by itself (pauses push this back); kNever for a loop.
    double naturalEnd() const;
    /// When it fell silent for good: stopped or ended by itself, whichever came first.
    double end() const { return stopped < naturalEnd() ? stopped : naturalEnd(); }
    bool isPausedAt(double t) const;
    bool isAudibleAt(double t) const;
    /// Whether this playing is of `file`: the same path, or a path ending in "/" + file.
    bool isClip(const std::string& file) const;
};

/// One call as it reached the backend, e.g. {1.5, "effect 3 play /assets/CAMERA.mp3"}.
struct AudioCall {
    double time = 0.0;
    std::string what;
};

class RecordingAudioBackend : public AudioBackend {
public:
    using Clock = std::function<double()>;
    /// What it remembers: every call and every playing (tests ask about the past), or only what
    /// can still be heard (a long run of the headless program, whose memory must not grow with
    /// the hours played; calls() then stays empty).
    enum class History { Everything, Current };
    explicit RecordingAudioBackend(Clock gameTime, History history = History::Everything);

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

    const std::vector<AudioCall>& calls() const { return calls_; }
    const std::vector<PlayInterval>& effects() const { return effects_; }
    const std::vector<PlayInterval>& musicTracks() const { return music_; }
    /// The effect with this id, or null.
    const PlayInterval* effect(unsigned id) const;
    /// Every effect instance of `file`, in the order they started.
    std::vector<const PlayInterval*> effectsOf(const std::string& file) const;
    /// Whether `file` (as an effect or as the track) could be heard at game time t.
    bool isAudible(const std::string& file, double t) const;
    /// The clip's length in seconds (0 when missing or unreadable; logged once).
    double clipLength(const std::string& path);

private:
    PlayInterval* findEffect(unsigned id);
    PlayInterval* currentMusic();
    const PlayInterval* currentMusic() const;
    void record(std::string what);
    /// With History::Current: forgets the playings that fell silent for good (now and then).
    void forgetFinished(double now);
    void pause(PlayInterval& p, double now);
    void resume(PlayInterval& p, double now);
    void stop(PlayInterval& p, double now);

    Clock clock_;
    History history_;
    size_t forgetAt_ = 64;  // effects kept before the next forgetting
    std::vector<AudioCall> calls_;
    std::vector<PlayInterval> effects_;
    std::vector<PlayInterval> music_;
    std::map<std::string, double> lengths_;
    float musicVolume_ = 1.f;
    float effectsVolume_ = 1.f;
};

}  // namespace engine
