// Shared helpers of the animation tests: a private temporary folder, captured log lines.
#pragma once
#include "tests/support/TestKit.h"

namespace anim_test {

using testkit::LogCapture;
using testkit::TempDir;

}  // namespace anim_test
