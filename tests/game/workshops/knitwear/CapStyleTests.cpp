// The cap style selection: a card choice marks it, stores the style and shows that cap in the
// chosen fabric in the question mark's frame; another choice moves the mark; the next button,
// out of reach until a choice, leads on to the knitting once.
#include "KnitwearFixture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "workshops/knitwear/PH12_CAP_CREATEVIEW.h"
#include "workshops/knitwear/PH12_CAP_SELECTION.h"

using namespace engine;

namespace knittest {
namespace {

class CapStyle : public KnitwearTest {
protected:
    void SetUp() override {
        KnitwearTest::SetUp();
        setItem(Item::Cap);
        CAPPATTERNSELECT = 5;
        Whichcapselect = 0;
        enter(&PH12_CAP_SELECTION::scene);
        scene = content<PH12_CAP_SELECTION>();
        ASSERT_NE(scene, nullptr);
    }
    PH12_CAP_SELECTION* scene = nullptr;
};

TEST_F(CapStyle, AChoiceMarksTheCardAndShowsTheCapInTheFabricAndAnotherMovesTheMark) {
    frames(119);  // touch comes on at 2.01 s
    pressNode(scene->styleCards[2]);
    EXPECT_EQ(Whichcapselect, 0);
    frames(1);
    const Size frame = scene->capPreview->getContentSize();
    pressNode(scene->styleCards[2]);
    EXPECT_EQ(Whichcapselect, 3);
    EXPECT_EQ(scene->styleCards[2]->getOpacity(), PH12_CAP_SELECTION::kChosen);
    EXPECT_TRUE(scene->styleTicks[2]->isVisible());
    ASSERT_NE(scene->capPreview->getTexture(), nullptr);
    EXPECT_EQ(scene->capPreview->getTexture(), TextureCache::getInstance()->addImage("PH12_PANAL2_cap3_p5.png"));
    EXPECT_EQ(scene->capPreview->getContentSize(), frame) << "the preview keeps the question mark's frame";
    EXPECT_EQ(scene->nextButton->getOpacity(), PH12_CAP_SELECTION::kNextPressable);
    const size_t taps = plays("tap button.mp3");
    pressNode(scene->styleCards[2]);  // the chosen card: nothing
    EXPECT_EQ(plays("tap button.mp3"), taps);
    pressNode(scene->styleCards[0]);
    EXPECT_EQ(Whichcapselect, 1);
    EXPECT_EQ(scene->styleCards[2]->getOpacity(), PH12_CAP_SELECTION::kFree);
    EXPECT_FALSE(scene->styleTicks[2]->isVisible());
    EXPECT_TRUE(scene->styleTicks[0]->isVisible());
}

TEST_F(CapStyle, TheNextButtonIsOutOfReachUntilAChoiceThenLeadsOnOnce) {
    seconds(2.1);
    EXPECT_GT(scene->nextButton->getPositionY(), 768.f);
    EXPECT_EQ(scene->nextButton->getOpacity(), PH12_CAP_SELECTION::kNextIdle);
    pressNode(scene->styleCards[3]);
    frames(60);
    snapshot("cap_style_chosen.png");
    EXPECT_EQ(scene->nextButton->getPosition(), PH12_CAP_SELECTION::kNextShown);
    pressNode(scene->nextButton);
    EXPECT_FALSE(scene->isTouchEnabled());
    pressNode(scene->nextButton);
    frames(1);
    EXPECT_TRUE(inTransition());
    seconds(1.6);
    snapshot("cap_style_next.png");
    EXPECT_NE(content<PH12_CAP_CREATEVIEW>(), nullptr);
    EXPECT_EQ(depth(), 2u);
}

}  // namespace
}  // namespace knittest
