// seamlark: the game in a desktop window.
//   seamlark [--assets DIR] [--writable DIR] [--seed N] [--frames N] [--back-at N]
// --frames N quits after N frames (the smoke test); without it the game runs until the window
// is closed, or until the game asks the host to end it (the title's back key). --back-at N
// presses the back key before frame N (the tests). --assets defaults to the build's own
// generated assets wherever the program is started from (hosts/common/AssetFolder.h). On
// quitting it prints how many frames it showed.
#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "hosts/common/AssetFolder.h"
#include "hosts/common/MemoryUse.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/GameEntry.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/director/Director.h"
#include "engine/storage/FileWriteQueue.h"
#include "shell/platform/HostBridge.h"

int main(int argc, char** argv) {
    hosts::returnLargeBlocksToTheSystem();
    desktop::DesktopOptions options;
    std::string error;
    if (!desktop::parseDesktopOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "seamlark: %s\nusage: seamlark [--assets DIR] [--writable DIR] [--seed N] [--frames N] [--back-at N]\n",
                     error.c_str());
        return 2;
    }
    // Folders from the command line, else from the settings (file, environment); the assets
    // then from this build, the writable folder from the settings' default.
    engine::Settings& settings = engine::Settings::instance();
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setAssetRoot(hosts::chooseAssetFolder(options.assets));
    files.setWritablePath(options.writable.empty() ? settings.writableFolder() : options.writable);
    // A player gets a new game each time; --seed replays one.
    engine::seedRandom(options.seeded ? options.seed : std::random_device{}());

    int code = 1;
    {
        desktop::DesktopHost host(options);
        if (host.open()) {
            engine::AudioEngine::getInstance()->setBackend(std::make_unique<engine::SdlMixerAudioBackend>());
            desktop::startGame(host);
            code = host.run();
            std::printf("seamlark: %llu frames shown\n", static_cast<unsigned long long>(host.framesShown()));
        }
        // Photos still being written land on disk; then scenes, timers and sound go before the
        // window and the audio device do; the host bridge before the window's notice board.
        engine::FileWriteQueue::getInstance()->shutdown();
        engine::Director::reset();
        HostBridge::install(nullptr);
        engine::AudioEngine::getInstance()->setBackend(std::make_unique<engine::SilentAudioBackend>());
    }
    return code;
}
