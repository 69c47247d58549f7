// Which presenter the window takes for the renderer SDL picked first.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hosts/desktop/PresenterChoice.h"
#include "tests/support/TestKit.h"

using desktop::choosePresenter;

namespace {

// The GL renderer string decides even when SDL reports an accelerated renderer. The Radeon case
// guards against matching too loosely: its string contains "LLVM" as llvmpipe's does, yet it is
// hardware and must keep its GL presenter.
TEST(PresenterChoiceTest, SoftwareGlGivesWayToSdlsSoftwareRendererAndTheLogSaysWhy) {
    struct Case {
        const char* sdlName;
        bool accelerated;
        const char* gl;
        bool software;
    } cases[] = {
        {"opengl", true, "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"opengl", true, "Software Rasterizer", true},
        {"opengles2", true, "softpipe", true},
        {"opengl", true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"opengl", true, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", false},
        {"software", false, "", true},
        {"direct3d", false, "", true},  // a renderer that does not call itself accelerated
    };
    for (const Case& c : cases) {
        auto choice = choosePresenter(c.sdlName, c.accelerated, c.gl);
        EXPECT_EQ(choice.software, c.software) << c.sdlName << " " << c.gl;
        // A software choice must say so in the log, while a hardware choice must name SDL's
        // renderer.
        EXPECT_NE(choice.logLine.find(c.software ? "software renderer" : c.sdlName), std::string::npos)
            << choice.logLine;
        // Searching for an empty name succeeds on any text, so the GL string is looked for only
        // where there is one.
        if (c.software && *c.gl) {
            EXPECT_NE(choice.logLine.find(c.gl), std::string::npos) << choice.logLine;
        }
    }
}

// The near misses matter most: a dri directory holding only by-path, or nvidiactl without a
// numbered device, does not count as a graphics device.
TEST(PresenterChoiceTest, AGraphicsDeviceIsADrmNodeOrAnNvidiaDevice) {
    struct Case {
        std::vector<std::string> files;
        bool device;
    } cases[] = {
        {{}, false},
        {{"dri/by-path"}, false},
        {{"dri/renderD128"}, true},
        {{"dri/card0"}, true},
        {{"nvidia0"}, true},
        {{"nvidiactl"}, false},
    };
    for (const Case& c : cases) {
        // A fresh directory for each case, so that one case's nodes cannot satisfy the next.
        testkit::TempDir dev;
        for (const std::string& f : c.files) {
            // Names such as dri/card0 need their dri directory made first. The entries are
            // ordinary files, so detection has to work from names and not from the kind of file.
            std::filesystem::create_directories(std::filesystem::path(dev.file(f)).parent_path());
            dev.write(f, "x");
        }
        EXPECT_EQ(desktop::hasGpuDevice(dev.path()), c.device) << (c.files.empty() ? "(none)" : c.files[0]);
    }
    EXPECT_NE(desktop::presenterWithoutGpu().logLine.find("software renderer"), std::string::npos);
    EXPECT_TRUE(desktop::presenterWithoutGpu().software);
}

}  // namespace
