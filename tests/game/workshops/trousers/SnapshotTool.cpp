// Not a test: pictures of the trousers scenes at their main moments, for looking at them.
//   SEAMLARK_SNAPSHOTS=/tmp/shots game_trousers_tests --gtest_also_run_disabled_tests
//       --gtest_filter='*DISABLED_Snapshots*'
#include "TrousersTestSupport.h"

#include <cstdio>
#include <cstdlib>

#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Scene.h"
#include "shell/platform/Globals.h"
#include "shell/kit/PhotoCapture.h"
#include "shell/kit/SceneSwitch.h"
#include "workshops/trousers/phase_1_paint_color_select.h"
#include "tests/support/StepEntry.h"

namespace trouserstest {
namespace {

class Snapshots : public TrousersTest {
protected:
    // Pictures whatever scene is running. With SEAMLARK_SNAPSHOTS unset it returns at once, so the
    // whole play still runs but writes nothing.
    void shoot(const std::string& name) {
        const char* dir = std::getenv("SEAMLARK_SNAPSHOTS");
        if (!dir) return;
        engine::RefPtr<engine::Image> picture = PhotoCapture::take({engine::Director::getInstance()->getRunningScene()});
        if (picture) picture->saveToFile(std::string(dir) + "/" + name);
    }
};

TEST_F(Snapshots, DISABLED_EveryStage) {
    // Style 1 unless SEAMLARK_STYLE gives another; atoi turns text that is not a number into 0.
    const int style = std::getenv("SEAMLARK_STYLE") ? std::atoi(std::getenv("SEAMLARK_STYLE")) : 1;
    frames(1);
    SceneSwitch::pushScene(gametest::enterStep(&phase_1_paint_color_select::scene));
    seconds(2.0);
    shoot("chooser.png");
    tapNode(find<phase_1_paint_color_select>()->pages[3]);
    seconds(4.5);
    shoot("styles.png");
    // Pushes the making scene itself, so the style comes from the variable above and not from the
    // page just tapped.
    openMaking(style, 3);
    seconds(2.0);
    shoot("iron.png");
    TrousersFinger finger(*game);
    finger.iron();
    seconds(1.0);
    shoot("cut0.png");
    // Holds the marker for two seconds without dragging, then lifts, because cutSegment(1) below
    // starts with its own press on the same marker.
    finger.down(making()->styleTable()->segments[0].markers[0].position);
    seconds(2.0);
    shoot("hint1.png");
    finger.up(making()->styleTable()->segments[0].markers[0].position);
    for (int k = 1; k <= 4; ++k) {
        finger.cutSegment(k, 0.3);
        shoot("cut" + std::to_string(k) + ".png");
    }
    seconds(3.5);
    shoot("machine0.png");
    // A still hold, with no steering; it is lifted before stitch(), which presses for itself.
    finger.down({512, 300});
    seconds(4.0);
    shoot("machine1.png");
    finger.up({512, 300});
    // The result is not checked, so done.png is taken even when the 60 s run out first.
    finger.stitch();
    seconds(1.5);
    shoot("done.png");
    finger.photo();
    seconds(1.0);
    shoot("book.png");
}

}  // namespace
}  // namespace trouserstest
