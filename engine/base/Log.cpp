#include "engine/base/Log.h"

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
    int nextHandle = 1;
    bool toStderr = true;
    std::set<std::string> seenOnce;
};

LogState& state() {
    static LogState s;
    return s;
}

// One log line is one line: a CR or LF inside it (from a setting, a reply, a file name) is
// written as \r or \n, so text from outside cannot forge lines of its own.
std::string oneLine(std::string line) {
    while (!line.empty() && line.back() == '\n') line.pop_back();
    if (line.find_first_of("\r\n") == std::string::npos) return line;
    std::string out;
    out.reserve(line.size() + 8);
    for (char c : line) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

void emit(const std::string& raw) {
    const std::string line = oneLine(raw);
    auto& s = state();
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

}  // namespace

void fail(const char* format, ...) {
    va_list args;
    va_start(args, format);
    logv(format, args);
    va_end(args);
}

void logv(const char* format, va_list args) {
    char buffer[1024];
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    std::string line;
    if (n < 0) {
        line = format;
    } else if (static_cast<size_t>(n) < sizeof buffer) {
        line.assign(buffer, static_cast<size_t>(n));
    } else {
        line.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(line.data(), line.size(), format, args);
        line.resize(static_cast<size_t>(n));
    }
    emit(line);
}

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

void resetLogOnce() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.seenOnce.clear();
}

}  // namespace engine
