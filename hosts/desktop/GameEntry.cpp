#include "hosts/desktop/GameEntry.h"

#include "engine/storage/KeyValueStore.h"
#include "shell/AppDelegate.h"
#include "shell/HostBridge.h"

namespace desktop {

void startGame() {
    // The host's services are logged lines on the desktop.
    HostBridge::install(std::make_shared<DesktopHostBridge>());
    engine::KeyValueStore::getInstance()->setPath({});
    AppDelegate::launch();
}

}  // namespace desktop
