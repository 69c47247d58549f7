// The settings overlay in a workshop: home leaving once (at once in the gift scene), the sound
// and share controls behind the fan, and the share picture's gate.
#include <filesystem>

#include "SceneTestSupport.h"
#include "engine/render/TextureCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/SceneSwitch.h"
#include "hub/levelscreen.h"

using namespace engine;

namespace {

const Vec2 kHome(70, 720), kSoundFanned(250, 720), kShareFanned(340, 720);

class SettingPannelTest : public scenetest::WorkshopFixture {
protected:
    SettingPannel* overlay() const { return workshop()->overlay(); }
    void openFan() {
        overlay()->AfterComletePhase();
        seconds(1.0);
    }
};

struct HomeCase {
    int sceneCode;
    uint64_t hubFrame;    // counted from the frame in which home was tapped
    bool fulladsAfter;
};
void PrintTo(const HomeCase& c, std::ostream* os) { *os << "scene code " << c.sceneCode; }

class HomeControl : public SettingPannelTest, public ::testing::WithParamInterface<HomeCase> {
protected:
    int sceneCode() const override { return GetParam().sceneCode; }
};

TEST_P(HomeControl, LeavesOnceForTheHubAndClearsTheAdvertMarkWhenItWaited) {
    const HomeCase& c = GetParam();
    fullads = true;
    const unsigned voice = AudioEngine::getInstance()->playEffect("CAMERA.mp3");
    const uint64_t tapFrame = frame();
    const size_t shownBefore = hostCalls("showMore");  // the shop shows it when it starts
    tap(kHome);
    EXPECT_EQ(hostCalls("showMore") - shownBefore, 1u);
    EXPECT_LE(game->audio().effect(voice)->stopped, now());
    if (c.hubFrame > 1) {
        tap(kHome);  // a second tap during the wait does nothing
        frames(int(tapFrame + c.hubFrame - 1 - frame()));
        EXPECT_NE(workshop(), nullptr);
        frames(1);
    }
    EXPECT_EQ(frame(), tapFrame + c.hubFrame);
    EXPECT_TRUE(onHub());
    EXPECT_EQ(fullads, c.fulladsAfter);
    EXPECT_EQ(check_main_level, 0);
    seconds(1.0);
    EXPECT_TRUE(onHub());  // popped once only
}

// Home's delayed pop fires 30 frames after the tap's frame and the hub shows on the next; in the
// gift scene the pop is asked for at once and the hub shows on the tap's next frame.
INSTANTIATE_TEST_SUITE_P(SceneCodes, HomeControl,
                         ::testing::Values(HomeCase{3, 31, false}, HomeCase{10, 1, true}));

TEST_F(SettingPannelTest, HiddenControlsDoNotActAndShownAgainHomeLeaves) {
    overlay()->tabtool();
    tap(kSoundFanned);
    tap(kShareFanned);
    tap(kHome);
    seconds(0.6);
    EXPECT_EQ(music, 1);
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 0u);
    EXPECT_FALSE(onHub()) << "a tap where the hidden home control stands keeps the workshop";
    overlay()->viewPannel();
    tap(kHome);
    seconds(0.6);
    EXPECT_TRUE(onHub());
}

TEST_F(SettingPannelTest, SoundOffPausesOnlyTheMusicAndSoundOnRestoresBothVolumes) {
    AudioEngine* audio = AudioEngine::getInstance();
    audio->playBackgroundMusic("music.mp3", true);
    openFan();
    ASSERT_EQ(overlay()->soundButton()->getPosition(), Vec2(250, 720));
    const unsigned voice = audio->playEffect("CAMERA.mp3");
    tap(kSoundFanned);
    EXPECT_EQ(music, 0);
    EXPECT_FALSE(game->audio().isAudible("music.mp3", now()));
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.f);
    EXPECT_TRUE(game->audio().effect(voice)->isAudibleAt(now()));
    const size_t clicks = plays("Other button.mp3");
    seconds(0.8);
    tap(kSoundFanned);
    EXPECT_EQ(music, 1);
    EXPECT_EQ(plays("Other button.mp3"), clicks + 1);
    EXPECT_TRUE(game->audio().isAudible("music.mp3", now()));
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 1.f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1.f);

    overlay()->AfterComletePhase();  // called again: the fan stays where it is
    seconds(1.0);
    EXPECT_EQ(overlay()->soundButton()->getPosition(), Vec2(250, 720));
    EXPECT_EQ(overlay()->shareButton()->getPosition(), Vec2(340, 720));
}

TEST_F(SettingPannelTest, ShareSavesThePictureThroughTheScenesHookAndWaitsTwoAndAHalfSeconds) {
    openFan();
    engine::TextureCache::getInstance()->addImage("HelloWorld.png");  // shown by nothing
    frames(1);  // the frame that loaded it lets go of it
    tap(kShareFanned);
    EXPECT_TRUE(fileExists("Image_Save.png"));
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 1u);
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey("HelloWorld.png"), nullptr)
        << "the share empties the texture cache";
    EXPECT_EQ(workshop()->prepared, 1);
    EXPECT_EQ(workshop()->restored, 1);
    EXPECT_TRUE(overlay()->isVisible());
    seconds(2.4);
    tap(kShareFanned);
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 1u);
    seconds(0.2);
    tap(kShareFanned);
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 2u);
}

TEST_F(SettingPannelTest, ShareThatCannotSaveDoesNotOpenTheShareSheet) {
    std::filesystem::create_directories(game->folder() + "Image_Save.png");
    openFan();
    tap(kShareFanned);
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 0u);
    EXPECT_EQ(game->logCount("Image Captured Successfully"), 0u);
}

TEST_F(SettingPannelTest, AnOverlayMadeWithMusicOffSilencesWhatPlaysAndMutesTheTrack) {
    AudioEngine* audio = AudioEngine::getInstance();
    audio->playBackgroundMusic("music.mp3", true);
    music = 0;
    const unsigned voice = audio->playEffect("CAMERA.mp3");
    SceneSwitch::popScene();
    SceneSwitch::pushScene(scenetest::TestWorkshop::scene(3));
    frames(2);
    EXPECT_LE(game->audio().effect(voice)->stopped, now());
    EXPECT_FALSE(game->audio().isAudible("music.mp3", now()));
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.f);
}

}  // namespace
