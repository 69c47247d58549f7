// The punching: the countdown, the free first press, the judged presses by when they come (a table
// of press times after the belt starts), the dead time after a press, the belt laid again every
// 8.0 s of running (also while it stands), the lowest mark under the tip counting, the end after
// five judged hits with the buckle panel 2.5 s later, and presses past the pool of a hundred holes.
#include "BeltTestSupport.h"

#include <cmath>

#include "shell/kit/SettingPannel.h"


namespace belttest {
namespace {

using engine::Vec2;

constexpr const char* kGreat = "pnl1_great.png";
constexpr const char* kMiss = "pnl1_misss.png";
constexpr float kTipX = 193.f;

class Punching : public BeltTest {
protected:
    void SetUp() override {
        BeltTest::SetUp();
        open();
        toPunching(2);
        nextTapped = now();
    }
    /// From the next tap: the countdown, the press coming down, touch back at 5.5 s.
    void toFirstPress() {
        seconds(nextTapped + 5.6 - now());
        ASSERT_TRUE(belt()->isTouchEnabled());
    }
    size_t voices(std::initializer_list<const char*> clips) const {
        size_t n = 0;
        for (const char* clip : clips) n += plays(clip);
        return n;
    }
    size_t praises() const {
        return voices({"AMAZING .mp3", "AWESOME .mp3", "FANTASTIC .mp3", "LOVLY .mp3", "TERRIFIC .mp3"});
    }
    size_t refusals() const { return voices({"NO.mp3", "NOT THAT 1.mp3", "THAT'S WRONG .mp3", "TRY AGAIN .mp3"}); }
    /// The x of the mark nearest to the punch tip.
    float nearestMark() const {
        float best = 1e9f;
        for (const engine::Sprite* mark : belt()->redMarks)
            if (std::fabs(mark->getPositionX() - kTipX) < std::fabs(best - kTipX)) best = mark->getPositionX();
        return best;
    }
    double nextTapped = 0.0;
};

TEST_F(Punching, TheCountdownShowsThreeTwoOneGoAndBringsThePressDown) {
    struct Frame {
        double at;
        const char* picture;  // null: the countdown is gone
    };
    const Frame frames[] = {{1.55, "pnl_screen_3.png"}, {2.55, "pnl_screen_2.png"}, {3.55, "pnl_screen_1.png"},
                            {4.55, "countToStart0.png"}, {5.55, nullptr}};
    EXPECT_FALSE(belt()->isTouchEnabled());
    for (const Frame& f : frames) {
        seconds(nextTapped + f.at - now());
        SCOPED_TRACE(f.at);
        if (f.picture) {
            EXPECT_FLOAT_EQ(belt()->countdown->getScale(), 1.f);
            EXPECT_TRUE(shows(belt()->countdown, f.picture));
        } else {
            EXPECT_FLOAT_EQ(belt()->countdown->getScale(), 0.f);
        }
    }
    EXPECT_EQ(plays("321 go.mp3"), 1u);
    EXPECT_TRUE(belt()->isTouchEnabled());
    seconds(0.5);
    EXPECT_FLOAT_EQ(belt()->machineParts[3]->getPositionY(), 394.f) << "the press is down over the belt";
    EXPECT_FALSE(belt()->overlay()->isHidden()) << "the overlay's controls are back at 6.0 s";
    // Without a press nothing moves and nothing times out; the hand pulses beside the switch.
    const float strip = belt()->beltStrip->getPositionX();
    seconds(20.0);
    EXPECT_FLOAT_EQ(belt()->beltStrip->getPositionX(), strip);
    EXPECT_TRUE(belt()->isTouchEnabled());
    EXPECT_GT(belt()->handHint->getScale(), 0.9f);
    EXPECT_EQ(greenLights(), 0);
}

// The table of press times. Each row presses `after` seconds after the latest belt start (the
// belt starts 1.5 s after a press and runs 100 units a second to the left; the marks stand 145
// apart, mark i at 191 + 145 i before the first press, and count while the 28-wide tip at x 193
// overlaps the 40-wide mark: within 34 units).
TEST_F(Punching, PressTimesDecideWhatCounts) {
    toFirstPress();
    const size_t voicesBefore = praises() + refusals();  // the material drop's praise
    // The free first press: great, the first light, the roll turning; not judged. It comes as
    // the press is still coming down.
    press();
    EXPECT_TRUE(shows(belt()->greatSign, kGreat));
    EXPECT_FLOAT_EQ(belt()->greatSign->getScale(), 1.f);
    EXPECT_EQ(greenLights(), 1);
    EXPECT_TRUE(shows(belt()->switchButton, "pnl_switch_green.png"));
    seconds(1.2);
    EXPECT_FLOAT_EQ(belt()->greatSign->getScale(), 0.f);
    EXPECT_NE(belt()->roll->numberOfRunningActions(), 0u) << "the roll turns";
    EXPECT_EQ(praises() + refusals(), voicesBefore);

    // The voice of a judgement: a praise, a refusal, or none within 3 s of the voice before.
    enum Voice { Praise, Refusal, Silent };
    struct Row {
        const char* what;
        double after;
        bool counts;
        int lights;
        Voice voice;
    };
    const Row rows[] = {
        {"mark 1 under the tip", 1.45, true, 2, Praise},
        {"between marks 1 and 2, 2.5 s after the praise", 1.00, false, 2, Silent},
        {"mark 3 under the tip", 1.90, true, 3, Praise},
        {"mark 4 under the tip after a tap in the dead time, 2.95 s after the praise", 1.45, true, 4, Silent},
        {"laid again at 8.0 s: mark 1, counted before, under the tip again", 8.05, true, 5, Praise},
        {"mark 6 48 units past the tip; laid again while it stands", 6.70, false, 5, Refusal},
        {"mark 2 under the tip, 2.95 s after the refusal: the fifth judged hit", 1.45, true, 6, Silent},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.lights == 4) {
            // Touch is off from a press until 2.5 s after it: a tap at 2.4 s does nothing.
            seconds(lastPress + 2.4 - now());
            const size_t presses = plays("switch on.mp3");
            tapNode(belt()->switchButton);
            EXPECT_EQ(plays("switch on.mp3"), presses);
        }
        waitRunning(row.after);
        ASSERT_TRUE(belt()->isTouchEnabled());
        EXPECT_TRUE(shows(belt()->switchButton, "pnl_switch_red.png"));
        const size_t praised = praises(), refused = refusals();
        press();
        // The belt stops, its pictures set back; the marks show where they stopped.
        EXPECT_FLOAT_EQ(belt()->beltStrip->getPositionX(), -205.f);
        EXPECT_FLOAT_EQ(belt()->stripFront->getPositionX(), -73.f);
        EXPECT_FLOAT_EQ(belt()->redMarks[50]->getScale(), 1.f);
        seconds(0.45);
        EXPECT_EQ(greenLights(), row.lights - (row.counts ? 1 : 0)) << "judged 0.5 s after the press";
        seconds(0.1);
        EXPECT_EQ(greenLights(), row.lights);
        EXPECT_TRUE(shows(belt()->greatSign, row.counts ? kGreat : kMiss));
        EXPECT_FLOAT_EQ(belt()->greatSign->getScale(), 1.f);
        EXPECT_EQ(praises() - praised, row.voice == Praise ? 1u : 0u);
        EXPECT_EQ(refusals() - refused, row.voice == Refusal ? 1u : 0u);
        if (row.lights == 5 && !row.counts) {
            // Laid again 8.0 s after the latest start while the belt stands: the shown marks
            // jump, the holes stay where the belt stopped.
            const Vec2 hole = belt()->holes[5]->getPosition();
            seconds(lastPress + 1.35 - now());
            EXPECT_FLOAT_EQ(belt()->redMarks[1]->getPositionX(), 191.f);
            EXPECT_FLOAT_EQ(belt()->redMarks[1]->getScale(), 1.f);
            EXPECT_EQ(belt()->holes[5]->getPosition(), hole);
        }
    }
    // The end: the machine fades 2.5 s after the judgement and the buckle panel comes.
    const double judged = lastPress + 0.5;
    seconds(judged + 2.45 - now());
    EXPECT_EQ(plays("SELECT YOUR FAVORITE BUCKLE .mp3"), 0u);
    EXPECT_FALSE(belt()->isTouchEnabled());
    seconds(0.1);
    EXPECT_EQ(plays("SELECT YOUR FAVORITE BUCKLE .mp3"), 1u);
    EXPECT_TRUE(shows(belt()->background, "pnl2_bg_iped.png"));
    EXPECT_EQ(belt()->switchButton, nullptr) << "the machine is taken away";
    seconds(0.2);
    EXPECT_EQ(belt()->background->getOpacity(), 255);
    EXPECT_FLOAT_EQ(belt()->buckles[0]->getScale(), 0.65f);
    EXPECT_FALSE(belt()->isTouchEnabled());
    seconds(0.8);
    EXPECT_TRUE(belt()->isTouchEnabled()) << "3.5 s after the judgement";
}

// Two marks under the tip at once (laid there by the test): only the lower index counts.
TEST_F(Punching, TheLowestMarkUnderTheTipCounts) {
    toFirstPress();
    press();
    waitRunning(1.0);
    press();
    belt()->redMarks[7]->setPositionX(kTipX + 5.f);
    belt()->redMarks[3]->setPositionX(kTipX - 5.f);
    seconds(0.55);
    EXPECT_EQ(greenLights(), 2);
    EXPECT_FALSE(belt()->redMarks[3]->isVisible()) << "the counted mark hides";
    EXPECT_TRUE(belt()->redMarks[7]->isVisible());
}

// A hundred holes, one a press; from the 101st press the holes are punched again in turn (the
// first one moves under the punch), and the machine plays on.
TEST_F(Punching, PressesPastTheHundredthPunchTheHolesAgainInTurn) {
    toFirstPress();
    press();
    for (int n = 2; n <= 101; ++n) {
        ASSERT_TRUE(waitForTouch()) << "press " << n;
        // A press between marks, so the punching never ends.
        for (int i = 0; i < 300 && std::fabs(nearestMark() - kTipX) < 50.f; ++i) frames(1);
        ASSERT_GE(std::fabs(nearestMark() - kTipX), 50.f) << "press " << n;
        if (n == 101) {
            ASSERT_NE(belt()->holes[0]->getPositionX(), 191.f) << "hole 0 has travelled off";
        }
        press();
    }
    EXPECT_EQ(plays("switch on.mp3"), 101u);
    EXPECT_EQ(greenLights(), 1);
    seconds(0.35);
    EXPECT_EQ(belt()->holes[0]->getPosition(), Vec2(191.f, 344.f)) << "the 101st press punches hole 0 again";
    EXPECT_FLOAT_EQ(belt()->holes[0]->getScale(), 1.f);
    EXPECT_TRUE(waitForTouch());
}

}  // namespace
}  // namespace belttest
