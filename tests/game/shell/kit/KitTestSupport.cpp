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

const bool kDrainInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DrainPoolAfterEachTest);
    return true;
}();

}  // namespace

std::string TempDir::writePicture(const std::string& name, int width, int height) const {
    const std::string file = this->file(name);
    engine::RefPtr<engine::Image> image(engine::Image::create(width, height));
    if (!image->saveToFile(file)) throw std::runtime_error("cannot write " + file);
    return file;
}

}  // namespace kit_test
