// The eases: each curve at its ends and its middle, driven through the ease action on a move of
// 100 units, and the plain rate wrapper, which must not bend its action at all.
#include <functional>

#include "ActionTestSupport.h"
#include "engine/actions/Actions.h"
#include "engine/actions/EaseCurves.h"

namespace engine::testing {
namespace {

class EaseActions : public ActionFixture {};

struct EaseCase {
    const char* name;
    std::function<ActionEase*(ActionInterval*)> wrap;
    double halfWay;  // the curve at 0.5 (textbook values of these curves)
};

TEST_F(EaseActions, EachCurveStartsAt0EndsAt1AndPassesItsHalfWayValue) {
    const EaseCase cases[] = {
        {"rate 50 (no curve)", [](ActionInterval* a) { return EaseRateAction::create(a, 50.f); }, 0.5},
        {"in, rate 2", [](ActionInterval* a) { return EaseIn::create(a, 2.f); }, 0.25},
        {"out, rate 2", [](ActionInterval* a) { return EaseOut::create(a, 2.f); }, 0.70710678},
        {"in-out, rate 3", [](ActionInterval* a) { return EaseInOut::create(a, 3.f); }, 0.5},
        {"sine in", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.29289322},
        {"sine out", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.70710678},
        {"sine in-out", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.5},
        {"exponential in", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 0.03125},
        {"exponential out", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 0.96875},
        {"elastic in", [](ActionInterval* a) { return EaseElasticIn::create(a); }, -0.015625},
        {"elastic out", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 1.015625},
        {"elastic in-out", [](ActionInterval* a) { return EaseElasticInOut::create(a); }, 0.5},
        {"back in", [](ActionInterval* a) { return EaseBackIn::create(a); }, -0.0876975},
        {"back out", [](ActionInterval* a) { return EaseBackOut::create(a); }, 1.0876975},
        {"back in-out", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 0.5},
        {"bounce in", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0.234375},
        {"bounce out", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.765625},
        {"bounce in-out", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node->setPosition(0, 0);
        ActionEase* ease = c.wrap(MoveTo::create(2.f, Vec2(100, 0)));
        EXPECT_FLOAT_EQ(ease->getDuration(), 2.f);
        ease->startWithTarget(node);
        ease->update(0.f);
        EXPECT_EQ(node->getPositionX(), 0.f);
        ease->update(0.5f);
        EXPECT_NEAR(node->getPositionX(), 100.0 * c.halfWay, 1e-4);
        ease->update(1.f);
        EXPECT_EQ(node->getPositionX(), 100.f);  // exactly on the end
    }
}

TEST_F(EaseActions, TheCurvesTurnBackWhereTheyShould) {
    // Bounce: the first arc lands at 1/2.75 and the ball rises again to 0.75 at 1.5/2.75.
    EXPECT_NEAR(ease::bounceOut(1.0 / 2.75), 1.0, 1e-12);
    EXPECT_NEAR(ease::bounceOut(1.5 / 2.75), 0.75, 1e-12);
    // Back in backs up: its lowest point is about -0.1 near t = 0.42.
    EXPECT_LT(ease::backIn(0.42), -0.09);
    // A longer elastic period swings less often: the first overshoot comes later.
    EXPECT_GT(ease::elasticOut(0.1, 0.3), 1.0);
    EXPECT_LT(ease::elasticOut(0.1, 1.0), 1.0);
}

TEST_F(EaseActions, ThePlainRateWrapperRunsItsActionUnchanged) {
    // The game's title flies in under a rate-50 ease: it must move exactly as without it.
    auto build = [] {
        return Sequence::create(MoveTo::create(0.5f, Vec2(473, 444)),
                                JumpTo::create(0.3f, Vec2(700, 444), 100.f, 1),
                                JumpTo::create(0.3f, Vec2(473, 444), 100.f, 1), nullptr);
    };
    RefPtr<Node> plain = Node::create();
    plain->setPosition(473, 1500);
    node->setPosition(473, 1500);
    auto* bare = build();
    auto* eased = EaseRateAction::create(build(), 50.f);
    EXPECT_FLOAT_EQ(eased->getRate(), 50.f);
    bare->startWithTarget(plain);
    start(eased);
    int frames = 0;
    while (!stepFrame()) {
        bare->step(kFrame);
        ASSERT_EQ(node->getPosition(), plain->getPosition()) << "frame " << journal.frame;
        ++frames;
    }
    bare->step(kFrame);
    EXPECT_TRUE(bare->isDone());
    EXPECT_EQ(node->getPosition(), plain->getPosition());
    EXPECT_EQ(node->getPosition(), Vec2(473, 444));
    EXPECT_EQ(frames, 66);
}

TEST_F(EaseActions, AnEaseStartsAndStopsItsInnerAction) {
    auto* ease = EaseSineInOut::create(Probe::create("p", 0.1f, &journal));
    RefPtr<ActionEase> reversed = ease->reverse();
    runToEnd(ease);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"p:start@0", "p:stop@7"}));
    EXPECT_FLOAT_EQ(reversed->getDuration(), 0.1f);
}

}  // namespace
}  // namespace engine::testing
