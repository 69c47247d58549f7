// The necklace under physics over the shop: where a pendant let go stays and where it goes back
// to the tray, the fall rule with one return per pendant, a held pendant dragged below the
// canvas, a second finger, the sounds of a stay, the completion and its next button, one photo
// a visit, and the same run giving the same places.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "NecklaceFixture.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "hub/levelscreen.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/Ph18_bookView.h"
#include "shell/kit/PhotoFinale.h"
#include "shell/kit/SceneSwitch.h"
#include "workshops/belt_necklace/NecklaceState.h"
#include "tests/support/StepEntry.h"

using engine::Sprite;
using engine::Vec2;

namespace necklace {
namespace {

constexpr const char* kPlaced = "jewelry put in necklace.mp3";
constexpr const char* kReady = "HO HO THE JEWELLERY IS READY.mp3";
constexpr std::array<int, 9> kCaught{3, 7, 12, 1, 5, 9, 2, 11, 6};

class ChainTest : public NecklaceTest {
protected:
    void SetUp() override {
        NecklaceTest::SetUp();
        scene = openChain(kCaught);
        ASSERT_NE(scene, nullptr);
    }
    size_t refusals() const {
        size_t n = 0;
        for (const std::string& clip : kRefusal) n += plays(clip);
        return n;
    }
    /// Every pendant, one after the other, let go inside the chain.
    void placeAll() {
        for (int slot = 1; slot <= 9; ++slot) {
            dragPendant(slot, kInsideChain);
            seconds(0.6);
        }
    }

    Chain* scene = nullptr;
};

// A slot whose catch is out of range shows pendant 1 in the tray, and the pendant picked from it
// is pendant 1 too, not the missing-picture placeholder.
TEST_F(NecklaceTest, ASlotHoldingNoPendantShowsAndGivesPendantOne) {
    std::array<int, 9> caught = kCaught;
    caught[0] = 0;
    ASSERT_NE(openChain(caught), nullptr);
    dragPendant(1, kInsideChain);
    const Sprite* pendant = chain()->pendantSprite(1);
    ASSERT_NE(pendant, nullptr);
    EXPECT_FALSE(pendant->getTexture()->isPlaceholder());
}

struct DropCase {
    const char* name;
    Vec2 finger;  // the release point; the pendant hangs 35 above it
    bool stays;
};
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class DropTable : public ChainTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTable, TheReleasePointAndTheMasksDecide) {
    const DropCase& c = GetParam();
    dragPendant(1, c.finger);
    EXPECT_EQ(hasBody(1), c.stays);
    EXPECT_FALSE(iconInTray(1));
    if (c.stays) {
        EXPECT_EQ(plays(kPlaced), 1u);
        seconds(1.0);
        ASSERT_TRUE(hasBody(1));
        const float y = scene->pendantSprite(1)->getPositionY();
        EXPECT_GT(y, 370.f) << "it rests on the chain's lowest links";
        EXPECT_LT(y, 420.f);
        EXPECT_FALSE(iconInTray(1));
    } else {
        EXPECT_EQ(refusals(), 1u);
        EXPECT_EQ(plays(kPlaced), 0u);
        const float y = scene->pendantSprite(1)->getPositionY();
        seconds(0.25);
        EXPECT_LT(scene->pendantSprite(1)->getPositionY(), y) << "it slides away";
        seconds(0.3);
        EXPECT_TRUE(iconInTray(1)) << "back in the tray";
        EXPECT_EQ(scene->pendantSprite(1), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Releases, DropTable,
    ::testing::Values(DropCase{"InsideTheChain", kInsideChain, true}, DropCase{"LowInTheChain", {540.f, 350.f}, true},
                      DropCase{"OverTheTray", {518.f, 200.f}, false}, DropCase{"OnTheNeck", {538.f, 600.f}, false},
                      DropCase{"LeftOfTheChain", {400.f, 450.f}, false},
                      DropCase{"RightOfTheChain", {680.f, 450.f}, false},
                      // The pendant inside the region, the finger below it.
                      DropCase{"FingerBelowTheRegion", {538.f, 315.f}, false}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST_F(ChainTest, ATapOnATrayIconWithoutMovingIsRejected) {
    game->tap(toWindow(scene->trayIcons[4]->getPosition()));
    frames(1);
    EXPECT_FALSE(hasBody(5));
    EXPECT_EQ(refusals(), 1u);
    seconds(0.6);
    EXPECT_TRUE(iconInTray(5));
}

// Pendants knocked off the chain (as a held one can knock them) fall out of the canvas: each
// comes back to the tray on its own, half a second after its fall.
TEST_F(ChainTest, TwoFallsWithinHalfASecondBothReturn) {
    dragPendant(1, kInsideChain);
    seconds(0.6);
    dragPendant(2, kInsideChain);
    seconds(1.0);
    ASSERT_TRUE(hasBody(1) && hasBody(2));
    auto knockOff = [&](int slot) {
        b2Body* body = scene->pendantBody(slot);
        body->SetTransform(scene->physics()->metres({200.f, -40.f}), 0.f);
    };
    knockOff(1);
    frames(1);
    EXPECT_FALSE(hasBody(1));
    frames(12);
    knockOff(2);
    frames(1);
    EXPECT_FALSE(hasBody(2));
    seconds(0.45);
    EXPECT_TRUE(iconInTray(1));
    seconds(0.25);
    EXPECT_TRUE(iconInTray(2)) << "the second fall has its own return";
}

// A fall while another pendant is held leaves touch on: the holding finger's release still
// arrives and is judged (with touch off it would be lost and the pendant left on the joint).
TEST_F(ChainTest, AFallWhileAPendantIsHeldLetsItsReleaseThrough) {
    dragPendant(1, kInsideChain);
    seconds(1.0);
    const Vec2 icon = scene->trayIcons[1]->getPosition();
    down(icon);
    for (int i = 1; i <= 20; ++i) {
        frames(1);
        move(icon + (kInsideChain - icon) * (float(i) / 20.f));
    }
    scene->pendantBody(1)->SetTransform(scene->physics()->metres({200.f, -40.f}), 0.f);  // knocked off
    frames(12);
    EXPECT_FALSE(hasBody(1));
    up(kInsideChain);
    frames(1);
    EXPECT_TRUE(hasBody(2));
    EXPECT_EQ(scene->physics()->mouseJoint(), nullptr);
    EXPECT_EQ(plays(kPlaced), 2u);
    seconds(0.6);
    EXPECT_TRUE(iconInTray(1));
}

// A squeezed view puts the window's bottom below the layer's y 0: the held pendant follows the
// finger there and stays on the joint; let go, it is rejected like any release off the chain.
TEST_F(ChainTest, AHeldPendantBelowTheCanvasStaysHeld) {
    game->squeeze("50");
    seconds(0.6);
    const Vec2 icon = scene->trayIcons[0]->getPosition();
    down(icon);
    for (int i = 1; i <= 20; ++i) {
        frames(1);
        move(icon + (Vec2{538.f, -300.f} - icon) * (float(i) / 20.f));
    }
    frames(30);
    ASSERT_TRUE(hasBody(1));
    EXPECT_LT(scene->pendantSprite(1)->getPositionY(), 0.f);
    EXPECT_EQ(scene->physics()->dragged(), scene->pendantBody(1));
    up({538.f, -300.f});
    frames(1);
    EXPECT_FALSE(hasBody(1));
    EXPECT_EQ(scene->physics()->mouseJoint(), nullptr);
    seconds(0.6);
    EXPECT_TRUE(iconInTray(1));
}

TEST_F(ChainTest, ASecondFingerChangesNothing) {
    const Vec2 first = scene->trayIcons[0]->getPosition(), second = scene->trayIcons[1]->getPosition();
    down(first, 1);
    frames(1);
    move({450.f, 500.f}, 1);
    frames(5);
    down(second, 2);
    frames(1);
    move(kInsideChain, 2);
    frames(5);
    up(kInsideChain, 2);
    frames(1);
    EXPECT_TRUE(iconInTray(2)) << "no pendant from the second finger";
    EXPECT_EQ(scene->pendantSprite(2), nullptr);
    ASSERT_TRUE(hasBody(1));
    EXPECT_EQ(scene->physics()->dragged(), scene->pendantBody(1)) << "the first finger still holds its pendant";
    EXPECT_EQ(refusals() + plays(kPlaced), 0u) << "the second finger's release judged nothing";
    for (int i = 1; i <= 10; ++i) {
        frames(1);
        move(Vec2{450.f, 500.f} + (kInsideChain - Vec2{450.f, 500.f}) * (float(i) / 10.f), 1);
    }
    frames(10);
    up(kInsideChain, 1);
    frames(1);
    EXPECT_TRUE(hasBody(1));
    EXPECT_EQ(plays(kPlaced), 1u);
}

TEST_F(ChainTest, APlainTapDoesNotRejectThePendantPickedLast) {
    dragPendant(1, kInsideChain);
    seconds(1.0);
    game->tap(toWindow({900.f, 620.f}));
    seconds(1.0);
    EXPECT_TRUE(hasBody(1));
    EXPECT_FALSE(iconInTray(1));
    EXPECT_EQ(refusals(), 0u);
}

TEST_F(ChainTest, EachPendantThatStaysPlaysThePlacementOnce) {
    for (int slot = 1; slot <= 3; ++slot) {
        dragPendant(slot, kInsideChain);
        seconds(0.6);
    }
    EXPECT_EQ(plays(kPlaced), 3u);
    for (int slot = 1; slot <= 3; ++slot) EXPECT_TRUE(hasBody(slot)) << slot;
}

TEST_F(ChainTest, APendantOnTheNecklaceCanBeTakenOffAgain) {
    dragPendant(1, kInsideChain);
    seconds(1.0);
    dragFrom(scene->pendantSprite(1)->getPosition(), {518.f, 200.f});
    EXPECT_FALSE(hasBody(1));
    EXPECT_FALSE(iconInTray(1)) << "its icon stays taken until it is back";
    seconds(0.6);
    EXPECT_TRUE(iconInTray(1));
}

TEST_F(ChainTest, TheCompleteNecklaceShowsTheNextButtonAndSaysSoOnce) {
    placeAll();
    for (int slot = 1; slot <= 9; ++slot) ASSERT_TRUE(hasBody(slot)) << slot;
    EXPECT_EQ(plays(kReady), 1u);
    EXPECT_GT(scene->nextButton->getScaleX(), 0.f);
    // One taken back to the tray hides it; put back, it shows again without the voice.
    dragFrom(scene->pendantSprite(9)->getPosition(), {518.f, 200.f});
    seconds(0.6);
    EXPECT_EQ(scene->nextButton->getScaleX(), 0.f);
    dragPendant(9, kInsideChain);
    seconds(0.6);
    EXPECT_GT(scene->nextButton->getScaleX(), 0.f);
    EXPECT_EQ(plays(kReady), 1u);
}

// The photo shows each pendant where it lies: a point of its stone has the picture's own colour
// there (a point no pendant put on later covers).
TEST_F(ChainTest, ThePhotoShowsEveryPendantOnTheNecklace) {
    placeAll();
    seconds(1.0);
    game->tap(toWindow(scene->nextButton->getPosition()));
    seconds(1.9);
    struct Seen {
        engine::Rect box;
        Vec2 at;
        int number;
    };
    std::vector<Seen> pendants;
    for (int slot = 1; slot <= 9; ++slot) {
        const Sprite* pendant = scene->pendantSprite(slot);
        pendants.push_back({pendant->getBoundingBox(), pendant->getPosition(), kCaught[size_t(slot - 1)]});
    }
    seconds(0.2);
    ASSERT_TRUE(game->hasFile("Image_Save.png"));
    engine::RefPtr<engine::Image> photo = engine::Image::createWithFile(game->folder() + "Image_Save.png");
    ASSERT_TRUE(photo);
    int checked = 0;
    for (size_t i = 0; i < pendants.size(); ++i) {
        SCOPED_TRACE(pendants[i].number);
        engine::RefPtr<engine::Image> picture =
            engine::Image::createWithFile(SceneKit::numbered("ph8_dimond2_main_%d.png", pendants[i].number));
        ASSERT_TRUE(picture);
        const engine::Vec2 stone = stonePoint(*picture);
        const Vec2 onLayer = pendants[i].at + Vec2{stone.x - 50.f, 50.f - stone.y} * 0.55f;
        bool covered = false;
        for (size_t later = i + 1; later < pendants.size(); ++later) covered = covered || pendants[later].box.containsPoint(onLayer);
        if (covered) continue;
        ++checked;
        const uint32_t want = picture->pixelAt(int(stone.x), int(stone.y));
        const uint32_t got = pixelAt(*photo, toWindow(onLayer));
        EXPECT_TRUE(near(got, want, 48)) << std::hex << got << " where the picture has " << want;
    }
    EXPECT_GE(checked, 4);
}

TEST_F(ChainTest, OnePhotoAVisitEvenWhenThePendantsMoveUnderTheBook) {
    placeAll();
    const Vec2 next = toWindow(scene->nextButton->getPosition());
    game->tap(next);
    seconds(2.2);
    ASSERT_NE(scene->finale(), nullptr);
    EXPECT_EQ(scene->finale()->captureState(), 1);
    // Under the book a pendant is taken off and put back: the next button does not come back.
    dragFrom(scene->pendantSprite(9)->getPosition(), {518.f, 200.f});
    seconds(0.6);
    dragPendant(9, kInsideChain);
    seconds(0.6);
    EXPECT_EQ(scene->nextButton->getScaleX(), 0.f);
    game->tap(next);
    seconds(2.5);
    EXPECT_EQ(plays("CAMERA.mp3"), 1u);
    Ph18_bookView* book = book8;
    ASSERT_NE(book, nullptr);
    const Vec2 save = book->saveDesignButton->getParent()->convertToWorldSpace(book->saveDesignButton->getPosition());
    game->tap(save);
    frames(2);
    game->tap(save);
    frames(2);
    EXPECT_TRUE(game->hasFile("Photo_click8_1.png"));
    EXPECT_FALSE(game->hasFile("Photo_click8_2.png"));
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 1u);
}

// The same drops in two runs of the same seed put the pendants in the same places.
std::vector<Vec2> dropThreeAndSettle(uint64_t seed) {
    std::vector<Vec2> places;
    gametest::GameOptions o;
    o.seed = seed;
    o.collector = false;
    o.firstScene = &levelscreen::scene;
    gametest::GameHarness game(o);
    game.boot();
    for (int slot = 1; slot <= 9; ++slot) collected_diamonds[size_t(slot)] = kCaught[size_t(slot - 1)];
    game.frames(1);
    SceneSwitch::pushScene(gametest::enterStep(&Chain::scene));
    game.frames(1);
    Chain* scene = game.content<Chain>();
    auto window = [&](Vec2 p) { return scene->convertToWorldSpace(p); };
    const Vec2 fingers[] = {{500.f, 430.f}, {560.f, 470.f}, {530.f, 500.f}};
    for (int slot = 1; slot <= 3; ++slot) {
        const Vec2 from = window(scene->trayIcons[size_t(slot - 1)]->getPosition()), to = window(fingers[slot - 1]);
        game.host().down(from.x, from.y);
        for (int i = 1; i <= 15; ++i) {
            game.frames(1);
            const Vec2 p = from + (to - from) * (float(i) / 15.f);
            game.host().move(p.x, p.y);
        }
        game.frames(8);
        game.host().up(to.x, to.y);
        game.frames(36);
    }
    game.frames(240);
    for (int slot = 1; slot <= 3; ++slot) places.push_back(scene->pendantSprite(slot)->getPosition());
    return places;
}

TEST(ChainPhysics, TheSameSeedGivesTheSamePlacesAfterTheSameSteps) {
    const std::vector<Vec2> first = dropThreeAndSettle(5), second = dropThreeAndSettle(5);
    ASSERT_EQ(first.size(), 3u);
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].x, second[i].x) << i;
        EXPECT_EQ(first[i].y, second[i].y) << i;
    }
    EXPECT_NE(first[0], first[1]) << "three pendants, three places";
}

}  // namespace
}  // namespace necklace
