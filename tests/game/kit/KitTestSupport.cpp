/*
 * Gives the kit's tests throwaway files on disk and a record of the engine's log, each undone by
 * its object's destructor. It also registers a listener during static initialisation that drains
 * the autorelease pool after each test, so no test has to ask for it.
 */
#include "KitTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace kit_test {

namespace {

/// Releases what each test left to the autorelease pool, as the end of a frame would: no frame
/// loop runs in most of these tests.
class DrainPoolAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::AutoreleasePool::instance().drain(); }
};

// The constant exists only so that its initialiser runs before main; the listener list owns the
// object appended.
const bool kDrainInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DrainPoolAfterEachTest);
    return true;
}();

}  // namespace

TempDir::TempDir() {
    // mkdtemp replaces the six X in place, so it needs a writable buffer, and the pattern then
    // holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "seamlark-kit-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code remove_all reports a failure instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::write(const std::string& name, const std::string& bytes) const {
    std::string file = path_ + "/" + name;
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string TempDir::writePicture(const std::string& name, int width, int height) const {
    const std::string file = path_ + "/" + name;
    engine::RefPtr<engine::Image> image(engine::Image::create(width, height));
    if (!image->saveToFile(file)) throw std::runtime_error("cannot write " + file);
    return file;
}

LogCapture::LogCapture() {
    // The sink captures this object's address, so it must be removed before the lines are
    // destroyed.
    handle_ = engine::addLogSink([this](const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { engine::removeLogSink(handle_); }

bool LogCapture::contains(const std::string& fragment) const {
    for (const auto& line : lines_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace kit_test
