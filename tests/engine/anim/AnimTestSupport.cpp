/*
 * Gives the animation tests a temporary folder and a log recorder, each undone by its destructor.
 */
#include "AnimTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/base/Log.h"

namespace anim_test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "seamlark-anim-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::write(const std::string& name, const std::string& bytes) const {
    std::string file = path_ + "/" + name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

LogCapture::LogCapture() {
    // The sink captures this, so the destructor must unregister it.
    handle_ = engine::addLogSink([this](const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { engine::removeLogSink(handle_); }

bool LogCapture::contains(const std::string& fragment) const {
    for (const auto& line : lines_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace anim_test
