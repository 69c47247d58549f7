// The desktop window opens on a virtual X display, shows frames and quits cleanly.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "WidgetTestSupport.h"

using widgets_test::WidgetTest;

namespace {

using DesktopSmokeTest = WidgetTest;

// A path in single quotes for the shell.
std::string quoted(const std::string& path) {
    std::string q = "'";
    q += path;
    q += "'";
    return q;
}

TEST_F(DesktopSmokeTest, WindowShowsFramesAndQuitsCleanly) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string out = (dir() / "out.txt").string();
    // No sound device is needed: SDL's dummy audio driver stands in. In sanitizer builds the
    // program's leak check is off: SDL's X11 and D-Bus libraries keep allocations past SDL_Quit
    // and are unloaded by then, so their leaks cannot be told apart by name. (The engine's own
    // objects are leak-checked by the other tests.)
    std::string command = "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1024x768x24' ";
    command += quoted(SEAMLARK_DESKTOP_BINARY) + " --frames 20 --seed 7";
    command += " --assets " + quoted(dir().string()) + " --writable " + quoted((dir() / "writable").string());
    command += " >" + quoted(out) + " 2>&1";
    const int status = std::system(command.c_str());
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    ASSERT_TRUE(WIFEXITED(status)) << text.str();
    EXPECT_EQ(WEXITSTATUS(status), 0) << text.str();
    const std::string s = text.str();
    const std::string marker = "seamlark: ";
    const size_t at = s.rfind(marker);
    ASSERT_NE(at, std::string::npos) << s;
    EXPECT_EQ(s.substr(at + marker.size(), s.find('\n', at) - at - marker.size()), "20 frames shown") << s;
    // The log says how the window shows its frames.
    EXPECT_NE(s.find("desktop: presenting through "), std::string::npos) << s;
}

TEST_F(DesktopSmokeTest, BadArgumentsAreRefused) {
    const std::string command = quoted(SEAMLARK_DESKTOP_BINARY) + " --frames many >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
