// Small helpers every test program shares: a private temporary folder and the captured log.
// Header-only, needing nothing but engine/base, so engine and game tests alike can use it.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace testkit {

/// A fresh folder under the system's temporary folder, removed with the object, so tests can
/// run in parallel.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "seamlark-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    /// The absolute path of a file in the folder.
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    /// Writes a file in the folder and answers its absolute path.
    std::string write(const std::string& name, const std::string& bytes) const {
        std::string path = file(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

private:
    std::string path_;
};

/// Collects the engine's log lines while it lives.
class LogCapture {
public:
    LogCapture() : handle_(engine::addLogSink([this](const std::string& line) { lines_.push_back(line); })) {}
    ~LogCapture() { engine::removeLogSink(handle_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    /// How many lines contain the fragment.
    int count(const std::string& fragment) const {
        return int(std::count_if(lines_.begin(), lines_.end(),
                                 [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
    }
    bool contains(const std::string& fragment) const { return count(fragment) > 0; }
    void clear() { lines_.clear(); }

private:
    int handle_;
    std::vector<std::string> lines_;
};

}  // namespace testkit
