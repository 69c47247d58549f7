// seamlark: the game in a desktop window.
//   seamlark [--assets DIR] [--writable DIR] [--seed N] [--frames N]
// --frames N quits after N frames (the smoke test); without it the game runs until the window
// is closed. On quitting it prints how many frames it showed.
#include <cstdio>
#include <memory>
#include <string>

#include "DesktopHost.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace {

// TODO(lead): start the game here once its start-up exists, the same way the headless host
// does; until then the window shows an empty scene.
void startGame() { engine::Director::getInstance()->runWithScene(engine::Scene::create()); }

}  // namespace

int main(int argc, char** argv) {
    seamlark::DesktopOptions options;
    std::string error;
    if (!seamlark::parseDesktopOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "seamlark: %s\nusage: seamlark [--assets DIR] [--writable DIR] [--seed N] [--frames N]\n",
                     error.c_str());
        return 2;
    }
    engine::FileUtils& files = engine::FileUtils::instance();
    if (!options.assets.empty()) files.setAssetRoot(options.assets);
    if (!options.writable.empty()) files.setWritablePath(options.writable);
    if (options.seeded) engine::seedRandom(options.seed);

    int code = 1;
    {
        seamlark::DesktopHost host(options);
        if (host.open()) {
            engine::AudioEngine::getInstance()->setBackend(std::make_unique<engine::SdlMixerAudioBackend>());
            startGame();
            code = host.run();
            std::printf("seamlark: %llu frames shown\n", static_cast<unsigned long long>(host.framesShown()));
        }
        // Scenes, timers and sound go before the window and the audio device do.
        engine::Director::reset();
        engine::AudioEngine::getInstance()->setBackend(std::make_unique<engine::SilentAudioBackend>());
    }
    return code;
}
