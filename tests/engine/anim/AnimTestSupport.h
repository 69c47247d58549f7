// Shared helpers of the animation tests: a private temporary folder, captured log lines.
#pragma once
#include <string>
#include <vector>

namespace anim_test {

/// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    /// Writes a file in the folder and answers its absolute path.
    std::string write(const std::string& name, const std::string& bytes) const;

private:
    std::string path_;
};

/// Collects the engine's log lines while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    bool contains(const std::string& fragment) const;
    const std::vector<std::string>& lines() const { return lines_; }

private:
    int handle_;
    std::vector<std::string> lines_;
};

}  // namespace anim_test
