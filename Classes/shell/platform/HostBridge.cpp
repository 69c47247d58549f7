/*
 * Routes each host call to whichever bridge is installed and supplies the two bridges that need no
 * Java host. The desktop one logs, traces and accepts everything; the recording one first checks a
 * set of removed methods, then keeps and traces the call. Both write the trace through describe(),
 * so their lines read alike.
 */
#include "shell/platform/HostBridge.h"

#include <atomic>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"

std::string HostCall::describe() const {
    std::string text = method;
    // {"10"} for call_multilang gives "call_multilang 10"; getAd followed by adshow gives "getAd
    // .adshow".
    for (const std::string& arg : args) text += " " + arg;
    if (!thenInstanceMethod.empty()) text += " ." + thenInstanceMethod;
    return text;
}

namespace {

// The installed bridge. Replaced only at start-up and by tests; read by the engine thread.
std::shared_ptr<HostBridge>& installed() {
    // Built on first use, so current() has a bridge to dereference even before any install.
    static std::shared_ptr<HostBridge> bridge = std::make_shared<DesktopHostBridge>();
    return bridge;
}

}  // namespace

HostBridge& HostBridge::current() { return *installed(); }

std::shared_ptr<HostBridge> HostBridge::install(std::shared_ptr<HostBridge> bridge) {
    if (!bridge) bridge = std::make_shared<DesktopHostBridge>();
    // After the swap the parameter holds the old bridge, and the caller now owns it.
    std::swap(installed(), bridge);
    return bridge;
}

bool DesktopHostBridge::call(const HostCall& call) {
    engine::log("host: %s", call.describe().c_str());
    engine::trace("host", call.describe());
    return true;
}

bool RecordingHostBridge::call(const HostCall& call) {
    {
        std::lock_guard lock(mutex_);
        if (missing_.count(call.method)) {
            // What the JNI bridge does for a method the host lacks.
            engine::log("host: no static method %s %s in %s; call skipped", call.method.c_str(),
                        call.signature.c_str(), call.className.c_str());
            return false;
        }
        // Only performed calls get here, and they are traced even when not kept.
        if (keepCalls_) calls_.push_back(call);
    }
    engine::trace("host", call.describe());
    return true;
}

void RecordingHostBridge::removeMethod(const std::string& method) {
    std::lock_guard lock(mutex_);
    missing_.insert(method);
}

std::vector<HostCall> RecordingHostBridge::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<HostCall> RecordingHostBridge::callsOf(const std::string& method) const {
    std::lock_guard lock(mutex_);
    std::vector<HostCall> out;
    for (const HostCall& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

void RecordingHostBridge::clear() {
    std::lock_guard lock(mutex_);
    // Methods removed earlier stay missing.
    calls_.clear();
}
