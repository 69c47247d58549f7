/*
 * Gives the workshop tests their finger and their eyes. Nodes are mapped through their parents'
 * transforms to canvas points, which the taps and drags then use, and pictures of the screen are
 * compared over a canvas box. The bar helper works in a loop: it measures where a button shows,
 * drags the strip, and measures again before it taps.
 */
#include "SkirtTopTestSupport.h"

#include <algorithm>
#include <cmath>

#include "engine/director/Director.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "shell/kit/SceneSwitch.h"
#include "hub/levelscreen.h"
#include "tests/support/Picture.h"
#include "shell/kit/DecorationBar.h"

using namespace engine;

namespace skirttop {

void WorkshopTest::stroke(const std::vector<Vec2>& points) { game->stroke(points); }

Vec2 WorkshopTest::onScreen(const Node* node) {
    const Size s = node->getContentSize();
    return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

engine::Rect WorkshopTest::onScreenBox(std::initializer_list<const Node*> nodes) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Node* node : nodes) {
        const Size s = node->getContentSize();
        // All four corners are mapped because a rotated or flipped node may have its extremes at
        // any of them.
        for (const Vec2& corner : {Vec2(0, 0), Vec2(s.width, 0), Vec2(0, s.height), Vec2(s.width, s.height)}) {
            const Vec2 p = node->convertToWorldSpace(corner);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    }
    // With no nodes the bounds stay inverted, and an empty default box is returned.
    return x1 < x0 ? engine::Rect() : engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

void WorkshopTest::expectTapsLeaveTheItemThenThePhotoShowsIt(const std::vector<Vec2>& taps, const engine::Rect& item,
                                                             const Node* next, double toPhoto, const std::string& name) {
    // Every later picture is compared with this one, so passing effects must be over before the
    // call or their fading would count as a difference.
    const gametest::Picture before = gametest::Picture::ofScreen();
    before.keep(name + "_chosen.png");
    for (const Vec2& p : taps) {
        game->tap(p);
        seconds(0.5);
        EXPECT_EQ(gametest::Picture::ofScreen().differencesIn(before, item), 0) << "a tap at " << p.x << ", " << p.y;
    }
    game->tap(onScreen(next));
    seconds(toPhoto);
    const gametest::Picture photo = gametest::Picture::fromFile(game->folder() + "Image_Save.png");
    ASSERT_TRUE(photo.valid());
    photo.keep(name + "_photo.png");
    EXPECT_EQ(photo.differencesIn(before, item), 0) << "the photo shows the item as chosen";
}

void WorkshopTest::pressBarButton(const DecorationBar& bar, int tag) {
    const Size view = bar.bar->getViewSize();
    const Vec2 low = bar.bar->convertToWorldSpace(Vec2(0.f, 0.f));
    const Vec2 high = bar.bar->convertToWorldSpace(Vec2(view.width, view.height));
    const float x = low.x + 5.f;  // the bar's own margin, left of its buttons
    for (int drag = 0; drag < 6; ++drag) {
        const float y = onScreen(bar.button[tag]).y;
        // The button's middle must lie at least 60 units inside both ends of the window, which
        // therefore has to be at least 120 tall for the clamp to be valid. Inside that range clamp
        // returns y unchanged, so the exact comparison below is sound.
        const float wanted = std::clamp(y, low.y + 60.f, high.y - 60.f);
        if (wanted == y) break;
        // The strip follows the finger once it has moved past the drag threshold.
        const float room = high.y - low.y - 40.f;
        // One drag is limited to what fits in the window, and the 8 extra units make up for the
        // drag threshold. With a window from 100 to 500 and a button at 40, wanted is 160 and
        // shift 120 + 8 = 128: the finger goes from 110 to 238 in 32 steps. A button further off
        // takes several passes.
        const float shift = std::clamp(wanted - y, -room, room) + (wanted < y ? -8.f : 8.f);
        const float from = shift < 0.f ? high.y - 10.f : low.y + 10.f;
        down({x, from});
        const int steps = static_cast<int>(std::ceil(std::fabs(shift) / 4.f));
        for (int i = 1; i <= steps; ++i) {
            frames(1);
            move({x, from + shift * static_cast<float>(i) / static_cast<float>(steps)});
        }
        frames(1);
        move({x, from + shift});  // held still: the strip does not glide on
        frames(1);
        up({x, from + shift});
        frames(2);
    }
    game->tap(onScreen(bar.button[tag]));
    frames(1);
}

void WorkshopTest::look(const std::string& name) { game->look(name); }

std::vector<Vec2> arc(const Vec2& centre, float radius, float fromDegrees, float sweepDegrees, int steps) {
    std::vector<Vec2> out;
    for (int i = 0; i <= steps; ++i) {
        // Sine goes to x and cosine to y, so 0 degrees points up and 90 right. Both ends are
        // included, and steps must be above zero because it is the divisor.
        const float a = (fromDegrees + sweepDegrees * static_cast<float>(i) / static_cast<float>(steps)) * 3.14159265f / 180.f;
        out.push_back({centre.x + radius * std::sin(a), centre.y + radius * std::cos(a)});
    }
    return out;
}

}  // namespace skirttop
