/*
 * Checks how a Label turns text into a texture: when it renders again, how its size follows the
 * text, and what happens with huge texts and unusable fonts. The fixture copies a system font into
 * the test's asset folder, so labels load it by name as they would a shipped font. Expected sizes
 * are relations between labels, not fixed pixel numbers, so they do not depend on the font's exact
 * metrics. Log lines are captured to show that a problem is reported once.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/scene/Label.h"

using namespace engine;
using widgets_test::Canvas;
using widgets_test::WidgetTest;

namespace {

constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Labels find "GROBOLD" as GROBOLD.ttf in the asset folder; any TrueType font stands in for it.
class LabelTest : public WidgetTest {
protected:
    // The base SetUp runs first because the copy goes into the test's folder. A skip here also
    // skips the test body, so the tests need no check of their own.
    void SetUp() override {
        WidgetTest::SetUp();
        if (!std::filesystem::exists(kSystemFont)) GTEST_SKIP() << "no TrueType font on this machine";
        std::filesystem::copy_file(kSystemFont, dir() / "GROBOLD.ttf");
    }
};

TEST_F(LabelTest, RendersAgainOnlyWhenTheTextOrSizeChanges) {
    Label* label = Label::create("Shop", "GROBOLD", 28);
    EXPECT_EQ(label->getRenderCount(), 1u);
    const Texture2D* first = label->getTexture();
    ASSERT_NE(first, nullptr);
    // One texture pixel is one unit of content size.
    EXPECT_EQ(label->getContentSize().width, float(first->getPixelsWide()));

    // Setting equal values must leave both the render count and the texture alone.
    label->setString("Shop");
    label->setFontSize(28);
    EXPECT_EQ(label->getRenderCount(), 1u);
    EXPECT_EQ(label->getTexture(), first);

    label->setString("Shop open");
    EXPECT_EQ(label->getRenderCount(), 2u);
    EXPECT_EQ(label->getString(), "Shop open");
    EXPECT_NE(label->getTexture(), first);
}

// A text table entry of a million characters used to ask for a picture of gigabytes. A label's
// picture stays within 4096 a side: the text is cut where it would pass that, with one log line.
TEST_F(LabelTest, AHugeTextIsCutToAPictureOfAtMost4096ASideWithOneLogLine) {
    struct Case {
        const char* name;
        std::string text;
    };
    // 600,000 characters in 200,000 short lines: here the height would pass the limit, while in
    // the first case it is the width.
    std::string lines;
    for (int i = 0; i < 200000; ++i) lines += "ab\n";
    const Case cases[] = {
        {"one long line", std::string(1000000, 'W')},
        {"many lines", lines},
        {"characters of no width", std::string(1000000, '\x01')},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the count of one line does not include the cases before
        // it.
        testkit::LogCapture log;
        Label* label = Label::create(c.text, "GROBOLD", 30);
        ASSERT_NE(label->getTexture(), nullptr) << c.name;
        EXPECT_LE(label->getTexture()->getPixelsWide(), 4096) << c.name;
        EXPECT_LE(label->getTexture()->getPixelsHigh(), 4096) << c.name;
        EXPECT_GT(label->getContentSize().height, 10.f) << c.name << ": the start of the text is shown";
        EXPECT_EQ(log.count("Label: a text of"), 1) << c.name;
    }
    testkit::LogCapture log;
    // The counter-check: a hundred wide letters stay below the limit and must not log anything.
    Label* fits = Label::create(std::string(100, 'W'), "GROBOLD", 30);
    EXPECT_LT(fits->getContentSize().width, 4096.f);
    EXPECT_EQ(log.count("Label:"), 0) << "a text that fits is not cut";
}

TEST_F(LabelTest, SizeFollowsTheTextIncludingRunsOfBlanks) {
    // One blank against four, then three more at the end. Collapsing or trimming blanks would make
    // the widths equal.
    Label* label = Label::create("a b", "GROBOLD", 25);
    const Size one = label->getContentSize();
    label->setString("a    b");
    const Size spaced = label->getContentSize();
    EXPECT_GT(spaced.width, one.width) << "each blank takes its advance";
    EXPECT_EQ(spaced.height, one.height);
    label->setString("a    b   ");
    EXPECT_GT(label->getContentSize().width, spaced.width) << "trailing blanks count too";

    label->setFontSize(45);
    const float lineHeight = label->getContentSize().height;
    EXPECT_GT(lineHeight, one.height);
    label->setString("two\nlines");
    // Exactly double: the line height has no extra gap between lines or margin around them.
    EXPECT_EQ(label->getContentSize().height, 2 * lineHeight);

    // Only the width is promised to be zero for an empty text; the height is left open.
    label->setString("");
    EXPECT_EQ(label->getContentSize().width, 0.f);
}

TEST_F(LabelTest, MissingOrCorruptFontFallsBackWithOneLogLine) {
    {
        // The inner block closes the stream, so the text is in the file before a label tries to
        // load it.
        std::ofstream broken(dir() / "Broken.ttf");
        broken << "not a font";
    }
    // The first name has no file at all; the second has one that is not a font.
    for (const char* name : {"Garishing Worse", "Broken"}) {
        SCOPED_TRACE(name);
        testkit::LogCapture log;
        // A reference taken before the labels exist but read after them, so it has to be the live
        // list.
        const std::vector<std::string>& lines = log.lines();
        Label* a = Label::create("hello", name, 15);
        Label* b = Label::create("hello", name, 15);
        EXPECT_GT(a->getContentSize().width, 0.f) << "drawn in the fallback font";
        EXPECT_EQ(a->getContentSize(), b->getContentSize());
        // Two labels, one line: the failure is reported once for the font name, not once per
        // label.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(name), std::string::npos) << lines[0];
    }
}

TEST_F(LabelTest, DrawsInItsColourAndOpacity) {
    Label* label = Label::create("MMMM", "GROBOLD", 28);
    label->setAnchorPoint(Vec2(0.f, 0.f));
    label->setColor({255, 0, 0});
    label->setOpacity(128);
    const Size s = label->getContentSize();
    // The size is cut to whole pixels, so one is added to keep a fractional last column or row on
    // the canvas.
    Canvas canvas(int(s.width) + 1, int(s.height) + 1);
    canvas.draw(label);
    // Glyph edges are only partly covered, so the test looks for the pixel with the highest alpha,
    // which lies fully inside a stroke.
    uint32_t strongest = 0;
    for (int y = 0; y < int(s.height); ++y)
        for (int x = 0; x < int(s.width); ++x)
            if ((canvas.at(x, y) >> 24) > (strongest >> 24)) strongest = canvas.at(x, y);
    EXPECT_NEAR(int(strongest >> 24), 128, 1) << "a fully covered glyph pixel at half opacity";
    // With premultiplied colour, full red at alpha 128 is stored as 128, so the two bytes are
    // equal.
    EXPECT_EQ((strongest >> 16) & 0xff, strongest >> 24) << "red, premultiplied";
    EXPECT_EQ(strongest & 0xffff, 0u) << "no green or blue";
}

}  // namespace
