// The host bridge: what each operation asks of the host, a missing method, the host's callbacks
// and the view-squeeze hand-over between the host's thread and the engine's.
#include "ShellFixture.h"

#include <ostream>

#include <thread>

#include "engine/base/Settings.h"
#include "shell/platform/GameSettings.h"
#include "shell/platform/Globals.h"
#include "shell/kit/SceneKit.h"
#include "shell/platform/demoClass.h"

namespace shelltest {
namespace {

// Drives the demoClass operations and host callbacks against a recording bridge, and follows
// view-squeeze messages until they scale a screen. An operation is checked by the class, method
// and arguments the bridge recorded. A squeeze passes through two shared globals: the message
// stores a number in ScalePixels and raises IsScaleWithAnimation, and a running screen later
// applies the number and lowers the flag. The tests therefore let frames pass between sending a
// squeeze and reading the screen's scale.
struct OperationCase {
    const char* name;
    void (*operation)();
    const char* method;
    std::vector<std::string> args;
    bool onBridgeClass;  // AndroidJNI rather than the host activity
};
// Lets GoogleTest print a failing case by its name instead of as raw bytes.
void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface rather than TestWithParam, because ShellTest already brings the
// ::testing::Test base and a second one would be ambiguous.
class BridgeOperation : public ShellTest, public ::testing::WithParamInterface<OperationCase> {};

TEST_P(BridgeOperation, AsksTheHostForItsMethod) {
    start();
    // Drops whatever the start asked of the host, so that exactly one recorded call can be
    // demanded below.
    game->bridge().clear();
    GetParam().operation();
    const auto calls = game->bridge().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, GetParam().method);
    EXPECT_EQ(calls[0].args, GetParam().args);
    const GameSettings settings;
    // Three classes are possible: the bridge class for cases marked so, the engine's activity for
    // showInterstitialAd, and the game's own activity for the rest. The std::string makes the
    // comparison one of text, not of pointers.
    EXPECT_EQ(calls[0].className, GetParam().onBridgeClass ? settings.hostBridgeClass()
                                  : GetParam().method == std::string("showInterstitialAd") ? settings.hostEngineActivityClass()
                                                                                             : settings.hostActivityClass());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, BridgeOperation,
    ::testing::Values(
        OperationCase{"ShowMore", [] { demoClass::QivPromotion_ShowMoreButton(); }, "showMore", {}, false},
        OperationCase{"HideMore", [] { demoClass::QivPromotion_HideMoreButton(); }, "hideMore", {}, false},
        OperationCase{"PopupOn", [] { demoClass::QivPromotion_ShowHomeScreenPopup(true); }, "mainScreenTrue", {}, false},
        OperationCase{"PopupOff", [] { demoClass::QivPromotion_ShowHomeScreenPopup(false); }, "mainScreenFalse", {}, false},
        OperationCase{"Language", [] { demoClass::My_LanguageCodeIs(10); }, "call_multilang", {"10"}, false},
        OperationCase{"Share", [] { demoClass::Open_Share_Sheet(); }, "SaveImageAndroidJNI", {"Image_Save.png"}, true},
        OperationCase{"FullScreenAd", [] { demoClass::ShowFullScreenAd(); }, "showInterstitialAd", {}, false},
        OperationCase{"ActivityInstance", [] { demoClass::GetActivityInstance(); }, "getInstance", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, AMissingHostMethodIsSkippedWithOneLogLine) {
    start();
    game->bridge().removeMethod("showInterstitialAd");
    // Taken after the start, so only the line written by the skipped call is counted.
    const size_t before = game->log().size();
    demoClass::ShowFullScreenAd();
    EXPECT_TRUE(game->bridge().callsOf("showInterstitialAd").empty());
    EXPECT_EQ(game->log().size(), before + 1);
}

TEST_F(ShellTest, TheEmptyOperationsAskNothing) {
    start();
    game->bridge().clear();
    demoClass::LoadQivPromotion();
    demoClass::Initialize_AdmobBanner();
    demoClass::ShowAdmobBanner(true);
    demoClass::StartAnimation();
    demoClass::Photo_Save();
    EXPECT_TRUE(game->bridge().calls().empty());
}

TEST_F(ShellTest, RewardCallbacksShowAMessageAndStoreTheFlag) {
    start();
    demoClass::onAdColonyAdAvailable();
    EXPECT_TRUE(demoClass::isAdcolonyAdAvailable());
    EXPECT_EQ(game->logCount("MessageBox: AdColony ad Available: AdColony ad Available"), 1u);
    // Showing the video uses up the ad: the flag set by the callback above goes back to false, and
    // its key is in the store.
    demoClass::onAdColonyVideoShown();
    EXPECT_FALSE(demoClass::isAdcolonyAdAvailable());
    EXPECT_TRUE(game->store().hasKey(demoClass::kAdColonyKey));
    demoClass::onSaveShareCallback();
    EXPECT_EQ(game->logCount("Save Share New Call Back"), 1u);
}

struct SqueezeCase {
    const char* text;
    // The percent kept, plus one, with its sign: "-90" gives -89, and " 12px" is read as 12, kept
    // to 50 and stored as 51.
    float stored;
    const char* logLine;
    int keptAs;  // the percent kept, when it had to be (0: taken as sent)
};

// Each text is checked for the stored number, its "View Scale" line and at most one further line.
// "99999999999" shows the whole path: it is logged as 2147483647, the largest int, kept to 100 and
// stored as 101. "abc" is logged as 0 and also ends at 101, but with the no-number line instead of
// the clamp line.
TEST_F(ShellTest, ViewSqueezeStoresTheNumberPlusOneThenTheFlagKeptToWhatABannerLeaves) {
    start();
    // A banner leaves 50 to 100 percent of the height; the sign says which edge stays put. A
    // value beyond that is kept to the nearest end with one more log line; a message without a
    // usable number (none, or 0) is no squeeze, with a line of its own.
    const SqueezeCase cases[] = {{"-90", -89.f, "-90 View Scale", 0},
                                 {"90", 91.f, "90 View Scale", 0},
                                 {"100", 101.f, "100 View Scale", 0},
                                 {"-100", -99.f, "-100 View Scale", 0},
                                 {"50", 51.f, "50 View Scale", 0},
                                 {"-50", -49.f, "-50 View Scale", 0},
                                 {"abc", 101.f, "0 View Scale", 0},
                                 {"0", 101.f, "0 View Scale", 0},
                                 {"", 101.f, "0 View Scale", 0},
                                 {" 12px", 51.f, "12 View Scale", 50},
                                 {"-1", -49.f, "-1 View Scale", -50},
                                 {"49", 51.f, "49 View Scale", 50},
                                 {"101", 101.f, "101 View Scale", 100},
                                 {"-2147483648", -99.f, "-2147483648 View Scale", -100},
                                 {"99999999999", 101.f, "2147483647 View Scale", 100}};
    const std::string noNumber = "View Scale message without a usable number; taken as no squeeze (100 percent)";
    for (const SqueezeCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Lowered by hand, since the case before left it raised and the check after the squeeze
        // would otherwise prove nothing.
        IsScaleWithAnimation = false;
        // The log grows over all cases and several of them write the same line, so the counts are
        // compared with those before the message.
        const size_t noNumberBefore = game->logCount(noNumber);
        const size_t lineBefore = game->logCount(c.logLine);
        game->squeeze(c.text);
        EXPECT_TRUE(IsScaleWithAnimation);
        EXPECT_EQ(ScalePixels.load(), c.stored);
        EXPECT_EQ(game->logCount(c.logLine), lineBefore + 1);
        const bool none = std::string(c.logLine) == "0 View Scale";
        EXPECT_EQ(game->logCount(noNumber), noNumberBefore + (none ? 1u : 0u));
        // The number as it was logged, not as it was sent: for " 12px" this is "12".
        const std::string sent = std::string(c.logLine).substr(0, std::string(c.logLine).find(' '));
        const std::string clampLine = "View Scale " + sent +
                                      " is beyond what a banner leaves (50 to 100 percent either way); taken as " +
                                      std::to_string(c.keptAs);
        // An absolute count works here because no two clamped cases share a logged number.
        EXPECT_EQ(game->logCount(clampLine), c.keptAs != 0 ? 1u : 0u);
    }
}

// A screen that follows the squeeze with its layer held at 0.85 across.
class SqueezedScreen : public SceneKit::Screen<SqueezedScreen> {
public:
    // Only the first narrowing value, 0.85, is checked below, as the screen's horizontal scale.
    static constexpr SceneKit::StartConfig kStart{.settingsOverlay = false,
                                                  .narrowing = SceneKit::Narrowing{0.85f, 1.3f, 0.f}};
    bool init() override {
        if (!beginScene(kStart)) return false;
        finishScene();
        return true;
    }
};

// The sign picks the anchor and the size picks the scale. "-90" is stored as -89, giving anchor y
// 0 and scale 0.89; "79" is stored as 80, giving anchor y 1 and scale 0.80.
TEST_F(ShellTest, TheSqueezeIsAppliedOnceAndAnchoredByItsSign) {
    start();
    auto* screen = SqueezedScreen::create();
    layer()->addChild(screen);
    const std::pair<const char*, engine::Vec2> cases[] = {{"-90", {0.5f, 0.f}}, {"79", {0.5f, 1.f}}};
    for (const auto& [text, anchor] : cases) {
        game->squeeze(text);
        game->seconds(0.6);
        // The screen has lowered the flag itself, so the same message is not applied again on
        // later frames.
        EXPECT_FALSE(IsScaleWithAnimation) << text;
        EXPECT_EQ(screen->getAnchorPoint(), anchor) << text;
        EXPECT_FLOAT_EQ(screen->getScaleY(), std::fabs(ScalePixels.load()) / 100.f) << text;
        EXPECT_FLOAT_EQ(screen->getScaleX(), 0.85f) << text;
    }
    // One line per squeeze, although many frames ran in the 0.6 seconds; a squeeze applied twice
    // would log it twice.
    EXPECT_EQ(game->logCount("My Scaleing Done 0.890000"), 1u);
    EXPECT_EQ(game->logCount("My Scaleing Done 0.800000"), 1u);
}

// A stray message without a number, or a 0, leaves the view its whole height.
TEST_F(ShellTest, ASqueezeWithoutAUsableNumberLeavesTheWholeHeight) {
    start();
    auto* screen = SqueezedScreen::create();
    layer()->addChild(screen);
    // A real squeeze comes before each useless message, so the screen has to grow back from 0.71
    // or 0.61 and cannot pass by having stayed as it was.
    for (const char* text : {"70", "abc", "60", "0"}) {
        game->squeeze(text);
        game->seconds(0.6);
        const bool none = std::string(text) == "abc" || std::string(text) == "0";
        // Full height is 1.01, not 1, because the stored number is the percent plus one.
        EXPECT_FLOAT_EQ(screen->getScaleY(), none ? 1.01f : (std::stoi(text) + 1) / 100.f) << text;
    }
}

// A second thread sends 400 messages while this one runs frames. The numbers before the last stay
// within 50 to 99, so their scales end at 1.00; only the final 100 gives 1.01, which tells the
// last message from all the others.
TEST_F(ShellTest, SqueezesFromTheHostThreadAreNeverLostOrTorn) {
    start();
    auto* screen = SqueezedScreen::create();
    layer()->addChild(screen);
    constexpr int kMessages = 400;
    std::atomic<bool> done{false};
    std::thread hostThread([&] {
        // Squeezes a banner can ask for (50 to 99 percent), the last one 100.
        for (int i = 1; i <= kMessages; ++i)
            demoClass::onScaleMyView(std::to_string(i == kMessages ? 100 : 50 + i % 50).c_str());
        // Set after the last message, so the polling loop cannot stop while messages are still to
        // come.
        done = true;
    });
    while (!done) game->frames(1);  // the engine thread polls while the host sends
    hostThread.join();
    // The last message may arrive after the loop's final frame, so more frames are needed to pick
    // it up and finish its animation.
    game->seconds(0.6);
    EXPECT_FALSE(IsScaleWithAnimation);
    EXPECT_FLOAT_EQ(screen->getScaleY(), 1.01f) << "the last message wins";
}

}  // namespace
}  // namespace shelltest
