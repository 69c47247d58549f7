// The device-language lookup, the text table lookup and the language popup.
#include "ShellFixture.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/storage/KeyValueStore.h"
#include "shell/AppDelegate.h"
#include "shell/platform/Globals.h"
#include "shell/screens/LanguageSelection.h"
#include "shell/kit/TransitionRoundFade.h"
#include "tests/support/TestKit.h"

namespace shelltest {
namespace {

// Covers the way from a device language code to an index, from LanguageID to a text in the table,
// and the popup with its flags. The two numberings differ: English is 13 among the 55 device codes
// but 10 in the text table. LanguageID and isopen_multi_lang are globals that outlive a test, so
// the tests set the value they depend on.
TEST(DeviceLanguage, CodesGiveTheirIndexAndAnythingElseEnglish) {
    const std::pair<const char*, int> cases[] = {{"ad", 0},  {"ar", 2},  {"de", 10}, {"en", 13}, {"hr", 22},
                                                 {"lv", 31}, {"th", 49}, {"zh", 54}, {"xx", 13}, {"", 13},
                                                 {"FR", 13}, {"frx", 13}};
    // Matching is exact: "FR" in capitals and the longer "frx" both fall back to 13.
    for (const auto& [code, index] : cases) EXPECT_EQ(languageCodeIndex(code), index) << '"' << code << '"';
    EXPECT_EQ(LanguageCodeTable.size(), 55u);
    EXPECT_TRUE(std::is_sorted(LanguageCodeTable.begin(), LanguageCodeTable.end()));
}

TEST(DeviceLanguage, BothQueriesReadTheDeviceSetting) {
    engine::Settings& settings = engine::Settings::instance();
    settings.set("language", "th");
    EXPECT_EQ(AppDelegate::getCurrentLanguage(), 49);
    EXPECT_EQ(AppDelegate::getCurrentLanguageID(), 49);
    // The settings object is shared by the whole process, so the language goes back to "en" for
    // later tests.
    settings.set("language", "en");
}

// The text table in a folder of its own, the log captured.
class TextTable : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::instance().setAssetRoot(folder);
        // Forgets which once-only lines were already logged; otherwise a line written in an
        // earlier test could be missing from this one.
        engine::resetLogOnce();
        log.clear();
        LanguageID = 10;
    }
    void TearDown() override { LanguageID = 10; }
    void writeTable(const std::string& body) {
        std::ofstream(folder + "MultiLanguage.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" << body << "</dict></plist>\n";
    }
    // Each entry carries its own index, so the text returned shows which slot was read:
    // "height-10" can only be slot 10.
    static std::string entries(int count, const std::string& prefix) {
        std::string out = "<array>";
        for (int i = 0; i < count; ++i) out += "<string>" + prefix + std::to_string(i) + "</string>";
        return out + "</array>";
    }

    // Order matters here, since members are initialised as declared: folder is built from dir, and
    // lines refers into log.
    testkit::TempDir dir{"seamlark-text"};
    std::string folder = dir.path() + "/";
    testkit::LogCapture log;
    const std::vector<std::string>& lines = log.lines();
};

// The lookup first logs the entry for the language it finds, 3, then sets LanguageID to 10 and
// answers with entry 10. The second log line shows that change.
TEST_F(TextTable, LogsTheCurrentLanguageButAnswersEnglish) {
    writeTable("<key>height</key>" + entries(11, "height-"));
    LanguageID = 3;
    EXPECT_STREQ(QivMultiLanguageString("height"), "height-10");
    EXPECT_EQ(lines, (std::vector<std::string>{"String height-3", "LanguageID 10"}));
}

TEST_F(TextTable, BadEntriesAnswerTheKeyWithOneLineAndNeverReadPastTheArray) {
    // "short" ends at index 2, so index 10 lies past its end, and "number" is no array at all.
    writeTable("<key>short</key>" + entries(3, "s-") + "<key>number</key><integer>4</integer>");
    for (const char* key : {"short", "number", "missing"}) {
        log.clear();
        LanguageID = 10;
        EXPECT_STREQ(QivMultiLanguageString(key), key);
        EXPECT_EQ(lines.size(), 1u) << key;
    }
}

// No table is written, so the folder is empty. A null key gives an empty string rather than a null
// pointer.
TEST_F(TextTable, AMissingTableAnswersTheKey) {
    EXPECT_STREQ(QivMultiLanguageString("height"), "height");
    EXPECT_STREQ(QivMultiLanguageString(nullptr), "");
}

// Index 99 would be far outside the 11 entries; the answer comes from 10, the last of them.
TEST_F(TextTable, ALanguageOutsideTheNumberingStaysInsideTheArray) {
    writeTable("<key>height</key>" + entries(11, "h"));
    LanguageID = 99;
    EXPECT_STREQ(QivMultiLanguageString("height"), "h10");
}

class LanguagePopup : public ShellTest {
protected:
    void SetUp() override {
        start();
        popup = LanguageSelection::create();
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so the tests can use
        // popup without checking it.
        ASSERT_NE(popup, nullptr);
        layer()->addChild(popup, 100);
        // Forgets the calls made during the start and the popup's creation, so the counts below
        // belong to the tap.
        game->bridge().clear();
    }
    // Looks exactly two levels down, at the children of the popup's children, because the tagged
    // items sit inside menus. Gives null when no child has the tag.
    engine::Node* item(int tag) const {
        for (engine::Node* menu : popup->getChildren())
            for (engine::Node* child : menu->getChildren())
                if (child->getTag() == tag) return child;
        return nullptr;
    }
    size_t calls(const char* method) const { return game->bridge().callsOf(method).size(); }

    LanguageSelection* popup = nullptr;
};

TEST_F(LanguagePopup, HasElevenFlagsAClosebuttonAndADimmer) {
    for (int tag = 0; tag <= 10; ++tag) EXPECT_NE(item(tag), nullptr) << tag;
    EXPECT_NE(item(LanguageSelection::kCloseTag), nullptr);
    EXPECT_NE(item(LanguageSelection::kDimmerTag), nullptr);
    // The position belongs to the menu around the flag, hence getParent().
    EXPECT_EQ(item(4)->getParent()->getPosition(), engine::Vec2(269.f, 393.f));
    EXPECT_EQ(item(10)->getParent()->getPosition(), engine::Vec2(605.f, 201.f));
}

// Over the shop (the title's own popup is tapped in the title's tests): its close, tapped, parks
// it and leaves the home-screen promotion alone.
TEST_F(LanguagePopup, TheCloseTappedOverTheShopLeavesThePromotionOff) {
    // Marks the popup as opened over the shop; the close reads this, brings "showMore" back
    // without "mainScreenTrue", and resets it to 0.
    isopen_multi_lang = 2;
    game->frames(1);
    game->tap(874, 687);
    EXPECT_EQ(calls("mainScreenTrue"), 0u);
    EXPECT_EQ(calls("showMore"), 1u);
    EXPECT_EQ(isopen_multi_lang, 0);
    EXPECT_EQ(popup->getPosition(), engine::Vec2(LanguageSelection::kParkedX, LanguageSelection::kParkedY));
    EXPECT_EQ(popup->getParent(), layer()) << "parked, not removed";
}

}  // namespace
}  // namespace shelltest
