/*
 * Turns printf-style calls into single cleaned lines and hands them to standard error and the
 * registered sinks. The public calls format through formatLine and end in emit; the error variants
 * pass through countError first. One mutex guards the shared LogState, and since it is not
 * recursive, it must be released before emit is called.
 */
#include "engine/base/Log.h"

#include "engine/base/StringUtils.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, LogSink> sinks;
    // Handles only count up, so a removed one is never reused, and the map runs sinks in the order
    // they were added.
    int nextHandle = 1;
    bool toStderr = true;
    std::set<std::string> seenOnce;
    uint64_t errors = 0;
    std::string lastError;
};

LogState& state() {
    // Built on first use, so logging also works from the initialisers of other static objects.
    static LogState s;
    return s;
}

void emit(const std::string& text) {
    const std::string line = printableLine(text);
    auto& s = state();
    // Sinks are copied under the lock but called after it is released, so a sink may itself log or
    // remove a sink without deadlock. A sink removed meanwhile can still receive this line.
    std::vector<LogSink> sinks;
    bool toStderr;
    {
        std::lock_guard lock(s.mutex);
        toStderr = s.toStderr;
        sinks.reserve(s.sinks.size());
        for (auto& [h, sink] : s.sinks) sinks.push_back(sink);
    }
    if (toStderr) std::fprintf(stderr, "%s\n", line.c_str());
    for (auto& sink : sinks) sink(line);
}

std::string formatLine(const char* format, va_list args) {
    char buffer[1024];
    va_list copy;
    // The first vsnprintf consumes its list; the copy keeps `args` usable for a second pass.
    va_copy(copy, args);
    int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    std::string line;
    if (n < 0) {
        line = format;
    } else if (static_cast<size_t>(n) < sizeof buffer) {
        line.assign(buffer, static_cast<size_t>(n));
    } else {
        // The extra byte holds the terminator: a 1024-character result does not fit the buffer, so
        // 1025 are reserved and then cut to 1024.
        line.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(line.data(), line.size(), format, args);
        line.resize(static_cast<size_t>(n));
    }
    while (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

void countError(const std::string& line) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    ++s.errors;
    s.lastError = printableLine(line);
}

}  // namespace

void logv(const char* format, va_list args) { emit(formatLine(format, args)); }

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    logv(format, args);
    va_end(args);
}

int addLogSink(LogSink sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    int h = s.nextHandle++;
    s.sinks.emplace(h, std::move(sink));
    return h;
}

void removeLogSink(int handle) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(handle);
}

void setLogToStderr(bool on) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.toStderr = on;
}

void logOnce(const std::string& line) {
    {
        auto& s = state();
        std::lock_guard lock(s.mutex);
        if (!s.seenOnce.insert(line).second) return;
    }
    emit(line);
}

void logErrorv(const char* format, va_list args) {
    const std::string line = formatLine(format, args);
    // Counted before emitting, so a sink that asks errorCount() already sees this error.
    countError(line);
    emit(line);
}

void logError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    logErrorv(format, args);
    va_end(args);
}

void fail(const char* format, ...) {
    va_list args;
    va_start(args, format);
    logErrorv(format, args);
    va_end(args);
}

void logErrorOnce(const std::string& line) {
    {
        auto& s = state();
        std::lock_guard lock(s.mutex);
        // The set is shared with logOnce: text already logged there is neither emitted nor counted
        // here.
        if (!s.seenOnce.insert(line).second) return;
    }
    countError(line);
    emit(line);
}

uint64_t errorCount() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.errors;
}

std::string lastError() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.lastError;
}

void resetLogOnce() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.seenOnce.clear();
}

}  // namespace engine
