// The shoe chain's tests: the real game booted on the shop floor, the chain's steps pushed over it
// as the shop and the scene directory do, and a finger (ShoesPlay.h) that plays them.
#pragma once
#include <memory>
#include <string>

#include "ShoesPlay.h"
#include "engine/base/Math.h"
#include "tests/support/WorkshopTest.h"

class Phase07_ShoesView;
class Phase07_Shoes_PolishView;
class Phase07_SprayView;
class TransitionRoundFade;

namespace shoestest {

class ShoesTest : public gametest::WorkshopTest {
protected:
    void SetUp() override;

    /// The bench pushed over the shop through its row of the chain (the shop's 1.5 s iris), once
    /// it takes touches.
    Phase07_ShoesView* openBench();
    /// A later step pushed over the shop at once with this pair chosen on the bench.
    Phase07_Shoes_PolishView* openPolish(int sole, int upper);
    Phase07_SprayView* openLaces(int sole, int upper);
    /// The bench played to the nailing's first strike: the sole and the upper chosen, hammer 1
    /// swinging and ready.
    Phase07_ShoesView* benchAtNailing(int sole = 3, int upper = 6);

    /// The round iris running now, or null.
    TransitionRoundFade* iris() const;
    /// Game time of the clip's starts.
    size_t startsOf(const std::string& clip) const { return plays(clip); }
    /// Whether `clip` is audible now.
    bool sounding(const std::string& clip) const;

    std::unique_ptr<Finger> finger;
};

}  // namespace shoestest
