#include "engine/scene/NodeRuntime.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {
namespace {
// Constant-initialised, so the director's module may name itself during static initialisation.
NodeRuntime* (*g_provider)() = nullptr;
}  // namespace

NodeRuntime& NodeRuntime::get() {
    if (!g_provider) {
        log("NodeRuntime: no director is linked into this program; nodes cannot run");
        std::abort();
    }
    return *g_provider();
}

void NodeRuntime::setProvider(NodeRuntime* (*provider)()) { g_provider = provider; }

}  // namespace engine
