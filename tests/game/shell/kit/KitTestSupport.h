// Shared helpers of the kit's tests: a private temporary folder, captured log lines, pictures.
#pragma once
#include <string>
#include <vector>

#include "tests/support/TestKit.h"

namespace kit_test {

/// A private temporary folder that also writes pictures.
class TempDir : public testkit::TempDir {
public:
    TempDir() : testkit::TempDir("seamlark-kit") {}
    /// Writes a transparent PNG of the size and answers its absolute path.
    std::string writePicture(const std::string& name, int width, int height) const;
};

using testkit::LogCapture;

}  // namespace kit_test
