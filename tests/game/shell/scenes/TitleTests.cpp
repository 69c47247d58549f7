// The splash and the title, from the launch: the music's start, the title's touch, back-key and
// jingle gates, the sound control, the share picture, and play leading into the shop.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "SceneTestSupport.h"
#include "engine/storage/KeyValueStore.h"
#include "shell/screens/SplashScreen.h"
#include "engine/director/TransitionScene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "hosts/headless/Script.h"
#include "shell/screens/LanguageSelection.h"
#include "shell/screens/Mainscreen.h"
#include "hub/levelscreen.h"
#include "shell/kit/TransitionRoundFade.h"

using namespace engine;

namespace {

// The splash enters in frame 1 and asks for the title in frame 6 (0.1 s); the title's clock
// starts from there, so title time T is frame 6 + 60 T.
constexpr uint64_t kTitleAskedFrame = 6;
const Vec2 kPlay(483, 185), kTitle(473, 444), kShare(74, 692), kSound(256, 157);

class TitleTest : public scenetest::GameFixture {
protected:
    void atTitleTime(double t) {
        const uint64_t target = kTitleAskedFrame + uint64_t(std::llround(t * 60));
        ASSERT_GE(target, frame());
        frames(int(target - frame()));
    }
    Mainscreen* title() const { return content<Mainscreen>(); }
    bool notesRunning() const {
        for (int i = 0; i < Mainscreen::kNoteEmitters; ++i)
            if (!title()->noteEmitter(i)->isActive()) return false;
        return true;
    }
};

TEST_F(TitleTest, SplashStartsTheMusicAtATenthOfASecondAndGivesWayToTheTitleWithoutATransition) {
    frames(1);
    ASSERT_NE(content<SplashScreen>(), nullptr);
    EXPECT_EQ(hostCalls("hideMore"), 1u);
    EXPECT_EQ(hostCalls("mainScreenFalse"), 1u);
    frames(4);
    EXPECT_TRUE(game->audio().musicTracks().empty());
    // An outfit from an earlier shop visit: the title takes it off.
    CAP_var = 3;
    iscapvisible = true;
    iscome_dressupview = 1;
    Issizeviewopen = true;
    frames(1);  // frame 6, 0.1 s
    ASSERT_EQ(game->audio().musicTracks().size(), 1u);
    EXPECT_TRUE(game->audio().musicTracks()[0].isClip("music.mp3"));
    EXPECT_TRUE(game->audio().musicTracks()[0].loop);
    EXPECT_FLOAT_EQ(AudioEngine::getInstance()->getBackgroundMusicVolume(), 1.0f);
    frames(1);
    EXPECT_NE(title(), nullptr);
    EXPECT_EQ(CAP_var, 0);
    EXPECT_FALSE(iscapvisible);
    EXPECT_EQ(iscome_dressupview, 0);
    EXPECT_FALSE(Issizeviewopen);
    EXPECT_EQ(hostCalls("call_multilang"), 2u);  // the launch's 10 and the title's 10
    EXPECT_EQ(game->bridge().callsOf("call_multilang").back().args, std::vector<std::string>{"10"});
}

TEST_F(TitleTest, TouchesWaitForThreeAndAHalfSecondsAndTheBackKeyForThree) {
    atTitleTime(2.95);
    game->back();
    EXPECT_EQ(hostCalls("getInstance"), 0u);
    atTitleTime(3.0);
    game->back();
    EXPECT_EQ(hostCalls("getInstance"), 1u);
    EXPECT_NE(title(), nullptr);  // the game never ends itself

    atTitleTime(3.45);
    tap(kPlay);
    EXPECT_EQ(plays("play button.mp3"), 0u);
    atTitleTime(3.5);
    tap(kPlay);
    EXPECT_EQ(plays("play button.mp3"), 1u);
}

TEST_F(TitleTest, TheJingleReplaysOnATitleTapOnlyFromFourAndAHalfSecondsAndAtMostEveryThree) {
    atTitleTime(2.0);
    EXPECT_EQ(plays("Seamlark.mp3"), 1u);
    atTitleTime(4.0);
    tap(kTitle);
    EXPECT_EQ(plays("Seamlark.mp3"), 1u);
    atTitleTime(4.5);
    tap(kTitle);
    EXPECT_EQ(plays("Seamlark.mp3"), 2u);
    EXPECT_EQ(title()->titleVoiceState(), 2);
    atTitleTime(7.0);
    tap(kTitle);
    EXPECT_EQ(plays("Seamlark.mp3"), 2u);
    atTitleTime(7.6);
    tap(kTitle);
    EXPECT_EQ(plays("Seamlark.mp3"), 3u);
}

TEST_F(TitleTest, PlayLeadsIntoTheShopThroughTheIrisHalfASecondLater) {
    atTitleTime(4.0);
    const uint64_t tapFrame = frame();
    tapNode(title()->playButton());
    tap(kPlay);  // touch is off after the first
    EXPECT_EQ(plays("play button.mp3"), 1u);
    game->back();
    EXPECT_EQ(hostCalls("getInstance"), 0u);

    // Armed in the tap's frame, the replace is asked for 30 frames later and the iris enters on
    // the next; it runs 90 frames and hands over to the shop on the frame after its finish.
    frames(int(tapFrame + 30 - frame()));
    EXPECT_NE(title(), nullptr);
    frames(1);
    EXPECT_NE(dynamic_cast<TransitionRoundFade*>(Director::getInstance()->getRunningScene()), nullptr);
    frames(90);
    EXPECT_NE(dynamic_cast<TransitionRoundFade*>(Director::getInstance()->getRunningScene()), nullptr);
    frames(1);
    EXPECT_NE(content<levelscreen>(), nullptr);
}

TEST_F(TitleTest, SoundControlPausesEverythingPlayingAndThenResumesItAtFullVolume) {
    atTitleTime(5.2);
    ASSERT_FLOAT_EQ(title()->soundButton()->getPositionX(), 256.f);
    tap(kSound);
    const unsigned click = game->audio().effectsOf("Other button.mp3").back()->id;
    EXPECT_EQ(music, 0);
    EXPECT_TRUE(game->audio().effect(click)->isPausedAt(now()));
    EXPECT_FALSE(game->audio().isAudible("music.mp3", now()));
    EXPECT_FLOAT_EQ(AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.f);
    EXPECT_FALSE(notesRunning());

    atTitleTime(5.5);
    tap(kSound);
    EXPECT_EQ(music, 1);
    EXPECT_EQ(plays("other button.mp3"), 1u);
    EXPECT_FALSE(game->audio().effect(click)->isPausedAt(now()));
    EXPECT_TRUE(game->audio().isAudible("music.mp3", now()));
    EXPECT_FLOAT_EQ(AudioEngine::getInstance()->getBackgroundMusicVolume(), 1.f);
    EXPECT_FLOAT_EQ(AudioEngine::getInstance()->getEffectsVolume(), 1.f);
    EXPECT_TRUE(notesRunning());
}

TEST_F(TitleTest, ATitleStartedWithMusicOffStopsItsNotesAndLeavesTheTrackAsItWas) {
    atTitleTime(5.2);
    tap(kSound);  // music off, track paused
    game->back();
    // Back on the title through the shop (its back key works 3 s after it arrived), music still off.
    tap(kPlay);
    seconds(5.2);
    ASSERT_NE(content<levelscreen>(), nullptr);
    game->back();
    frames(1);
    ASSERT_NE(title(), nullptr);
    EXPECT_FALSE(notesRunning());
    EXPECT_FALSE(game->audio().isAudible("music.mp3", now()));
    seconds(5.1);
    EXPECT_FLOAT_EQ(title()->soundButton()->getPositionX(), 256.f);
}

TEST_F(TitleTest, SharePictureLeavesOutThePlayAndShareButtonsAndLocksTouchForTwoSeconds) {
    atTitleTime(4.0);
    tap(kShare);
    ASSERT_EQ(hostCalls("SaveImageAndroidJNI"), 1u);
    EXPECT_EQ(game->bridge().callsOf("SaveImageAndroidJNI")[0].args, std::vector<std::string>{"Image_Save.png"});
    RefPtr<Image> shot = Image::createWithFile(game->folder() + "Image_Save.png");
    RefPtr<Image> background = Image::createWithFile(gametest::assetsFolder() + "main_screen_bg.png");
    ASSERT_TRUE(shot && background);
    // Where the share button sits only the background shows.
    EXPECT_EQ(shot->pixelAt(74, 768 - 692), background->pixelAt(74, 768 - 692));
    EXPECT_TRUE(title()->shareButton()->isVisible());
    EXPECT_TRUE(title()->playButton()->isVisible());

    seconds(1.9);
    tap(kPlay);
    EXPECT_EQ(plays("play button.mp3"), 0u);
    seconds(0.2);
    tap(kPlay);
    EXPECT_EQ(plays("play button.mp3"), 1u);
}

TEST_F(TitleTest, ShareThatCannotSaveItsPictureDoesNotOpenTheShareSheet) {
    std::filesystem::create_directories(game->folder() + "Image_Save.png");  // a folder in the file's way
    atTitleTime(4.0);
    tap(kShare);
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 0u);
}

TEST_F(TitleTest, BackKeyClosesTheLanguagePopupWhenOneIsOpen) {
    atTitleTime(3.6);
    title()->MultiLanguage_Action(0);
    ASSERT_NE(multi, nullptr);
    game->back();
    EXPECT_EQ(isopen_multi_lang, 0);
    EXPECT_EQ(multi, nullptr);
    EXPECT_EQ(hostCalls("getInstance"), 0u);
    EXPECT_EQ(hostCalls("mainScreenTrue"), 2u);  // the popup timer's and the back key's
}

// The popup's flags: four a row at y 594 and 393, three at y 201; its close at the top right.
const Vec2 kFlagAt[11] = {{269, 594}, {440, 594}, {605, 594}, {765, 594}, {269, 393}, {440, 393},
                          {605, 393}, {765, 393}, {269, 201}, {440, 201}, {605, 201}};
const Vec2 kPopupClose(874, 687), kOnTheDimmerOnly(980, 60);

TEST_F(TitleTest, TheLanguagePopupsCloseTakesATapAndItsDimmerSwallowsTheRest) {
    atTitleTime(4.0);
    title()->MultiLanguage_Action(0);  // what the title's language button does, off the canvas
    ASSERT_NE(multi, nullptr);
    LanguageSelection* popup = multi;
    frames(1);

    // The dimmer covers the canvas: a tap beside the buttons, or over the title's share button,
    // reaches neither the popup's buttons nor the title below, and asks nothing of the host.
    game->bridge().clear();
    tap(kOnTheDimmerOnly);
    tap(kShare);
    EXPECT_EQ(plays("Other button.mp3"), 0u);
    EXPECT_TRUE(game->bridge().calls().empty());
    EXPECT_FALSE(game->store().hasKey(LanguageSelection::kIsLocalKey));
    EXPECT_EQ(isopen_multi_lang, 1);
    EXPECT_EQ(popup->getPosition(), Vec2());

    // The close over the title switches the home-screen promotion back on.
    tap(kPopupClose);
    EXPECT_EQ(plays("Other button.mp3"), 1u);
    EXPECT_EQ(hostCalls("mainScreenTrue"), 1u);
    EXPECT_EQ(hostCalls("showMore"), 1u);
    EXPECT_EQ(isopen_multi_lang, 0);
    EXPECT_EQ(popup->getPosition(), Vec2(LanguageSelection::kParkedX, LanguageSelection::kParkedY));
    EXPECT_EQ(popup->getParent(), title()) << "parked, not removed";
    // Parked out of reach, the title takes its touches again.
    seconds(0.5);
    tap(kPlay);
    EXPECT_EQ(plays("play button.mp3"), 1u);
}

class TitleLanguageFlag : public TitleTest, public ::testing::WithParamInterface<int> {};

TEST_P(TitleLanguageFlag, TakesATapAndPicksItsLanguage) {
    const int flag = GetParam();
    atTitleTime(4.0);
    title()->MultiLanguage_Action(0);
    ASSERT_NE(multi, nullptr);
    LanguageSelection* popup = multi;
    frames(1);
    game->bridge().clear();
    tap(kFlagAt[flag]);
    EXPECT_EQ(LanguageID, flag);
    EXPECT_EQ(isopen_multi_lang, 0);
    EXPECT_TRUE(game->store().getBoolForKey(LanguageSelection::kIsLocalKey));
    EXPECT_EQ(game->store().getIntegerForKey(LanguageSelection::kLanguageKey), flag);
    // The popup tells the host the pick first; the title it restarts at then tells its own 10.
    const auto told = game->bridge().callsOf("call_multilang");
    ASSERT_GE(told.size(), 1u);
    EXPECT_EQ(told[0].args, std::vector<std::string>{std::to_string(flag)});
    EXPECT_EQ(hostCalls("showMore"), 2u) << "the popup's, then the new title's own";
    EXPECT_EQ(popup->getPosition(), Vec2(LanguageSelection::kParkedX, LanguageSelection::kParkedY));
    EXPECT_EQ(plays("Other button.mp3"), 1u);
    EXPECT_EQ(plays("play button.mp3"), 0u);
    frames(1);  // the restart through the iris
    auto* iris = dynamic_cast<TransitionRoundFade*>(Director::getInstance()->getRunningScene());
    ASSERT_NE(iris, nullptr);
    EXPECT_FLOAT_EQ(iris->getDuration(), 1.5f);
    EXPECT_EQ(iris->getColor(), Color3B(100, 100, 100));
}

INSTANTIATE_TEST_SUITE_P(EveryFlag, TitleLanguageFlag, ::testing::Range(0, 11));

TEST_F(TitleTest, TheHeadlessExampleScriptReachesTheShopAtTheTimesOfTheTitle) {
    std::ifstream in(gametest::sourceFolder() + "scripts/examples/title.txt");
    ASSERT_TRUE(in);
    std::vector<headless::ScriptEvent> events;
    headless::ScriptError error;
    ASSERT_TRUE(headless::parseScript(in, events, error)) << error.message;
    game->host().runScript(events, 7.0);
    std::vector<std::string> scenes;
    for (const auto& ev : game->host().traceEvents())
        if (ev.kind == "scene") scenes.push_back(ev.format());
    // The tap at 4.0 s (frame 240): the iris 0.5 s later, the shop when it has run its 1.5 s.
    EXPECT_EQ(scenes, (std::vector<std::string>{"1 0.017 scene SplashScreen", "7 0.117 scene Mainscreen",
                                                "271 4.517 scene TransitionRoundFade",
                                                "362 6.033 scene levelscreen"}));
}

class TitleWithStoredLanguage : public TitleTest {
    gametest::GameOptions options() const override {
        gametest::GameOptions o = TitleTest::options();
        o.deviceLanguage = "fr";
        return o;
    }
    void prepareStore() override {
        game->store().setBoolForKey(LanguageSelection::kIsLocalKey, true);
        game->store().setIntegerForKey(LanguageSelection::kLanguageKey, 4);
    }
};

class TitleOnAFrenchDevice : public TitleTest {
    gametest::GameOptions options() const override {
        gametest::GameOptions o = TitleTest::options();
        o.deviceLanguage = "fr";
        return o;
    }
};

TEST_F(TitleOnAFrenchDevice, TakesTheDeviceLanguageWithoutAStoredChoice) {
    frames(7);
    EXPECT_EQ(LanguageID, 1);
}

TEST_F(TitleWithStoredLanguage, TakesTheStoredChoiceOverTheDeviceLanguageAndStillTellsTheHostTen) {
    frames(7);
    EXPECT_EQ(LanguageID, 4);
    EXPECT_EQ(game->bridge().callsOf("call_multilang").back().args, std::vector<std::string>{"10"});
}

struct DeviceLanguage {
    int index;
    int language;
};
void PrintTo(const DeviceLanguage& c, std::ostream* os) { *os << "index " << c.index; }

class TitleLanguagePick : public ::testing::TestWithParam<DeviceLanguage> {};

TEST_P(TitleLanguagePick, MapsTheDeviceLanguageIndex) {
    EXPECT_EQ(Mainscreen::languageForDeviceIndex(GetParam().index), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(Table, TitleLanguagePick,
                         ::testing::Values(DeviceLanguage{54, 0}, DeviceLanguage{19, 1}, DeviceLanguage{10, 2},
                                           DeviceLanguage{15, 3}, DeviceLanguage{41, 4}, DeviceLanguage{29, 5},
                                           DeviceLanguage{26, 6}, DeviceLanguage{34, 7}, DeviceLanguage{2, 8},
                                           DeviceLanguage{21, 9}, DeviceLanguage{13, 10}, DeviceLanguage{0, 10},
                                           DeviceLanguage{99, 10}));

}  // namespace
