/*
 * Tracks the current delegate in one file-wide pointer, set on construction, through which the
 * static pause and resume calls reach it.
 */
#include "engine/director/Application.h"

#include "engine/director/Director.h"

namespace engine {
namespace {
Application* g_current = nullptr;
}

Application* Application::getInstance() { return g_current; }

Application::Application() { g_current = this; }

// With delegates A then B, destroying A leaves B current; destroying B leaves none, as A is not
// restored.
Application::~Application() {
    if (g_current == this) g_current = nullptr;
}

int Application::run() { return applicationDidFinishLaunching() ? 0 : 1; }

void Application::setAnimationInterval(double seconds) { Director::getInstance()->setAnimationInterval(seconds); }

void Application::enterBackground() {
    if (g_current) g_current->applicationDidEnterBackground();
}

void Application::enterForeground() {
    if (g_current) g_current->applicationWillEnterForeground();
}

}  // namespace engine
