// The shirt's example scripts (scripts/examples/shirt_order_seed<N>.txt), each played from the
// launch with its seed: the shop's garment customer orders the shirt, the chain is played through,
// the photo and its numbered copy are written and shared once, the book's OK leads back to the
// shop with the order done, and the photo shows what the screen showed just before it: the shirt
// in its chosen variants, the tie-bow and the pocket.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "hosts/headless/Harness.h"
#include "hosts/headless/Script.h"
#include "tests/support/Picture.h"
#include "tests/support/ExampleScripts.h"
#include "tests/support/GameHarness.h"

using engine::Vec2;

namespace {

using gametest::ExampleScript;

/// The mannequin's layer points that show each choice: three points on each of the worn pocket,
/// the tie-bow, the body and the two sleeves.
struct Key {
    const char* what;
    Vec2 points[3];
};
constexpr Key kKeys[] = {
    {"the pocket", {{585, 395}, {575, 385}, {595, 405}}},
    {"the tie-bow", {{523, 449}, {513, 455}, {533, 443}}},
    {"the body", {{473, 298}, {470, 250}, {600, 260}}},
    {"the left-of-screen sleeve", {{377, 322}, {400, 350}, {350, 300}}},
    {"the right-of-screen sleeve", {{665, 322}, {642, 350}, {692, 300}}},
};


class ShirtScript : public ::testing::TestWithParam<ExampleScript> {};

TEST_P(ShirtScript, PlaysTheOrderToTheDesignBookAndThePhotoShowsTheChoices) {
    // The script's snapshot, just before the photo: the screen as the player saw it, and where the
    // mannequin's layer put its points.
    engine::RefPtr<engine::Image> before;
    std::vector<Vec2> screenKeys;
    std::unique_ptr<gametest::GameHarness> played =
        gametest::playExampleScript(GetParam(), 0.5, [&](gametest::GameHarness& game) {
            headless::Harness::setSnapshotHandler([&before, &screenKeys, &game](const std::string&) {
                engine::RenderTexture* rt = engine::RenderTexture::create(1024, 768);
                rt->begin();
                engine::Director::getInstance()->getRunningScene()->visit();
                rt->end();
                before = rt->getImage();
                if (engine::Node* layer = game.host().contentNode())
                    for (const Key& key : kKeys)
                        for (const Vec2& p : key.points) screenKeys.push_back(layer->convertToWorldSpace(p));
                return true;
            });
        });
    headless::Harness::setSnapshotHandler(nullptr);
    ASSERT_TRUE(played);
    gametest::GameHarness& game = *played;

    size_t hits = 0;
    for (const std::string& line : game.log()) hits += line.find("cd=ZQ_Phase05_ShirtView&") != std::string::npos;
    EXPECT_EQ(hits, 1u) << "the order book opened the shirt";
    gametest::expectPhotoSavedAndShared(game, "Photo_click5_1.png");
    gametest::expectBackInShopWithOrderDone(game);

    ASSERT_TRUE(before) << "the script's snapshot came just before the photo";
    ASSERT_EQ(screenKeys.size(), std::size(kKeys) * 3);
    engine::RefPtr<engine::Image> photo = engine::Image::createWithFile(game.folder() + "Image_Save.png");
    ASSERT_TRUE(photo);
    for (size_t k = 0; k < std::size(kKeys); ++k) {
        int matching = 0;  // a falling confetti piece may cover one point, not all three
        for (size_t i = 0; i < 3; ++i) {
            const Vec2 p = screenKeys[k * 3 + i];
            matching += gametest::nearPixel(gametest::pixelAt(*photo, p), gametest::pixelAt(*before, p), 10);
        }
        EXPECT_GE(matching, 2) << kKeys[k].what << " in the photo as on the screen";
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ShirtScript, ::testing::ValuesIn(gametest::exampleScripts("shirt_")),
                         [](const ::testing::TestParamInfo<ExampleScript>& info) { return info.param.name; });

}  // namespace
