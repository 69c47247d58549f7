// The mannequin: the shirt of the three chosen variants, a tie-bow (its picture) and a pocket (its
// plate) put on and replaced, the next button, and the photo of it all in design book 5.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ShirtTestSupport.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "shell/kit/ParticleSetup.h"
#include "shell/kit/Ph18_bookView.h"
#include "shell/kit/PhotoFinale.h"
#include "shell/platform/Globals.h"
#include "workshops/shirt_shoes/Phase05_StachuView.h"
#include "workshops/shirt_shoes/ShirtState.h"

using engine::Vec2;

namespace shirttest {
namespace {

// Opens the last step directly with the variants preset, in place of the three steps before it.
// The tests then tap tie-bows and pockets, which are kept as two separate choices, and the later
// ones follow the next button on to the photo and the book. Indices in the step's lists count from
// 0 while the picture names count from 1, so index 2 is Img_tie_bow_3.png.
class Mannequin : public ShirtTest {
protected:
    void SetUp() override {
        ShirtTest::SetUp();
        // Set before the step opens, since it is dressed from these globals. The three values
        // differ, so sleeves put on the wrong sides would show: Shirt_Right_Val 3 must give
        // Shirt_Left_hand_3.png.
        Shirt_Middle_Val = 1, Shirt_Right_Val = 3, Shirt_Left_Val = 2;
        openStep("shirt-mannequin", false);
    }
    Phase05_StachuView* m() const { return mannequin(); }
    /// A tap where tie-bow k shows: on its plate (a bow's picture stands below its plate, with the
    /// bow at the picture's top; the boxes of the pictures below also reach there, and the last
    /// that holds is the one worn).
    void tapTieBow(int k) {
        tapAt(m()->tieBowButtons[size_t(k)]->getPosition());
        frames(1);
    }
    void tapPocket(int k) {
        tapAt(m()->pocketButtons[size_t(k)]->getPosition());
        frames(1);
    }
};

TEST_F(Mannequin, TheShirtStandsInItsThreeVariantsUnderTheTurnedNames) {
    EXPECT_EQ(which_level, 53);
    EXPECT_TRUE(shows(m()->parts[0], "Shirt_Middel_1.png"));
    EXPECT_TRUE(shows(m()->parts[1], "Shirt_Left_hand_3.png")) << "the left-of-screen sleeve by Shirt_Right_Val";
    EXPECT_TRUE(shows(m()->parts[2], "Shirt_Right_2.png")) << "the right-of-screen sleeve by Shirt_Left_Val";
    EXPECT_FALSE(m()->wornTieBow->isVisible());
    EXPECT_FALSE(m()->wornPocket->isVisible());
    size_t hits = 0;
    for (const std::string& line : game->log()) hits += line.find("cd=ZQ_Phase05_StachuView") != std::string::npos;
    EXPECT_EQ(hits, 1u);
    seconds(0.85);
    EXPECT_EQ(plays("DECORATE THE SHIRT .mp3"), 1u);
}

// The other back key test waits 1.6 s after opening; here the key is pressed with no wait, so the
// step must take it while it is still starting.
TEST_F(Mannequin, TheBackKeyWorksFromTheFirstFrame) {
    game->back();
    frames(2);
    EXPECT_TRUE(onShop());
}

TEST_F(Mannequin, ATieBowIsTakenByItsPictureAndAPocketByItsPlate) {
    // A tie-bow's plate takes no tap by itself, so a point on the plate but off the bow must leave
    // the choice empty. The pocket further down is the opposite case: a tap on its plate's corner
    // is enough.
    tapAt({-70, 560});  // tie-bow plate 1, beside the bow
    frames(1);
    EXPECT_FALSE(m()->tieBowChosen);
    tapTieBow(1);
    tapTieBow(2);
    EXPECT_TRUE(shows(m()->wornTieBow, "Img_tie_bow_3.png"));
    EXPECT_TRUE(shows(m()->tieBowButtons[2], "Phase11_Btn_Gray.png"));
    // Choosing the third bow gives the second one's plate its normal picture back, so one plate of
    // the row is grey at a time. The pocket plates checked next must not change with a tie-bow.
    EXPECT_TRUE(shows(m()->tieBowButtons[1], "Phase07_button.png"));
    for (engine::Sprite* plate : m()->pocketButtons) EXPECT_TRUE(shows(plate, "Phase07_button.png"));
    EXPECT_EQ(m()->particles()->particlePoint(), Vec2(525, 444));
    tapAt(m()->pocketButtons[3]->getPosition() + Vec2(-45, 45));  // plate 4's corner, off the pocket
    frames(1);
    EXPECT_TRUE(shows(m()->wornPocket, "Img_pocket_4.png"));
    EXPECT_TRUE(shows(m()->pocketButtons[3], "Phase11_Btn_Gray.png"));
    EXPECT_EQ(m()->particles()->particlePoint(), Vec2(595, 398));
}

TEST_F(Mannequin, EachPlateGivesTheItemShownOnIt) {
    for (int k = 0; k < 4; ++k) {
        tapTieBow(k);
        EXPECT_TRUE(shows(m()->wornTieBow, SceneKit::numbered("Img_tie_bow_%d.png", k + 1))) << k;
        tapPocket(k);
        EXPECT_TRUE(shows(m()->wornPocket, SceneKit::numbered("Img_pocket_%d.png", k + 1))) << k;
        EXPECT_EQ(m()->lastTapped, k);
    }
}

// The praise starts at the first tap. The taps about 1 and 2 s later change the items in silence,
// and the one after 1.1 s more, at about 3.1 s, is past the gate and brings the second clip.
TEST_F(Mannequin, TapsWithinThreeSecondsOfAPraiseChangeTheItemButPraiseOnce) {
    auto praised = [this] {
        size_t n = 0;
        for (const char* clip : {"AMAZING .mp3", "AWESOME .mp3", "FANTASTIC .mp3", "LOVLY .mp3", "TERRIFIC .mp3"})
            n += plays(clip);
        return n;
    };
    tapTieBow(0);
    seconds(1.0);
    tapPocket(1);
    seconds(1.0);
    tapTieBow(3);
    EXPECT_EQ(praised(), 1u);
    EXPECT_TRUE(shows(m()->wornTieBow, "Img_tie_bow_4.png"));
    seconds(1.1);
    tapPocket(2);
    EXPECT_EQ(praised(), 2u) << "the gate opened 3 s after the first clip";
}

TEST_F(Mannequin, TheNextButtonShowsOnceATieBowAndAPocketAreOn) {
    tapAt(m()->nextButton->getPosition());
    frames(1);
    EXPECT_FALSE(m()->designDone);
    tapTieBow(0);
    // Twice the time the button is given to fade in below, so an opacity of 0 means that one item
    // alone did not start the fade.
    seconds(0.5);
    EXPECT_EQ(m()->nextButton->getOpacity(), 0);
    tapPocket(0);
    seconds(0.25);
    EXPECT_EQ(m()->nextButton->getOpacity(), 255);
    tapAt(m()->nextButton->getPosition());
    frames(1);
    EXPECT_TRUE(m()->designDone);
    // The things to choose from must be gone before the photo, while the worn tie-bow and pocket
    // stay on the shirt.
    for (engine::Sprite* s : m()->tieBows) EXPECT_FALSE(s->isVisible());
    for (engine::Sprite* s : m()->pocketButtons) EXPECT_FALSE(s->isVisible());
    EXPECT_TRUE(m()->wornTieBow->isVisible());
    EXPECT_TRUE(m()->wornPocket->isVisible());
}

TEST_F(Mannequin, ThePhotoShowsTheShirtTheTieBowAndThePocketAsTheyStoodAndGoesIntoBookFive) {
    tapTieBow(1);
    tapPocket(2);
    seconds(0.3);
    tapAt(m()->nextButton->getPosition());
    seconds(0.45);
    EXPECT_EQ(plays("AMAZING IT'S READY NOW .mp3"), 1u);
    seconds(1.45);  // 1.9 s: the last frame before the photo
    // Points of the mannequin's layer, among them the pocket, the tie-bow, the body and both
    // sleeves; onScreen turns them into screen points.
    const Vec2 keys[] = {{585, 395}, {523, 449}, {523, 330}, {473, 298}, {377, 322}, {665, 322}};
    Rgba before[6];
    // Read from the running screen just before the photo, so the test compares two pictures of the
    // same moment and holds no fixed colours. Sampling later would read the screen after the
    // photo.
    for (int i = 0; i < 6; ++i) before[i] = screenPixel(onScreen(keys[i]));
    look("shirt_mannequin_before_photo");
    EXPECT_TRUE(shows(m()->wornTieBow, "Img_tie_bow_2.png"));
    EXPECT_TRUE(shows(m()->wornPocket, "Img_pocket_3.png"));
    // Goes from 1.9 to 2.05 s after the tap, across the moment of the photo.
    seconds(0.15);
    ASSERT_TRUE(fileExists("Image_Save.png"));
    ASSERT_NE(book5, nullptr);
    engine::RefPtr<engine::Image> photo = engine::Image::createWithFile(game->folder() + "Image_Save.png");
    ASSERT_TRUE(photo);
    for (int i = 0; i < 6; ++i) {
        const Vec2 p = onScreen(keys[i]);
        // Screen points count y upwards and the image's rows count down from the top, hence the
        // flip: in an image 768 high, y 100 is row 667. The pixel holds red in bits 16 to 23,
        // green in 8 to 15 and blue in the lowest 8, and a difference of 3 per channel is allowed.
        const uint32_t px = photo->pixelAt(int(p.x), photo->getHeight() - 1 - int(p.y));
        EXPECT_NEAR(int((px >> 16) & 0xff), before[i].r, 3) << i;
        EXPECT_NEAR(int((px >> 8) & 0xff), before[i].g, 3) << i;
        EXPECT_NEAR(int(px & 0xff), before[i].b, 3) << i;
    }
    // Lets the book finish opening before its save button is tapped.
    seconds(1.2);
    tapAt(book5->saveDesignButton->getPosition());
    frames(1);
    EXPECT_TRUE(fileExists("Photo_click5_1.png"));
    EXPECT_EQ(hostCalls("SaveImageAndroidJNI"), 1u);
    EXPECT_TRUE(leaveTheBook());
}

}  // namespace
}  // namespace shirttest
