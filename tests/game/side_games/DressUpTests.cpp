// The counter girl's dress-up: picking and taking off items through the lists, the random
// outfit, the outfit restored on a new visit, the completion that opens the overlay, and the face.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "SideGameFixture.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "shell/platform/Globals.h"
#include "shell/kit/SettingPannel.h"
#include "side_games/PH16_Counter_DressUP.h"
#include "side_games/SideGamesState.h"
#include "tests/support/Picture.h"

using namespace engine;
using Girl = PH16_Counter_DressUP;

namespace {

const char* const kWornPattern[] = {"PH16_BTNMOVE_CAP_1 (%d).png", "PH16_BTNMOVE_GOGGLES_1 (%d).png",
                                    "PH16_BTNMOVE_OBJECT_1 (%d).png", "PH16_BTNMOVE_DRESS_1 (%d).png"};

std::string wornName(int category, int n) {
    char name[64];
    std::snprintf(name, sizeof name, kWornPattern[category], n);
    return name;
}

int& numberOf(int c) { return c == 0 ? CAP_var : c == 1 ? Goggle_var : c == 2 ? Object_var : Dress_var; }
bool flagOf(int c) { return c == 0 ? iscapvisible : c == 1 ? isgogglevisible : c == 2 ? isobjvisible : isdressvisible; }

class DressUpTest : public sidegames::SideGameTest<Girl> {
protected:
    void SetUp() override {
        SideGameTest::SetUp();
        seconds(1.6);  // the cap list has slid in
    }
    void tapCategory(int c) {
        tapNode(scene->categoryButton(c));
        seconds(1.6);
    }
    void tapItem(int c, int n) {
        tapNode(scene->item(c, n));
        seconds(0.3);
    }
    bool wears(int c, int n) const {
        return scene->worn(c)->isVisible() &&
               scene->worn(c)->getTexture() == TextureCache::getInstance()->addImage(wornName(c, n));
    }
    int ticksShown(int c) const {
        int shown = 0;
        for (int k = 1; k <= Girl::itemCount(c); ++k) shown += scene->tick(c, k)->isVisible();
        return shown;
    }
    void expectInvariant() const {
        for (int c = 0; c < Girl::kCategories; ++c) {
            EXPECT_EQ(flagOf(c), numberOf(c) >= 1) << "category " << c;
            EXPECT_EQ(ticksShown(c), numberOf(c) >= 1 ? 1 : 0) << "category " << c;
        }
    }
};

struct PickCase {
    const char* name;
    int category;
    std::vector<int> taps;
    int number;      // the category's number global afterwards
    int preValue;    // its preValue entry
    int wornPicture; // the picture on the girl (0: hidden; the dress: 1, her own)
};
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class DressUpPicks : public DressUpTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(DressUpPicks, TapsGiveTheNumberFlagRecordTickAndPicture) {
    const PickCase& p = GetParam();
    if (p.category != Girl::Cap) tapCategory(p.category);
    for (int n : p.taps) tapItem(p.category, n);
    EXPECT_EQ(numberOf(p.category), p.number);
    EXPECT_EQ(preValue[p.category + 1], p.preValue);
    if (p.wornPicture) {
        EXPECT_TRUE(wears(p.category, p.wornPicture));
    } else {
        EXPECT_FALSE(scene->worn(p.category)->isVisible());
    }
    if (p.number) {
        EXPECT_TRUE(scene->tick(p.category, p.number)->isVisible());
    }
    expectInvariant();
    EXPECT_EQ(iscome_dressupview, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DressUpPicks,
    ::testing::Values(PickCase{"cap 3 on", Girl::Cap, {3}, 3, 3, 3},
                      PickCase{"cap 3 on and off", Girl::Cap, {3, 3}, 0, 0, 0},
                      PickCase{"cap 3 on, off and on", Girl::Cap, {3, 3, 3}, 3, 3, 3},
                      PickCase{"cap 2 then cap 4", Girl::Cap, {2, 4}, 4, 4, 4},
                      PickCase{"cap 2, cap 4, cap 2", Girl::Cap, {2, 4, 2}, 2, 2, 2},
                      PickCase{"goggles 1", Girl::Goggles, {1}, 1, 1, 1},
                      PickCase{"dress 4 on and off: her own dress", Girl::Dress, {4, 4}, 0, 0, 1},
                      PickCase{"dress 1 on and off", Girl::Dress, {1, 1}, 0, 0, 1}));

// The girl as the screen shows her, against the figure as the dress-up's layout draws it: each
// part's picture at its place in the figure box (whose corner stands at (440, 100) of the
// layer), drawn in the order of z and then of this list.
struct FigureRow {
    const char* picture;
    Vec2 at;
    int z;
    bool moves;  // blinks, looks, dips or wiggles: whatever lies near it is not looked at
};
const FigureRow kFigure[] = {
    {"PH16_CHAR_body.png", {79, 182}, 405, false},        {"PH16_CHAR_face copy.png", {76, 421}, 405, false},
    {"PH16_CHAR_hair.png", {81, 458}, 406, false},        {"PH16_CHAR_Layer 16 copy.png", {132, 343}, 400, false},
    {"PH16_CHAR_nose.png", {79, 402}, 405, false},        {"PH16_CHAR_happy.png", {75, 375}, 405, true},
    {"PH16_CHAR_ear_L.png", {160, 418}, 400, true},       {"PH16_CHAR_ear_R.png", {-7, 416}, 400, true},
    {"PH16_CHAR_eyelence_L.png", {122, 426}, 405, true},  {"PH16_CHAR_eyelence_R.png", {36, 425}, 405, true},
    {"PH16_CHAR_whitepart_L.png", {117, 424}, 401, true}, {"PH16_CHAR_whitepart_R.png", {36, 424}, 401, true},
    {"PH16_CHAR_eyeball_L.png", {117, 422}, 401, true},   {"PH16_CHAR_eyeball_R.png", {38, 422}, 401, true},
    {"PH16_CHAR_eyebrow_L.png", {120, 463}, 405, true},   {"PH16_CHAR_eyebrow_R.png", {34, 463}, 405, true}};
constexpr int kBody = 0, kFace = 1, kHair = 2;
// What she wears, by category: its place and z (the dress is always on: dress 1 is her own).
const FigureRow kWornRows[] = {{"", {80, 517}, 415, false}, {"", {78, 424}, 415, false},
                               {"", {-55, 207}, 416, false}, {"", {86, 194}, 415, false}};

/// Pictures read back once.
const Image& picture(const std::string& name) {
    static std::map<std::string, RefPtr<Image>> loaded;
    RefPtr<Image>& image = loaded[name];
    if (!image) image = RefPtr<Image>(Image::createWithFile(name));
    if (!image) image = RefPtr<Image>(Image::create(1, 1));
    return *image;
}

/// A drawn part: its picture, and its box in the figure's coordinates.
struct Drawn {
    const Image* image;
    Vec2 at;
    int z;
    int order;
    bool moves;
    /// The texel of the figure point `p` (from the picture's top left), or false outside it.
    bool texelAt(Vec2 p, int& x, int& y) const {
        x = int(std::floor(p.x - at.x + image->getWidth() / 2.f));
        y = int(std::floor(at.y + image->getHeight() / 2.f - p.y));
        return x >= 0 && y >= 0 && x < image->getWidth() && y < image->getHeight();
    }
    /// Whether anything of the picture lies within `radius` of the figure point.
    bool inks(Vec2 p, int radius) const {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                int x, y;
                if (texelAt(p + Vec2(float(dx), float(dy)), x, y) && (image->pixelAt(x, y) >> 24) != 0) return true;
            }
        return false;
    }
    /// Whether the picture is one opaque colour within `radius` of the figure point.
    bool solidAt(Vec2 p, int radius, uint32_t& colour) const {
        int x, y;
        if (!texelAt(p, x, y)) return false;
        colour = image->pixelAt(x, y);
        if ((colour >> 24) != 0xff) return false;
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                int tx, ty;
                if (!texelAt(p + Vec2(float(dx), float(dy)), tx, ty) || image->pixelAt(tx, ty) != colour) return false;
            }
        return true;
    }
};

/// A point of the figure that must show one colour on the screen.
struct FigureMark {
    Vec2 at;
    Color3B colour;
};

/// The points of part `part` of `figure` that lie well inside one colour of its picture and that
/// nothing drawn above it covers (a margin of 4 units for her breathing, a unit up and a percent
/// taller; 14 round the parts that move), every 5 units.
std::vector<FigureMark> marksOf(const std::vector<Drawn>& figure, size_t part) {
    const Drawn& d = figure[part];
    std::vector<FigureMark> out;
    const float w = float(d.image->getWidth()), h = float(d.image->getHeight());
    for (float y = d.at.y - h / 2; y < d.at.y + h / 2; y += 5)
        for (float x = d.at.x - w / 2; x < d.at.x + w / 2; x += 5) {
            uint32_t c = 0;
            if (!d.solidAt({x, y}, 4, c)) continue;
            bool covered = false;
            for (const Drawn& other : figure)
                if (&other != &d && (other.z > d.z || (other.z == d.z && other.order > d.order)))
                    covered = covered || other.inks({x, y}, other.moves ? 14 : 4);
            if (!covered) out.push_back({{x, y}, Color3B(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c))});
        }
    return out;
}

/// A pick of one category.
struct WornCase {
    const char* name;
    int category;
    int number;
};
void PrintTo(const WornCase& c, std::ostream* os) { *os << c.name; }

class DressUpFigure : public DressUpTest, public ::testing::WithParamInterface<WornCase> {
protected:
    /// A point of the figure box on the screen, through the layer's own transform.
    Vec2 onScreen(Vec2 inFigure) const { return scene->convertToWorldSpace(Vec2(440, 100) + inFigure); }
    /// How many of the marks the screen shows in their colour; the first misses are reported.
    void expectShown(const gametest::Picture& shot, const std::vector<FigureMark>& marks, const std::string& what) const {
        int missed = 0;
        for (const FigureMark& m : marks) {
            const Color3B seen = shot.at(onScreen(m.at));
            if (gametest::near(seen, m.colour, 12)) continue;
            if (++missed <= 3) ADD_FAILURE() << what << " at " << m.at.x << ", " << m.at.y << ": the screen shows "
                                             << testing::PrintToString(seen) << ", not " << testing::PrintToString(m.colour);
        }
        EXPECT_EQ(missed, 0) << what << ": " << missed << " of " << marks.size() << " points missed";
    }
};

// Each category worn: the picked picture shows where the figure's layout puts it, and her face,
// body and hair keep their own pictures wherever nothing lies over them.
TEST_P(DressUpFigure, ThePickShowsWhereItBelongsAndHerOwnPartsStay) {
    const WornCase& w = GetParam();
    if (w.category != Girl::Cap) tapCategory(w.category);
    tapItem(w.category, w.number);
    seconds(2.5);  // the sparkles of the pick are gone
    const gametest::Picture shot = gametest::Picture::ofScreen();
    ASSERT_TRUE(shot.valid());
    shot.keep(std::string("dressup_") + w.name + ".png");

    std::vector<Drawn> figure;
    for (const FigureRow& r : kFigure) figure.push_back({&picture(r.picture), r.at, r.z, int(figure.size()), r.moves});
    auto wear = [&](int c, const std::string& name) {
        figure.push_back({&picture(name), kWornRows[c].at, kWornRows[c].z, int(figure.size()), false});
    };
    if (w.category != Girl::Dress) wear(Girl::Dress, wornName(Girl::Dress, 1));
    wear(w.category, wornName(w.category, w.number));
    const std::vector<FigureMark> worn = marksOf(figure, figure.size() - 1);
    ASSERT_GE(worn.size(), 5u);
    expectShown(shot, worn, wornName(w.category, w.number));
    for (int part : {kFace, kBody, kHair}) {
        const std::vector<FigureMark> own = marksOf(figure, part);
        ASSERT_GE(own.size(), 5u) << kFigure[part].picture;
        expectShown(shot, own, kFigure[part].picture);
    }
}

INSTANTIATE_TEST_SUITE_P(Categories, DressUpFigure,
                         ::testing::Values(WornCase{"cap", Girl::Cap, 1}, WornCase{"goggles", Girl::Goggles, 1},
                                           WornCase{"object", Girl::Object, 3}, WornCase{"dress", Girl::Dress, 4}),
                         [](const ::testing::TestParamInfo<WornCase>& info) { return std::string(info.param.name); });

TEST_F(DressUpTest, TheRandomOutfitDressesAllFourButCountsForNoCategory) {
    tapNode(scene->randomButton());
    frames(2);
    for (int c = 0; c < Girl::kCategories; ++c) {
        EXPECT_TRUE(flagOf(c));
        EXPECT_TRUE(wears(c, numberOf(c)));
        EXPECT_EQ(preValue[c + 1], numberOf(c));
        EXPECT_FALSE(scene->categoryDone[c]);
    }
    expectInvariant();
    // A tap on the cap it drew takes that cap off.
    if (numberOf(Girl::Cap) <= 4) {
        tapItem(Girl::Cap, numberOf(Girl::Cap));
        EXPECT_EQ(CAP_var, 0);
        EXPECT_FALSE(iscapvisible);
    }
    tap({600, 100});  // a touch outside every button ends: nothing opens
    seconds(1.0);
    EXPECT_FALSE(setting_16->isOpen());
}

TEST_F(DressUpTest, AfterAResetTheFirstTapOnTheLastRecordedItemPutsItOn) {
    tapItem(Girl::Cap, 2);
    // The title resets the outfit but keeps the record.
    resetSharedState(StateGroup::Outfit);
    ASSERT_EQ(preValue[1], 2);
    tapItem(Girl::Cap, 2);
    EXPECT_EQ(CAP_var, 2) << "she did not wear it, so the tap puts it on";
    EXPECT_TRUE(iscapvisible);
}

TEST_F(DressUpTest, FourPutOnsOpenTheOverlayAtTheNextTouchEndOutsideTheButtons) {
    tapItem(Girl::Cap, 1);
    for (int c : {Girl::Goggles, Girl::Object, Girl::Dress}) {
        tapCategory(c);
        tapItem(c, 2);
    }
    EXPECT_FALSE(setting_16->isOpen()) << "the fourth put-on itself opens nothing";
    tap({600, 100});
    seconds(1.0);
    EXPECT_TRUE(setting_16->isOpen());
}

TEST_F(DressUpTest, TheOutfitComesBackOnTheNextVisit) {
    tapItem(Girl::Cap, 3);
    tapCategory(Girl::Dress);
    tapItem(Girl::Dress, 2);
    SceneSwitch::popScene();
    frames(1);
    SceneSwitch::pushScene(Girl::scene());
    frames(1);
    scene = find<Girl>();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(wears(Girl::Cap, 3));
    EXPECT_TRUE(scene->tick(Girl::Cap, 3)->isVisible());
    EXPECT_TRUE(wears(Girl::Dress, 2));
    EXPECT_FALSE(scene->worn(Girl::Goggles)->isVisible());
    EXPECT_FALSE(scene->categoryDone[Girl::Cap]) << "a new visit counts its own put-ons";
    EXPECT_TRUE(OneDressupTmePopup);
}

TEST_F(DressUpTest, ButtonTapsAreLockedWhileAListSlidesInForTheFirstTime) {
    tapNode(scene->categoryButton(Girl::Goggles));
    seconds(0.5);
    EXPECT_EQ(plays("SELECT THE GLERES .mp3"), 1u);
    tapNode(scene->categoryButton(Girl::Object));
    frames(1);
    EXPECT_FALSE(scene->list(Girl::Object)->isVisible()) << "locked for 1.5 s";
    seconds(1.1);
    tapNode(scene->categoryButton(Girl::Goggles));
    frames(1);
    EXPECT_EQ(plays("SELECT THE GLERES .mp3"), 1u) << "the voice comes only on the first showing";
}

TEST_F(DressUpTest, SheTurnsSadAfterThirtySecondsWithoutATouchAndATouchOnTheLayerEndsIt) {
    const Texture2D* sad = TextureCache::getInstance()->addImage("PH16_CHAR_sad.png");
    seconds(28.5);  // 30 s from the start
    EXPECT_TRUE(scene->isSad);
    EXPECT_EQ(scene->mouth()->getTexture(), sad);
    tapItem(Girl::Cap, 1);  // a button tap does not reach the layer
    seconds(2.0);
    EXPECT_TRUE(scene->isSad);
    tap({600, 100});
    EXPECT_FALSE(scene->isSad);
    EXPECT_NE(scene->mouth()->getTexture(), sad);
    seconds(29.0);
    EXPECT_FALSE(scene->isSad);
    seconds(1.1);
    EXPECT_TRUE(scene->isSad) << "30 s after the last touch end";
}

TEST_F(DressUpTest, TheEyesFollowTheFingerOutsideThePanelAndComeBackOnRelease) {
    const Vec2 rest = scene->eyeball(0)->getPosition();
    game->host().down(900, 500);
    game->host().move(905, 505);
    frames(1);
    EXPECT_NE(scene->eyeball(0)->getPosition(), rest);
    game->host().up(905, 505);
    EXPECT_EQ(scene->eyeball(0)->getPosition(), rest);
    // Over the panel the eyes stay.
    const Vec2 panel = scene->mainPanel()->getParent()->convertToWorldSpace(scene->mainPanel()->getPosition());
    game->host().down(panel.x, panel.y);
    game->host().move(panel.x, panel.y + 5);
    frames(1);
    EXPECT_EQ(scene->eyeball(0)->getPosition(), rest);
    game->host().up(panel.x, panel.y + 5);
}

TEST_F(DressUpTest, TheBackKeyLeavesAndTheOutfitStays) {
    tapItem(Girl::Cap, 4);
    game->back();
    frames(1);
    EXPECT_TRUE(popped());
    EXPECT_EQ(check_main_level, 1);
    EXPECT_EQ(CAP_var, 4);
}

}  // namespace
