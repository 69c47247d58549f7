/*
 * Exercises how Settings picks a value from the environment, a file entry or a default, and how
 * MessageBox reaches both the log and the host's hook. ScopedEnv pins the variables a test depends
 * on and puts the old state back at scope end, so one test's changes do not leak into the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/support/TestKit.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"

namespace engine {
namespace {

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied before the change below, which may invalidate the pointer from getenv. had_ tells
        // a variable that was unset from one set to empty text.
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (had_) ::setenv(name_.c_str(), old_.c_str(), 1);
        else ::unsetenv(name_.c_str());
    }

private:
    std::string name_, old_;
    bool had_ = false;
};

TEST(Settings, DefaultsWorkWithoutAFile) {
    ScopedEnv endpoint("SEAMLARK_ANALYTICS_ENDPOINT", nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", "/var/data");
    Settings s;
    EXPECT_EQ(s.get("analytics_endpoint"), "");
    EXPECT_EQ(s.get("app_name", "Seamlark"), "Seamlark");
    EXPECT_EQ(s.writableFolder(), "/var/data/seamlark/");
    EXPECT_EQ(s.assetFolder(), "assets/");
}

TEST(Settings, FileEntriesAndEnvironmentOverrides) {
    testkit::TempDir dir;
    std::ofstream(dir.file("seamlark.conf")) << "# analytics\n"
                                                "analytics_endpoint = http://127.0.0.1:8080\n"
                                                "app_name=Seamlark Tailor Shop\n"
                                                "\n"
                                                "writable_folder = /data/save\n"
                                                "a line without the sign\n"
                                                "asset_folder = a = b\n";
    testkit::LogCapture log;
    const std::vector<std::string>& lines = log.lines();
    Settings s;
    ASSERT_TRUE(s.load(dir.file("seamlark.conf")));
    EXPECT_EQ(lines.size(), 1u);  // the malformed line, with its number
    // Comment and blank lines count too, which makes the line without a sign number 6.
    EXPECT_NE(lines[0].find(":6:"), std::string::npos);

    // Set after load and still expected to win, so the environment is consulted at lookup; the key
    // app_name maps to SEAMLARK_APP_NAME.
    ScopedEnv name("SEAMLARK_APP_NAME", "From The Environment");
    EXPECT_EQ(s.get("analytics_endpoint"), "http://127.0.0.1:8080");
    EXPECT_EQ(s.get("app_name"), "From The Environment");
    EXPECT_EQ(s.writableFolder(), "/data/save/");
    // The entry is split at its first sign, so the later one stays in the value.
    EXPECT_EQ(s.assetFolder(), "a = b");
    EXPECT_FALSE(s.load(dir.file("absent.conf")));
}

TEST(Settings, LanguageCodeFromTheSettingThenLangThenEnglish) {
    struct Case {
        const char* setting;
        const char* lang;
        const char* expected;
    };
    // A null pointer means the variable is unset. PT_br gives pt, the part before the underscore
    // in lower case; C and POSIX name no language and give en; the setting x is passed over, so
    // LANG answers with es.
    const Case cases[] = {
        {"fr", "de_DE.UTF-8", "fr"}, {nullptr, "de_DE.UTF-8", "de"}, {nullptr, "PT_br", "pt"},
        {nullptr, "C.UTF-8", "en"},  {nullptr, "POSIX", "en"},       {nullptr, nullptr, "en"},
        {"x", "es_ES", "es"},
    };
    for (const Case& c : cases) {
        ScopedEnv setting("SEAMLARK_LANGUAGE", c.setting);
        ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(Settings().languageCode(), c.expected) << (c.setting ? c.setting : "-") << " " << (c.lang ? c.lang : "-");
    }
}

TEST(MessageBox, LogsAndHandsToTheHost) {
    testkit::LogCapture log;
    std::string shown;
    MessageBox("AdColony ad Available", "AdColony ad Available");
    setMessageBoxHook([&](const std::string& text, const std::string& title) { shown = title + "|" + text; });
    MessageBox("body", "title");
    // The hook holds a reference to the local shown, so it has to be removed before the test
    // returns.
    setMessageBoxHook(nullptr);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"MessageBox: AdColony ad Available: AdColony ad Available",
                                              "MessageBox: title: body"}));
    EXPECT_EQ(shown, "title|body");
}

}  // namespace
}  // namespace engine
