#include <gtest/gtest.h>

#include <plist/plist.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "tests/support/TestKit.h"
#include "engine/base/Log.h"
#include "engine/data/PropertyList.h"

namespace engine {
namespace {

const char* kGoodXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>maxParticles</key><integer>120</integer>
  <key>duration</key><real>-1</real>
  <key>offset</key><integer>-7</integer>
  <key>angle</key><string>90.5</string>
  <key>textureFileName</key><string>fire (2).png</string>
  <key>blend</key><true/>
  <key>sourcePosition</key><string>{512, -384.5}</string>
  <key>payload</key><data>AAEC/w==</data>
  <key>Language</key>
  <array>
    <string>English</string>
    <string>Fran&#231;ais</string>
    <dict><key>nested</key><integer>3</integer></dict>
  </array>
</dict>
</plist>)";

class PlistTest : public ::testing::Test {
protected:
    testkit::LogCapture log;
    const std::vector<std::string>& logLines = log.lines();
};

void expectGoodContent(const PlistValue& root) {
    ASSERT_EQ(root.type(), PlistValue::Type::Dictionary);
    EXPECT_EQ(root.getInt("maxParticles"), 120);
    EXPECT_EQ(root.getFloat("duration"), -1.f);
    EXPECT_EQ(root.getInt("offset"), -7);
    EXPECT_EQ(root.getFloat("angle"), 90.5f);  // a number written as text
    EXPECT_EQ(root.getString("textureFileName"), "fire (2).png");
    EXPECT_TRUE(root.getBool("blend"));
    EXPECT_EQ(PointFromString(root.getString("sourcePosition")), Vec2(512.f, -384.5f));
    EXPECT_EQ(root["payload"].asData(), (PlistValue::Data{0x00, 0x01, 0x02, 0xff}));
    const PlistValue& languages = root["Language"];
    ASSERT_EQ(languages.size(), 3u);
    EXPECT_EQ(languages[0].asString(), "English");
    EXPECT_EQ(languages[1].asString(), "Fran\xC3\xA7" "ais");
    EXPECT_EQ(languages[2].getInt("nested"), 3);
}

TEST_F(PlistTest, ReadsXmlWithEveryValueType) {
    expectGoodContent(parsePropertyList(kGoodXml, std::strlen(kGoodXml)));
    EXPECT_TRUE(logLines.empty());
}

TEST_F(PlistTest, ReadsTheSameTreeFromBinary) {
    plist_t root = nullptr;
    plist_from_xml(kGoodXml, static_cast<uint32_t>(std::strlen(kGoodXml)), &root);
    ASSERT_NE(root, nullptr);
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bin, &length);
    plist_free(root);
    ASSERT_GT(length, 8u);
    ASSERT_EQ(std::string(bin, 6), "bplist");
    PlistValue fromBinary = parsePropertyList(bin, length);
    std::free(bin);
    expectGoodContent(fromBinary);
    EXPECT_EQ(fromBinary, parsePropertyList(kGoodXml, std::strlen(kGoodXml)));
}

TEST_F(PlistTest, MissingKeysAndWrongTypesAnswerTheDefault) {
    PlistValue root = parsePropertyList(kGoodXml, std::strlen(kGoodXml));
    EXPECT_EQ(root.getInt("absent", 42), 42);
    EXPECT_EQ(root.getString("maxParticles", "none"), "none");  // an integer is not text
    EXPECT_EQ(root.getInt("textureFileName", -1), -1);          // text that is not a number
    EXPECT_EQ(root.getBool("Language", true), true);
    EXPECT_TRUE(root["Language"][7].isNone());
    EXPECT_TRUE(root["maxParticles"]["deeper"].isNone());
    EXPECT_EQ(root["Language"].getInt("key", 5), 5);  // an array has no keys
    EXPECT_TRUE(root["absent"].asArray().empty());
}

TEST_F(PlistTest, MalformedInputLogsAndYieldsAnEmptyValue) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"plain text", "this is not a property list"},
        {"cut-off XML", std::string(kGoodXml).substr(0, 300)},
        {"binary header only", "bplist00"},
        {"binary garbage", std::string("bplist00\xd1\x01\x02\x51\x61\x51\x62\x08\x0b\xff\xff", 20)},
        // {"a<NUL>": "x"}: libplist itself would abort on such a key.
        {"binary key with a NUL byte",
         std::string("bplist00\xd1\x01\x02\x52\x61\x00\x51\x78\x08\x0b\x0e\x00\x00\x00\x00\x00\x00\x01\x01"
                     "\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                     "\x00\x00\x10", 51)},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        log.clear();
        PlistValue v = parsePropertyList(bytes.data(), bytes.size(), what);
        EXPECT_TRUE(v.isNone());
        EXPECT_EQ(logLines.size(), 1u);
    }
}

TEST_F(PlistTest, FilesLoadThroughFileUtilsAndAMissingOneLogs) {
    testkit::TempDir dir;
    const std::string path = dir.file("Multi Language.plist");
    std::ofstream(path) << kGoodXml;
    expectGoodContent(loadPropertyList(path));
    EXPECT_TRUE(loadPropertyList(dir.file("absent.plist")).isNone());
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("absent.plist"), std::string::npos);
}

TEST(PointFromString, ParsesPointTextAndRejectsOtherShapes) {
    const std::vector<std::pair<std::string, Vec2>> cases = {
        {"{1, 2}", {1, 2}},
        {"{1,2}", {1, 2}},
        {"  { -12.5 ,  300.25 }  ", {-12.5f, 300.25f}},
        {"{0.5,-0}", {0.5f, 0.f}},
        {"{+3, 4}", {3, 4}},
        {"{1e2, 2}", {100, 2}},
        {"", {}},
        {"{}", {}},
        {"{1}", {}},
        {"{1, 2, 3}", {}},
        {"1, 2", {}},
        {"{a, 2}", {}},
        {"{1, 2", {}},
        {"{1 2, 3}", {}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(PointFromString(text), expected) << '"' << text << '"';
}

}  // namespace
}  // namespace engine
