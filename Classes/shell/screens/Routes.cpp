/*
 * Keeps one table of scene factories and looks it up on each call, so a route installed later
 * takes effect at the next request; each empty entry falls back separately.
 */
#include "shell/screens/Routes.h"

#include "engine/base/Log.h"
#include "shell/screens/StandInTitleScene.h"

namespace Routes {

namespace {
Table& installed() {
    static Table table;
    return table;
}
}  // namespace

void install(const Table& table) { installed() = table; }

engine::Scene* title() { return installed().title ? installed().title() : StandInTitleScene::scene(); }

engine::Scene* shop() {
    if (installed().shop) return installed().shop();
    engine::log("Routes: no shop installed, the stand-in title instead");
    return StandInTitleScene::scene();
}

}  // namespace Routes
