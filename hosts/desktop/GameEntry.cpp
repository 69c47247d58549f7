#include "hosts/desktop/GameEntry.h"

#include "engine/storage/KeyValueStore.h"
#include "hosts/desktop/DesktopHost.h"
#include "shell/AppDelegate.h"
#include "shell/HostBridge.h"

namespace desktop {

void startGame(NoticeBoard& notices) {
    // The host's services are logged lines on the desktop, and notices where a player would see one.
    HostBridge::install(std::make_shared<NoticeHostBridge>(notices, &DesktopHost::wallSeconds));
    engine::KeyValueStore::getInstance()->setPath({});
    AppDelegate::launch();
}

}  // namespace desktop
