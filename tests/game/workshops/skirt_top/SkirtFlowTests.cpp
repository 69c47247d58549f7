// The skirt from the fabric paper to the design book and back to the shop.
#include <gtest/gtest.h>

#include "SkirtPlay.h"
#include "shell/platform/Globals.h"
#include "shell/kit/Ph18_bookView.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Picture.h"

namespace skirttop {
namespace {

// Each step needs the state the one before it left, so the order of the calls and the waits
// between them matter; the state checks in between show which step went wrong.
TEST_F(SkirtTest, APlayerMakesASkirtFromFabricToTheDesignBook) {
    EXPECT_EQ(which_level, 3);
    seconds(1.9);
    look("skirt_1_fabrics");
    chooseFabric(3);
    // The player's fabrics count from 1, the stored index from 0.
    EXPECT_EQ(skirt()->fabricIndex, 2);
    look("skirt_2_table");
    cutWaist();
    EXPECT_EQ(skirt()->circleState, 2);
    seconds(1.6);
    look("skirt_3_circle_done");
    cutStraight(2);
    EXPECT_EQ(skirt()->straightCutNo, 2);
    seconds(1.2);
    EXPECT_TRUE(alignScale());
    look("skirt_4_scale");
    runCutter();
    EXPECT_EQ(skirt()->cutterState, 2);
    seconds(2.1);
    look("skirt_5_cut_out");
    layLaces(3, 5);
    EXPECT_EQ(skirt()->skirtReady, 1);
    seconds(2.5);  // the laces' sparkles are gone
    look("skirt_6_laces");
    // The box and the picture are both taken before next is tapped, since the photo has to match
    // the skirt as it stood at that moment.
    const engine::Rect item = onScreenBox({skirt()->frockSprite, skirt()->waistLace, skirt()->hemLace});
    const gametest::Picture beforeNext = gametest::Picture::ofScreen();
    tapButton(skirt()->nextButton);
    seconds(4.1);
    // Stops the test here if the book has not come up, as the taps below go through this pointer.
    ASSERT_NE(book3, nullptr);
    const gametest::Picture photo = gametest::Picture::fromFile(game->folder() + "Image_Save.png");
    ASSERT_TRUE(photo.valid());
    EXPECT_EQ(photo.differencesIn(beforeNext, item, 2), 0) << "the photo shows the skirt of fabric 3 with laces 3 and 5";
    seconds(1.0);
    look("skirt_7_book");
    game->tapNode(book3->saveDesignButton);
    EXPECT_TRUE(fileExists("Photo_click3_1.png"));
    seconds(4.0);
    game->tapNode(book3->okButton());
    seconds(2.0);
    EXPECT_TRUE(onShop());
}

// The cards and the cutting table let go of their pictures once the laces' panel is up; what the
// laces' panel shows stays.
TEST_F(SkirtTest, TheLacesPanelHoldsNoneOfTheCuttingTablesPictures) {
    chooseFabric(2);
    // Seeing these two held now gives the later checks meaning: a picture that was never loaded
    // would pass them too.
    EXPECT_TRUE(pictureHeld("p3_pnl2_cut2_2.png"));
    EXPECT_TRUE(pictureHeld("p3_pnl2_cut3_hint.png"));
    // An assertion, because the laces can only be laid on a skirt that has been cut out.
    ASSERT_TRUE(cutOut(3));
    layLaces(2, 4);
    for (const char* name : {"p3_pnl1_paper.png", "p3_pnl1_ppr_2.png", "p3_pnl2_cloth_2.png", "p3_pnl2_cut1_2.png",
                             "p3_pnl2_cut2_2.png", "p3_pnl2_cut4_2.png", "p3_pnl2_finl_cut2_2.png", "p3_pnl2_cut3_hint.png",
                             "p3_pnl2_cut1_circle.png", "p3_scale12.png"})
        EXPECT_FALSE(pictureHeld(name)) << name;
    // The finished skirt of fabric 2 is among these, so a release that swept out everything would
    // fail here.
    for (const char* name : {"p3_frock_2.png", "p3_trunk.png", "p3_pnl3_bg_iped.png"}) EXPECT_TRUE(pictureHeld(name)) << name;
}

}  // namespace
}  // namespace skirttop
