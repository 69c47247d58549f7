/*
 * Installs the title and shop routes, then launches the application delegate, whose screens follow
 * those routes.
 */
#include "Game.h"

#include "hub/levelscreen.h"
#include "shell/AppDelegate.h"
#include "shell/screens/Routes.h"
#include "shell/screens/Mainscreen.h"

namespace Game {

void installRoutes() { Routes::install({.title = &Mainscreen::scene, .shop = &levelscreen::scene}); }

void launch() {
    installRoutes();
    AppDelegate::launch();
}

}  // namespace Game
