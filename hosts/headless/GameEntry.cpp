#include "hosts/headless/GameEntry.h"

#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/storage/KeyValueStore.h"
#include "hosts/headless/Harness.h"
#include "Game.h"
#include "shell/platform/HostBridge.h"
#include "shell/platform/demoClass.h"

namespace headless {

void installGameEntry() {
    // The game's launch on the recording host: every host call is traced ("host showMore"),
    // every sound played as far as its length. Nothing of the past is kept: the trace is
    // streamed, and a run of days takes no more memory than a run of minutes.
    Harness::setGameEntry([] {
        HostBridge::install(std::make_shared<RecordingHostBridge>(false));
        engine::AudioEngine::getInstance()->setBackend(std::make_unique<engine::RecordingAudioBackend>(
            [] { return engine::Director::getInstance()->getGameTime(); },
            engine::RecordingAudioBackend::History::Current));
        // The store lives in the (possibly new) writable folder of this run.
        engine::KeyValueStore::getInstance()->setPath({});
        Game::launch();
    });
    Harness::setLifecycleHandlers([] { engine::Application::enterBackground(); },
                                  [] { engine::Application::enterForeground(); });
    Harness::setSqueezeHandler([](const std::string& text) { demoClass::onScaleMyView(text.c_str()); });
}

}  // namespace headless
