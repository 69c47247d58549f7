// Every knitwear scene leaves by the back key as every workshop does, but only from 1.5 s after
// its start: check_main_level 1, every sound effect stopped, the more-games button shown, and
// the scene popped back to the shop.
#include <ostream>

#include "KnitwearFixture.h"
#include "shell/platform/Globals.h"
#include "workshops/knitwear/PH12_CAPSET.h"
#include "workshops/knitwear/PH12_CAPVIEW.h"
#include "workshops/knitwear/PH12_CAP_CREATEVIEW.h"
#include "workshops/knitwear/PH12_CAP_SELECTION.h"
#include "workshops/knitwear/PH13_MAFF_CREATE.h"
#include "workshops/knitwear/PH13_MAFLAR_SELECTION.h"

namespace knittest {
namespace {

struct BackCase {
    const char* name;
    Item item;
    // Passed to enter() as it stands, so a scene is tested without playing the steps that lead to
    // it.
    engine::Scene* (*factory)();
    // What which_level has to hold once the scene has been entered.
    int sceneCode;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BackCase; a failing case is then reported by name.
void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

class BackKey : public KnitwearTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKey, IsIgnoredForOneAndAHalfSecondsThenLeavesToTheShop) {
    const BackCase& c = GetParam();
    setItem(c.item);
    // The earlier steps are not played here, so the choices they would have stored are filled in
    // by hand.
    CAPPATTERNSELECT = MAFLERPATTERNSELECT = WhichMuffPattselect = 2;
    Whichcapselect = 3;
    // Starting from 2 makes both outcomes visible: an ignored key leaves 2, an accepted one writes
    // 1.
    check_main_level = 2;
    // Counted before the scene is entered, so shown + 1 allows one call over the scene's whole
    // life, its entry included.
    const size_t shown = hostCalls("showMore");
    enter(c.factory);
    EXPECT_EQ(which_level, c.sceneCode);
    // 88 frames here and the two single frames below make 90, which is 1.5 s at 60 frames a
    // second.
    frames(88);  // the frame before the back key comes on at 1.5 s
    game->back();
    frames(1);
    EXPECT_EQ(depth(), 2u);
    EXPECT_EQ(check_main_level, 2);
    frames(1);
    const std::vector<engine::PlayInterval>& effects = game->audio().effects();
    game->back();
    EXPECT_EQ(check_main_level, 1);
    EXPECT_EQ(hostCalls("showMore"), shown + 1);
    for (const engine::PlayInterval& effect : effects) EXPECT_LE(effect.end(), game->gameTime()) << effect.path;
    frames(1);
    EXPECT_TRUE(backInShop());
}

// The lambda turns each case's name into the test's suffix, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Scenes, BackKey,
    ::testing::Values(BackCase{"chooser", Item::Cap, &PH12_CAPVIEW::scene, 10000},
                      BackCase{"cap_style", Item::Cap, &PH12_CAP_SELECTION::scene, 10101},
                      BackCase{"cap_knitting", Item::Cap, &PH12_CAP_CREATEVIEW::scene, 10102},
                      BackCase{"stand", Item::Muffler, &PH12_CAPSET::scene, 10104},
                      BackCase{"wool_colours", Item::Muffler, &PH13_MAFLAR_SELECTION::scene, 10201},
                      BackCase{"muffler_knitting", Item::Muffler, &PH13_MAFF_CREATE::scene, 10202}),
    [](const ::testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

class MufflerBack : public KnitwearTest {};

TEST_F(MufflerBack, StopsTheLoopingThreadSound) {
    setItem(Item::Muffler);
    enter(&PH13_MAFF_CREATE::scene);
    PH13_MAFF_CREATE* scene = content<PH13_MAFF_CREATE>();
    // By 6 s the loop is playing and the 1.5 s wait for the back key is long over.
    seconds(6.0);
    ASSERT_TRUE(sounding(PH13_MAFF_CREATE::kLoopSound));
    // No frame runs between this call and the checks, so the sound has to end within the call
    // itself.
    game->back();
    EXPECT_FALSE(sounding(PH13_MAFF_CREATE::kLoopSound));
    EXPECT_LE(game->audio().effect(scene->loopEffectId)->stopped, game->gameTime());
}

}  // namespace
}  // namespace knittest
