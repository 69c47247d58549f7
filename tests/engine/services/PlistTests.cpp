/*
 * Checks that parsePropertyList gives the same PlistValue tree for one sample document in XML and
 * in binary, and that input it cannot accept comes back as a None value. kGoodXml is the shared
 * sample and expectGoodContent holds its expected answers, so the two have to change together.
 * nestedBinaryArrays and nestedXmlArrays build documents of a chosen depth to probe the nesting
 * limit from both sides. The fixture captures the log anew for each test.
 */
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
    // Bound to the capture above, so log has to be declared first: members are built in
    // declaration order. The tests read it again after log.clear() and expect it to follow.
    const std::vector<std::string>& logLines = log.lines();
};

// A failing ASSERT leaves only this helper; the calling test carries on. The floats used, such as
// 90.5 and -384.5, are exact in binary, so plain equality holds.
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
    // The literal is split because a hex escape takes in as many hex digits as follow: the first
    // letter of "ais" would otherwise join the A7.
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
    // Released before the checks, so the tree has to hold its own text and data rather than point
    // into the buffer.
    std::free(bin);
    expectGoodContent(fromBinary);
    EXPECT_EQ(fromBinary, parsePropertyList(kGoodXml, std::strlen(kGoodXml)));
}

TEST_F(PlistTest, MissingKeysAndWrongTypesAnswerTheDefault) {
    PlistValue root = parsePropertyList(kGoodXml, std::strlen(kGoodXml));
    EXPECT_EQ(root.getInt("absent", 42), 42);
    EXPECT_EQ(root.getString("maxParticles", "none"), "none");  // an integer is not text
    EXPECT_EQ(root.getInt("textureFileName", -1), -1);          // text that is not a number
    // With true as the default, an answer of false would show the array being converted instead of
    // refused.
    EXPECT_EQ(root.getBool("Language", true), true);
    EXPECT_TRUE(root["Language"][7].isNone());
    EXPECT_TRUE(root["maxParticles"]["deeper"].isNone());
    EXPECT_EQ(root["Language"].getInt("key", 5), 5);  // an array has no keys
    EXPECT_TRUE(root["absent"].asArray().empty());
}

TEST_F(PlistTest, MalformedInputLogsAndYieldsAnEmptyValue) {
    // Explicit lengths keep the NUL bytes: a std::string built from the bare literal would stop at
    // the first one.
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

// `levels` arrays, each holding the next `fanOut` times, the innermost empty, as a binary plist
// written by hand (libplist's own writer recurses once per level).
std::string nestedBinaryArrays(uint64_t levels, int fanOut) {
    // Appends the low bytes of v, most significant first: big(out, 258, 4) adds 00 00 01 02.
    auto big = [](std::string& out, uint64_t v, int bytes) {
        for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out += char((v >> shift) & 0xff);
    };
    const int refSize = 4, offsetSize = 4;
    std::string out = "bplist00";
    std::vector<uint64_t> offsets;
    // Object i is the array at level i, and its members all name object i + 1. With 3 levels and a
    // fanOut of 1 the arrays start at 8, 13 and 18: five bytes each, except the empty last one,
    // which takes one.
    for (uint64_t i = 0; i < levels; ++i) {
        offsets.push_back(out.size());
        const int members = i + 1 < levels ? fanOut : 0;
        // The member count shares this byte with the array marker, so fanOut has to stay below 15,
        // which the format reserves for a separate count. One member gives 0xA1.
        out += char(0xA0 | members);
        for (int m = 0; m < members; ++m) big(out, i + 1, refSize);
    }
    const uint64_t tableAt = out.size();
    for (uint64_t at : offsets) big(out, at, offsetSize);
    // Starts the 32-byte trailer: six zero bytes, the two field widths, then object count, root
    // index and table position in 8 bytes each.
    out += std::string(6, '\0');
    out += char(offsetSize);
    out += char(refSize);
    big(out, levels, 8);
    big(out, 0, 8);
    big(out, tableAt, 8);
    return out;
}

std::string nestedXmlArrays(int levels) {
    std::string xml = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">";
    for (int i = 0; i < levels; ++i) xml += "<array>";
    xml += "<string>deep</string>";
    for (int i = 0; i < levels; ++i) xml += "</array>";
    return xml + "</plist>";
}

// Nesting far beyond any game file is refused before the plist library sees it (its parsers and
// its free recurse once a level and overflowed the stack at 200,000 levels), in both formats.
TEST_F(PlistTest, DocumentsNestedBeyondTheLimitAreRefusedUnparsed) {
    for (int levels : {70, 200000}) {
        SCOPED_TRACE(levels);
        log.clear();
        const std::string xml = nestedXmlArrays(levels);
        EXPECT_TRUE(parsePropertyList(xml.data(), xml.size(), "deep.plist").isNone());
        const std::string bin = nestedBinaryArrays(uint64_t(levels), 1);
        EXPECT_TRUE(parsePropertyList(bin.data(), bin.size(), "deep.bplist").isNone());
        EXPECT_EQ(log.count("nested deeper than the limit"), 2);
    }
    // A reference cycle in a binary file is refused the same way.
    std::string cycle = nestedBinaryArrays(3, 1);
    // Index 17 is the low byte of the second array's reference: 8 bytes of header, 5 of the first
    // array, then a marker and three higher bytes. It held 2.
    cycle[8 + 5 + 4] = 0;  // the second array now holds the first instead of the third
    EXPECT_TRUE(parsePropertyList(cycle.data(), cycle.size()).isNone());
    // So is a small file that names one array twice at every level: libplist copies shared
    // members, and 40 such levels would be 2^40 values.
    const std::string shared = nestedBinaryArrays(40, 2);
    EXPECT_TRUE(parsePropertyList(shared.data(), shared.size()).isNone());
}

TEST_F(PlistTest, NestingWithinTheLimitStillReads) {
    const std::string xml = nestedXmlArrays(40);
    PlistValue v = parsePropertyList(xml.data(), xml.size());
    // The copy is made before v is overwritten, since v[0] may refer to a value inside v itself.
    for (int i = 0; i < 40; ++i) v = PlistValue(v[0]);
    EXPECT_EQ(v.asString(), "deep");
    // Shared members within the value count still read.
    const std::string shared = nestedBinaryArrays(12, 2);
    EXPECT_EQ(parsePropertyList(shared.data(), shared.size()).type(), PlistValue::Type::Array);
    // Tags inside comments do not count.
    std::string commented = std::string(kGoodXml);
    std::string noise;
    for (int i = 0; i < 500; ++i) noise += "<array>";
    // If these 500 opening tags were counted, they would go far past the depth of 70 refused
    // above.
    commented.insert(commented.find("<dict>"), "<!-- " + noise + " -->");
    expectGoodContent(parsePropertyList(commented.data(), commented.size()));
    EXPECT_TRUE(logLines.empty());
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

// The whole text has to be two numbers and one comma in braces, with blanks allowed around the
// parts. Anything else gives a default Vec2 and no partial result: {1, 2, 3} does not become {1,
// 2}.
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
