#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/TestKit.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/ClipLength.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"

namespace engine {
namespace {

// The fixtures, made with sox:
//   tone.mp3: sox -n -r 22050 -c 1 tone.mp3 synth 0.5 sine 440
//   "long tone (44k).mp3": sox -n -r 44100 -c 2 -C 32 "long tone (44k).mp3" synth 1.5 sine 660
// Files without a LAME tag play the encoder's delay and padding too (a few milliseconds up to
// about three frames), so a clip measures a little longer than what was encoded.
constexpr double kPaddingAtMost = 0.08;

std::string dataFile(const std::string& name) { return std::string(SERVICES_DATA_DIR "/") + name; }
std::string fixture() { return dataFile("tone.mp3"); }

TEST(ClipLength, MeasuresTheMp3ItselfAndRejectsOtherFiles) {
    const std::pair<const char*, double> clips[] = {{"tone.mp3", 0.5}, {"long tone (44k).mp3", 1.5}};
    for (const auto& [name, encoded] : clips) {
        auto length = mp3Duration(dataFile(name));
        ASSERT_TRUE(length.has_value()) << name;
        EXPECT_GE(*length, encoded) << name;
        EXPECT_LE(*length, encoded + kPaddingAtMost) << name;
    }

    testkit::TempDir dir;
    std::ofstream(dir.file("notes.mp3")) << "not audio at all, just some text that is long enough";
    EXPECT_FALSE(mp3Duration(dir.file("notes.mp3")).has_value());
    EXPECT_FALSE(mp3Duration(dir.file("absent.mp3")).has_value());
    // A folder or a device of that name is refused before the decoder opens it (a scan of
    // /dev/zero would never end).
    std::filesystem::create_directory(dir.file("folder.mp3"));
    EXPECT_FALSE(mp3Duration(dir.file("folder.mp3")).has_value());
    EXPECT_FALSE(mp3Duration("/dev/zero").has_value());
}

// The game's clip names keep their spaces, apostrophes and brackets; the fixture is copied
// under such names into a private asset folder.
class RecordingAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot_ = FileUtils::instance().getAssetRoot();
        FileUtils::instance().setAssetRoot(dir_.path());
        for (const char* name : {kClip, kOther})
            std::filesystem::copy_file(fixture(), dir_.file(name));
        auto backend = std::make_unique<RecordingAudioBackend>([this] { return now; });
        recording = backend.get();
        audio.setBackend(std::move(backend));
        length = *mp3Duration(fixture());
        resetLogOnce();
    }
    void TearDown() override { FileUtils::instance().setAssetRoot(savedRoot_); }

    static constexpr const char* kClip = "PH16_BTNMOVE_CAP_1 (3) it's.mp3";
    static constexpr const char* kOther = "tap button.mp3";
    testkit::TempDir dir_;
    std::string savedRoot_;
    double now = 0.0;
    double length = 0.0;
    AudioEngine audio;
    RecordingAudioBackend* recording = nullptr;
};

TEST_F(RecordingAudioTest, EffectsOverlapAndEndByThemselves) {
    unsigned first = audio.playEffect(kClip);
    now = 0.1;
    unsigned second = audio.playEffect(kClip);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    ASSERT_EQ(recording->effectsOf(kClip).size(), 2u);
    EXPECT_EQ(recording->effect(first)->length, length);
    EXPECT_TRUE(recording->isAudible(kClip, length - 0.01));   // the first, near its end
    EXPECT_TRUE(recording->isAudible(kClip, length + 0.05));   // only the second
    EXPECT_FALSE(recording->isAudible(kClip, length + 0.11));  // both over
    EXPECT_FALSE(recording->isAudible(kOther, 0.2));
}

// The headless program plays for days: keeping only what can still be heard, the recording stays
// the same size however many clips were played, and what still sounds is still known.
TEST_F(RecordingAudioTest, KeepingOnlyTheCurrentPlayingsForgetsWhatFellSilent) {
    auto backend = std::make_unique<RecordingAudioBackend>([this] { return now; },
                                                           RecordingAudioBackend::History::Current);
    RecordingAudioBackend* current = backend.get();
    audio.setBackend(std::move(backend));
    const unsigned looped = audio.playEffect(kOther, true);
    for (int i = 0; i < 5000; ++i) {
        now = i * 10.0;
        audio.playEffect(kClip);
        if (i % 100 == 0) audio.playBackgroundMusic(kOther, true);
    }
    EXPECT_LE(current->effects().size(), 130u);
    EXPECT_LE(current->musicTracks().size(), 1u);
    EXPECT_TRUE(current->calls().empty());
    EXPECT_TRUE(current->isAudible(kOther, now)) << "the loop still sounds";
    EXPECT_NE(current->effect(looped), nullptr);
    EXPECT_TRUE(current->isAudible(kClip, now + 0.01)) << "the latest clip";
}

TEST_F(RecordingAudioTest, StopByIdStopAllAndStaleIds) {
    unsigned a = audio.playEffect(kClip);
    unsigned b = audio.playEffect(kOther);
    unsigned looped = audio.playEffect(kOther, true);
    now = 0.2;
    audio.stopEffect(a);
    EXPECT_EQ(recording->effect(a)->end(), 0.2);
    EXPECT_FALSE(recording->isAudible(kClip, 0.25));
    EXPECT_TRUE(recording->isAudible(kOther, 0.25));

    now = 3.0;  // b ended long ago, the loop goes on
    EXPECT_TRUE(recording->isAudible(kOther, 3.0));
    audio.stopEffect(b);      // finished: harmless
    audio.stopEffect(a);      // stopped twice: harmless
    audio.stopEffect(9999);   // never handed out: harmless
    audio.pauseEffect(b);
    EXPECT_EQ(recording->effect(a)->end(), 0.2);
    EXPECT_NEAR(recording->effect(b)->end(), length, 1e-9);

    audio.stopAllEffects();
    EXPECT_EQ(recording->effect(looped)->end(), 3.0);
    EXPECT_FALSE(recording->isAudible(kOther, 3.01));
}

TEST_F(RecordingAudioTest, PausedEffectsResumeWhereTheyLeftOff) {
    unsigned a = audio.playEffect(kClip);
    now = 0.1;
    audio.pauseAllEffects();
    now = 1.0;
    EXPECT_FALSE(recording->isAudible(kClip, 0.5));
    audio.resumeAllEffects();
    // 0.1 s played before the pause, the rest after it.
    EXPECT_NEAR(recording->effect(a)->naturalEnd(), 1.0 + length - 0.1, 1e-9);
    EXPECT_TRUE(recording->isAudible(kClip, 1.0));

    now = 1.1;
    audio.pauseEffect(a);
    now = 2.0;
    audio.resumeEffect(a);
    audio.resumeEffect(a);  // not paused: no effect
    EXPECT_NEAR(recording->effect(a)->naturalEnd(), 2.0 + length - 0.2, 1e-9);
    ASSERT_EQ(recording->effect(a)->paused.size(), 2u);
}

TEST_F(RecordingAudioTest, MissingClipLogsOnceAndAnswersAFinishedId) {
    testkit::LogCapture log;
    const std::vector<std::string>& lines = log.lines();
    unsigned a = audio.playEffect("no such clip.mp3");
    unsigned b = audio.playEffect("no such clip.mp3");
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_FALSE(recording->isAudible("no such clip.mp3", 0.0));
    audio.stopEffect(a);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no such clip.mp3"), std::string::npos);
}

TEST_F(RecordingAudioTest, MusicPlaysPausesAndResumes) {
    audio.setBackgroundMusicVolume(0.5f);
    audio.playBackgroundMusic(kOther, true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(recording->musicTracks().back().volume, 0.5f);
    now = 10.0;
    EXPECT_TRUE(recording->isAudible(kOther, 10.0));  // looping
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    now = 11.0;
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic(kClip);  // replaces the track
    EXPECT_EQ(recording->musicTracks().front().end(), 11.0);
    now = 11.0 + length + 0.01;
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());  // played once, over
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.5f);
}

TEST_F(RecordingAudioTest, TheTraceNamesEveryCall) {
    std::vector<std::string> events;
    setTraceSink([&](const char* kind, const std::string& d) { events.push_back(std::string(kind) + " " + d); });
    audio.playBackgroundMusic("music.mp3", true);
    unsigned id = audio.playEffect("CAMERA.mp3");
    audio.stopEffect(id);
    audio.setEffectsVolume(2.f);  // clamped
    audio.stopAllEffects();
    setTraceSink(nullptr);
    const size_t before = recording->calls().size() - 5;
    const std::string n = std::to_string(id);
    EXPECT_EQ(events, (std::vector<std::string>{"audio music play music.mp3 loop", "audio effect " + n + " play CAMERA.mp3",
                                               "audio effect " + n + " stop", "audio effects volume 1.00",
                                               "audio effects stop all"}));
    EXPECT_EQ(recording->calls()[before].what, "music play " + dir_.file("music.mp3") + " loop");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The desktop backend on SDL's dummy audio driver: no sound card needed, the mixer runs all
// the same. Looping clips keep every channel busy for as long as the test needs.
class SdlMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        backend = std::make_unique<SdlMixerAudioBackend>();
        if (!backend->isOpen()) GTEST_SKIP() << "SDL2_mixer could not open the dummy driver";
    }
    std::unique_ptr<SdlMixerAudioBackend> backend;
};

TEST_F(SdlMixerTest, AddsChannelsWhenBusyAndStopsOnlyTheGivenId) {
    const std::string clip = fixture();
    constexpr unsigned kEffects = 40;
    for (unsigned id = 1; id <= kEffects; ++id) backend->playEffect(id, clip, true);
    EXPECT_GE(backend->channelCount(), kEffects);
    for (unsigned id = 1; id <= kEffects; ++id) ASSERT_TRUE(backend->isEffectPlaying(id)) << id;

    backend->stopEffect(5);
    EXPECT_FALSE(backend->isEffectPlaying(5));
    EXPECT_TRUE(backend->isEffectPlaying(4));
    EXPECT_TRUE(backend->isEffectPlaying(6));
    // Id 5's channel now carries a new effect; a late stop of 5 must leave it alone.
    backend->playEffect(kEffects + 1, clip, true);
    backend->stopEffect(5);
    backend->stopEffect(0);
    backend->stopEffect(12345);
    EXPECT_TRUE(backend->isEffectPlaying(kEffects + 1));

    backend->stopAllEffects();
    for (unsigned id = 1; id <= kEffects + 1; ++id) EXPECT_FALSE(backend->isEffectPlaying(id)) << id;
}

TEST_F(SdlMixerTest, MissingClipLogsOnceAndPlaysNothing) {
    resetLogOnce();
    testkit::LogCapture log;
    backend->playEffect(1, "/nonexistent/it's (1).mp3", false);
    backend->playEffect(2, "/nonexistent/it's (1).mp3", false);
    backend->playMusic("/nonexistent/music.mp3", true);
    EXPECT_FALSE(backend->isEffectPlaying(1));
    EXPECT_FALSE(backend->isMusicPlaying());
    EXPECT_EQ(log.lines().size(), 2u);  // the clip once, the track once

    // A device where a clip should be is refused, not opened.
    backend->playEffect(3, "/dev/zero", false);
    backend->playMusic("/dev/zero", true);
    EXPECT_FALSE(backend->isEffectPlaying(3));
    EXPECT_EQ(log.count("/dev/zero: not a regular file"), 1);  // one line for the one path
}

}  // namespace
}  // namespace engine
