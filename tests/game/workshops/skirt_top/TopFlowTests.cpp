// The top from its card to the design book and back to the shop.
#include <gtest/gtest.h>

#include "TopPlay.h"
#include "workshops/skirt_top/PieceSnapTable.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/Ph18_bookView.h"
#include "tests/support/Picture.h"

namespace skirttop {
namespace {

// Runs one whole visit in a single test, pausing for pictures on the way, so it repeats the waits
// of chooseTop and assemble instead of calling them.
TEST_F(TopTest, APlayerMakesATopFromItsCardToTheDesignBook) {
    EXPECT_EQ(which_level, 4);
    seconds(1.6);
    look("top_1_cards");
    tapNode(top()->topCard[2]);
    seconds(1.5);
    look("top_2_jigsaw");
    seconds(1.6);
    EXPECT_EQ(top()->chosenTop, 2);
    // Cards and pieces count from 0 but the snap table counts from 1: card 2 is top 3, and piece 0
    // goes to target(3, 1).
    for (int i = 0; i < 5; ++i) dragPiece(i, PieceSnapTable::target(3, i + 1));
    look("top_3_half");
    for (int i = 5; i < 8; ++i) dragPiece(i, PieceSnapTable::target(3, i + 1));
    seconds(1.0 + 3.1);
    EXPECT_EQ(top()->colouringOn, 1);
    pressBarButton(top()->leftBar, 2);
    pressBarButton(top()->rightBar, 4);
    // The next button shows only now that both bars have been used.
    EXPECT_EQ(top()->nextButton->getScaleX(), 0.8f);
    seconds(2.5);  // the sparkles are gone
    look("top_4_coloured");
    // The box and the picture are taken before the tap on the next button, as the reference the
    // saved photo must match.
    const engine::Rect item = onScreenBox({top()->topOnTable, top()->accessorySprite});
    const gametest::Picture beforeNext = gametest::Picture::ofScreen();
    tapButton(top()->nextButton);
    seconds(2.1);
    ASSERT_NE(book4, nullptr);
    const gametest::Picture photo = gametest::Picture::fromFile(game->folder() + "Image_Save.png");
    ASSERT_TRUE(photo.valid());
    EXPECT_EQ(photo.differencesIn(beforeNext, item, 2), 0) << "the photo shows top 3 with pattern 2 and accessory 4";
    // The photo is checked first; the extra second lets the book open before its save button is
    // tapped.
    seconds(1.0);
    look("top_5_book");
    game->tapNode(book4->saveDesignButton);
    EXPECT_TRUE(fileExists("Photo_click4_1.png"));
    seconds(4.0);
    game->tapNode(book4->okButton());
    seconds(2.0);
    EXPECT_TRUE(onShop());
}

}  // namespace
}  // namespace skirttop
