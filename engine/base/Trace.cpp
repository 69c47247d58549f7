/*
 * Passes each event, its detail made printable, to one mutex-guarded sink.
 */
#include "engine/base/Trace.h"

#include <mutex>

#include "engine/base/StringUtils.h"

namespace engine {
namespace {
std::mutex g_mutex;
TraceSink g_sink;
}  // namespace

void setTraceSink(TraceSink sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

void trace(const char* kind, const std::string& detail) {
    TraceSink sink;
    {
        // Copying lets the sink run unlocked, so it may call trace() or setTraceSink() itself.
        std::lock_guard lock(g_mutex);
        sink = g_sink;
    }
    if (sink) sink(kind, printableLine(detail));
}

}  // namespace engine
