// The engine's log: printf-style lines, fanned out to sinks (standard error, the trace, tests).
// Safe to call from any thread: the host's native callbacks log from their own thread.
#pragma once
#include <cstdarg>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

using LogSink = std::function<void(const std::string& line)>;

/// Writes one formatted line (no trailing newline needed) to every sink. Trailing newlines are
/// dropped; inside the line, LF, CR and tab are written as the two characters \n, \r and \t and
/// any other control or malformed byte as \xNN (printableLine), so text from a data file can
/// never break or forge a line.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logv(const char* format, va_list args);

/// Adds a sink; answers a handle for removeLogSink.
int addLogSink(LogSink sink);
void removeLogSink(int handle);
/// Whether lines also go to standard error (on by default; the headless host turns it off
/// when the trace goes to standard output).
void setLogToStderr(bool on);

void logErrorv(const char* format, va_list args);

/// The one shape of a failure path: one engine-error line (see logError), then the safe answer,
/// in one statement.
///   if (!bytes) return failWith(TextureCache::placeholder(), "particles: '%s' is missing", name);
///   if (!begun) return fail("RenderTexture: end() without begin()");   // in a void function
template <class T>
__attribute__((format(printf, 2, 3))) T failWith(T fallback, const char* format, ...) {
    va_list args;
    va_start(args, format);
    logErrorv(format, args);
    va_end(args);
    return fallback;
}
/// The same for a function that answers nothing.
void fail(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Logs `line` once per distinct text for the whole run (for missing assets and the like).
void logOnce(const std::string& line);

// Engine errors. A failure path (something asked of the engine could not be done: a file that
// is missing, unreadable or refused, a call that breaks the API's rules) logs its one line
// through logError / logErrorOnce instead of log / logOnce. The line itself is the same and
// reaches the same sinks; it is also counted, so that a run can tell that something failed
// (the headless host's random play fails on any engine error). Plain information stays log().
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logErrorOnce(const std::string& line);
void logErrorv(const char* format, va_list args);
/// Engine errors logged so far in this process (logErrorOnce counts only the lines it logs).
uint64_t errorCount();
/// The text of the latest engine error ("" before the first).
std::string lastError();
/// Forgets what logOnce has seen (tests).
void resetLogOnce();

}  // namespace engine
