// Shared helpers of the kit's tests: a private temporary folder, captured log lines, pictures.
#pragma once
#include <string>
#include <vector>

namespace kit_test {

/// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    /// Writes a file in the folder and answers its absolute path.
    std::string write(const std::string& name, const std::string& bytes) const;
    /// Writes a transparent PNG of the size and answers its absolute path.
    std::string writePicture(const std::string& name, int width, int height) const;

private:
    std::string path_;
};

/// Collects the engine's log lines while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    bool contains(const std::string& fragment) const;

private:
    int handle_;
    std::vector<std::string> lines_;
};

}  // namespace kit_test
