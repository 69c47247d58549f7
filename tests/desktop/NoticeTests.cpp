// The desktop's notices for the share sheet and the advert: what the services post, how long a
// notice shows, a tap on the card, and the services that stay log lines only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/desktop/Notices.h"
#include "shell/platform/demoClass.h"

namespace {

using desktop::Notice;
using desktop::NoticeBoard;
using desktop::NoticeStyle;

// The texts in the order visible() gives them, so comparisons check the order as well as the
// contents.
std::vector<std::string> texts(NoticeBoard& board, double now) {
    std::vector<std::string> out;
    for (const Notice& n : board.visible(now)) out.push_back(n.text);
    return out;
}

TEST(NoticeBoard, ANoticeShowsForItsStylesTimeAndThenGoes) {
    NoticeBoard board;
    board.post(NoticeStyle::Card, "Advertisement", 10.0);
    board.post(NoticeStyle::Line, "Shared Image_Save.png", 10.5);
    // The line comes first although the card was posted earlier.
    EXPECT_EQ(texts(board, 11.9), (std::vector<std::string>{"Shared Image_Save.png", "Advertisement"}));
    // The end is exclusive: exactly kCardSeconds after its post, the card is already gone.
    EXPECT_EQ(texts(board, 10.0 + NoticeBoard::kCardSeconds), std::vector<std::string>{"Shared Image_Save.png"});
    EXPECT_TRUE(texts(board, 10.5 + NoticeBoard::kLineSeconds).empty());
}

TEST(NoticeBoard, ANewNoticeReplacesOneOfItsStyleAndStartsItsTimeAfresh) {
    NoticeBoard board;
    board.post(NoticeStyle::Line, "first", 0.0);
    board.post(NoticeStyle::Line, "second", 2.0);
    EXPECT_EQ(texts(board, 3.0), std::vector<std::string>{"second"});
    // 4.4 is 2.4 s after the second post, so kLineSeconds must be greater than 2.4 for this to
    // hold.
    EXPECT_EQ(texts(board, 4.4), std::vector<std::string>{"second"});
}

TEST(NoticeBoard, ATapClosesOnlyTheCardAndOnlyWhileItShows) {
    NoticeBoard board;
    EXPECT_FALSE(board.tap(0.0));
    board.post(NoticeStyle::Line, "Shared Image_Save.png", 0.0);
    EXPECT_FALSE(board.tap(0.1)) << "a line leaves the tap to the game";
    board.post(NoticeStyle::Card, "Advertisement", 0.0);
    EXPECT_FALSE(board.tap(NoticeBoard::kCardSeconds)) << "an expired card takes no tap";
    board.post(NoticeStyle::Card, "Advertisement", 3.0);
    EXPECT_TRUE(board.tap(3.5));
    // The tap at 3.5 used up the card, so the next one finds nothing to close.
    EXPECT_FALSE(board.tap(3.6));
    // The line posted at 0.0 must have run out by itself here, which needs kLineSeconds to be at
    // most 3.6.
    EXPECT_TRUE(texts(board, 3.6).empty());
}

class NoticeBridge : public ::testing::Test {
protected:
    // The bridge reads the time through the lambda, so a test moves time on by assigning `clock`.
    // install() hands back the bridge it replaces, which TearDown puts back before the board and
    // clock it uses are destroyed.
    void SetUp() override { previous = HostBridge::install(std::make_shared<desktop::NoticeHostBridge>(board, [this] { return clock; })); }
    void TearDown() override { HostBridge::install(previous); }

    NoticeBoard board;
    double clock = 100.0;
    std::shared_ptr<HostBridge> previous;
};

TEST_F(NoticeBridge, TheShareSheetAndTheAdvertPostTheirNotices) {
    demoClass::Open_Share_Sheet();
    // ASSERT rather than EXPECT, because the lines below index the result and must not run on a
    // shorter list.
    ASSERT_EQ(board.visible(clock).size(), 1u);
    EXPECT_EQ(board.visible(clock)[0].style, NoticeStyle::Line);
    EXPECT_EQ(board.visible(clock)[0].text, "Shared Image_Save.png");
    clock = 101.0;
    demoClass::ShowFullScreenAd();
    ASSERT_EQ(board.visible(clock).size(), 2u);
    EXPECT_EQ(board.visible(clock)[1].style, NoticeStyle::Card);
    EXPECT_EQ(board.visible(clock)[1].text, "Advertisement");
    // `until` is a point on the bridge's clock, not a duration: the moment of posting, 101.0, plus
    // the card's time.
    EXPECT_DOUBLE_EQ(board.visible(clock)[1].until, 101.0 + NoticeBoard::kCardSeconds);
}

TEST_F(NoticeBridge, TheOtherServicesStayLogLines) {
    demoClass::QivPromotion_ShowMoreButton();
    demoClass::QivPromotion_ShowHomeScreenPopup(true);
    demoClass::My_LanguageCodeIs(4);
    // The fixture's bridge is built without an end callback, so this also covers
    // GetActivityInstance with none given.
    demoClass::GetActivityInstance();
    EXPECT_TRUE(board.visible(clock).empty());
}

TEST(NoticeBridgeEnd, TheActivitysGetInstanceEndsTheGameAndNothingElseDoes) {
    NoticeBoard board;
    int ends = 0;
    // The third argument is what the bridge runs to end the game; here it only counts.
    auto previous = HostBridge::install(
        std::make_shared<desktop::NoticeHostBridge>(board, [] { return 0.0; }, [&ends] { ++ends; }));
    demoClass::QivPromotion_ShowMoreButton();
    demoClass::Open_Share_Sheet();
    demoClass::ShowFullScreenAd();
    EXPECT_EQ(ends, 0);
    demoClass::GetActivityInstance();  // what the title's back key calls
    EXPECT_EQ(ends, 1);
    // No fixture restores the bridge here, and the installed one refers to this test's locals. The
    // checks above are EXPECTs, so a failed one still reaches this line.
    HostBridge::install(previous);
}

}  // namespace
