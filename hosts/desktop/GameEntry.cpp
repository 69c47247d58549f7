#include "hosts/desktop/GameEntry.h"

#include "engine/storage/KeyValueStore.h"
#include "hosts/desktop/DesktopHost.h"
#include "Game.h"
#include "shell/platform/HostBridge.h"

namespace desktop {

void startGame(DesktopHost& host) {
    // The host's services are logged lines on the desktop, and notices where a player would see
    // one; when the game asks the host to end it, the window closes.
    HostBridge::install(
        std::make_shared<NoticeHostBridge>(host.notices(), &DesktopHost::wallSeconds, [&host] { host.close(); }));
    engine::KeyValueStore::getInstance()->setPath({});
    Game::launch();
}

}  // namespace desktop
