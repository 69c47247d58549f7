// The game's own settings come through the engine's settings file and environment overrides,
// with defaults that work on a fresh machine.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/base/Settings.h"
#include "shell/platform/GameSettings.h"
#include "tests/support/TestKit.h"

namespace {

// Builds GameSettings on Settings objects of its own and checks which source wins: a built-in
// default, then the file, then the environment. Both variables are cleared first, since a value
// from the developer's shell would hide the defaults.
TEST(GameSettings, DefaultsThenTheFileThenTheEnvironment) {
    ::unsetenv("SEAMLARK_ANALYTICS_PROPERTY_ID");
    ::unsetenv("SEAMLARK_HOST_ENGINE_PACKAGE");
    engine::Settings empty;
    const GameSettings defaults(empty);
    EXPECT_EQ(defaults.analyticsEndpoint(), "");
    EXPECT_EQ(defaults.analyticsPropertyId(), "UA-00000000-1");
    EXPECT_EQ(defaults.appName(), "Seamlark");
    EXPECT_EQ(defaults.appId(), "com.seamlark.game");
    EXPECT_EQ(defaults.hostActivityClass(), "com/seamlark/game/AppActivity");
    EXPECT_EQ(defaults.hostBridgeClass(), "com/seamlark/game/AndroidJNI");
    EXPECT_EQ(defaults.hostEngineActivityClass(), "com/seamlark/engine/EngineActivity");
    EXPECT_EQ(defaults.hostRendererClass(), "com/seamlark/engine/EngineRenderer");

    testkit::TempDir dir;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before load() reads it.
    std::ofstream(dir.file("seamlark.conf")) << "analytics_property_id = UA-12345678-9\n"
                                                "host_engine_package = org/example/engine\n";
    engine::Settings file;
    ASSERT_TRUE(file.load(dir.file("seamlark.conf")));
    const GameSettings fromFile(file);
    EXPECT_EQ(fromFile.analyticsPropertyId(), "UA-12345678-9");
    // The package from the file is put in front of the class name.
    EXPECT_EQ(fromFile.hostEngineViewClass(), "org/example/engine/EngineGLSurfaceView");

    ::setenv("SEAMLARK_ANALYTICS_PROPERTY_ID", "UA-87654321-0", 1);
    // The same object now answers differently, so the environment is consulted at the call and not
    // only at construction.
    EXPECT_EQ(fromFile.analyticsPropertyId(), "UA-87654321-0");
    ::unsetenv("SEAMLARK_ANALYTICS_PROPERTY_ID");
}

}  // namespace
