// The garment chooser: each item's pick stores only its own global, turns touch off and hands
// over 1.0 s later; taps before 2.0 s do nothing; cards that overlap under one touch give the
// higher number and one burst; with no item there are no cards and no touch.
#include <algorithm>
#include <ostream>

#include "KnitwearFixture.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/ParticleSetup.h"
#include "workshops/knitwear/PH12_CAPVIEW.h"
#include "workshops/knitwear/PH12_CAP_SELECTION.h"
#include "workshops/knitwear/PH13_MAFLAR_SELECTION.h"
#include "workshops/jacket/phse_2_jecket_selection.h"

using namespace engine;

namespace knittest {
namespace {

constexpr int kUntouched = 9;

struct PickCase {
    Item item;
    int card;
    int* global;
    const char* next;
};
void PrintTo(const PickCase& c, std::ostream* os) { *os << "item " << int(c.item) << " card " << c.card; }

class ChooserPick : public KnitwearTest, public ::testing::WithParamInterface<PickCase> {
protected:
    bool nextIsRunning(const char* next) const {
        const std::string name = next;
        if (name == "cap") return content<PH12_CAP_SELECTION>() != nullptr;
        if (name == "muffler") return content<PH13_MAFLAR_SELECTION>() != nullptr;
        return content<phse_2_jecket_selection>() != nullptr;
    }
};

TEST_P(ChooserPick, StoresOnlyItsGlobalAndHandsOverASecondLater) {
    const PickCase& c = GetParam();
    CAPPATTERNSELECT = MAFLERPATTERNSELECT = check_jecket = kUntouched;
    setItem(c.item);
    enter(&PH12_CAPVIEW::scene);
    PH12_CAPVIEW* chooser = content<PH12_CAPVIEW>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(which_level, 10000);
    Sprite* card = chooser->cards[c.card - 1];
    ASSERT_NE(card, nullptr);

    seconds(1.9);  // the cards are still settling; touch is off
    tapNode(card);
    EXPECT_EQ(*c.global, kUntouched);
    seconds(0.1);
    snapshot("chooser_" + std::string(c.next) + ".png");
    ASSERT_TRUE(chooser->isTouchEnabled());
    pressNode(card);
    EXPECT_EQ(*c.global, c.card);
    for (int* other : {&CAPPATTERNSELECT, &MAFLERPATTERNSELECT, &check_jecket}) {
        if (other != c.global) {
            EXPECT_EQ(*other, kUntouched);
        }
    }
    EXPECT_FALSE(chooser->isTouchEnabled());
    EXPECT_EQ(plays("tap button.mp3"), 1u);

    frames(60);  // the hand-over is asked for 1.0 s after the pick and takes the next frame
    EXPECT_FALSE(inTransition());
    EXPECT_EQ(depth(), 2u);
    frames(1);
    EXPECT_TRUE(inTransition());
    seconds(1.6);
    EXPECT_TRUE(nextIsRunning(c.next));
    EXPECT_EQ(depth(), 2u) << "the chooser is replaced, the shop stays underneath";
}

INSTANTIATE_TEST_SUITE_P(Items, ChooserPick,
                         ::testing::Values(PickCase{Item::Cap, 1, &CAPPATTERNSELECT, "cap"},
                                           PickCase{Item::Cap, 6, &CAPPATTERNSELECT, "cap"},
                                           PickCase{Item::Muffler, 3, &MAFLERPATTERNSELECT, "muffler"},
                                           PickCase{Item::Muffler, 5, &MAFLERPATTERNSELECT, "muffler"},
                                           PickCase{Item::Jacket, 2, &check_jecket, "jacket"},
                                           PickCase{Item::Jacket, 5, &check_jecket, "jacket"}));

class ChooserTest : public KnitwearTest {};

TEST_F(ChooserTest, CardsOverlappingUnderOneTouchGiveTheHigherNumberAndOneBurst) {
    setItem(Item::Cap);
    enter(&PH12_CAPVIEW::scene);
    PH12_CAPVIEW* chooser = content<PH12_CAPVIEW>();
    seconds(2.0);
    // Card 1 (top row) hangs down to y 398.4, card 4 (bottom row) reaches up to y 405.4.
    const Rect top = chooser->cards[0]->getBoundingBox(), bottom = chooser->cards[3]->getBoundingBox();
    ASSERT_LT(top.getMinY(), bottom.getMaxY());
    const Vec2 both((std::max(top.getMinX(), bottom.getMinX()) + std::min(top.getMaxX(), bottom.getMaxX())) / 2.f,
                    (top.getMinY() + bottom.getMaxY()) / 2.f);
    tap(onScreen(chooser, both));
    EXPECT_EQ(CAPPATTERNSELECT, 4);
    EXPECT_GT(chooser->cards[0]->numberOfRunningActions(), 0u);
    EXPECT_GT(chooser->cards[3]->numberOfRunningActions(), 0u);
    ParticleSetup* particles = chooser->particles();
    EXPECT_EQ(particles->particlePoint(), Vec2(229.f, 300.f));
    frames(2);
    EXPECT_EQ(plays("particle 1.mp3"), 1u);
    seconds(2.7);
    EXPECT_NE(content<PH12_CAP_SELECTION>(), nullptr);
    EXPECT_EQ(depth(), 2u);
}

TEST_F(ChooserTest, CardsHitTestOnTheirTurnedBoxes) {
    setItem(Item::Muffler);
    enter(&PH12_CAPVIEW::scene);
    PH12_CAPVIEW* chooser = content<PH12_CAPVIEW>();
    seconds(2.0);
    // Turned by 30 degrees, card 2's box is wider than the card: a point inside the turned box but
    // outside the upright card counts.
    Sprite* card = chooser->cards[1];
    const Rect upright = card->getBoundingBox();
    card->setRotation(30.f);
    const Rect turned = card->getBoundingBox();
    ASSERT_LT(turned.getMinX(), upright.getMinX() - 10.f);
    tap(onScreen(chooser, {turned.getMinX() + 2.f, turned.getMidY()}));
    EXPECT_EQ(MAFLERPATTERNSELECT, 2);
}

TEST_F(ChooserTest, ATapBesideEveryCardChangesNothingAndLeavesTouchOn) {
    setItem(Item::Jacket);
    check_jecket = kUntouched;
    enter(&PH12_CAPVIEW::scene);
    PH12_CAPVIEW* chooser = content<PH12_CAPVIEW>();
    EXPECT_EQ(chooser->cards[5], nullptr) << "the jacket shows five cards";
    seconds(2.0);
    tap(onScreen(chooser, {540.f, 60.f}));
    EXPECT_EQ(check_jecket, kUntouched);
    EXPECT_TRUE(chooser->isTouchEnabled());
    EXPECT_EQ(chooser->cards[3]->getPosition(), Vec2(380.f, 400.f));
    EXPECT_EQ(chooser->cards[4]->getPosition(), Vec2(700.f, 400.f));
}

TEST_F(ChooserTest, WithNoItemThereAreNoCardsNoVoiceAndNoTouch) {
    setItem(Item::None);
    enter(&PH12_CAPVIEW::scene);
    PH12_CAPVIEW* chooser = content<PH12_CAPVIEW>();
    seconds(3.0);
    for (Sprite* card : chooser->cards) EXPECT_EQ(card, nullptr);
    EXPECT_FALSE(chooser->isTouchEnabled());
    EXPECT_TRUE(game->audio().effects().empty());
    EXPECT_TRUE(chooser->isKeypadEnabled());
}

}  // namespace
}  // namespace knittest
