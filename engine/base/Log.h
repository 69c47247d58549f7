// The engine's log: printf-style lines, fanned out to sinks (standard error, the trace, tests).
// Safe to call from any thread: the host's native callbacks log from their own thread.
#pragma once
#include <cstdarg>
#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& line)>;

/// Writes one formatted line (no trailing newline needed) to every sink. Trailing newlines are
/// dropped; a CR or LF inside the line is written as the two characters \r or \n.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logv(const char* format, va_list args);

/// Adds a sink; answers a handle for removeLogSink.
int addLogSink(LogSink sink);
void removeLogSink(int handle);
/// Whether lines also go to standard error (on by default; the headless host turns it off
/// when the trace goes to standard output).
void setLogToStderr(bool on);

/// The one shape of a failure path: one log line, then the safe answer, in one statement.
///   if (!bytes) return failWith(TextureCache::placeholder(), "particles: '%s' is missing", name);
///   if (!begun) return fail("RenderTexture: end() without begin()");   // in a void function
template <class T>
__attribute__((format(printf, 2, 3))) T failWith(T fallback, const char* format, ...) {
    va_list args;
    va_start(args, format);
    logv(format, args);
    va_end(args);
    return fallback;
}
/// The same for a function that answers nothing.
void fail(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Logs `line` once per distinct text for the whole run (for missing assets and the like).
void logOnce(const std::string& line);
/// Forgets what logOnce has seen (tests).
void resetLogOnce();

}  // namespace engine
