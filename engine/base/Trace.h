// The event trace of a run: one line per thing that happened that a test or a person replaying a
// script wants to see (scene changes, host calls, sounds, HTTP hits, files and store flushes).
// Services call trace(); the host that wants the trace installs a sink (the headless host prints
// `FRAME TIME KIND DETAIL`). Without a sink, trace() does nothing.
#pragma once
#include <functional>
#include <string>

namespace engine {

using TraceSink = std::function<void(const char* kind, const std::string& detail)>;

void setTraceSink(TraceSink sink);
/// Records one event of the given kind ("scene", "log", "host", "audio", "http", "file",
/// "store", "snapshot"). The detail reaches the sink as one printable line (printableLine).
void trace(const char* kind, const std::string& detail);

}  // namespace engine
