#include "hosts/headless/GameEntry.h"

#include "hosts/headless/Harness.h"

namespace headless {

void installGameEntry() {
    // The game's start-up is not wired in yet: the harness runs its empty scene. Once the
    // application delegate exists this becomes
    //     Harness::setGameEntry([] { AppDelegate::launchHeadless(); });
}

}  // namespace headless
