// The top's rules, played through the real scene: the opening and its reminder, the jigsaw's
// snap table for every top, the refused drops, the eighth snap, the colouring through the top's
// shape and the next button.
#include <gtest/gtest.h>

#include <cmath>

#include "TopPlay.h"
#include "engine/director/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "workshops/skirt_top/PieceSnapTable.h"

using engine::Sprite;
using engine::Vec2;

namespace skirttop {
namespace {

// --- the opening ---------------------------------------------------------------------------

TEST_F(TopTest, TheReminderCutsOnlyTheIntroAndLetsAViewSqueezeFinish) {
    seconds(1.75);
    game->squeeze("-80");
    seconds(0.3);
    ASSERT_EQ(plays("SELECT YOUR FAVORITE TOP .mp3"), 1u);
    const auto intro = game->audio().effectsOf("TIME TO MAKE A TOP.mp3");
    ASSERT_EQ(intro.size(), 1u);
    EXPECT_LE(intro[0]->end(), 2.0 + 2.0 / 60.0) << "the intro clip stops under the reminder";
    seconds(0.6);
    EXPECT_NEAR(top()->getScaleY(), std::fabs(ScalePixels.load()) / 100.f, 1e-4) << "the squeeze ran to its end";
    EXPECT_LT(top()->getScaleY(), 0.85f);
    EXPECT_NEAR(top()->getScaleX(), 0.85f, 1e-4);
    seconds(5.0);
    EXPECT_EQ(plays("SELECT YOUR FAVORITE TOP .mp3"), 1u);
}

TEST_F(TopTest, ACardReleasedBeforeTwoSecondsGetsNoReminder) {
    seconds(1.3);
    tapNode(top()->topCard[1]);
    EXPECT_EQ(top()->chosenTop, 1);
    seconds(1.0);
    EXPECT_EQ(plays("SELECT YOUR FAVORITE TOP .mp3"), 0u);
    EXPECT_EQ(plays("JOIN THE PIECES OF THE TOP .mp3"), 1u);
    seconds(0.7);
    EXPECT_EQ(top()->topCard[1]->getPosition(), Vec2(772.f, 615.f)) << "odd cards go to the corner point";
}

// --- the snap table ------------------------------------------------------------------------

class TopSnap : public TopTest, public ::testing::WithParamInterface<int> {
protected:
    Sprite* moving(int piece) const { return top()->pzlMove[piece]; }
    /// A drag whose picture comes to `centre` from `approach`, the finger kept down.
    void dragThrough(int piece, const Vec2& approach, const Vec2& centre) {
        const Vec2 home = top()->pzlBtn[piece]->getPosition();
        down(canvas(home));
        frames(1);
        move(canvas({approach.x, approach.y - 100.f}));
        frames(1);
        for (int i = 1; i <= 20; ++i) {
            const float t = static_cast<float>(i) / 20.f;
            move(canvas({approach.x + (centre.x - approach.x) * t, approach.y + (centre.y - approach.y) * t - 100.f}));
            frames(1);
        }
    }
    void lift(const Vec2& centre) {
        up(canvas({centre.x, centre.y - 100.f}));
        frames(1);
        seconds(0.7);
    }
};

TEST_P(TopSnap, APieceSnapsWithinFiftyFiveHundredthsOfItsSizeOnlyOnItsOwnPlace) {
    const int t = GetParam();
    chooseTop(t - 1);
    Ph4_jigsoView* s = top();
    for (int piece : {0, 5}) {
        SCOPED_TRACE(piece + 1);
        const Vec2 target = PieceSnapTable::target(t, piece + 1);
        const engine::Size size = moving(piece)->getContentSize();
        const float tx = 0.55f * size.width, ty = 0.55f * size.height;

        // Beside its place, just beyond the edge on each side: no snap. Each approach runs
        // along the edge's own line, so the picture never comes nearer on the way.
        struct Side {
            float sx, sy;
        };
        for (Side side : {Side{1, 0}, Side{-1, 0}, Side{0, 1}, Side{0, -1}}) {
            const Vec2 beyond{target.x + side.sx * (tx + 1.5f), target.y + side.sy * (ty + 1.5f)};
            const Vec2 approach = side.sx != 0.f ? Vec2{beyond.x, beyond.y - ty - 20.f} : Vec2{beyond.x + tx + 20.f, beyond.y};
            dragThrough(piece, approach, beyond);
            ASSERT_EQ(s->dragPiece, piece) << "the piece is being dragged";
            EXPECT_EQ(s->pieceDone[piece], 0) << side.sx << "," << side.sy;
            lift(beyond);
        }

        // On another piece's place, beyond its own tolerance: no snap, that place stays empty.
        for (int other = 0; other < 8; ++other) {
            const Vec2 there = PieceSnapTable::target(t, other + 1);
            if (other == piece || s->pieceDone[other] == 1 || (std::fabs(there.x - target.x) <= tx + 1.f && std::fabs(there.y - target.y) <= ty + 1.f))
                continue;
            const Vec2 side{there.x + (there.x > target.x ? 1.f : -1.f) * (size.width * 2.f), there.y};
            dragThrough(piece, side, there);
            ASSERT_EQ(s->dragPiece, piece);
            EXPECT_EQ(s->pieceDone[piece], 0) << "over piece " << other + 1;
            EXPECT_EQ(s->pzlPlaced[other]->getOpacity(), 0);
            lift(there);
            break;
        }

        // Just inside the edge (the lower left corner of its tolerance): it snaps while the
        // finger is still down.
        const Vec2 inside{target.x - tx + 0.5f, target.y - ty + 0.5f};
        dragThrough(piece, {inside.x - tx - 20.f, inside.y}, inside);
        EXPECT_EQ(s->pieceDone[piece], 1);
        EXPECT_EQ(s->pzlPlaced[piece]->getOpacity(), 255);
        EXPECT_EQ(s->pzlPlaced[piece]->getScaleX(), 1.f);
        EXPECT_FALSE(moving(piece)->isVisible());
        lift(inside);
        EXPECT_EQ(s->dragPiece, -1);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTop, TopSnap, ::testing::Range(1, 7));

// --- drops ---------------------------------------------------------------------------------

TEST_F(TopTest, APieceLetGoOnTheOutlineWigglesBackWithARefusal) {
    chooseTop(0);
    const Vec2 home = top()->pzlBtn[0]->getPosition();
    // Piece 1 of top 1 belongs top left; let it go at the outline's lower right.
    dragPiece(0, {590.f, 460.f}, false);
    const double release = game->gameTime();
    up(canvas({590.f, 360.f}));
    frames(1);
    EXPECT_EQ(plays("A AA.mp3"), 1u);
    seconds(0.35);
    size_t refusals = 0;
    for (const char* clip : {"NO.mp3", "NOT THAT 1.mp3", "THAT'S WRONG .mp3", "TRY AGAIN .mp3"}) {
        for (const auto* play : game->audio().effectsOf(clip)) {
            ++refusals;
            EXPECT_NEAR(play->start - release, 0.3, 2.0 / 60.0);
        }
    }
    EXPECT_EQ(refusals, 1u);
    EXPECT_NEAR(top()->pzlMove[0]->getPositionX(), 590.f, 0.01f) << "it wiggles where the finger let go";
    EXPECT_NEAR(top()->pzlMove[0]->getPositionY(), 360.f, 0.01f);
    seconds(0.3);
    EXPECT_EQ(top()->pzlBtn[0]->getPosition(), home);
    EXPECT_EQ(top()->pzlBtn[0]->getScaleX(), 1.f);
    EXPECT_EQ(top()->pzlMove[0]->getScaleX(), 0.f);
    EXPECT_EQ(top()->pieceDone[0], 0);
}

TEST_F(TopTest, APieceLetGoOffTheOutlineGoesHomeSilently) {
    chooseTop(0);
    const Vec2 home = top()->pzlBtn[2]->getPosition();
    const size_t sounds = game->audio().effects().size();
    dragPiece(2, {150.f, 420.f});
    EXPECT_EQ(top()->pzlBtn[2]->getPosition(), home);
    EXPECT_EQ(top()->pzlBtn[2]->getScaleX(), 1.f);
    EXPECT_EQ(game->audio().effects().size(), sounds + 1) << "only the pick's tap sound";
    EXPECT_EQ(plays("A AA.mp3"), 0u);
}

TEST_F(TopTest, TheEighthSnapFinishesTheTopAndOpensTheColouringPanel) {
    chooseTop(3);
    for (int i = 0; i < 7; ++i) dragPiece(i, PieceSnapTable::target(4, i + 1));
    seconds(3.1);
    size_t before = 0;
    for (const char* clip : SceneKit::kLongPraise) before += plays(clip);
    // The eighth piece, step by step until it snaps.
    const Vec2 from = top()->pzlBtn[7]->getPosition(), to = PieceSnapTable::target(4, 8);
    down(canvas(from));
    frames(1);
    for (int i = 1; i <= 60 && top()->pieceDone[7] == 0; ++i) {
        const float k = static_cast<float>(i) / 60.f;
        move(canvas({from.x + (to.x - from.x) * k, from.y + (to.y - 100.f - from.y) * k}));
        frames(1);
    }
    ASSERT_EQ(top()->pieceDone[7], 1);
    engine::Texture2D* outline = top()->pzlOutline->getTexture();
    up(canvas({to.x, to.y - 100.f}));
    seconds(0.4);
    EXPECT_EQ(top()->pzlOutline->getTexture(), outline);
    seconds(0.1);
    EXPECT_NE(top()->pzlOutline->getTexture(), outline) << "the finished top at 0.5 s";
    for (Sprite* placed : top()->pzlPlaced) EXPECT_FALSE(placed->isVisible());
    EXPECT_EQ(top()->colouringOn, 0);
    seconds(0.5);
    EXPECT_EQ(top()->colouringOn, 1);
    EXPECT_EQ(plays("CHOOSE YOUR FAVORITE COLOR .mp3"), 1u);
    size_t after = 0;
    for (const char* clip : SceneKit::kLongPraise) after += plays(clip);
    EXPECT_LE(after - before, 1u);
}

// --- the colouring -------------------------------------------------------------------------

size_t overlays(Ph4_jigsoView* s) {
    size_t n = 0;
    for (engine::Node* child : s->getChildren())
        if (child->getZOrder() == 100 && dynamic_cast<Sprite*>(child)) ++n;
    return n;
}

TEST_F(TopTest, APatternLiesOnlyInsideTheTopsShapeOverTheBaseTint) {
    chooseTop(4);
    assemble();
    Ph4_jigsoView* s = top();
    pressBarButton(s->leftBar, 3);
    pressBarButton(s->leftBar, 3);
    ASSERT_NE(s->patternOverlay, nullptr);
    EXPECT_EQ(overlays(s), 1u) << "the same pattern twice leaves one overlay";
    EXPECT_EQ(s->topOnTable->getColor(), (engine::Color3B{235, 222, 222}));
    EXPECT_EQ(s->patternOverlay->getPosition(), Vec2(532.f, 314.f));

    // The overlay's alpha is the top's alpha; inside, the pattern.
    const int w = static_cast<int>(s->topOnTable->getContentSize().width);
    const int h = static_cast<int>(s->topOnTable->getContentSize().height);
    auto alone = [&](Sprite* sprite) {
        engine::RenderTexture* rt = engine::RenderTexture::create(w, h);
        const Vec2 at = sprite->getPosition();
        const engine::BlendFunc blend = sprite->getBlendFunc();
        sprite->setPosition(w / 2.f, h / 2.f);
        sprite->setBlendFunc({engine::BlendFactor::One, engine::BlendFactor::Zero});
        rt->begin();
        sprite->visit();
        rt->end();
        sprite->setPosition(at);
        sprite->setBlendFunc(blend);
        return rt->readPixels(0, 0, w, h);
    };
    Sprite* mask = Sprite::create("p4_tbl_tshirt_5.png");
    const std::vector<uint8_t> shape = alone(mask), laid = alone(s->patternOverlay);
    size_t inside = 0, differentFromWhite = 0;
    for (size_t i = 0; i < shape.size(); i += 4) {
        ASSERT_EQ(laid[i + 3], shape[i + 3]) << i / 4;
        if (shape[i + 3] == 255) {
            ++inside;
            if (laid[i] != shape[i] || laid[i + 1] != shape[i + 1] || laid[i + 2] != shape[i + 2]) ++differentFromWhite;
        }
    }
    EXPECT_GT(inside, static_cast<size_t>(w * h / 3));
    EXPECT_GT(differentFromWhite, inside / 2) << "the pattern, not the plain top";

    // A colour after the pattern: the overlay goes, the top takes the colour.
    pressBarButton(s->leftBar, 8);
    EXPECT_EQ(s->patternOverlay, nullptr);
    EXPECT_EQ(overlays(s), 0u);
    EXPECT_EQ(s->topOnTable->getColor(), (engine::Color3B{171, 3, 33}));
    pressBarButton(s->leftBar, 1);
    EXPECT_EQ(overlays(s), 1u);
    EXPECT_EQ(s->topOnTable->getColor(), (engine::Color3B{235, 222, 222}));
}

TEST_F(TopTest, TheNextButtonComesOnlyOnceBothBarsWereUsed) {
    chooseTop(1);
    assemble();
    Ph4_jigsoView* s = top();
    for (int tag : {5, 6, 10}) pressBarButton(s->leftBar, tag);
    EXPECT_EQ(s->nextButton->getScaleX(), 0.f);
    EXPECT_EQ(s->topOnTable->getColor(), (engine::Color3B{189, 145, 11}));
    pressBarButton(s->rightBar, 10);
    seconds(0.3);
    look("top_tinted");
    EXPECT_EQ(s->nextButton->getScaleX(), 0.8f);
    EXPECT_EQ(s->nextButton->getScaleY(), 1.0f);
    EXPECT_EQ(s->accessorySprite->getOpacity(), 255);
    EXPECT_EQ(s->accessorySprite->getZOrder(), 210);
}

// Taps where no bar button shows change neither the top's colour nor its accessory: above each
// bar's window (where its buttons 5 and up wait out of sight) and on the next button (over the
// accessory bar's hidden button 6). The screen, and then the photo, show the choices made before.
TEST_F(TopTest, TapsWhereNoBarButtonShowsChangeNoChoice) {
    playToNext(0, 6, 3);
    seconds(2.5);  // the sparkles are gone
    // above the bars' windows, beside the home control
    expectTapsLeaveTheItemThenThePhotoShowsIt({canvas({30, 620}), canvas({30, 660}), canvas({1001, 620}), canvas({1001, 660})},
                                              onScreenBox({top()->topOnTable, top()->accessorySprite}), top()->nextButton, 2.1,
                                              "top_choices");
}

TEST_F(TopTest, TheBackKeyBeforeThePhotoWritesNoFile) {
    book_char = 3;
    playToNext();
    tapButton(top()->nextButton);
    seconds(1.0);
    game->back();
    frames(2);
    EXPECT_TRUE(onShop());
    seconds(3.0);
    EXPECT_FALSE(fileExists("Image_Save.png"));
    EXPECT_FALSE(char3book);
}

}  // namespace
}  // namespace skirttop
